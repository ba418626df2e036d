// room_schedule in its Qt view, offscreen: a room added through the real
// calculator window and «В ведомость» shows the numbers the window's own
// press gives; a row opened again comes back as it was kept; the project
// saved and opened again gives the same table, a damaged one leaves the
// table as it was with the library's message; the last change is undone;
// rooms come from a CSV file; the schedule is printed; a changed one is not
// closed without a question.
//
// The numbers: ЛН 1-300-8 at 90/70 with air 20 gives 164 W and a coolant
// flow of 7,66 l/h on a "," system; a loss of 150 W is covered with
// (164 / 150 - 1) x 100 = +9 %, one of 200 W is not: -18 %.
#include "device_dialog.h"
#include "form_view.h"
#include "gui_test_support.h"
#include "program_choice.h"
#include "room_dialog.h"
#include "rows_model.h"
#include "schedule_window.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QMessageBox>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

using schedule_gui::Column;
using schedule_gui::DeviceDialog;
using schedule_gui::ProgramChoice;
using schedule_gui::RoomDialog;
using schedule_gui::ScheduleWindow;

// Runs act on the first modal dialog of type D to come up, from within its
// own event loop (exec), as a person would work it; a wait that outlives
// owner (the test) ends with it.
template <typename D> void when_shown(QObject &owner, std::function<void(D &)> act) {
    auto *timer = new QTimer(&owner);
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, act] {
        auto *dialog = dynamic_cast<D *>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        timer->stop();
        timer->deleteLater();
        act(*dialog);
    });
    timer->start();
}

// Typing over what the box holds, a key a letter (QTest's own typing knows
// Latin letters only).
void type_into(QWidget *widget, const QString &keys) {
    ASSERT_NE(widget, nullptr);
    if (auto *edit = qobject_cast<QLineEdit *>(widget))
        edit->selectAll();
    for (const QChar letter : keys)
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(letter), Qt::NoModifier);
}

// The device the person describes in the calculator's window: ЛН 1-300-8,
// its count typed as 12 and then as 8 again, each ended by Tab.
void describe_ln_1_300_8(DeviceDialog &dialog) {
    gui::FormView &view = dialog.view();
    type_into(view.widget("Sekchia"), QStringLiteral("12"));
    QTest::keyClick(view.widget("Sekchia"), Qt::Key_Tab);
    type_into(view.widget("Sekchia"), QStringLiteral("8"));
    QTest::keyClick(view.widget("Sekchia"), Qt::Key_Tab);
}

// The same radiator with ten sections, typed and ended by Tab.
void describe_ln_1_300_10(DeviceDialog &dialog) {
    type_into(dialog.view().widget("Sekchia"), QStringLiteral("10"));
    QTest::keyClick(dialog.view().widget("Sekchia"), Qt::Key_Tab);
}

void give_room(RoomDialog &dialog, const QString &name, const QString &loss) {
    type_into(dialog.name_box(), name);
    type_into(dialog.loss_box(), loss);
    // The air is left at what the dialog offers.
    dialog.accept();
}

class RoomScheduleView : public testing::Test {
  protected:
    void SetUp() override {
        QStandardPaths::setTestModeEnabled(true);
        window_.show();
        window_.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window_));
    }

    // Adds a room with the ln_calc device the calculator's window is given
    // by describe, through «Добавить помещение…».
    void add_room(const QString &name, const QString &loss,
                  const std::function<void(DeviceDialog &)> &describe = describe_ln_1_300_8) {
        when_shown<ProgramChoice>(waits_, [](ProgramChoice &choice) {
            choice.list()->setCurrentRow(0); // Радиаторы ЛН и ЛНД
            choice.accept();
        });
        when_shown<DeviceDialog>(waits_, [&, describe](DeviceDialog &dialog) {
            EXPECT_EQ(dialog.windowTitle(), dialog.view().windowTitle());
            describe(dialog);
            when_shown<RoomDialog>(waits_, [&](RoomDialog &room) {
                EXPECT_EQ(room.air_box()->text(), "20");
                give_room(room, name, loss);
            });
            dialog.put_button()->click();
        });
        window_.actions().add_room->trigger();
        wait_until_computed();
    }

    // The table, with the focus in the active window, on the row.
    void focus_row(int at) {
        window_.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window_));
        window_.table()->setFocus();
        window_.table()->setCurrentIndex(window_.table()->model()->index(at, Column::room));
    }

    void wait_until_computed() { QTRY_VERIFY_WITH_TIMEOUT(!window_.busy(), 10000); }

    QString cell(int row, int column) const {
        return window_.table()->model()->index(row, column).data().toString();
    }

    QStringList row(int at) const {
        QStringList cells;
        for (int column = 0; column < window_.table()->model()->columnCount(); ++column)
            cells << cell(at, column);
        return cells;
    }

    std::vector<QStringList> table() const {
        std::vector<QStringList> rows;
        for (int at = 0; at < window_.table()->model()->rowCount(); ++at)
            rows.push_back(row(at));
        return rows;
    }

    QStringList room_names() const {
        QStringList names;
        for (int at = 0; at < window_.table()->model()->rowCount(); ++at)
            names << cell(at, Column::room);
        return names;
    }

    QObject waits_;
    gui_test::MessageBoxCloser boxes_;
    ScheduleWindow window_{','};
};

