// ln_calc in its Qt view, offscreen: the window opens in its activation
// state, and picks, typing, clicks and keys go through the widgets into the
// model and come back in the widgets.
#include "gui_test_support.h"
#include "ln_calc_window.h"
#include "screen_fit.h"
#include "title_width.h"

#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QRawFont>
#include <QScreen>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <algorithm>

#include <cstdlib>
#include <tuple>
#include <utility>

namespace {

using gui_test::ShownWindow;

const QString design_caption = QStringLiteral("Произвести расчёт теплопроизводительности прибора");

QString caption_of(const QString &designation) {
    return design_caption + " " + designation;
}

TEST(LnCalcView, OpensInItsActivationStateOnce) {
    ShownWindow w(ln::make_ln_calc, ',');
    // Before it is shown the window has its design texts only.
    EXPECT_EQ(w.text("Cmd_sec_minus"), "-");
    EXPECT_TRUE(w.entries("Combo1").isEmpty());

    w.show();
    const std::pair<const char *, QString> shown[] = {
        {"Tip", "1"},
        {"Sekchia", "8"},
        {"Combo1", "300"},
        {"Combo2", "ЛН"},
        {"Combo3", "теплоотдачи прибора"},
        {"cmdRaschet", caption_of("ЛН 1-300-8")},
        {"Cmd_sec_minus", "—"},
        {"Cmd_tip_minus", "—"},
        {"Cmd_sec_plus", "+"},
        {"Label7", "3. Количество секций по длине"},
        {"Lbl_Delta_T", "T=60 °C"},
        {"Frame1(0)", "Параметры радиатора"},
        {"Frame1(1)", "Параметры теплового расчёта"},
        {"Label3(5)", "1.Температура теплоносителя на входе °С"},
        {"Label5", "Теплоотдача прибора"},
        {"Label8", "Расход теплоносителя"},
    };
    for (const auto &[name, text] : shown)
        EXPECT_EQ(w.text(name), text) << name;
    const QStringList sizes = {"300", "500", "750", "900", "1000", "1200", "1500", "1750", "2000"};
    EXPECT_EQ(w.entries("Combo1"), sizes);
    EXPECT_EQ(w.entries("Combo2"), QStringList({"ЛН", "ЛНД"}));
    EXPECT_EQ(w.entries("Combo3"), QStringList({"теплоотдачи прибора", "по заданной теплоотдаче"}));
    EXPECT_EQ(w.get<QComboBox>("Combo1")->currentIndex(), 0);
    EXPECT_TRUE(w.boxes().empty());

    // The window: its caption, a fixed client size, its place on the screen.
    gui::FormView &view = w.view();
    EXPECT_EQ(view.windowTitle(), "Расчёт теплопроизводительности приборов ЛН и ЛНД завода ВНПМ "
                                  "\"Тенгал\"  г.Ставель");
    // The table's size, wider only where the caption needs the room.
    EXPECT_EQ(view.height(), view.pixels(4395));
    EXPECT_GE(view.width(), view.pixels(10905));
    EXPECT_EQ(view.minimumSize(), view.maximumSize());
    // At the table's place, moved left only as far as the screen needs for
    // the window with the frame the view reckons around it.
    const QRect free_area = view.screen()->availableGeometry();
    const view_geometry::FrameMargins frame =
        view_geometry::reckoned_frame(gui::title_line_height());
    EXPECT_EQ(view.pos().y(), view.pixels(1470));
    EXPECT_EQ(view.pos().x(),
              std::min(view.pixels(1110), free_area.left() + free_area.width() - view.width() -
                                              frame.left - frame.right));

    // Every control has its widget, found by its name.
    for (const calc::Control &control : w.model().form().controls()) {
        if (control.kind == calc::ControlKind::Window)
            continue;
        const QWidget *widget = w.get<QWidget>(QString::fromStdString(control.name));
        ASSERT_NE(widget, nullptr) << control.name;
        // A screen reader says captions, never a control's name.
        EXPECT_NE(widget->accessibleName().toStdString(), control.name);
    }

    // Shown again, the window is not activated again.
    view.hide();
    view.show();
    EXPECT_EQ(w.entries("Combo1"), sizes);
    EXPECT_EQ(w.entries("Combo3").size(), 2);
}

TEST(LnCalcView, PickAndTypingReachTheModelAndComeBack) {
    ShownWindow w(ln::make_ln_calc, ',');
    w.show();
    // Two steps down the size list are two picks: 500, then 750.
    w.key("Combo1", Qt::Key_Down);
    EXPECT_EQ(w.text("cmdRaschet"), caption_of("ЛН 1-500-8"));
    w.key("Combo1", Qt::Key_Down);
    EXPECT_EQ(w.text("Combo1"), "750");
    EXPECT_EQ(w.int16_variable("UpDown_sec_Max"), 16);
    EXPECT_EQ(w.text("cmdRaschet"), caption_of("ЛН 1-750-8"));

    // Each keystroke is a change of its own.
    w.type_over("Sekchia", "2");
    EXPECT_EQ(w.text("cmdRaschet"), caption_of("ЛН 1-750-2"));
    w.type_over("Sekchia", "20");
    ASSERT_EQ(w.boxes().size(), 1u);
    const gui_test::ShownBox &box = w.boxes().front();
    EXPECT_EQ(box.text, "Конструкция прибора не допускает количество секций больше 16");
    EXPECT_EQ(box.title, "Ограничение количества секций прибора");
    EXPECT_EQ(box.icon, QMessageBox::Information);
    EXPECT_TRUE(box.ok_only);
    EXPECT_EQ(w.text("Sekchia"), "16");
    EXPECT_EQ(w.text("cmdRaschet"), caption_of("ЛН 1-750-16"));

    // A stepper button by the mouse.
    w.click("Cmd_sec_minus");
    EXPECT_EQ(w.text("Sekchia"), "15");
    w.click("Cmd_tip_plus");
    EXPECT_EQ(w.text("Tip"), "2");
    EXPECT_EQ(w.text("cmdRaschet"), caption_of("ЛН 2-750-15"));
}

TEST(LnCalcView, TypingIntoAListFieldPicksNothing) {
    ShownWindow w(ln::make_ln_calc, ',');
    w.show();
    w.type_over("Tip", "4");
    w.type_over("Combo1", "750");
    EXPECT_EQ(w.text("Combo1"), "750");
    // A pick of 750 would have lowered the columns to 3, the section bound
    // to 16 and rebuilt the designation.
    EXPECT_EQ(w.text("cmdRaschet"), caption_of("ЛН 4-300-8"));
    EXPECT_EQ(w.text("Tip"), "4");
    EXPECT_EQ(w.int16_variable("UpDown_sec_Max"), 50);
    // The typed text chose its entry in the model; a later step down the
    // list goes on from there.
    EXPECT_EQ(w.get<QComboBox>("Combo1")->currentIndex(), 2);
    w.key("Combo1", Qt::Key_Down);
    EXPECT_EQ(w.text("Combo1"), "900");
    EXPECT_EQ(w.text("Tip"), "3");
    EXPECT_EQ(w.text("cmdRaschet"), caption_of("ЛН 3-900-8"));
    EXPECT_TRUE(w.boxes().empty());
}

TEST(LnCalcView, CalculateByButtonOrEnter) {
    const std::tuple<const char *, const char *, Qt::Key> ways[] = {
        {"mouse on the button", "cmdRaschet", Qt::Key_unknown},
        {"Enter in a text box", "Sekchia", Qt::Key_Return},
        {"Enter in a list field", "Combo1", Qt::Key_Enter},
        {"Enter in a temperature box", "TxtTemp_voz", Qt::Key_Return},
    };
    for (const auto &[way, name, key] : ways) {
        SCOPED_TRACE(way);
        ShownWindow w(ln::make_ln_calc, ',');
        w.show();
        if (key == Qt::Key_unknown)
            w.click(name);
        else
            w.key(name, key);
        EXPECT_TRUE(w.text("Label5").startsWith("Теплоотдача прибора ЛН 1-300-8="))
            << w.text("Label5").toStdString();
        EXPECT_TRUE(w.text("Label8").startsWith("Расход теплоносителя через прибор="))
            << w.text("Label8").toStdString();
        EXPECT_TRUE(w.boxes().empty());
    }
}

TEST(LnCalcView, EnterOnAFocusedStepperPressesThatStepper) {
    ShownWindow w(ln::make_ln_calc, ',');
    w.show();
    w.get<QWidget>("Cmd_sec_plus")->setFocus();
    w.key("Cmd_sec_plus", Qt::Key_Return);
    EXPECT_EQ(w.text("Sekchia"), "9");
    EXPECT_EQ(w.text("Label5"), "Теплоотдача прибора");
}

TEST(LnCalcView, DirectionPickShowsAndHidesControls) {
    ShownWindow w(ln::make_ln_calc, '.');
    w.show();
    w.key("Combo3", Qt::Key_Down);
    EXPECT_EQ(w.text("Combo3"), "по заданной теплоотдаче");
    EXPECT_EQ(w.text("Label7"), "3. Требуемая теплоотдача прибора вт.");
    // The required-output hint with the largest output at 50 sections.
    EXPECT_EQ(w.text("Sekchia"), "<1006.65");
    EXPECT_EQ(w.text("cmdRaschet"), "Произвести расчёт количества секций прибора ЛН 1-300");
    for (const char *hidden : {"Cmd_sec_plus", "Cmd_sec_minus", "Label8"})
        EXPECT_FALSE(w.get<QWidget>(hidden)->isVisible()) << hidden;

    w.key("Combo3", Qt::Key_Up);
    EXPECT_EQ(w.text("Sekchia"), "8");
    for (const char *shown : {"Cmd_sec_plus", "Cmd_sec_minus", "Label8"})
        EXPECT_TRUE(w.get<QWidget>(shown)->isVisible()) << shown;
}

TEST(LnCalcView, ControlsStandAtTheirPlaces) {
    ShownWindow w(ln::make_ln_calc, ',');
    w.show();
    gui::FormView &view = w.view();
    // Places in the window, frame offsets added, in twips.
    const std::pair<const char *, calc::Twips> places[] = {
        {"Frame1(0)", {240, 960, 4935, 1695}},
        {"Sekchia", {240 + 3360, 960 + 1200, 855, 285}},
        {"Cmd_sec_minus", {240 + 4420, 960 + 1360, 255, 195}},
        {"TxtTemp_voz", {5640 + 3840, 960 + 1200, 735, 285}},
        {"Combo3", {6600, 480, 3975, 360}},
        {"cmdRaschet", {240, 2760, 10335, 375}},
        {"Label5", {2520, 3480, 8055, 255}},
    };
    for (const auto &[name, p] : places) {
        const QWidget *widget = w.get<QWidget>(name);
        ASSERT_NE(widget, nullptr) << name;
        const QRect shown(widget->mapTo(&view, QPoint(0, 0)), widget->size());
        const QRect wanted(view.pixels(p.left), view.pixels(p.top), view.pixels(p.width),
                           view.pixels(p.height));
        EXPECT_LE((shown.topLeft() - wanted.topLeft()).manhattanLength(), 2) << name;
        EXPECT_LE(std::abs(shown.width() - wanted.width()), 1) << name;
        EXPECT_LE(std::abs(shown.height() - wanted.height()), 1) << name;
    }
    EXPECT_EQ(w.get<QLabel>("Label5")->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);

    // The delta sign: its base is drawn, the inside of the triangle is not.
    const QImage image = view.grab().toImage();
    const QColor base = image.pixelColor(view.pixels(360), view.pixels(3720));
    const QColor inside = image.pixelColor(view.pixels(360), view.pixels(3660));
    EXPECT_LT(base.lightness(), 128);
    EXPECT_GT(inside.lightness(), 128);

    // The fonts in use have the Cyrillic letters and the em dash.
    for (const char *name : {"Label3(5)", "Label1", "cmdRaschet", "Frame1(0)", "Cmd_sec_minus"}) {
        const QRawFont font = QRawFont::fromFont(w.get<QWidget>(name)->font());
        for (const QChar c : w.text(name))
            EXPECT_TRUE(c.isSpace() || font.supportsCharacter(c))
                << name << " lacks U+" << std::hex << static_cast<int>(c.unicode());
    }
}

TEST(LnCalcView, MessageBoxIconsAndTitles) {
    const std::tuple<int, const char *, QMessageBox::Icon> boxes[] = {
        {0, "", QMessageBox::NoIcon},
        {48, "Недопустимые исходные данные", QMessageBox::Warning},
        {64, "Ограничение по секциям прибора ЛН", QMessageBox::Information},
    };
    for (const auto &[code, title, icon] : boxes) {
        SCOPED_TRACE(code);
        ShownWindow w(ln::make_ln_calc, ',');
        w.show();
        w.model().message("Строка 1\nстрока <2>", code, title);
        ASSERT_EQ(w.boxes().size(), 1u);
        EXPECT_EQ(w.boxes()[0].icon, icon);
        EXPECT_EQ(w.boxes()[0].text, "Строка 1\nстрока <2>");
        // Without a title of its own the box shows the window's caption.
        EXPECT_EQ(w.boxes()[0].title, *title ? QString(title) : w.view().windowTitle());
        EXPECT_TRUE(w.boxes()[0].ok_only);
    }
}

} // namespace
