// schedule_shot PROJECT SCHEDULE.png MATRIX.png [OBJECT]: room_schedule's
// real window, built offscreen, with the project file opened in it as a
// person opens it (on a "," system), saved as a picture; then its «Режимы…»
// dialog of the same rooms. OBJECT, when given, is typed as the object's
// name first.
#include "font_setup.h"
#include "frame_picture.h"
#include "matrix_dialog.h"
#include "schedule_window.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPixmap>
#include <QString>
#include <QTableView>

#include <chrono>
#include <iostream>

namespace {

int fail(const std::string &reason) {
    std::cerr << "schedule_shot: " << reason << '\n';
    return 2;
}

// Lets the window open the project and compute its lines, as its event
// loop does.
bool settle(const schedule_gui::ScheduleWindow &window) {
    QElapsedTimer waited;
    waited.start();
    do
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    while (window.busy() && waited.elapsed() < 30000);
    return !window.busy();
}

bool save(QWidget &widget, const char *path) {
    return widget.grab().save(QString::fromLocal8Bit(path), "PNG");
}

} // namespace

int main(int argc, char **argv) {
    if (argc != 4 && argc != 5)
        return fail("usage: schedule_shot PROJECT SCHEDULE.png MATRIX.png [OBJECT]");
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    int qt_argc = 1;
    gui::use_program_fonts();
    QApplication app(qt_argc, argv);
    gui::load_frame_picture();

    schedule_gui::ScheduleWindow window(',');
    window.resize(1100, 560);
    window.show();
    window.open_file(QString::fromLocal8Bit(argv[1]));
    if (!settle(window) || window.file().isEmpty())
        return fail(std::string("cannot open ") + argv[1]);
    if (argc == 5) {
        window.object_box()->setText(QString::fromLocal8Bit(argv[4]));
        emit window.object_box()->editingFinished();
    }
    window.table()->clearSelection();
    window.table()->setCurrentIndex({});
    if (!settle(window))
        return fail("the lines take too long");
    if (!save(window, argv[2]))
        return fail(std::string("cannot write ") + argv[2]);

    while (!window.schedule().compute_matrix(std::chrono::milliseconds(15)))
        QCoreApplication::processEvents();
    schedule_gui::MatrixDialog matrix(window.schedule(), &window);
    matrix.resize(1420, 480);
    matrix.show();
    matrix.table()->setCurrentIndex({});
    QCoreApplication::processEvents();
    if (!save(matrix, argv[3]))
        return fail(std::string("cannot write ") + argv[3]);
    return 0;
}
