// What a screen reader is told of a control whose own window text says
// the wrong thing (a list's or a box's text is its value, a stepper's its
// "+"), or whose window is of the view's own class (a frame): the system's
// accessible object of the control, with the name, and where given the
// role, that the view says.
#pragma once

#include "windows_api.h"

#include <optional>
#include <string>

namespace win {

struct AccessibleText {
    std::wstring name;
    std::optional<long> role; // one of ROLE_SYSTEM_..., or the system's own
};

// The answer to WM_GETOBJECT(w, l) for the control's client area; 0 (the
// system answers) for any other object.
LRESULT answer_get_object(HWND control, WPARAM w, LPARAM l, const AccessibleText &text);

} // namespace win
