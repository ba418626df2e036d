#include "program_icon.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QIconEngine>
#include <QImageReader>
#include <QPixmap>
#include <QStringList>

#include <algorithm>
#include <optional>
#include <utility>

namespace gui {

namespace {

// A file's size in pixels, from its name: "24.png".
int pixels(const QString &file) {
    return QFileInfo(file).baseName().toInt();
}

QPixmap png_picture(const QString &file) {
    QImageReader reader(file, "png");
    reader.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(reader.read());
}

// Reads its files when first asked, into QIcon's own icon of the pictures,
// and answers as that icon's engine does: QIcon asks an engine at the size
// in device pixels where the screen's pixel ratio is above 1, and the icon
// read is asked so that it asks its engine the same.
class PngFilesEngine : public QIconEngine {
  public:
    explicit PngFilesEngine(QStringList files) : files_(std::move(files)) {}

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode,
               QIcon::State state) override {
        read().paint(painter, rect, Qt::AlignCenter, mode, state);
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override {
        return read().pixmap(size, 1.0, mode, state);
    }

    QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override {
        if (!(scale > 1.0))
            return pixmap(size, mode, state);
        return read().pixmap(size / scale, scale, mode, state);
    }

    // The size of the picture the engine gives for size is the size it
    // tells for it.
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override {
        if (!(qApp->devicePixelRatio() > 1.0))
            return read().actualSize(size, mode, state);
        return pixmap(size, mode, state).size();
    }

    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return read().availableSizes(mode, state);
    }

    bool isNull() override { return files_.isEmpty(); }

    QString key() const override { return QStringLiteral("gui::PngFilesEngine"); }

    QIconEngine *clone() const override { return new PngFilesEngine(*this); }

  private:
    const QIcon &read() {
        if (!icon_) {
            icon_.emplace();
            for (const QString &file : files_)
                icon_->addPixmap(png_picture(file));
        }
        return *icon_;
    }

    QStringList files_;
    std::optional<QIcon> icon_;
};

} // namespace

QIcon folder_icon(const QString &folder) {
    const QDir sizes(folder);
    QStringList files = sizes.entryList(QDir::Files);
    if (files.isEmpty())
        return {};
    // The smallest first: an X server takes a window's icons in order only
    // up to the longest request it accepts, which the largest alone nearly
    // fills.
    std::sort(files.begin(), files.end(),
              [](const QString &a, const QString &b) { return pixels(a) < pixels(b); });
    for (QString &file : files)
        file = sizes.filePath(file);
    return QIcon(new PngFilesEngine(std::move(files)));
}

QIcon program_icon() {
    return folder_icon(QStringLiteral(":/program-icon"));
}

} // namespace gui
