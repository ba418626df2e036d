#include "run_calculator.h"

#include "font_setup.h"
#include "form_view.h"
#include "frame_picture.h"
#include "qt_message_box.h"

#include <QApplication>
#include <QLocale>

namespace gui {

// The programs read numbers with "." only and stop at any other character.
// A system separator other than "." (the comma of a Russian system, or one
// that is no single ASCII character at all) therefore behaves like the
// comma: a written result is cut at the separator and the programs show
// whole watts. Writing "," for such a separator keeps that behaviour and
// keeps every text the programs write in plain ASCII digits and signs.
char system_decimal_separator() {
    return QLocale::system().decimalPoint() == QLatin1String(".") ? '.' : ',';
}

int run_calculator(int argc, char **argv, programs::WindowFactory make_window,
                   const AfterActivation &after_activation) {
    use_program_fonts();
    QApplication app(argc, argv);
    load_frame_picture();
    QtMessageBox message_box;
    const std::unique_ptr<calc::CalculatorWindow> window =
        make_window(system_decimal_separator(), message_box);
    FormView view(*window);
    message_box.set_parent(&view);
    if (after_activation)
        view.on_activated([&] { after_activation(view); });
    view.show();
    return app.exec();
}

} // namespace gui
