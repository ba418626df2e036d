/*
 * Opens a modal MessageBoxW for a message of the model; until a view is set, the box has no owner.
 */
#include "win_message_box.h"

#include "control_text.h"
#include "form_window.h"
#include "utf16.h"

#include "windows_api.h"

namespace win {

unsigned WinMessageBox::style_for(int code) {
    // The mask keeps the icon bits alone: 49 becomes 48, losing the 1 that would add a Cancel
    // button.
    return MB_OK | (static_cast<unsigned>(code) & MB_ICONMASK);
}

void WinMessageBox::show(const std::string &text, int code, const std::string &title) {
    HWND owner = nullptr;
    if (view_) {
        view_->sync();
        owner = view_->handle();
    }
    std::wstring caption = utf16(title);
    // Without a title the box borrows the owner's caption; without an owner too, the caption stays
    // empty.
    if (caption.empty() && owner)
        caption = window_text(owner);
    MessageBoxW(owner, utf16(text).c_str(), caption.c_str(), style_for(code));
}

} // namespace win
