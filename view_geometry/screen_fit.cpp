#include "screen_fit.h"

#include <algorithm>

namespace view_geometry {
namespace {

// The most dots per inch at which twips take no more than room pixels:
// at room * 1440 / twips dots they take room pixels exactly.
double most_for(int room, int twips, double screen_dots_per_inch) {
    if (twips <= 0)
        return screen_dots_per_inch;
    return static_cast<double>(room) * 1440.0 / twips;
}

} // namespace

FrameMargins reckoned_frame(int title_line_height) {
    const int border = (title_line_height + 3) / 4;
    return {border, 2 * title_line_height, border, border};
}

double fitting_dots_per_inch(double screen_dots_per_inch, int width, int height,
                             const FrameMargins &frame, int free_width, int free_height) {
    const double fitting =
        std::min({screen_dots_per_inch,
                  most_for(free_width - frame.left - frame.right, width, screen_dots_per_inch),
                  most_for(free_height - frame.top - frame.bottom, height, screen_dots_per_inch)});
    return std::max(fitting, std::min(fewest_dots_per_inch, screen_dots_per_inch));
}

} // namespace view_geometry
