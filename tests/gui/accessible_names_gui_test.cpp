// What a screen reader hears in every program's view, offscreen, through
// Qt's accessible interfaces: a box or list is named by the caption of the
// label level with it to its left (the label reports it as its buddy), as
// the caption stands at the moment, and a list's value is its text; a
// stepper by what its press does to its box; a frame is a group named by its
// caption; a button, a check box and a label by their own caption; never by
// a control's name. A new result line is told to the reader as it comes.
#include "gui_test_support.h"
#include "programs.h"
#include "reader_cases.h"
#include "registry_windows.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

using gui_test::program_names;
using gui_test::ShownWindow;
using gui_test::window_of;

QString accessible_text(QObject *object, QAccessible::Text text) {
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(object);
    return accessible ? accessible->text(text) : QString();
}

QString accessible_name(QObject *object) {
    return accessible_text(object, QAccessible::Name);
}

QAccessible::Role role_of(QObject *object) {
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(object);
    return accessible ? accessible->role() : QAccessible::NoRole;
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
    EXPECT_EQ(accessible_name(control), c.caption);
    // A list's value is the text of its field; the field, which takes the
    // list's focus, is named by the caption too.
    if (auto *list = qobject_cast<QComboBox *>(control)) {
        EXPECT_EQ(role_of(list), QAccessible::ComboBox);
        EXPECT_EQ(accessible_text(list, QAccessible::Value), list->lineEdit()->text());
        EXPECT_EQ(accessible_name(list->lineEdit()), c.caption);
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
            EXPECT_EQ(accessible_name(widget), widget->accessibleName())
                << state << ": " << control;
        } else if (const auto *button = qobject_cast<QAbstractButton *>(widget)) {
            // A stepper is named by what it does, below; every other
            // button by its caption.
            if (widget->accessibleName().isEmpty()) {
                EXPECT_EQ(accessible_name(widget), button->text()) << state << ": " << control;
            }
        } else if (const auto *frame = qobject_cast<QGroupBox *>(widget)) {
            EXPECT_EQ(role_of(widget), QAccessible::Grouping) << state << ": " << control;
            EXPECT_FALSE(frame->title().isEmpty()) << state << ": " << control;
            EXPECT_EQ(accessible_name(widget), frame->title()) << state << ": " << control;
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

TEST(AccessibleNames, AStepperSaysWhatItsPressDoes) {
    for (const reader_cases::Spoken &c : reader_cases::steppers) {
        SCOPED_TRACE(std::string(c.program) + " " + c.control);
        ShownWindow w(window_of(c.program), ',');
        w.show();
        QWidget *button = w.get<QWidget>(c.control);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(role_of(button), QAccessible::Button);
        EXPECT_EQ(accessible_name(button), c.text);
    }
}

// A frame is a group named by its caption, and its boxes and lists are in
// it.
TEST(AccessibleNames, AFrameIsANamedGroupOfItsControls) {
    for (const reader_cases::Spoken &c : reader_cases::frames) {
        SCOPED_TRACE(std::string(c.program) + " " + c.control);
        ShownWindow w(window_of(c.program), ',');
        w.show();
        auto *frame = w.get<QWidget>(c.control);
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(role_of(frame), QAccessible::Grouping);
        EXPECT_EQ(accessible_name(frame), c.text);
        QAccessibleInterface *group = QAccessible::queryAccessibleInterface(frame);
        bool holds_a_field = false;
        for (int i = 0; i < group->childCount(); ++i)
            holds_a_field = holds_a_field || group->child(i)->role() == QAccessible::EditableText ||
                            group->child(i)->role() == QAccessible::ComboBox;
        EXPECT_TRUE(holds_a_field);
    }
}

// The window opens with the focus in its first list, whose field the
// reader names by the list's caption.
TEST(AccessibleNames, TheFocusedListFieldIsNamedByItsCaption) {
    ShownWindow w(window_of("ln_calc"), ',');
    w.show();
    ASSERT_EQ(w.focused_control(), "Combo2");
    EXPECT_EQ(accessible_name(w.view().focusWidget()), "Тип прибора");
}

// The result line's new text is told to the reader, wherever the focus is.
std::vector<std::pair<QPointer<QObject>, QAccessible::Event>> told;

void keep_told(QAccessibleEvent *event) {
    told.emplace_back(event->object(), event->type());
}

// Qt tells the reader only where the platform has one listening: on the X
// server with the bridge on (gui/accessible_names_x11), not offscreen.
TEST(AccessibleNames, ANewResultLineIsToldToTheReader) {
    // The bridge comes on once it has reached the accessibility bus.
    if (QGuiApplication::platformName() == QLatin1String("offscreen") ||
        !QTest::qWaitFor([] { return QAccessible::isActive(); }, 10000))
        GTEST_SKIP() << "no screen reader bridge on this platform";
    for (const reader_cases::ResultCase &c : reader_cases::result_lines) {
        SCOPED_TRACE(std::string(c.program));
        ShownWindow w(window_of(c.program), ',');
        w.show();
        QWidget *result = w.get<QWidget>("Label5");
        ASSERT_NE(result, nullptr);
        told.clear();
        const QAccessible::UpdateHandler before = QAccessible::installUpdateHandler(keep_told);
        w.click("cmdRaschet");
        QAccessible::installUpdateHandler(before);
        EXPECT_EQ(w.text("Label5"), c.line);
        EXPECT_EQ(accessible_name(result), c.line);
        EXPECT_EQ(role_of(result), QAccessible::StaticText);
        const auto line_told = std::count_if(told.begin(), told.end(), [&](const auto &event) {
            return event.first == result && event.second == QAccessible::NameChanged;
        });
        EXPECT_GE(line_told, 1);
        // A press that writes the same line again tells nothing new.
        told.clear();
        QAccessible::installUpdateHandler(keep_told);
        w.click("cmdRaschet");
        QAccessible::installUpdateHandler(before);
        EXPECT_EQ(std::count_if(told.begin(), told.end(),
                                [&](const auto &event) {
                                    return event.first == result &&
                                           event.second == QAccessible::NameChanged;
                                }),
                  0);
    }
}

} // namespace
