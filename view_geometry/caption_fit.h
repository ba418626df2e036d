// Where a label's caption is drawn and how large. The captions were laid
// out for a font the system may lack; its stand-ins run wider, so a caption
// that does not fit its label first takes the free room to its right (a
// caption on one line read from the left) and is then drawn smaller rather
// than cut off.
#pragma once

#include "control_table.h"
#include "form.h"

#include <functional>
#include <optional>

namespace view_geometry {

// A label laid out two lines high wraps its caption.
bool wraps_caption(const calc::Twips &label);

// Twips between a caption and the inner edge of its frame or window.
inline constexpr int edge_margin = 60;

// The right edge, in twips inside its parent, up to which the label's
// caption can be seen: the first visible control that stands in its row to
// its right (as the text box that follows a caption; lines do not count),
// else the inner edge of its frame or window, container, but never left of
// the label's own right edge. Without a container, the label's right edge.
int free_right(const calc::Form &form, const calc::Control &label, const calc::Control *container);

// Pixel widths of a label: the width its caption must fit into and the
// width of the label itself.
struct CaptionWidths {
    int text;
    int label;
    bool operator==(const CaptionWidths &) const = default;
};

// From the label's width in the table, the room up to its free right edge
// and the caption's one-line advance in the table's font, all in pixels.
// The caption has the label's width, less where a control covers the end
// of the label; a caption on one line read from the left may run on into
// the room, and its label grows with it.
CaptionWidths caption_widths(int label_width, int room, int advance, bool wraps, calc::Align align);

// Whether the caption fits the label when drawn at the given point size.
using CaptionFits = std::function<bool(double points)>;

// The smaller point size a caption is drawn in, or nothing when it fits at
// the table's size (or has no width to fit into). The size goes down in
// quarter points, to four fifths of the table's size at the least, and
// stops at the first that fits; a caption on one line starts from the size
// its width asks for by its advance, so that few sizes are tried.
std::optional<double> smaller_points(double points, int width, int advance, bool wraps,
                                     const CaptionFits &fits);

} // namespace view_geometry
