#include "title_width.h"

#include "title_room.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <QSpacerItem>
#include <QWidget>

#include <algorithm>

namespace gui {
namespace {

// The widest Qt makes a message box on a screen of this width.
int widest_message_box(int screen_width) {
    return screen_width <= 1024 ? screen_width : std::min(screen_width - 480, 1000);
}

int screen_width_of(const QWidget &widget) {
    const QScreen *screen = widget.screen() ? widget.screen() : QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry().width() : 1024;
}

QFontMetrics title_metrics() {
    QFont font = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    font.setFamily(QGuiApplication::font().family());
    return QFontMetrics(font);
}

} // namespace

int title_bar_width(const QString &caption) {
    const QFontMetrics metrics = title_metrics();
    return view_geometry::title_bar_width(metrics.horizontalAdvance(caption),
                                          metrics.lineSpacing());
}

int title_line_height() {
    return title_metrics().lineSpacing();
}

void widen_for_title(QMessageBox &box) {
    auto *grid = qobject_cast<QGridLayout *>(box.layout());
    if (!grid)
        return;
    const QWidget &over = box.parentWidget() ? *box.parentWidget() : box;
    const int width =
        std::min(title_bar_width(box.windowTitle()), widest_message_box(screen_width_of(over)));
    // Across the first row, no height of its own: it holds the box open to
    // the width (the box's margins come on top, which the bar's room
    // absorbs).
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Fixed, QSizePolicy::Minimum), 0, 0, 1,
                  grid->columnCount());
}

} // namespace gui
