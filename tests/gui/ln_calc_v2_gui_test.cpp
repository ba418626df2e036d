// ln_calc_v2 in its Qt view, offscreen: the edition-2 window opens in its
// activation state, and picks, typing and the calculate button go through
// the widgets into the model and come back.
#include "gui_test_support.h"
#include "ln_calc_v2_window.h"

#include <QComboBox>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <utility>

namespace {

using gui_test::ShownWindow;

const QString window_caption =
    QStringLiteral("Расчёт теплопроизводительности приборов ЛН и ЛНД завода ВНПМ \"Тенгал\"");

QString caption_of(const QString &designation) {
    return QStringLiteral("Произвести расчёт теплопроизводительности прибора ") + designation;
}

TEST(LnCalcV2View, OpensInItsActivationState) {
    ShownWindow w(ln::make_ln_calc_v2, ',');
    EXPECT_EQ(w.text("Cmd_tip_minus"), "--");
    w.show();
    const std::pair<const char *, QString> shown[] = {
        {"Tip", "1"},
        {"Sekchia", "8"},
        {"Combo1", "300"},
        {"Combo2", "ЛН"},
        {"cmdRaschet", caption_of("ЛН 1-300-8")},
        {"Cmd_sec_minus", "—"},
        {"Cmd_tip_minus", "—"},
        {"Label3(0)", "1. Количество колонок по глубине (1...5)"},
        {"Label3(2)", "3. Количество секций по длине"},
        {"Lbl_Delta_T", "T=60 °C"},
        {"Label5", "Теплоотдача прибора"},
    };
    for (const auto &[name, text] : shown)
        EXPECT_EQ(w.text(name), text) << name;
    EXPECT_EQ(w.entries("Combo1").size(), 9);
    EXPECT_EQ(w.view().windowTitle(), window_caption);
    // The table's size, wider only where the caption needs the room.
    EXPECT_EQ(w.view().height(), w.view().pixels(4395));
    EXPECT_GE(w.view().width(), w.view().pixels(10905));
    // No direction, no flow line in this edition.
    for (const char *absent : {"Combo3", "Label6", "Label7", "Label8"})
        EXPECT_EQ(w.get<QWidget>(absent), nullptr) << absent;
    EXPECT_TRUE(w.boxes().empty());
}

TEST(LnCalcV2View, PickAndTypingReachTheModelAndComeBack) {
    ShownWindow w(ln::make_ln_calc_v2, ',');
    w.show();
    emit w.get<QComboBox>("Combo1")->activated(2);
    EXPECT_EQ(w.text("Combo1"), "750");
    EXPECT_EQ(w.text("cmdRaschet"), caption_of("ЛН 1-750-8"));

    w.type_over("Sekchia", "20");
    ASSERT_EQ(w.boxes().size(), 1u);
    EXPECT_EQ(w.boxes()[0].text, "Конструкция прибора не допускает количество секций больше 16");
    EXPECT_EQ(w.boxes()[0].icon, QMessageBox::Information);
    EXPECT_EQ(w.text("Sekchia"), "16");
    EXPECT_EQ(w.text("cmdRaschet"), caption_of("ЛН 1-750-16"));

    // Seven columns: a box without icon or title of its own, then five.
    w.type_over("Tip", "7");
    ASSERT_EQ(w.boxes().size(), 2u);
    EXPECT_EQ(w.boxes()[1].text,
              "Конструкция прибора не допускает количество колонок по глубине больше 5");
    EXPECT_EQ(w.boxes()[1].icon, QMessageBox::NoIcon);
    EXPECT_EQ(w.boxes()[1].title, window_caption);
    EXPECT_EQ(w.text("Tip"), "5");
    EXPECT_EQ(w.text("cmdRaschet"), caption_of("ЛН 5-750-16"));

    w.key("Combo2", Qt::Key_Down);
    EXPECT_EQ(w.text("cmdRaschet"), caption_of("ЛНД 5-750-16"));
}

TEST(LnCalcV2View, CalculateWritesTheResultLine) {
    ShownWindow w(ln::make_ln_calc_v2, ',');
    w.show();
    w.click("cmdRaschet");
    EXPECT_TRUE(w.text("Label5").startsWith("Теплоотдача прибора ЛН 1-"))
        << w.text("Label5").toStdString();
    EXPECT_TRUE(w.text("Label5").endsWith(" вт.")) << w.text("Label5").toStdString();
    w.type_over("TxtTemp_max", "80");
    EXPECT_EQ(w.text("Lbl_Delta_T"), "T=55 °C");
    w.key("TxtTemp_max", Qt::Key_Return);
    EXPECT_TRUE(w.boxes().empty());
}

} // namespace
