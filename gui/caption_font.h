// The font a label's caption is drawn in and the width its label takes: the
// control's own font, or smaller where the caption would not fit the room
// it has (a wrapped caption: its height), measured in the font as the
// system draws it. Measuring costs more than all the rest of bringing a
// window in line with its model, so each label's caption is measured once
// for each text, font and room it has.
#pragma once

#include "control_table.h"

#include <QFont>
#include <QSize>
#include <QString>

#include <unordered_map>

class QLabel;

namespace gui {

class CaptionFitter {
  public:
    // Gives the label the font its caption is drawn in and returns the
    // width of the label. size: the label's size in its table; room: the
    // width up to its free right edge; font: the control's font.
    int fit(QLabel &label, const QFont &font, QSize size, int room, calc::Align align);

  private:
    struct Fitted {
        QString text;
        QFont font;
        QSize size;
        int room;
        calc::Align align;
        QFont fitted; // the font the caption is drawn in
        int width;    // of the label
    };

    Fitted measure(const QLabel &label, const QFont &font, QSize size, int room,
                   calc::Align align) const;

    std::unordered_map<const QLabel *, Fitted> fitted_; // the last fit of each label
};

} // namespace gui
