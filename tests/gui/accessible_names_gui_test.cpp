// What a screen reader hears in every program's view, offscreen: a box or
// list is named by the caption of the label level with it to its left (the
// label reports it as its buddy), as the caption stands at the moment; a
// button, a check box, a frame and a label by their own caption; never by
// a control's name.
#include "gui_test_support.h"
#include "programs.h"
#include "registry_windows.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace {

using gui_test::program_names;
using gui_test::ShownWindow;
using gui_test::window_of;

QString accessible_name(QWidget *widget) {
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(widget);
    return accessible ? accessible->text(QAccessible::Name) : QString();
}

// The captions of the labels the widget is labelled by.
QStringList labelled_by(QWidget *widget) {
    QStringList captions;
    if (QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(widget))
        for (const auto &[label, relation] : accessible->relations(QAccessible::Label))
            captions.append(label->text(QAccessible::Name));
    return captions;
}

struct NameCase {
    std::string_view name;
    std::string_view program;
    std::vector<const char *> steps_down; // lists stepped one entry down first
    const char *control;
    const char *caption;
};

const std::array name_cases{
    NameCase{"ln_calc_air", "ln_calc", {}, "TxtTemp_voz", "3.Температура воздуха в помещении °С"},
    NameCase{"ln_calc_size", "ln_calc", {}, "Combo1", "2. Монтажный размер, мм"},
    NameCase{"ln_calc_family", "ln_calc", {}, "Combo2", "Тип прибора"},
    NameCase{"ln_calc_direction", "ln_calc", {}, "Combo3", "Расчёт"},
    NameCase{"ln_calc_sections", "ln_calc", {}, "Sekchia", "3. Количество секций по длине"},
    // The caption changes with the direction, and the name with it.
    NameCase{"ln_calc_required_output",
             "ln_calc",
             {"Combo3"},
             "Sekchia",
             "3. Требуемая теплоотдача прибора вт."},
    NameCase{"ln_calc_v2_sections", "ln_calc_v2", {}, "Sekchia", "3. Количество секций по длине"},
    NameCase{
        "lidorna_calc_rows", "lidorna_calc", {}, "Tip", "1. Количество рядов по глубине (1 или 2)"},
    NameCase{"melot_calc_width", "melot_calc", {}, "Combo4", "1.Ширина кожуха В, мм."},
    NameCase{"melot_calc_slats", "melot_calc", {}, "Combo7", "1.Материал планок."},
    // "Мелот В": the fixed-length list in the length box's place.
    NameCase{
        "melot_calc_fixed_length", "melot_calc", {"Combo2"}, "Combo10", "3. Длина кожуха L, мм."},
    NameCase{"tilvar_calc_length", "tilvar_calc", {}, "Sekchia", "3. Длина кожуха L, мм."},
    NameCase{"tilvar_calc_required_output",
             "tilvar_calc",
             {"Combo3"},
             "Text1",
             "Введите необходимую теплоотдачу, вт."},
};

void PrintTo(const NameCase &c, std::ostream *out) {
    *out << c.name;
}

class AccessibleName : public testing::TestWithParam<NameCase> {};

TEST_P(AccessibleName, IsTheCaptionOfItsLabel) {
    const NameCase &c = GetParam();
    ShownWindow w(window_of(c.program), ',');
    w.show();
    for (const char *list : c.steps_down)
        w.key(list, Qt::Key_Down);
    QWidget *control = w.get<QWidget>(c.control);
    ASSERT_NE(control, nullptr);
    ASSERT_TRUE(control->isVisible());
    EXPECT_EQ(control->accessibleName(), c.caption);
    EXPECT_TRUE(labelled_by(control).contains(c.caption))
        << labelled_by(control).join(" | ").toStdString();
    // A list is read by its entry and its label; a box by its caption.
    if (qobject_cast<QLineEdit *>(control)) {
        EXPECT_EQ(accessible_name(control), c.caption);
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, AccessibleName, testing::ValuesIn(name_cases),
                         [](const testing::TestParamInfo<NameCase> &info) {
                             return std::string(info.param.name);
                         });

void expect_named_by_captions(ShownWindow &w, const std::string &state) {
    for (QWidget *widget : w.view().findChildren<QWidget *>()) {
        const std::string control = widget->objectName().toStdString();
        if (!widget->isVisible() || !w.model().form().find(control))
            continue;
        const bool box = qobject_cast<QLineEdit *>(widget) != nullptr;
        const bool list = qobject_cast<QComboBox *>(widget) != nullptr;
        if (box || list) {
            EXPECT_FALSE(widget->accessibleName().isEmpty()) << state << ": " << control;
            EXPECT_TRUE(labelled_by(widget).contains(widget->accessibleName()))
                << state << ": " << control;
        } else if (const auto *button = qobject_cast<QAbstractButton *>(widget)) {
            EXPECT_EQ(accessible_name(widget), button->text()) << state << ": " << control;
        } else if (const auto *label = qobject_cast<QLabel *>(widget)) {
            EXPECT_EQ(accessible_name(widget), label->text()) << state << ": " << control;
        }
        EXPECT_NE(accessible_name(widget).toStdString(), control) << state;
    }
}

TEST(AccessibleNames, EveryControlIsNamedByACaption) {
    for (const std::string_view program : program_names()) {
        SCOPED_TRACE(std::string(program));
        ShownWindow w(window_of(program), ',');
        w.show();
        expect_named_by_captions(w, "opened");
        if (w.get<QComboBox>("Combo3")) {
            w.key("Combo3", Qt::Key_Down);
            expect_named_by_captions(w, "search direction");
        }
    }
}

} // namespace
