// Lengths in twips, as the control tables give them, in a screen's pixels:
// 1440 twips to the inch, 15 twips a pixel at 96 dots per inch.
#pragma once

#include "control_table.h"

namespace view_geometry {

struct PixelRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    bool operator==(const PixelRect &) const = default;
};

class TwipScale {
  public:
    explicit TwipScale(double dots_per_inch) : pixels_per_twip_(dots_per_inch / 1440.0) {}

    // The nearest whole pixel, halves away from zero.
    int pixels(int twips) const;

    // A place of a control other than a line, in pixels.
    PixelRect rect(const calc::Twips &place) const;

  private:
    double pixels_per_twip_;
};

} // namespace view_geometry