TEST_F(RoomScheduleView, ARoomAddedThroughTheCalculatorWindowShowsItsPress) {
    add_room(QStringLiteral("Кухня"), QStringLiteral("150"));
    add_room(QStringLiteral("Спальня"), QStringLiteral("200"));

    ASSERT_EQ(window_.table()->model()->rowCount(), 2);
    const QStringList kitchen = row(0);
    EXPECT_EQ(kitchen.mid(0, 8),
              QStringList({"1", "Кухня", "20", "150", "ЛН 1-300-8", "164", "7,66", "+9 %"}));
    EXPECT_EQ(cell(1, Column::margin), "-18 %");

    // The room short of its loss: a red margin with a warning mark that a
    // screen reader says; the covered one is drawn as any cell.
    const QModelIndex short_margin = window_.table()->model()->index(1, Column::margin);
    EXPECT_TRUE(short_margin.data(Qt::ForegroundRole).isValid());
    EXPECT_FALSE(short_margin.data(Qt::DecorationRole).isNull());
    EXPECT_TRUE(short_margin.data(Qt::AccessibleTextRole).toString().contains("не покрыты"));
    const QModelIndex covered = window_.table()->model()->index(0, Column::margin);
    EXPECT_FALSE(covered.data(Qt::ForegroundRole).isValid());

    // Totals of the two: 350 W of loss, 328 W of output, 15,32 l/h, one
    // room short; the list of devices counts the device twice.
    const QString totals = window_.totals_label()->text();
    for (const char *part : {"350", "328", "15,32"})
        EXPECT_TRUE(totals.contains(QString::fromUtf8(part))) << totals.toStdString();
    EXPECT_TRUE(totals.contains("ЛН 1-300-8 — 2 шт.")) << totals.toStdString();
    EXPECT_TRUE(window_.modified());
    EXPECT_TRUE(window_.windowTitle().startsWith("Без имени[*]"));
}

TEST_F(RoomScheduleView, ARowOpenedAgainComesBackAsKeptAndGoesBackInItsPlace) {
    add_room(QStringLiteral("Кухня"), QStringLiteral("150"));
    add_room(QStringLiteral("Спальня"), QStringLiteral("200"));
    focus_row(0);

    when_shown<DeviceDialog>(waits_, [&](DeviceDialog &dialog) {
        gui::FormView &view = dialog.view();
        // The window as it was kept, not as its program opens anew.
        EXPECT_EQ(qobject_cast<QLineEdit *>(view.widget("Sekchia"))->text(), "8");
        type_into(view.widget("Sekchia"), QStringLiteral("10"));
        QTest::keyClick(view.widget("Sekchia"), Qt::Key_Tab);
        when_shown<RoomDialog>(waits_, [](RoomDialog &room) {
            EXPECT_EQ(room.name_box()->text(), "Кухня");
            EXPECT_EQ(room.loss_box()->text(), "150");
            room.accept();
        });
        dialog.put_button()->click();
    });
    QTest::keyClick(window_.table(), Qt::Key_Return);
    wait_until_computed();

    EXPECT_EQ(room_names(), QStringList({"Кухня", "Спальня"}));
    EXPECT_EQ(cell(0, Column::device), "ЛН 1-300-10");
    EXPECT_EQ(cell(1, Column::device), "ЛН 1-300-8");
}

// A window that would not open again from a project as it stands (here a
// count the program's own writer put, not the person) is not taken: the
// library's reason is told and the dialog stays open.
TEST_F(RoomScheduleView, AWindowThatWouldNotOpenAgainIsNotTaken) {
    bool stayed_open = false;
    when_shown<ProgramChoice>(waits_, [](ProgramChoice &choice) {
        choice.list()->setCurrentRow(0);
        choice.accept();
    });
    when_shown<DeviceDialog>(waits_, [&](DeviceDialog &dialog) {
        dialog.window().form().set_text("Sekchia", "10");
        dialog.view().sync();
        // Were the window taken, the room would be asked for next.
        when_shown<RoomDialog>(waits_, [](RoomDialog &room) { room.reject(); });
        dialog.put_button()->click();
        stayed_open = dialog.isVisible();
        dialog.reject();
    });
    window_.actions().add_room->trigger();
    wait_until_computed();
    EXPECT_TRUE(stayed_open);
    ASSERT_EQ(boxes_.boxes().size(), 1U);
    EXPECT_EQ(boxes_.boxes().front().icon, QMessageBox::Warning);
    EXPECT_FALSE(boxes_.boxes().front().text.isEmpty());
    EXPECT_EQ(window_.table()->model()->rowCount(), 0);
}

