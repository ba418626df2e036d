// The colours the view draws the window in: those of the table of the
// window's system colours (view_geometry), whatever the desktop's scheme,
// as the other views draw it. The window, its frames and sketch areas, the
// labels and the check box on them, the boxes and the lists' drop-downs
// take them; buttons keep the look of the system's own controls.
#pragma once

#include "window_colours.h"

#include "windows_api.h"

#include <array>
#include <cstddef>

namespace win {

COLORREF colour_ref(view_geometry::SystemColour colour);

// One brush a colour, made when first asked for and kept for the window.
class FormBrushes {
  public:
    FormBrushes() = default;
    ~FormBrushes();
    FormBrushes(const FormBrushes &) = delete;
    FormBrushes &operator=(const FormBrushes &) = delete;

    HBRUSH brush(view_geometry::SystemColour colour);

  private:
    std::array<HBRUSH, view_geometry::system_colours.size()> brushes_{};
};

} // namespace win
