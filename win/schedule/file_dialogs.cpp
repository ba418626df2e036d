/*
 * Asks for a file through the system's open and save dialogs. The four public functions differ
 * only in the title, filter, ending and direction they put in a Request; ask() turns that into an
 * OPENFILENAMEW and gives back the path. When opening, the path passed in is a folder to start in;
 * when saving, it is a suggested file.
 */
#include "file_dialogs.h"

#include <commdlg.h>

#include <algorithm>
#include <string>
#include <vector>

namespace win_schedule {
namespace {

// Pairs of a filter's name and its patterns, each ended by a zero, the
// whole list by another.
constexpr wchar_t project_filter[] =
    L"Ведомости отопительных приборов (*.hrs)\0*.hrs\0Все файлы (*.*)\0*.*\0";
// A semicolon joins two patterns under one name. The literal's own closing zero is the second one
// that ends the list.
constexpr wchar_t table_filter[] =
    L"Таблицы CSV (*.csv, *.txt)\0*.csv;*.txt\0Все файлы (*.*)\0*.*\0";

struct Request {
    const wchar_t *title;
    const wchar_t *filter;
    const wchar_t *ending; // without its dot: what a name without one gets
    bool saving;
};

std::optional<std::filesystem::path> ask(HWND owner, const Request &request,
                                         const std::filesystem::path &start) {
    // The folder to start in, or a suggested name (with its folder).
    const bool folder = !request.saving;
    // The dialog reads the suggested name from this buffer and writes the full path back into it.
    // It starts as zeros, so when opening the name field is empty.
    std::vector<wchar_t> name(32768, L'\0');
    std::wstring initial_dir;
    if (folder) {
        initial_dir = start.wstring();
    } else {
        // The suggestion is split: "plans\house.hrs" puts "house.hrs" in the name field and starts
        // in "plans". At most size - 1 characters are copied, which leaves the last zero to end
        // the text.
        const std::wstring suggested = start.filename().wstring();
        suggested.copy(name.data(), std::min(suggested.size(), name.size() - 1));
        initial_dir = start.parent_path().wstring();
    }
    OPENFILENAMEW dialog{};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = owner;
    dialog.lpstrFilter = request.filter;
    dialog.nFilterIndex = 1;
    dialog.lpstrFile = name.data();
    dialog.nMaxFile = static_cast<DWORD>(name.size());
    // A null pointer, for an empty folder, leaves the choice of the first folder to the system.
    dialog.lpstrInitialDir = initial_dir.empty() ? nullptr : initial_dir.c_str();
    dialog.lpstrTitle = request.title;
    dialog.lpstrDefExt = request.ending;
    // Saving asks before replacing an existing file; opening accepts only a file that exists.
    dialog.Flags = OFN_EXPLORER | OFN_HIDEREADONLY | OFN_PATHMUSTEXIST | OFN_NOCHANGEDIR |
                   (request.saving ? OFN_OVERWRITEPROMPT : OFN_FILEMUSTEXIST);
    // Both calls give zero on failure as well as on cancelling, so either way the caller gets
    // nothing.
    const BOOL chosen = request.saving ? GetSaveFileNameW(&dialog) : GetOpenFileNameW(&dialog);
    if (!chosen)
        return std::nullopt;
    return std::filesystem::path(name.data());
}

} // namespace

std::optional<std::filesystem::path> project_to_open(HWND owner,
                                                     const std::filesystem::path &folder) {
    return ask(owner, {L"Открыть ведомость", project_filter, L"hrs", false}, folder);
}

std::optional<std::filesystem::path> project_to_save(HWND owner,
                                                     const std::filesystem::path &suggested) {
    return ask(owner, {L"Сохранить ведомость", project_filter, L"hrs", true}, suggested);
}

std::optional<std::filesystem::path> table_to_import(HWND owner,
                                                     const std::filesystem::path &folder) {
    return ask(owner, {L"Помещения из таблицы CSV", table_filter, L"csv", false}, folder);
}

std::optional<std::filesystem::path> table_to_export(HWND owner,
                                                     const std::filesystem::path &suggested) {
    return ask(owner, {L"Ведомость в таблицу CSV", table_filter, L"csv", true}, suggested);
}

} // namespace win_schedule
