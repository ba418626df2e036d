/*
 * Works out how a label's caption can be shown in full: whether it wraps, how far right it may
 * reach, how wide text and label become, and which smaller font size to use when width is not
 * enough.
 */
#include "caption_fit.h"

#include <algorithm>
#include <cmath>

namespace view_geometry {
namespace {

// Twips of a label's height from which it holds two lines.
constexpr int two_line_height = 450;

constexpr double size_step = 0.25;  // points
constexpr double least_share = 0.8; // of the table's size

} // namespace

bool wraps_caption(const calc::Twips &label) {
    return label.height >= two_line_height;
}

// Returns a coordinate, not a width. Without a container the label's own right edge is the limit;
// a neighbour that overlaps the label can pull the result below that edge.
int free_right(const calc::Form &form, const calc::Control &label, const calc::Control *container) {
    const calc::Twips &p = label.place;
    int right = container ? std::max(container->place.width - edge_margin, p.left + p.width)
                          : p.left + p.width;
    for (const calc::Control &other : form.controls()) {
        const calc::Twips &o = other.place;
        if (&other == &label || other.parent != label.parent || !other.visible ||
            other.kind == calc::ControlKind::Line || other.kind == calc::ControlKind::Window)
            continue;
        // Controls that merely touch at top or bottom do not share a row.
        const bool same_row = o.top < p.top + p.height && p.top < o.top + o.height;
        if (same_row && o.left > p.left && o.left < right)
            right = o.left;
    }
    return right;
}

// A left-aligned single line of advance 650 in a label of 500 with room 800 widens both to 650; at
// advance 1000 both stop at 800.
CaptionWidths caption_widths(int label_width, int room, int advance, bool wraps,
                             calc::Align align) {
    int text = std::min(label_width, room);
    if (!wraps && align == calc::Align::Left)
        text = std::max(text, std::min(advance, room));
    const int label = align == calc::Align::Left ? std::max(label_width, text) : label_width;
    return {text, label};
}

// Nothing means the present size stays. For one line, 8 points at width 90 and advance 100 give
// 7.2, rounded down to 7; quarter steps then go down to the floor of 6.4, which is returned even
// if it does not fit.
std::optional<double> smaller_points(double points, int width, int advance, bool wraps,
                                     const CaptionFits &fits) {
    if (width <= 0 || fits(points))
        return std::nullopt;
    const double smallest = points * least_share;
    double tried = wraps ? points - size_step : std::floor(points * width / advance * 4) / 4;
    double fitted = std::max(tried, smallest);
    while (tried > smallest && !fits(fitted)) {
        tried -= size_step;
        fitted = std::max(tried, smallest);
    }
    return fitted;
}

} // namespace view_geometry
