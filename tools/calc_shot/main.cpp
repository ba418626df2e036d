// calc_shot PROGRAM OUT.png [SCENARIO]: the real Qt window of a program,
// built offscreen, worked through an optional scenario and saved as a
// picture. The scenario's open line must name PROGRAM; what its commands
// print, the window's messages among it, goes to standard output, and no
// message box waits for a click. Without a scenario the window is shown
// as it opens, with the system's decimal separator.
#include "font_setup.h"
#include "form_view.h"
#include "frame_picture.h"
#include "programs.h"
#include "run_calculator.h"
#include "scenario.h"

#include <QApplication>
#include <QPixmap>
#include <QString>

#include <fstream>
#include <iostream>
#include <memory>
#include <string>

namespace {

int usage() {
    std::cerr << "usage: calc_shot PROGRAM OUT.png [SCENARIO]\n";
    return 2;
}

} // namespace

int main(int argc, char **argv) {
    if (argc != 3 && argc != 4)
        return usage();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const std::string name = argv[1];
    const programs::Program *program = programs::find(name);
    if (!program) {
        std::cerr << "calc_shot: no program " << name << '\n';
        return 2;
    }
    int qt_argc = 1;
    gui::use_program_fonts();
    QApplication app(qt_argc, argv);
    gui::load_frame_picture();

    PrintedMessageBox message_box(std::cout);
    std::unique_ptr<calc::CalculatorWindow> window;
    std::unique_ptr<gui::FormView> view;
    // Showing the view runs the window's activation handling.
    const WindowOpener open = [&](programs::WindowFactory make_window, char separator) {
        window = make_window(separator, message_box);
        view = std::make_unique<gui::FormView>(*window);
        view->show();
        return window.get();
    };
    if (argc == 4) {
        std::ifstream scenario(argv[3]);
        if (!scenario) {
            std::cerr << "calc_shot: cannot read " << argv[3] << '\n';
            return 2;
        }
        const WindowOpener open_program = [&](programs::WindowFactory make_window, char separator) {
            return make_window == program->make_window ? open(make_window, separator) : nullptr;
        };
        if (const int status = run_scenario(scenario, std::cout, std::cerr, open_program))
            return status;
        if (!window) {
            std::cerr << "calc_shot: the scenario opens no window of " << name << '\n';
            return 2;
        }
    } else {
        open(program->make_window, gui::system_decimal_separator());
    }
    view->sync();
    if (!view->grab().save(QString::fromLocal8Bit(argv[2]), "PNG")) {
        std::cerr << "calc_shot: cannot write " << argv[2] << '\n';
        return 2;
    }
    return 0;
}
