#include "control_font.h"

#include <QFontDatabase>
#include <QStringList>

#include <array>

namespace gui {
namespace {

// The captions were laid out for "MS Sans Serif". Its stand-ins: the faces
// with the widths of Arial come closest to it in width and look; without
// them, the condensed DejaVu face, whose wider captions are fitted to their
// labels.
constexpr std::array<const char *, 6> families{
    "MS Sans Serif",   "Microsoft Sans Serif",  "Arial",
    "Liberation Sans", "DejaVu Sans Condensed", "DejaVu Sans"};

} // namespace

std::span<const char *const> interface_families() {
    return families;
}

QString interface_family() {
    const QStringList installed = QFontDatabase::families();
    for (const char *family : families)
        if (installed.contains(QLatin1String(family), Qt::CaseInsensitive))
            return QLatin1String(family);
    return QStringLiteral("Sans Serif");
}

QFont control_font(const calc::Font &font, const QString &family, double shrink) {
    QFont qt_font(family);
    qt_font.setStyleHint(QFont::SansSerif);
    qt_font.setPointSizeF(font.points * shrink);
    // Each attribute is set, so that none is taken from a bold frame around.
    qt_font.setBold(font.bold);
    qt_font.setItalic(font.italic);
    qt_font.setUnderline(font.underline);
    qt_font.setStyleStrategy(QFont::PreferNoShaping);
    return qt_font;
}

} // namespace gui
