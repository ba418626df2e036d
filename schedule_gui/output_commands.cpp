// What goes out of the schedule: the clipboard, the printer, the matrix of
// the six regimes and the «О программе» box. Each waits until the lines it
// needs are computed, a slice at a time, so that the window answers.
#include "about_box.h"
#include "control_font.h"
#include "matrix_dialog.h"
#include "program_texts.h"
#include "schedule_print.h"
#include "schedule_table.h"
#include "schedule_window.h"
#include "sliced_work.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QDate>
#include <QEventLoop>
#include <QGuiApplication>
#include <QLocale>
#include <QMimeData>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressDialog>

#include <string>
#include <vector>

namespace schedule_gui {
namespace {

// Makes a whole document of the library's HTML, for the clipboard and the printer alike.
QString html_document(const std::string &html) {
    return QStringLiteral("<html><head><meta charset=\"utf-8\"></head><body>") +
           QString::fromStdString(html) + QStringLiteral("</body></html>");
}

QString lines_text(const std::vector<std::string> &lines) {
    QString text;
    for (const std::string &line : lines)
        text += QString::fromStdString(line) + QLatin1Char('\n');
    return text;
}

} // namespace

void ScheduleWindow::copy_schedule() {
    when_lines_ready([this] {
        // Both forms go out in one object, and the program that pastes takes the one it can read.
        auto *data = new QMimeData;
        data->setHtml(html_document(schedule::schedule_html(schedule_)));
        data->setText(lines_text(schedule::schedule_text_lines(schedule_)));
        // The clipboard takes ownership of data, so it is not deleted here.
        QGuiApplication::clipboard()->setMimeData(data);
    });
}

void ScheduleWindow::print() {
    QPrintDialog dialog(&printer(), this);
    dialog.setWindowTitle(QStringLiteral("Печать ведомости"));
    // The lambda holds only this and nothing of the dialog, so it can still run after print() has
    // returned.
    if (dialog.exec() == QDialog::Accepted)
        when_lines_ready([this] { print_on(printer()); });
}

void ScheduleWindow::print_on(QPrinter &on) {
    const QString object = QString::fromStdString(schedule_.object_name());
    // A schedule with no object name goes out under the general title. The date is written the
    // Russian way whatever the system's language.
    print_schedule(on, html_document(schedule::schedule_html(schedule_)),
                   {object.isEmpty() ? QStringLiteral("Ведомость отопительных приборов") : object,
                    QLocale(QLocale::Russian).toString(QDate::currentDate(), QLocale::ShortFormat),
                    gui::interface_family()});
}

// The matrix is computed a slice at a time under a progress box, which can
// stop it; what was computed stays for the next time.
void ScheduleWindow::show_regimes() {
    // One step of the bar is one room at one regime: 20 rooms at six regimes make 120.
    const int cells = static_cast<int>(schedule_.size() * schedule::regime_count);
    QProgressDialog progress(QStringLiteral("Расчёт помещений при режимах теплоносителя…"),
                             QStringLiteral("Отмена"), 0, cells, this);
    progress.setWindowTitle(QStringLiteral("Режимы"));
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(300);
    // Counts in the schedule itself, not the steps of this run, so lines kept from a cancelled run
    // are in the bar too.
    const auto ready = [this] {
        int count = 0;
        for (std::size_t i = 0; i < schedule_.size(); ++i)
            for (std::size_t r = 0; r < schedule::regime_count; ++r)
                count += schedule_.matrix_ready(i, r) ? 1 : 0;
        return count;
    };
    // Finishing and cancelling both end the waiting loop; only this flag tells them apart
    // afterwards.
    bool done = false;
    QEventLoop waiting;
    // The callbacks hold progress, done and waiting by reference. As work is declared after them,
    // it is destroyed before them on every way out.
    SlicedWork work([this] { return schedule_.compute_matrix(slice_budget); },
                    [&] { progress.setValue(ready()); },
                    [&] {
                        done = true;
                        waiting.quit();
                    },
                    this);
    connect(&progress, &QProgressDialog::canceled, &waiting, &QEventLoop::quit);
    work.start();
    waiting.exec();
    // Hides the box before the matrix opens, and stops one still waiting for its 300 ms from
    // coming up later.
    progress.reset();
    if (!done)
        return;
    // Reached only when the work has reported its end, since the matrix reads its lines without
    // computing them.
    MatrixDialog dialog(schedule_, this);
    dialog.exec();
}

void ScheduleWindow::show_about() {
    gui::show_about(
        *this,
        QString::fromUtf8(program_title.data(), static_cast<qsizetype>(program_title.size())),
        QString::fromUtf8(program_summary.data(), static_cast<qsizetype>(program_summary.size())));
}

} // namespace schedule_gui
