// The entries of a calculator window's context menu and the titles of the
// «О программе» box and of printing, as every desktop view shows them. An
// entry's caption marks its access letter with "&" before it; a view whose
// menus do not underline access letters shows the caption without the
// mark (plain_caption). Its keys are the shortcut the menu names after a
// tab.
#pragma once

#include <string>
#include <string_view>

namespace calc {

struct MenuText {
    std::string_view caption; // with "&" before the access letter
    std::string_view keys;
};

namespace menu_text {

inline constexpr MenuText copy_sheet{"&Копировать расчёт", "Ctrl+C"};
inline constexpr MenuText regimes{"Другие &режимы…", "F2"};
inline constexpr MenuText print{"&Печать…", "Ctrl+P"};
inline constexpr MenuText about{"&О программе", "F1"};

} // namespace menu_text

// The title of the «О программе» box.
inline constexpr std::string_view about_title = "О программе";

// The title of what «Печать…» opens: its dialog, its warnings.
inline constexpr std::string_view print_title = "Печать расчёта";

// The caption without its access letter's mark.
inline std::string plain_caption(const MenuText &entry) {
    std::string text;
    for (const char c : entry.caption)
        if (c != '&')
            text += c;
    return text;
}

// The caption, with its mark or without, and after a tab its keys: a menu
// entry that names its keys itself.
inline std::string marked_entry(const MenuText &entry) {
    return std::string(entry.caption) + "\t" + std::string(entry.keys);
}
inline std::string plain_entry(const MenuText &entry) {
    return plain_caption(entry) + "\t" + std::string(entry.keys);
}

} // namespace calc
