// sheet_shot PROGRAM SCENARIO REGIMES.png SHEET.pdf: the table of the
// coolant regimes of a program's real Qt window after a scenario, saved as
// a picture, and the window's calculation sheet printed into a PDF file,
// as "Другие режимы…" and "Печать…" show and print them. What the
// scenario's commands print goes to standard output.
#include "calculation_sheet.h"
#include "control_font.h"
#include "coolant_regimes.h"
#include "form_view.h"
#include "programs.h"
#include "regimes_dialog.h"
#include "scenario.h"
#include "sheet_output.h"

#include <QApplication>
#include <QPixmap>
#include <QPrinter>
#include <QString>

#include <fstream>
#include <iostream>
#include <memory>
#include <string>

namespace {

int fail(const std::string &reason) {
    std::cerr << "sheet_shot: " << reason << '\n';
    return 2;
}

} // namespace

int main(int argc, char **argv) {
    if (argc != 5)
        return fail("usage: sheet_shot PROGRAM SCENARIO REGIMES.png SHEET.pdf");
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const programs::Program *program = programs::find(argv[1]);
    if (!program)
        return fail(std::string("no program ") + argv[1]);
    const programs::WindowFactory factory = program->make_window;
    int qt_argc = 1;
    QApplication app(qt_argc, argv);

    PrintedMessageBox message_box(std::cout);
    std::unique_ptr<calc::CalculatorWindow> window;
    std::unique_ptr<gui::FormView> view;
    const WindowOpener open = [&](programs::WindowFactory make_window, char separator) {
        if (make_window != factory)
            return static_cast<calc::CalculatorWindow *>(nullptr);
        window = make_window(separator, message_box);
        view = std::make_unique<gui::FormView>(*window);
        view->show();
        return window.get();
    };
    std::ifstream scenario(argv[2]);
    if (!scenario)
        return fail(std::string("cannot read ") + argv[2]);
    if (const int status = run_scenario(scenario, std::cout, std::cerr, open))
        return status;
    if (!window)
        return fail("the scenario opens no window of the program");

    gui::RegimesDialog dialog(calc::results_at_regimes(*window), view->font(), view.get());
    dialog.show();
    QApplication::processEvents();
    if (!dialog.grab().save(QString::fromLocal8Bit(argv[3]), "PNG"))
        return fail(std::string("cannot write ") + argv[3]);

    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromLocal8Bit(argv[4]));
    gui::print_sheet(printer, calc::calculation_sheet(*window), gui::interface_family());
    return 0;
}
