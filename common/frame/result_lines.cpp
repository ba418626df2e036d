/*
 * Builds the result and flow lines as plain strings, leaving the digits to result_text and
 * flow_text with the caller's separator; the not-found warning alone goes straight to the window
 * and returns nothing.
 */
#include "result_lines.h"

#include "number_text.h"

namespace calc {

std::string result_line(std::string_view designation, float output, char separator) {
    return "Теплоотдача прибора " + std::string(designation) + "=" +
           result_text(output, separator) + " вт.";
}

std::string flow_line(float flow, char separator) {
    return "Расход теплоносителя через прибор=" + flow_text(flow, separator) + " л/час.";
}

void show_not_found(CalculatorWindow &window) {
    window.message("Прибор с заданными параметрами не найден.Измените параметры прибора\n"
                   "или уменьшите требуемую теплоотдачу прибора.",
                   warning_icon, "Изменение параметров прибора");
}

} // namespace calc
