// tilvar_calc in its Qt view, offscreen: the window opens in its activation
// state with the sketch drawn where its table places it, and picks,
// steppers, the direction switch and the calculate button go through the
// widgets into the model and come back in the widgets.
#include "gui_test_support.h"
#include "tilvar_calc_window.h"

#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <cstdlib>
#include <utility>

namespace {

using gui_test::ShownWindow;

QString caption_of(const QString &designation) {
    return QStringLiteral("Произвести расчёт теплопроизводительности прибора ") + designation;
}

// The point of the picture at (x, y) twips, in the view's pixels.
QPoint picture_point(gui::FormView &view, int x, int y) {
    return {view.pixels(5400 + x), view.pixels(1200 + y)};
}

bool dark(const QImage &image, QPoint p) {
    return image.pixelColor(p).lightness() < 128;
}

TEST(TilvarCalcView, OpensInItsActivationState) {
    ShownWindow w(tilvar::make_tilvar_calc, ',');
    w.show();
    const std::pair<const char *, QString> shown[] = {
        {"Combo2", "Тильвар"},
        {"Combo4", "110"},
        {"Combo1", "250"},
        {"Sekchia", "500"},
        {"Combo5", "1то"},
        {"Combo6", "Прямое"},
        {"Combo3", "теплоотдачи прибора"},
        {"Cmd_sec_minus", "—"},
        {"Label9", "2. Высота кожуха Н, мм."},
        {"Label7", "3. Длина кожуха L, мм."},
        {"Label10", "Тильвар 110х250х500 1то"},
        {"cmdRaschet", caption_of("Тильвар 110х250х500 1то")},
        {"Lbl_Delta_T", "T=60 °C"},
        {"Frame1(0)", "Параметры прибора"},
    };
    for (const auto &[name, text] : shown)
        EXPECT_EQ(w.text(name), text) << name;
    EXPECT_EQ(w.entries("Combo2"), QStringList({"Тильвар", "Тильвар мини", "Тильвар плюс"}));
    EXPECT_EQ(w.entries("Combo1"), QStringList({"250", "400"}));
    EXPECT_EQ(w.entries("Combo5"), QStringList({"1то", "2то", "3то", "4то"}));
    for (const char *hidden : {"Label2", "Text1"})
        EXPECT_FALSE(w.get<QWidget>(hidden)->isVisible()) << hidden;
    EXPECT_TRUE(w.get<QWidget>("Label8")->isVisible());
    EXPECT_EQ(w.get<QLabel>("Label10")->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);

    gui::FormView &view = w.view();
    EXPECT_EQ(view.windowTitle(), "Расчёт теплопроизводительности приборов типа ТИЛЬВАР завода "
                                  "ВНПМ \"Тенгал\"  г.Ставель");
    // The table's size, wider only where the caption needs the room.
    EXPECT_EQ(view.height(), view.pixels(7170));
    EXPECT_GE(view.width(), view.pixels(10260));
    for (const calc::Control &control : w.model().form().controls()) {
        if (control.kind == calc::ControlKind::Window)
            continue;
        const QWidget *widget = w.get<QWidget>(QString::fromStdString(control.name));
        ASSERT_NE(widget, nullptr) << control.name;
        // A screen reader says captions, never a control's name.
        EXPECT_NE(widget->accessibleName().toStdString(), control.name);
    }
    EXPECT_TRUE(w.boxes().empty());
}

TEST(TilvarCalcView, SketchStandsWhereItsTableDrawsIt) {
    ShownWindow w(tilvar::make_tilvar_calc, ',');
    w.show();
    gui::FormView &view = w.view();
    const QWidget *picture = w.get<QWidget>("Picture1");
    ASSERT_NE(picture, nullptr);

    // Every line of the picture is a widget inside it that holds both ends.
    int lines = 0;
    for (const calc::Control &control : w.model().form().controls()) {
        if (control.kind != calc::ControlKind::Line || control.parent != "Picture1")
            continue;
        ++lines;
        const QWidget *line = w.get<QWidget>(QString::fromStdString(control.name));
        ASSERT_NE(line, nullptr) << control.name;
        EXPECT_EQ(line->parentWidget(), picture) << control.name;
        const calc::Twips &p = control.place;
        for (const QPoint end : {QPoint(view.pixels(p.left), view.pixels(p.top)),
                                 QPoint(view.pixels(p.width), view.pixels(p.height))})
            EXPECT_TRUE(line->geometry().contains(end)) << control.name;
    }
    EXPECT_EQ(lines, 18);

    const QImage image = view.grab().toImage();
    // The rectangles of both views, at the middle of each side.
    for (const auto &[x, y] : {std::pair{540, 240},
                               {540, 1080},
                               {240, 660},
                               {840, 660},
                               {2640, 240},
                               {2640, 1080},
                               {1440, 660},
                               {3840, 660}})
        EXPECT_TRUE(dark(image, picture_point(view, x, y))) << x << ", " << y;
    // The posts of the feet, the inside of a view and of a foot left grey.
    for (const auto &[x, y] : {std::pair{360, 1200}, {720, 1200}, {1680, 1200}, {3600, 1200}})
        EXPECT_TRUE(dark(image, picture_point(view, x, y))) << x << ", " << y;
    for (const auto &[x, y] : {std::pair{2000, 600}, {540, 1200}, {1740, 1200}})
        EXPECT_EQ(image.pixelColor(picture_point(view, x, y)), QColor(200, 200, 200))
            << x << ", " << y;

    // The soles are 3 pixels thick; the floor line is a single row of
    // dashes and dots, so that it has gaps between the feet.
    const QPoint sole = picture_point(view, 540, 1320);
    for (int dy : {-1, 0, 1})
        EXPECT_TRUE(dark(image, sole + QPoint(0, dy))) << dy;
    const int floor_y = picture_point(view, 0, 1320).y();
    int drawn = 0, gaps = 0;
    for (int x = picture_point(view, 900, 0).x(); x < picture_point(view, 1400, 0).x(); ++x)
        ++(dark(image, {x, floor_y}) ? drawn : gaps);
    EXPECT_GT(drawn, 0);
    EXPECT_GT(gaps, 0);
    EXPECT_FALSE(dark(image, {picture_point(view, 1100, 0).x(), floor_y - 2}));

    // The letters inside the picture, on its background.
    const std::pair<const char *, QPoint> letters[] = {
        {"Letter_B", {480, 840}}, {"Letter_H", {960, 480}}, {"Letter_L", {2640, 840}}};
    for (const auto &[name, at] : letters) {
        const auto *label = w.get<QLabel>(name);
        ASSERT_NE(label, nullptr) << name;
        EXPECT_EQ(label->parentWidget(), picture) << name;
        EXPECT_EQ(label->pos(), QPoint(view.pixels(at.x()), view.pixels(at.y()))) << name;
        EXPECT_EQ(label->palette().color(QPalette::Window), QColor(200, 200, 200)) << name;
        EXPECT_TRUE(label->font().bold()) << name;
    }
}

TEST(TilvarCalcView, PicksSteppersAndTheCalculation) {
    ShownWindow w(tilvar::make_tilvar_calc, '.');
    w.show();
    w.click("cmdRaschet");
    EXPECT_EQ(w.text("Label5"), "Теплоотдача прибора Тильвар 110х250х500 1то=231.4551 вт.");
    EXPECT_FALSE(w.get<QWidget>("Label8")->isVisible());

    // One step down the type list picks "Тильвар мини".
    w.key("Combo2", Qt::Key_Down);
    EXPECT_EQ(w.text("Combo2"), "Тильвар мини");
    EXPECT_EQ(w.entries("Combo4"), QStringList({"80", "130", "180", "230"}));
    EXPECT_EQ(w.text("Label10"), "Тильвар мини 80х130х500 1то");

    w.click("Cmd_sec_minus");
    ASSERT_EQ(w.boxes().size(), 1u);
    EXPECT_EQ(w.boxes()[0].text, "Длина не может быть меньше 500");
    EXPECT_EQ(w.boxes()[0].title, "Ограничение по длине прибора");
    EXPECT_EQ(w.boxes()[0].icon, QMessageBox::Information);
    w.click("Cmd_sec_plus");
    EXPECT_EQ(w.text("Sekchia"), "600");
    EXPECT_EQ(w.text("cmdRaschet"), caption_of("Тильвар мини 80х130х600 1то"));
}

TEST(TilvarCalcView, DirectionPickSwapsTheLengthForTheRequiredOutput) {
    ShownWindow w(tilvar::make_tilvar_calc, ',');
    w.show();
    w.key("Combo3", Qt::Key_Down);
    EXPECT_EQ(w.text("Combo3"), "по заданной теплоотдаче");
    EXPECT_EQ(w.text("Text1"), "<1503");
    EXPECT_EQ(w.text("Label7"), "Подбор длины прибора по теплоотдаче.");
    EXPECT_EQ(w.text("cmdRaschet"), "Произвести расчёт длины прибора Тильвар 110х250хL 1то");
    for (const char *hidden : {"Sekchia", "Cmd_sec_plus", "Cmd_sec_minus", "Label8"})
        EXPECT_FALSE(w.get<QWidget>(hidden)->isVisible()) << hidden;
    for (const char *shown : {"Label2", "Text1"})
        EXPECT_TRUE(w.get<QWidget>(shown)->isVisible()) << shown;

    w.type_over("Text1", "1000");
    w.click("cmdRaschet");
    EXPECT_EQ(w.text("Label5"), "Теплоотдача прибора Тильвар 110х250х1500 1то=1002 вт.");
    EXPECT_EQ(w.text("Label10"), "Тильвар 110х250х1500 1то");

    w.key("Combo3", Qt::Key_Up);
    EXPECT_EQ(w.text("Sekchia"), "500");
    for (const char *shown : {"Sekchia", "Cmd_sec_plus", "Cmd_sec_minus", "Label8"})
        EXPECT_TRUE(w.get<QWidget>(shown)->isVisible()) << shown;
    EXPECT_TRUE(w.boxes().empty());
}

} // namespace
