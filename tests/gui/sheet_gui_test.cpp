// The calculation sheet on the desktop, offscreen: the context menu with its
// three actions under the mouse and the Menu key, Ctrl+C putting the sheet on
// the clipboard where no box has selected text, F2 opening the table of the
// six coolant regimes in every program, and a print to a PDF file that holds
// the sheet's text.
#include "calculation_sheet.h"
#include "coolant_regimes.h"
#include "gui_test_support.h"
#include "programs.h"
#include "regimes_dialog.h"
#include "sheet_actions.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDate>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <utility>

#include <array>
#include <functional>
#include <memory>

namespace {

using gui_test::ShownWindow;

// A window in its view with the sheet's actions, shown.
struct SheetWindow {
    SheetWindow(programs::WindowFactory make, char separator) : shown(make, separator) {
        actions = new gui::SheetActions(shown.view(), shown.model());
        shown.show();
    }
    ShownWindow shown;
    gui::SheetActions *actions;
};

// Runs look on the first popup or modal window that comes up while act
// runs, then closes it; false when none came up.
template <typename Up>
bool while_up(const std::function<void()> &act, Up up, const std::function<void(QWidget &)> &look) {
    bool seen = false;
    QTimer timer;
    timer.setInterval(10);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        QWidget *widget = up();
        if (!widget || !widget->isVisible() || seen)
            return;
        seen = true;
        look(*widget);
        widget->close();
    });
    timer.start();
    act();
    for (int waited = 0; !seen && waited < 5000; waited += 10)
        QTest::qWait(10);
    return seen;
}

bool while_popup(const std::function<void()> &act, const std::function<void(QWidget &)> &look) {
    return while_up(
        act, [] { return QApplication::activePopupWidget(); }, look);
}

bool while_modal(const std::function<void()> &act, const std::function<void(QWidget &)> &look) {
    return while_up(
        act, [] { return QApplication::activeModalWidget(); }, look);
}

QStringList action_texts(const QWidget &menu) {
    QStringList texts;
    for (const QAction *action : menu.actions())
        if (!action->isSeparator())
            texts << action->text();
    return texts;
}

// The calculation's three, then «О программе» with its key, F1, last.
const QStringList sheet_actions = {"Копировать расчёт", "Другие режимы…", "Печать…",
                                   "О программе\tF1"};

QString sheet_text_of(const calc::CalculatorWindow &window) {
    return QString::fromStdString(calc::sheet_text(calc::calculation_sheet(window)));
}

QString clipboard_text() {
    return QApplication::clipboard()->text();
}

TEST(SheetView, ContextMenuHasItsActions) {
    SheetWindow w(programs::find("ln_calc")->make_window, ',');
    QWidget &view = w.shown.view();
    EXPECT_EQ(w.actions->copy_action()->shortcut(), QKeySequence(QKeySequence::Copy));
    EXPECT_EQ(w.actions->regimes_action()->shortcut(), QKeySequence(Qt::Key_F2));
    EXPECT_EQ(w.actions->print_action()->shortcut(), QKeySequence(QKeySequence::Print));

    // A right click on a label, on the empty window and on a button: the
    // window's menu.
    for (const char *name : {"Label5", "Form1", "cmdRaschet"}) {
        QWidget *under = name == QString("Form1") ? &view : w.shown.get<QWidget>(name);
        ASSERT_NE(under, nullptr) << name;
        const QPoint at = under->mapTo(&view, QPoint(3, 3));
        QStringList texts;
        EXPECT_TRUE(
            while_popup([&] { QTest::mouseClick(view.windowHandle(), Qt::RightButton, {}, at); },
                        [&](QWidget &menu) { texts = action_texts(menu); }))
            << name;
        EXPECT_EQ(texts, sheet_actions) << name;
    }

    // A text box keeps its own editing entries, the window's follow them;
    // the Menu key and Shift+F10 open the same menu.
    auto *box = w.shown.get<QLineEdit>("TxtTemp_max");
    box->setFocus();
    for (const auto &[key, modifiers] :
         {std::pair{Qt::Key_Menu, Qt::KeyboardModifiers{}},
          std::pair{Qt::Key_F10, Qt::KeyboardModifiers{Qt::ShiftModifier}}}) {
        QStringList texts;
        EXPECT_TRUE(while_popup([&] { QTest::keyClick(box, key, modifiers); },
                                [&](QWidget &menu) { texts = action_texts(menu); }));
        ASSERT_GT(texts.size(), sheet_actions.size());
        EXPECT_EQ(texts.mid(texts.size() - sheet_actions.size()), sheet_actions);
    }
    EXPECT_EQ(box->text(), "90");
}