TEST_F(RoomScheduleView, RowsAreDuplicatedMovedRemovedAndTheLastChangeUndone) {
    add_room(QStringLiteral("Кухня"), QStringLiteral("150"));
    add_room(QStringLiteral("Спальня"), QStringLiteral("200"));
    const auto &a = window_.actions();
    window_.table()->setCurrentIndex(window_.table()->model()->index(0, Column::room));

    a.duplicate->trigger();
    EXPECT_EQ(room_names(), QStringList({"Кухня", "Кухня", "Спальня"}));
    a.move_down->trigger(); // the copy, chosen after duplicating, goes down
    EXPECT_EQ(room_names(), QStringList({"Кухня", "Спальня", "Кухня"}));
    EXPECT_FALSE(a.move_down->isEnabled()); // it is the last

    wait_until_computed();
    const std::vector<QStringList> before = table();
    focus_row(1);
    QTest::keyClick(window_.table(), Qt::Key_Delete);
    EXPECT_EQ(room_names(), QStringList({"Кухня", "Кухня"}));

    QTest::keyClick(&window_, Qt::Key_Z, Qt::ControlModifier);
    wait_until_computed();
    EXPECT_EQ(table(), before);
    EXPECT_FALSE(a.undo->isEnabled()); // the last change only
}

TEST_F(RoomScheduleView, ASavedProjectOpensAgainAsItWas) {
    const QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("дом.hrs"));
    type_into(window_.object_box(), QStringLiteral("Дом 5"));
    QTest::keyClick(window_.object_box(), Qt::Key_Return);
    type_into(window_.outlet_box(), QStringLiteral("60"));
    QTest::keyClick(window_.outlet_box(), Qt::Key_Return);
    add_room(QStringLiteral("Кухня"), QStringLiteral("150"));
    // A device the window shows only after what the person did in it.
    add_room(QStringLiteral("Спальня"), QStringLiteral("200"), describe_ln_1_300_10);
    const std::vector<QStringList> saved = table();
    ASSERT_EQ(saved.size(), 2U);
    EXPECT_EQ(saved[1][Column::device], "ЛН 1-300-10");
    const QString totals = window_.totals_label()->text();

    ASSERT_TRUE(window_.save_to(path));
    EXPECT_FALSE(window_.modified());
    EXPECT_EQ(window_.windowTitle(), "дом.hrs[*] — Ведомость отопительных приборов");

    ScheduleWindow reopened(',');
    reopened.show();
    reopened.open_file(path);
    QTRY_VERIFY_WITH_TIMEOUT(!reopened.busy(), 10000);
    EXPECT_TRUE(boxes_.boxes().empty());
    EXPECT_EQ(reopened.object_box()->text(), "Дом 5");
    EXPECT_EQ(reopened.outlet_box()->text(), "60");
    std::vector<QStringList> shown;
    for (int at = 0; at < reopened.table()->model()->rowCount(); ++at) {
        QStringList cells;
        for (int column = 0; column < reopened.table()->model()->columnCount(); ++column)
            cells << reopened.table()->model()->index(at, column).data().toString();
        shown.push_back(cells);
    }
    EXPECT_EQ(shown, saved);
    EXPECT_EQ(reopened.totals_label()->text(), totals);
    EXPECT_FALSE(reopened.modified());
    EXPECT_EQ(reopened.file(), path);
}

