// Every program's view under a dark desktop palette, offscreen. The window
// is drawn pixel for pixel as under the light one, whether it opens under
// the dark theme or the theme changes while it is open; every caption
// stands out against the fill behind it, and a label inside a frame has
// the frame's fill; the window's message boxes take its palette.
#include "gui_test_support.h"
#include "programs.h"
#include "registry_windows.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyleHints>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <string_view>

namespace {

using gui_test::program_names;
using gui_test::ShownWindow;
using gui_test::window_of;

// Light text on dark fills, as the dark themes of the desktops have it.
QPalette dark_palette() {
    const QColor window(49, 54, 59), base(35, 38, 41), text(239, 240, 241);
    QPalette palette(text, window, window.lighter(130), window.darker(130), window.darker(115),
                     text, QColor(255, 255, 255), base, window);
    palette.setColor(QPalette::ToolTipBase, window);
    palette.setColor(QPalette::ToolTipText, text);
    palette.setColor(QPalette::Highlight, QColor(61, 174, 233));
    palette.setColor(QPalette::HighlightedText, text);
    palette.setColor(QPalette::PlaceholderText, text.darker(150));
    return palette;
}

// The contrast of two colours by their relative luminance, 1 to 21.
double luminance(const QColor &colour) {
    const auto linear = [](double c) {
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
           0.0722 * linear(colour.blueF());
}

double contrast(const QColor &a, const QColor &b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// What shows behind a widget that does not fill itself.
QColor fill_behind(const QWidget *widget) {
    for (; widget; widget = widget->parentWidget())
        if (widget->autoFillBackground() || widget->isWindow())
            return widget->palette().color(widget->backgroundRole());
    return {};
}

class DarkTheme : public testing::Test {
  protected:
    void SetUp() override {
        // A text cursor that does not blink, the same in every picture.
        QGuiApplication::styleHints()->setCursorFlashTime(0);
    }
    void TearDown() override { QApplication::setPalette(light_); }

    QImage picture_of(std::string_view program) {
        ShownWindow w(window_of(program), ',');
        w.show();
        return w.view().grab().toImage();
    }

    const QPalette light_ = QApplication::palette();
};

TEST_F(DarkTheme, EveryWindowIsDrawnAsUnderTheLightTheme) {
    for (const std::string_view program : program_names()) {
        SCOPED_TRACE(std::string(program));
        QApplication::setPalette(light_);
        const QImage light = picture_of(program);
        QApplication::setPalette(dark_palette());
        EXPECT_TRUE(picture_of(program) == light) << "opened under the dark theme";

        QApplication::setPalette(light_);
        ShownWindow w(window_of(program), ',');
        w.show();
        QApplication::setPalette(dark_palette());
        QApplication::processEvents();
        EXPECT_TRUE(w.view().grab().toImage() == light) << "the theme changed while open";
    }
}

void expect_readable(const QWidget *widget, QPalette::ColorRole text, const QColor &fill) {
    const QColor colour = widget->palette().color(text);
    EXPECT_GE(contrast(colour, fill), 4.5)
        << widget->objectName().toStdString() << ": " << colour.name().toStdString() << " on "
        << fill.name().toStdString();
}

TEST_F(DarkTheme, EveryCaptionStandsOutAgainstItsFill) {
    QApplication::setPalette(dark_palette());
    for (const std::string_view program : program_names()) {
        SCOPED_TRACE(std::string(program));
        ShownWindow w(window_of(program), ',');
        w.show();
        const QWidget &view = w.view();
        for (const QLabel *label : view.findChildren<const QLabel *>()) {
            expect_readable(label, QPalette::WindowText, fill_behind(label));
            if (label->parentWidget() != &view) {
                EXPECT_TRUE(label->autoFillBackground()) << label->objectName().toStdString();
                EXPECT_EQ(label->palette().color(QPalette::Window),
                          fill_behind(label->parentWidget()))
                    << label->objectName().toStdString();
            }
        }
        for (const QGroupBox *frame : view.findChildren<const QGroupBox *>())
            expect_readable(frame, QPalette::WindowText, fill_behind(frame));
        for (const QCheckBox *box : view.findChildren<const QCheckBox *>())
            expect_readable(box, QPalette::WindowText, fill_behind(box));
        for (const QPushButton *button : view.findChildren<const QPushButton *>())
            expect_readable(button, QPalette::ButtonText,
                            button->palette().color(QPalette::Button));
        for (const QLineEdit *box : view.findChildren<const QLineEdit *>())
            expect_readable(box, QPalette::Text, box->palette().color(QPalette::Base));
    }
}

TEST_F(DarkTheme, AMessageBoxTakesTheWindowsPalette) {
    QApplication::setPalette(dark_palette());
    ShownWindow w(window_of("ln_calc"), ',');
    w.show();
    w.click("Cmd_sec_minus"); // 8 sections already: the bound's message
    ASSERT_EQ(w.boxes().size(), 1u);
    const QPalette &box = w.boxes().front().palette;
    EXPECT_EQ(box.color(QPalette::Window), w.view().palette().color(QPalette::Window));
    EXPECT_GE(contrast(box.color(QPalette::WindowText), box.color(QPalette::Window)), 4.5);
}

} // namespace
