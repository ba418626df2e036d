#include "run_calculator.h"

#include "command_line.h"
#include "decimal_separator.h"
#include "font_setup.h"
#include "form_view.h"
#include "frame_picture.h"
#include "program_copy.h"
#include "program_icon.h"
#include "qt_message_box.h"
#include "qt_translations.h"
#include "sheet_actions.h"

#include <QApplication>
#include <QLocale>

#include <iostream>

namespace gui {

// The system locale's decimal sign, to the rule of decimal_separator.h.
char system_decimal_separator() {
    return calc::decimal_separator(QLocale::system().decimalPoint().toStdString());
}

int run_calculator(int argc, char **argv, const programs::Program &program,
                   const AfterActivation &after_activation) {
    if (const std::optional<int> status =
            handle_command_line(argc, argv, program_info(program), std::cout, std::cerr))
        return *status;
    use_program_fonts();
    QApplication app(argc, argv);
    use_russian_qt_texts(app);
    load_frame_picture();
    // The window shows the program's icon; a Wayland desktop finds it, and
    // the menu entry, by the entry's name.
    QApplication::setWindowIcon(program_icon());
    QGuiApplication::setDesktopFileName(
        QString::fromUtf8(program.name.data(), static_cast<qsizetype>(program.name.size())));
    QtMessageBox message_box;
    const std::unique_ptr<calc::CalculatorWindow> window =
        program.make_window(system_decimal_separator(), message_box);
    // A second copy of the program opens lower and further right than the
    // first, and so on.
    const ProgramCopy copy(program.name);
    FormView view(*window);
    view.place_as_copy(copy.number());
    view.set_program(
        QString::fromUtf8(program.caption.data(), static_cast<qsizetype>(program.caption.size())),
        QString::fromUtf8(program.summary.data(), static_cast<qsizetype>(program.summary.size())));
    new SheetActions(view, *window); // the view owns it
    message_box.set_parent(&view);
    if (after_activation)
        view.on_activated([&] { after_activation(view); });
    view.show();
    return app.exec();
}

} // namespace gui
