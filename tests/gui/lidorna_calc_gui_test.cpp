// lidorna_calc in its Qt view, offscreen: the window opens in its activation
// state, and picks, typing, stepper clicks and the calculate button go
// through the widgets into the model and come back in the widgets.
#include "gui_test_support.h"
#include "lidorna_calc_window.h"

#include <QComboBox>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <utility>

namespace {

using gui_test::ShownWindow;

QString caption_of(const QString &designation) {
    return QStringLiteral("Произвести расчёт теплопроизводительности прибора ") + designation;
}

TEST(LidornaCalcView, OpensInItsActivationState) {
    ShownWindow w(lidorna::make_lidorna_calc, ',');
    w.show();
    const std::pair<const char *, QString> shown[] = {
        {"Combo2", "Лидорна"},
        {"Tip", "1"},
        {"Combo1", "155"},
        {"Sekchia", "3"},
        {"Label9", "2. Монтажный размер прибора, мм."},
        {"Lbl_Delta_T", "T=60 °C"},
        {"cmdRaschet", caption_of("Лидорна 1-155-3")},
    };
    for (const auto &[name, text] : shown)
        EXPECT_EQ(w.text(name), text) << name;
    EXPECT_EQ(w.entries("Combo2"), QStringList({"Лидорна", "Лидорна A25", "Лидорна A40"}));
    EXPECT_EQ(w.entries("Combo1"),
              QStringList({"155", "300", "500", "750", "1000", "1250", "1500", "1750", "2000"}));
    EXPECT_EQ(w.get<QComboBox>("Combo1")->currentIndex(), 0);
    EXPECT_EQ(w.view().windowTitle(), "Расчёт теплопроизводительности приборов типа ЛИДОРНА "
                                      "завода ВНПМ \"Тенгал\"  г.Ставель");
    EXPECT_TRUE(w.boxes().empty());
}

TEST(LidornaCalcView, PicksSteppersAndTypingReachTheModelAndComeBack) {
    ShownWindow w(lidorna::make_lidorna_calc, ',');
    w.show();
    // A25 has no 155 mm size: picking it moves the size list on to 300.
    w.key("Combo2", Qt::Key_Down);
    EXPECT_EQ(w.text("Combo2"), "Лидорна A25");
    EXPECT_EQ(w.text("Combo1"), "300");
    EXPECT_EQ(w.get<QComboBox>("Combo1")->currentIndex(), 1);
    EXPECT_EQ(w.text("cmdRaschet"), caption_of("Лидорна A25 1-300-3"));

    // Back to the base model, two rows by the stepper, 500 mm picked.
    w.key("Combo2", Qt::Key_Up);
    EXPECT_EQ(w.text("Combo2"), "Лидорна");
    w.click("Cmd_tip_plus");
    EXPECT_EQ(w.text("Tip"), "2");
    w.key("Combo1", Qt::Key_Down);
    EXPECT_EQ(w.text("Combo1"), "500");
    EXPECT_EQ(w.text("cmdRaschet"), caption_of("Лидорна 2-500-3"));
    EXPECT_TRUE(w.boxes().empty());

    w.type_over("Sekchia", "25");
    ASSERT_EQ(w.boxes().size(), 1u);
    const gui_test::ShownBox &box = w.boxes().front();
    EXPECT_EQ(box.text, "Конструкция прибора не допускает количество секций больше 19");
    EXPECT_EQ(box.title, "Ограничение количества секций прибора");
    EXPECT_EQ(box.icon, QMessageBox::Information);
    EXPECT_TRUE(box.ok_only);
    EXPECT_EQ(w.text("Sekchia"), "19");
    EXPECT_EQ(w.text("cmdRaschet"), caption_of("Лидорна 2-500-19"));
}

TEST(LidornaCalcView, CalculateWritesOutputAndFlow) {
    // With a separator other than "." the output is cut to whole watts.
    const std::pair<char, const char *> separators[] = {
        {',', "Теплоотдача прибора Лидорна 1-155-3=98 вт."},
        {'.', "Теплоотдача прибора Лидорна 1-155-3=98.30535 вт."},
    };
    for (const auto &[separator, output] : separators) {
        SCOPED_TRACE(separator);
        ShownWindow w(lidorna::make_lidorna_calc, separator);
        w.show();
        w.click("cmdRaschet");
        EXPECT_EQ(w.text("Label5"), output);
        EXPECT_EQ(w.text("Label8"), QStringLiteral("Расход теплоносителя через прибор=4") +
                                        QChar::fromLatin1(separator) + "61 л/час.");
        EXPECT_TRUE(w.boxes().empty());
    }
}

} // namespace
