// calc_start PROGRAM: the start of one calculator program exactly as the
// program makes it (fonts, application, window model, view, show,
// activation), ended as soon as the window's first frame has been painted.
// The start-up comparison times it; on its way out it prints the window's
// size in pixels, for a baseline window of the same size.
#include "first_frame.h"
#include "form_view.h"
#include "programs.h"
#include "run_calculator.h"

#include <QSize>

#include <iostream>

int main(int argc, char **argv) {
    if (argc != 2) {
        std::cerr << "usage: calc_start PROGRAM (";
        for (const programs::Program &program : programs::all())
            std::cerr << ' ' << program.name;
        std::cerr << " )\n";
        return 2;
    }
    const programs::Program *program = programs::find(argv[1]);
    if (!program) {
        std::cerr << "calc_start: no program " << argv[1] << '\n';
        return 2;
    }
    // The program's name is the harness's own argument, not the toolkit's.
    int qt_argc = 1;
    QSize size;
    const int status = gui::run_calculator(qt_argc, argv, *program, [&size](gui::FormView &view) {
        size = view.size();
        bench::quit_after_first_frame(view);
    });
    std::cout << size.width() << ' ' << size.height() << '\n';
    return status;
}
