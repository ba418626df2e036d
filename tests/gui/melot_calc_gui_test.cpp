// melot_calc in its Qt view, offscreen: the window opens in its activation
// state with the sketch of the casing, the fixed-length list moved to the
// place of the length box; picks, the fans box and the calculate button go
// through the widgets into the model and come back in the widgets.
#include "gui_test_support.h"
#include "melot_calc_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <utility>

namespace {

using gui_test::ShownWindow;

// Twips to the view's pixels, by the window's own scale.
int pixels(ShownWindow &w, int twips) {
    return w.view().pixels(twips);
}

TEST(MelotCalcView, OpensInItsActivationState) {
    ShownWindow w(melot::make_melot_calc, ',');
    w.show();
    const std::pair<const char *, QString> shown[] = {
        {"Combo2", "Мелот"},
        {"Combo4", "200"},
        {"Combo1", "80"},
        {"Sekchia", "800"},
        {"Cmd_sec_minus", "—"},
        {"Label10", "Мелот 200х80х800 1то Конц (10Ал 18)"},
        {"Lbl_Delta_T", "T=60 °C"},
        {"cmdRaschet", "Произвести расчёт теплопроизводительности прибора"},
    };
    for (const auto &[name, text] : shown)
        EXPECT_EQ(w.text(name), text) << name;
    EXPECT_EQ(w.entries("Combo7"), QStringList({"Алюминиевый Т-обр. профиль",
                                                "Профиль нерж. прямоугольный", "Дуб", "Бук"}));
    for (const char *hidden : {"Combo10", "Check1", "Label2", "Text1"})
        EXPECT_FALSE(w.get<QWidget>(hidden)->isVisible()) << hidden;
    // Moved at start over the length box, inside the device frame.
    const QWidget *fixed_lengths = w.get<QWidget>("Combo10");
    EXPECT_EQ(fixed_lengths->parentWidget()->objectName(), "Frame1(0)");
    EXPECT_EQ(fixed_lengths->pos(), QPoint(pixels(w, 3240), pixels(w, 1080)));
    EXPECT_EQ(w.view().windowTitle(), "Расчёт теплопроизводительности приборов типа МЕЛОТ "
                                      "завода ВНПМ \"Тенгал\"  г.Ставель");
    EXPECT_TRUE(w.boxes().empty());
}

TEST(MelotCalcView, DrawsTheSketchInThePicture) {
    ShownWindow w(melot::make_melot_calc, ',');
    w.show();
    const QWidget *picture = w.get<QWidget>("Picture1");
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->geometry(),
              QRect(pixels(w, 5400), pixels(w, 960), pixels(w, 4575), pixels(w, 1890)));
    const std::pair<const char *, QString> captions[] = {
        {"Label11", "Решётка рулонная декоративная."},
        {"Label12", "Кожух прибора"},
        {"Label13", "B"},
        {"Label14", "L"},
        {"Label15", "H"}};
    for (const auto &[name, text] : captions) {
        const QLabel *label = w.get<QLabel>(name);
        ASSERT_NE(label, nullptr) << name;
        EXPECT_EQ(label->text(), text);
        EXPECT_EQ(label->parentWidget(), picture) << name;
        EXPECT_TRUE(label->isVisible()) << name;
    }
    // The grille caption is laid out two lines high and wraps.
    EXPECT_TRUE(w.get<QLabel>("Label11")->wordWrap());
    // Each line of the sketch covers both of its ends inside the picture.
    const struct {
        const char *name;
        int x1, y1, x2, y2;
    } lines[] = {{"Line4", 960, 1200, 1680, 1320},
                 {"Line8", 960, 1200, 3000, 240},
                 {"Line12", 3720, 360, 3720, 720},
                 {"Line15", 2280, 600, 3000, 720},
                 {"Line18", 1080, 1560, 1320, 1440}};
    for (const auto &line : lines) {
        const QWidget *drawn = w.get<QWidget>(line.name);
        ASSERT_NE(drawn, nullptr) << line.name;
        EXPECT_EQ(drawn->parentWidget(), picture) << line.name;
        EXPECT_TRUE(drawn->geometry().contains(QPoint(pixels(w, line.x1), pixels(w, line.y1))))
            << line.name;
        EXPECT_TRUE(drawn->geometry().contains(QPoint(pixels(w, line.x2), pixels(w, line.y2))))
            << line.name;
    }
}

TEST(MelotCalcView, FansOfMelotVAndTheCalculation) {
    ShownWindow w(melot::make_melot_calc, ',');
    w.show();
    w.key("Combo2", Qt::Key_Down);
    EXPECT_EQ(w.text("Combo2"), "Мелот В");
    auto *fans = w.get<QCheckBox>("Check1");
    EXPECT_TRUE(fans->isVisible());
    EXPECT_TRUE(fans->isChecked());
    EXPECT_TRUE(w.get<QWidget>("Combo10")->isVisible());
    EXPECT_FALSE(w.get<QWidget>("Sekchia")->isVisible());
    EXPECT_EQ(w.text("Combo10"), "630");
    w.click("cmdRaschet");
    EXPECT_EQ(w.text("Label5"),
              "Теплоотдача прибора max Мелот В 240х85х630 1то Конц (10Ал 18)=748 вт.");
    w.click("Check1");
    EXPECT_FALSE(fans->isChecked());
    EXPECT_EQ(w.text("Check1"), "Вентиляторы выкл.");
    w.click("cmdRaschet");
    EXPECT_EQ(w.text("Label5"),
              "Теплоотдача прибора min Мелот В 240х85х630 1то Конц (10Ал 18)=151 вт.");
    EXPECT_TRUE(w.boxes().empty());
}

TEST(MelotCalcView, StepperMessageIsAnInformationBox) {
    ShownWindow w(melot::make_melot_calc, ',');
    w.show();
    w.click("Cmd_sec_minus");
    ASSERT_EQ(w.boxes().size(), 1u);
    const gui_test::ShownBox &box = w.boxes().front();
    EXPECT_EQ(box.text, "Длина не может быть меньше 800мм.");
    EXPECT_EQ(box.title, "Ограничение по длине прибора");
    EXPECT_EQ(box.icon, QMessageBox::Information);
    EXPECT_TRUE(box.ok_only);
    EXPECT_EQ(w.text("Sekchia"), "800");
}

} // namespace
