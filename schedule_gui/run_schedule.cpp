/*
 * Starts the program and runs it to its end, returning the exit code. The command line is read
 * first and may end the run at once; then come the application, its names and the window, and the
 * project is opened from inside the event loop.
 */
#include "run_schedule.h"

#include "command_line.h"
#include "font_setup.h"
#include "frame_picture.h"
#include "program_icon.h"
#include "program_texts.h"
#include "qt_translations.h"
#include "run_calculator.h"
#include "schedule_window.h"

#include <QApplication>
#include <QFile>
#include <QTimer>

#include <iostream>

namespace schedule_gui {

int run_schedule(int argc, char **argv) {
    const gui::ProgramInfo info{program_name, CALC_VERSION, program_summary, true};
    const gui::CommandLineRequest request =
        gui::read_command_line(argc, argv, info, std::cout, std::cerr);
    // A status means the run is already over. It is returned before a QApplication exists, so such
    // a run needs no display.
    if (request.status)
        return *request.status;
    gui::use_program_fonts();
    QApplication app(argc, argv);
    gui::use_russian_qt_texts(app);
    gui::load_frame_picture();
    QApplication::setWindowIcon(gui::program_icon());
    const QString name =
        QString::fromUtf8(program_name.data(), static_cast<qsizetype>(program_name.size()));
    // The settings live under the suite's name, the program's own file.
    QCoreApplication::setOrganizationName(QStringLiteral("heating-calculators"));
    // A plain QSettings finds its place by these two names, so both are set before the window is
    // made.
    QCoreApplication::setApplicationName(name);
    QGuiApplication::setDesktopFileName(name);

    ScheduleWindow window(gui::system_decimal_separator());
    window.show();
    const QString file = QFile::decodeName(QByteArray::fromStdString(request.file));
    // The project opens once the window is up.
    QTimer::singleShot(0, &window, [&window, file] {
        // An empty name means that no file was given on the command line.
        if (file.isEmpty())
            window.open_last_file();
        else
            window.open_file(file);
    });
    return app.exec();
}

} // namespace schedule_gui
