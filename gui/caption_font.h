// The font a label's caption is drawn in: the control's own, or smaller
// where the caption would not fit the width it has (a wrapped caption: its
// height), measured in the font as the system draws it.
#pragma once

#include <QFont>
#include <QSize>

class QLabel;

namespace gui {

// size: the width the caption has and the label's height. The caption's
// one-line advance in font is measured once, by the caller.
void fit_caption(QLabel &label, const QFont &font, QSize size, int advance);

} // namespace gui