TEST_F(RoomScheduleView, ADamagedProjectIsToldAndTheTableStays) {
    add_room(QStringLiteral("Кухня"), QStringLiteral("150"));
    const std::vector<QStringList> before = table();
    const QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("битый.hrs"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("{\"format\": \"heating-room-schedule\", \"version\": 1, \"rows\": [");
    file.close();

    window_.open_file(path);
    wait_until_computed();
    QTRY_COMPARE_WITH_TIMEOUT(boxes_.boxes().size(), 1U, 5000);
    const gui_test::ShownBox &box = boxes_.boxes().front();
    EXPECT_EQ(box.icon, QMessageBox::Warning);
    EXPECT_TRUE(box.text.contains("битый.hrs")) << box.text.toStdString();
    // The library's own words follow on the next line.
    EXPECT_GT(box.text.section('\n', 1).size(), 0) << box.text.toStdString();
    EXPECT_EQ(table(), before);
    EXPECT_TRUE(window_.file().isEmpty());
}

// Rooms from a spreadsheet's CSV file, each with the device of the window
// chosen for them; a file with a line that cannot be read adds nothing.
TEST_F(RoomScheduleView, RoomsFromACsvFileTakeTheDeviceOfTheChosenWindow) {
    const QTemporaryDir folder;
    const QString good = folder.filePath(QStringLiteral("помещения.csv"));
    const QString bad = folder.filePath(QStringLiteral("плохой.csv"));
    for (const auto &[path, text] :
         {std::pair{good,
                    "Помещение;Теплопотери, Вт;Температура\r\nКухня;150;20\r\nСпальня;200;\r\n"},
          std::pair{bad, "Кухня;150;20\r\nСпальня;много;20\r\n"}}) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }

    window_.import_file(bad);
    QTRY_COMPARE_WITH_TIMEOUT(boxes_.boxes().size(), 1U, 5000);
    EXPECT_TRUE(boxes_.boxes().front().text.contains("Строка 2"))
        << boxes_.boxes().front().text.toStdString();
    EXPECT_EQ(window_.table()->model()->rowCount(), 0);

    when_shown<ProgramChoice>(waits_, [](ProgramChoice &choice) {
        choice.list()->setCurrentRow(0);
        choice.accept();
    });
    when_shown<DeviceDialog>(waits_, [](DeviceDialog &dialog) { dialog.put_button()->click(); });
    window_.import_file(good);
    wait_until_computed();
    ASSERT_EQ(window_.table()->model()->rowCount(), 2);
    EXPECT_EQ(row(0).mid(0, 8),
              QStringList({"1", "Кухня", "20", "150", "ЛН 1-300-8", "164", "7,66", "+9 %"}));
    // An empty air is 20.
    EXPECT_EQ(row(1).mid(0, 8),
              QStringList({"2", "Спальня", "20", "200", "ЛН 1-300-8", "164", "7,66", "-18 %"}));
    EXPECT_EQ(boxes_.boxes().size(), 1U);
}

// The printed schedule, saved as PDF and read back: the object's name and
// today's date head the page, its number is at its foot, the rows between.
TEST_F(RoomScheduleView, PrintsTheTableUnderTheObjectAndTheDate) {
    type_into(window_.object_box(), QStringLiteral("Дом 5"));
    QTest::keyClick(window_.object_box(), Qt::Key_Return);
    add_room(QStringLiteral("Кухня"), QStringLiteral("150"));
    const QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("ведомость.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    window_.print_on(printer);

    QProcess pdftotext;
    pdftotext.start(QStringLiteral(PDFTOTEXT),
                    {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    ASSERT_TRUE(pdftotext.waitForFinished(30000));
    const QString printed = QString::fromUtf8(pdftotext.readAllStandardOutput());
    const QString today =
        QLocale(QLocale::Russian).toString(QDate::currentDate(), QLocale::ShortFormat);
    for (const QString &part : {QStringLiteral("Дом 5"), today, QStringLiteral("Страница 1 из 1"),
                                QStringLiteral("Кухня"), QStringLiteral("ЛН 1-300-8"),
                                QStringLiteral("7,66"), QStringLiteral("+9 %")})
        EXPECT_TRUE(printed.contains(part)) << part.toStdString() << " in\n"
                                            << printed.toStdString();
}

// Closing a changed schedule asks first; a question left unanswered keeps
// the window and the rooms.
TEST_F(RoomScheduleView, ClosingAChangedScheduleAsksFirst) {
    EXPECT_TRUE(window_.close()); // nothing to lose: no question
    EXPECT_TRUE(boxes_.boxes().empty());
    window_.show();
    add_room(QStringLiteral("Кухня"), QStringLiteral("150"));
    EXPECT_FALSE(window_.close());
    ASSERT_EQ(boxes_.boxes().size(), 1U);
    EXPECT_TRUE(boxes_.boxes().front().text.contains("изменена"));
    EXPECT_EQ(boxes_.boxes().front().icon, QMessageBox::Question);
    EXPECT_TRUE(window_.isVisible());
    EXPECT_EQ(window_.table()->model()->rowCount(), 1);
}

// «О программе» names the schedule by its title, as the calculators are
// named by theirs, says what it does, and ends with the caption as the
// title bar shows it.
TEST_F(RoomScheduleView, AboutNamesTheScheduleByItsTitle) {
    window_.actions().about->trigger();
    QTRY_COMPARE(boxes_.boxes().size(), std::size_t{1});
    const gui_test::ShownBox &box = boxes_.boxes().front();
    EXPECT_EQ(box.title, "О программе");
    EXPECT_EQ(box.text, QStringLiteral("Ведомость отопительных приборов, версия ") + CALC_VERSION +
                            "\n\nПомещения здания, отопительный прибор для каждого, итоги и "
                            "спецификация, режимы теплоносителя.\n\nБез имени — Ведомость "
                            "отопительных приборов");
}
} // namespace
