// The model's state written into the native controls, each write done only
// where the control would show something else. What the view last wrote is
// kept with each control (its caption, its list's entries, its place, its
// visibility, its font and the fit of a label's caption), so that bringing
// an unchanged control in line with the model asks nothing of the system;
// what a person can change (the text of a box or of a list's field, the
// chosen entry) is read from the control itself.
#pragma once

#include "form.h"
#include "twip_scale.h"

#include "windows_api.h"

#include <optional>
#include <string>
#include <vector>

namespace win {

// A label's caption fitted to its room, for the text, place and room it
// was fitted for.
struct LabelFit {
    std::wstring text;
    view_geometry::PixelRect rect;
    int room = 0;
    int width = 0;   // of the label, pixels
    calc::Font font; // the table's font, or a smaller size of it
};

struct DrawnControl {
    std::optional<std::wstring> caption;
    std::optional<std::vector<std::string>> entries;
    std::optional<RECT> rect; // in its frame or window
    bool visible = false;
    HFONT font = nullptr;
    std::optional<LabelFit> fit;
};

// The text of a box, or the caption of a window, button, check box or
// frame, as the control shows it; true when it had to be written.
bool write_caption(HWND hwnd, const std::wstring &caption, DrawnControl &drawn);

// A text box's text, where the box shows another (a text the program
// wrote is typed on from its end).
void write_box_text(HWND edit, const calc::Control &control);

// A list's entries, chosen entry and field text; nothing while its
// drop-down is open, where the user is choosing.
void write_list(HWND combo, const calc::Control &control, DrawnControl &drawn);

void write_font(HWND hwnd, HFONT font, DrawnControl &drawn);

// The control's place and size in pixels, in its frame or window.
void write_place(HWND hwnd, const RECT &rect, DrawnControl &drawn);

} // namespace win
