/*
 * Turns each kind of input the calculation cannot take into one warning box. The report functions
 * check nothing themselves: the caller has already found the condition, and each only picks the
 * text that warn shows with the shared icon and title. read_int16_input is the exception, as it
 * reads the box, tests the range and warns in one step.
 */
#include "input_errors.h"

#include "number_text.h"

#include <string>

namespace calc {
namespace {

void warn(CalculatorWindow &window, const std::string &text) {
    window.message(text, warning_icon, std::string(input_error_title));
}

} // namespace

// The range is tested after rounding to even: 32767.4 passes as 32767, while 32767.5 becomes 32768
// and warns. An empty result means the user has already been told, so the caller should stop
// without a second warning.
std::optional<std::int16_t> read_int16_input(CalculatorWindow &window, ControlName box,
                                             std::string_view field) {
    const auto value = round_to_int16(window.form().number(box));
    if (!value)
        warn(window, "Значение в поле «" + std::string(field) +
                         "» вне допустимого диапазона.\nДопустимы целые числа от -32768 до 32767.");
    return value;
}

void report_int16_overflow(CalculatorWindow &window) {
    warn(window, "Значение вне допустимого диапазона.\nДопустимы целые числа от -32768 до 32767.");
}

void report_inlet_not_above_outlet(CalculatorWindow &window) {
    warn(window, "Температура теплоносителя на входе должна быть выше температуры на выходе.");
}

void report_negative_head(CalculatorWindow &window) {
    warn(window, "Температурный напор меньше нуля: температура воздуха в помещении\n"
                 "не может быть выше средней температуры теплоносителя.");
}

// Selection needs a head strictly above zero, so a head of exactly 0 is reported here, which the
// text of report_negative_head would not cover.
void report_zero_head_for_selection(CalculatorWindow &window) {
    warn(window, "Для расчёта по заданной теплоотдаче температурный напор должен быть больше "
                 "нуля:\nсредняя температура теплоносителя должна быть выше температуры воздуха.");
}

void report_head_out_of_range(CalculatorWindow &window) {
    warn(window, "Температурный напор вне допустимого диапазона.\n"
                 "Проверьте температуры теплоносителя и воздуха.");
}

void report_required_output_out_of_range(CalculatorWindow &window) {
    warn(window, "Требуемая теплоотдача вне допустимого диапазона расчёта.\n"
                 "Проверьте требуемую теплоотдачу и температуры теплоносителя.");
}

void report_nominal_overflow(CalculatorWindow &window) {
    warn(window, "Количество секций слишком велико: номинальная теплоотдача прибора "
                 "превышает 32767 вт.\nУменьшите количество секций.");
}

void report_result_out_of_range(CalculatorWindow &window) {
    warn(window, "Результат расчёта вне допустимого диапазона.\n"
                 "Проверьте параметры прибора и температуры.");
}

void report_output_overflow(CalculatorWindow &window) {
    warn(window, "Теплоотдача прибора такой длины вне допустимого диапазона от -32768 до 32767 "
                 "вт.\nПроверьте длину прибора.");
}

} // namespace calc
