// The colours a control is drawn in, as the desktop's system colours by
// their index: the page maps each index to a colour of its scheme.
#pragma once

#include "form.h"

namespace web {

enum SystemColour : int {
    scroll_bar = 0,
    window_background = 5,
    window_text = 8,
    button_face = 15,
    button_text = 18,
    tooltip_text = 23,
    tooltip_background = 24,
};

struct SystemColours {
    SystemColour back;
    SystemColour text;
};

// Frames take the tooltip colours and a picture area the scroll-bar colour;
// a label or check box takes the background of the frame or picture it
// stands in.
SystemColours system_colours(const calc::Form &form, const calc::Control &control);

} // namespace web
