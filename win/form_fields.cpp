// A person's editing of a box or a list's text field, told to the model as
// they do it: each keystroke or paste that changes the field's text is one
// edit with the field's whole text, and the end of the edit (the focus
// leaving the field by Tab or a click, the window deactivating, Enter, a
// click on the window's empty space) is one leave. A message box of the
// program's, or a box or window of the view's own, takes the focus for a
// while and gives it back: no end. Text an input method composes is one
// edit as the composition ends, and its end ends the edit, as in every
// edition: what the field shows while the person composes is not yet
// typed. A pasted text with tabs or line ends, which a one-line field would
// cut at its first line end, goes to the model whole, and the field shows
// what the model keeps of it.
#include "form_window.h"

#include "control_text.h"
#include "utf16.h"

#include <commctrl.h>

#include <algorithm>
#include <optional>
#include <string>

namespace win {
namespace {

bool is_field(calc::ControlKind kind) {
    return kind == calc::ControlKind::TextBox || kind == calc::ControlKind::ComboBox;
}

std::optional<std::wstring> clipboard_text(HWND owner) {
    if (!IsClipboardFormatAvailable(CF_UNICODETEXT) || !OpenClipboard(owner))
        return std::nullopt;
    std::optional<std::wstring> text;
    if (const HANDLE memory = GetClipboardData(CF_UNICODETEXT)) {
        if (const auto *chars = static_cast<const wchar_t *>(GlobalLock(memory))) {
            text = chars;
            GlobalUnlock(memory);
        }
    }
    CloseClipboard();
    return text;
}

bool holds_more_than_a_line(const std::wstring &text) {
    return text.find_first_of(L"\t\r\n") != std::wstring::npos;
}

LRESULT CALLBACK typing_proc(HWND hwnd, UINT message, WPARAM w, LPARAM l, UINT_PTR,
                             DWORD_PTR view) {
    auto *form_window = reinterpret_cast<FormWindow *>(view);
    if (message == WM_IME_STARTCOMPOSITION)
        form_window->composition_started(hwnd);
    if (message == WM_PASTE && form_window->paste(hwnd))
        return 0;
    const LRESULT result = DefSubclassProc(hwnd, message, w, l);
    if (message == WM_IME_ENDCOMPOSITION)
        form_window->composition_ended(hwnd);
    return result;
}

} // namespace

// The field takes as much as the model keeps of what a person types.
void FormWindow::take_typing(HWND field) {
    SendMessageW(field, EM_SETLIMITTEXT, calc::Form::longest_field_text, 0);
    SetWindowSubclass(field, &typing_proc, 2, reinterpret_cast<DWORD_PTR>(this));
}

bool FormWindow::told_by_user() const {
    return !syncing_ && !acting_ && modal_ == 0 && !closing_;
}

void FormWindow::typed(std::size_t index) {
    if (composing_ == index || !told_by_user())
        return;
    const calc::Form &form = window_.form();
    const calc::ControlName name = *form.name_of(form.controls()[index].name);
    const std::string text = utf8(window_text(items_[index]));
    handle([&](calc::Form &f) { f.edit(name, text); });
}

void FormWindow::left(std::size_t index) {
    if (!told_by_user())
        return;
    if (composing_ == index) {
        composing_.reset();
        typed_if_changed(index);
    }
    const calc::Form &form = window_.form();
    const calc::ControlName name = *form.name_of(form.controls()[index].name);
    if (form.editing(name))
        handle([&](calc::Form &f) { f.leave(name); });
}

bool FormWindow::end_edit(HWND focus) {
    const auto index = control_at(focus);
    if (!index || !is_field(window_.form().controls()[*index].kind))
        return false;
    const calc::Form &form = window_.form();
    const bool open =
        composing_ == index || form.editing(*form.name_of(form.controls()[*index].name));
    left(*index);
    return open;
}

bool FormWindow::paste(HWND field) {
    const auto index = control_at(field);
    if (!index || !told_by_user() || (GetWindowLongPtrW(field, GWL_STYLE) & ES_READONLY))
        return false;
    const std::optional<std::wstring> pasted = clipboard_text(field);
    if (!pasted || !holds_more_than_a_line(*pasted))
        return false; // the field's own paste
    DWORD start = 0;
    DWORD end = 0;
    SendMessageW(field, EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                 reinterpret_cast<LPARAM>(&end));
    std::wstring text = window_text(field);
    end = std::min<DWORD>(end, static_cast<DWORD>(text.size()));
    start = std::min(start, end);
    const std::size_t after = text.size() - end;
    text.replace(start, end - start, *pasted);
    const calc::Form &form = window_.form();
    const calc::ControlName name = *form.name_of(form.controls()[*index].name);
    handle([&](calc::Form &f) { f.edit(name, utf8(text)); });
    // The caret after what the field shows of the pasted text.
    const std::size_t shown = window_text(field).size();
    const auto caret = static_cast<WPARAM>(shown >= after ? shown - after : shown);
    SendMessageW(field, EM_SETSEL, caret, static_cast<LPARAM>(caret));
    return true;
}

void FormWindow::composition_started(HWND field) {
    composing_ = control_at(field);
}

void FormWindow::composition_ended(HWND field) {
    const auto index = control_at(field);
    if (!index || composing_ != index)
        return;
    composing_.reset();
    if (typed_if_changed(*index))
        left(*index);
}

// The field shows what the person composed, where the model holds another
// text.
bool FormWindow::typed_if_changed(std::size_t index) {
    if (window_text(items_[index]) == utf16(window_.form().controls()[index].text))
        return false;
    typed(index);
    return true;
}

} // namespace win
