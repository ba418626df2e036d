#include "shared_palette.h"

#include <QObject>
#include <QWidget>

#include <cstddef>
#include <vector>

namespace gui {
namespace {

constexpr const char *keeper_name = "gui::shared_palette keeper";

// A window's colours are a few sets; a window whose palettes keep changing
// draws the rest in their own objects.
constexpr std::size_t most_kept = 16;

// The palettes kept for one window, a child of the window.
class PaletteKeeper : public QObject {
  public:
    explicit PaletteKeeper(QObject &window) : QObject(&window) {
        setObjectName(QLatin1String(keeper_name));
    }

    QPalette shared(const QPalette &palette) {
        for (const QPalette &kept : kept_)
            if (kept == palette)
                return kept;
        if (kept_.size() < most_kept)
            kept_.push_back(palette);
        return palette;
    }

  private:
    std::vector<QPalette> kept_;
};

} // namespace

QPalette shared_palette(QWidget &widget, const QPalette &palette) {
    QWidget &window = *widget.window();
    auto *keeper = dynamic_cast<PaletteKeeper *>(
        window.findChild<QObject *>(QLatin1String(keeper_name), Qt::FindDirectChildrenOnly));
    if (!keeper)
        keeper = new PaletteKeeper(window);
    return keeper->shared(palette);
}

} // namespace gui