TEST(SheetView, CtrlCPutsTheSheetOnTheClipboardWhereNoBoxHasSelectedText) {
    SheetWindow w(programs::find("ln_calc")->make_window, ',');
    w.shown.click("cmdRaschet");
    const QString result = w.shown.text("Label5");
    const QString flow = w.shown.text("Label8");
    ASSERT_EQ(result, "Теплоотдача прибора ЛН 1-300-8=164 вт.");

    QApplication::clipboard()->clear();
    auto *box = w.shown.get<QLineEdit>("TxtTemp_voz");
    box->setFocus();
    box->deselect();
    QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
    const QString sheet = sheet_text_of(w.shown.model());
    EXPECT_EQ(clipboard_text(), sheet);
    const QStringList lines = clipboard_text().split('\n');
    EXPECT_TRUE(lines.contains(result));
    EXPECT_TRUE(lines.contains(flow));
    const QMimeData *data = QApplication::clipboard()->mimeData();
    ASSERT_TRUE(data->hasHtml());
    EXPECT_TRUE(data->html().contains("<table"));
    EXPECT_TRUE(data->html().contains(result));

    // So does the field of a list.
    QApplication::clipboard()->clear();
    auto *list = w.shown.get<QWidget>("Combo1");
    list->setFocus();
    QTest::keyClick(list, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(clipboard_text(), sheet);

    // With the focus on a button the shortcut copies the sheet too.
    QApplication::clipboard()->clear();
    w.shown.get<QWidget>("cmdRaschet")->setFocus();
    QTest::keyClick(w.shown.get<QWidget>("cmdRaschet"), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(clipboard_text(), sheet);

    // A selection in a box or a result label is copied as it is.
    box->setFocus();
    box->selectAll();
    QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(clipboard_text(), "20");
    auto *label = w.shown.get<QLabel>("Label5");
    EXPECT_TRUE(label->textInteractionFlags() & Qt::TextSelectableByMouse);
    label->setFocus();
    label->setSelection(0, 11);
    QTest::keyClick(label, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(clipboard_text(), "Теплоотдача");
    EXPECT_TRUE(w.shown.get<QLabel>("Label8")->textInteractionFlags() & Qt::TextSelectableByMouse);
    EXPECT_TRUE(w.shown.boxes().empty());
}

QStringList column(const QTableWidget &table, int index) {
    QStringList cells;
    for (int row = 0; row < table.rowCount(); ++row)
        cells << table.item(row, index)->text();
    return cells;
}

// At the window's own 90/70/20 the first regime gives what its press shows.
TEST(SheetView, F2OpensTheTableOfTheSixRegimes) {
    for (const programs::Program &program : programs::all()) {
        SheetWindow w(program.make_window, ',');
        w.shown.click("cmdRaschet");
        const QString pressed = w.shown.text("Label5");
        QStringList inlets, outlets, results;
        QApplication::clipboard()->clear();
        EXPECT_TRUE(while_modal([&] { QTest::keyClick(&w.shown.view(), Qt::Key_F2); },
                                [&](QWidget &up) {
                                    auto *dialog = dynamic_cast<gui::RegimesDialog *>(&up);
                                    ASSERT_NE(dialog, nullptr);
                                    const QTableWidget &table = *dialog->table();
                                    ASSERT_EQ(table.rowCount(), 6);
                                    ASSERT_EQ(table.columnCount(), 3);
                                    inlets = column(table, 0);
                                    outlets = column(table, 1);
                                    results = column(table, 2);
                                    dialog->findChild<QPushButton *>("copy")->click();
                                }))
            << program.name;
        EXPECT_EQ(inlets, QStringList({"90", "80", "75", "70", "55", "45"})) << program.name;
        EXPECT_EQ(outlets, QStringList({"70", "60", "65", "55", "45", "35"})) << program.name;
        ASSERT_EQ(results.size(), 6) << program.name;
        EXPECT_EQ(results.front(), pressed) << program.name;
        // The copy button copies the table: its heading and its six rows.
        const QStringList copied = clipboard_text().split('\n', Qt::SkipEmptyParts);
        ASSERT_EQ(copied.size(), 7) << program.name;
        EXPECT_EQ(copied[1], "90/70/20: " + pressed) << program.name;
        EXPECT_TRUE(QApplication::clipboard()->mimeData()->hasHtml()) << program.name;
        // The window is as the press left it.
        EXPECT_EQ(w.shown.text("Label5"), pressed) << program.name;
        EXPECT_EQ(w.shown.text("TxtTemp_max"), "90") << program.name;
        EXPECT_TRUE(w.shown.boxes().empty()) << program.name;
    }
}

// The long lines of a search that reaches nothing wrap in a table that
// keeps within the screen.
TEST(SheetView, TheTableOfRegimesKeepsWithinTheScreen) {
    SheetWindow w(programs::find("melot_calc")->make_window, ',');
    calc::Form &form = w.shown.model().form();
    form.choose_index("Combo3", 1); // the search
    form.set_text("Text1", "1600"); // beyond the longest casing at 55/45
    w.shown.view().sync();
    w.shown.click("cmdRaschet");
    const int room = w.shown.view().screen()->availableGeometry().width();
    int width = 0;
    int row_height = 0;
    int wrapped_row_height = 0;
    EXPECT_TRUE(while_modal([&] { QTest::keyClick(&w.shown.view(), Qt::Key_F2); },
                            [&](QWidget &up) {
                                auto *dialog = dynamic_cast<gui::RegimesDialog *>(&up);
                                ASSERT_NE(dialog, nullptr);
                                width = dialog->frameGeometry().width();
                                row_height = dialog->table()->rowHeight(0);
                                wrapped_row_height = dialog->table()->rowHeight(5);
                            }));
    EXPECT_GT(width, 0);
    EXPECT_LE(width, room);
    EXPECT_GT(wrapped_row_height, row_height) << "the not-found line wraps";
}

QString words(QString text) {
    return text.replace(QRegularExpression("\\s+"), " ").trimmed();
}

TEST(SheetView, PrintsTheSheetToAPdfFile) {
    SheetWindow w(programs::find("ln_calc")->make_window, ',');
    w.shown.click("cmdRaschet");
    const QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString pdf = dir.filePath("sheet.pdf");
    QPrinter &printer = w.actions->printer();
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    EXPECT_TRUE(
        while_modal([&] { QTest::keyClick(&w.shown.view(), Qt::Key_P, Qt::ControlModifier); },
                    [&](QWidget &up) {
                        auto *dialog = qobject_cast<QPrintDialog *>(&up);
                        ASSERT_NE(dialog, nullptr);
                        dialog->accept();
                    }));
    ASSERT_TRUE(QFileInfo::exists(pdf));

    QProcess pdftotext;
    pdftotext.start(PDFTOTEXT, {"-layout", pdf, "-"});
    ASSERT_TRUE(pdftotext.waitForFinished(30000));
    const QString printed = words(QString::fromUtf8(pdftotext.readAllStandardOutput()));
    // Every line of the sheet is on the page, the two cells of an entry
    // side by side.
    const calc::Sheet sheet = calc::calculation_sheet(w.shown.model());
    ASSERT_GT(sheet.size(), 10u);
    for (const calc::SheetLine &line : sheet) {
        const QString text = words(
            QString::fromStdString(line.what.empty() ? line.value : line.what + " " + line.value));
        EXPECT_TRUE(printed.contains(text)) << text.toStdString();
    }
    // The day's date in a row of its own between the title and the first
    // entry.
    const QString date = QDate::currentDate().toString("dd.MM.yyyy");
    const QString head =
        words(QString::fromStdString(sheet[0].value + " Дата " + date.toStdString() + " " +
                                     sheet[1].what + " " + sheet[1].value));
    EXPECT_TRUE(printed.contains(head)) << printed.toStdString();
}

} // namespace
