/*
 * Answers WM_GETOBJECT for the controls it has subclassed, giving a name, and for a frame a role
 * too, worked out from the form when the question comes. The subclass procedure hands the question
 * to answer(), which finds the control behind the window and picks its text. No text is stored
 * here, so a later question gets the caption as it then stands.
 */
#include "form_access.h"

#include "form_window.h"
#include "named_accessible.h"
#include "naming_label.h"
#include "result_line.h"
#include "stepper_name.h"
#include "utf16.h"

#include <commctrl.h>
#include <oleacc.h>

#include <optional>

namespace win {
namespace {

// The text of the reader's name and role, where the view says them.
std::optional<AccessibleText> accessible_text(const calc::Form &form,
                                              const calc::Control &control) {
    switch (control.kind) {
    case calc::ControlKind::TextBox:
    case calc::ControlKind::ComboBox:
        // The label is found as an index into the form's controls; without one the system's own
        // answer stands.
        if (const auto label = view_geometry::naming_label(form, control))
            return AccessibleText{utf16(form.controls()[*label].text), std::nullopt};
        return std::nullopt;
    case calc::ControlKind::Button:
        if (const auto spoken = view_geometry::stepper_name(form, control))
            return AccessibleText{utf16(*spoken), std::nullopt};
        return std::nullopt;
    case calc::ControlKind::Frame:
        return AccessibleText{utf16(control.text), ROLE_SYSTEM_GROUPING};
    default:
        return std::nullopt;
    }
}

LRESULT CALLBACK reader_proc(HWND hwnd, UINT message, WPARAM w, LPARAM l, UINT_PTR,
                             DWORD_PTR access) {
    // Zero means there is no answer of ours, and the question then goes down the subclass chain
    // like any other message.
    if (message == WM_GETOBJECT)
        if (const LRESULT answer = reinterpret_cast<const FormAccess *>(access)->answer(hwnd, w, l))
            return answer;
    return DefSubclassProc(hwnd, message, w, l);
}

} // namespace

void FormAccess::take(HWND control) {
    // Windows knows a subclass by its procedure and id, so taking a control twice only renews the
    // data. The window keeps a bare pointer to this object, which must stay in place while the
    // control can still get messages.
    SetWindowSubclass(control, &reader_proc, 3, reinterpret_cast<DWORD_PTR>(this));
}

LRESULT FormAccess::answer(HWND hwnd, WPARAM w, LPARAM l) const {
    const auto index = view_.control_at(hwnd);
    if (!index)
        return 0;
    const calc::Form &form = window_.form();
    const std::optional<AccessibleText> text = accessible_text(form, form.controls()[*index]);
    return text ? answer_get_object(hwnd, w, l, *text) : 0;
}

void FormAccess::caption_written(const calc::Control &control, HWND hwnd) {
    // The event carries no text: it only points at the window's client object, and a listening
    // reader then asks for the name.
    if (view_geometry::is_result_line(control))
        NotifyWinEvent(EVENT_OBJECT_NAMECHANGE, hwnd, OBJID_CLIENT, CHILDID_SELF);
}

} // namespace win
