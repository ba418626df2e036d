// The message boxes a program may show: each with its code, its title and
// its text. Anything else a walk meets is a fault.
#pragma once

#include <algorithm>
#include <array>
#include <span>
#include <string>
#include <string_view>

namespace monkey {

struct MessageRule {
    int code;
    std::string_view title; // empty: the application's title (the caption of Form1)
    std::string_view text;  // "{int}" stands for a number written by int16_text
};

struct ShownMessage {
    std::string text;
    int code;
    std::string title;
};

bool allowed(std::span<const MessageRule> rules, const ShownMessage &message,
             std::string_view application_title);

template <std::size_t... N>
constexpr std::array<MessageRule, (N + ...)>
join_rules(const std::array<MessageRule, N> &...parts) {
    std::array<MessageRule, (N + ...)> all{};
    auto out = all.begin();
    ((out = std::copy(parts.begin(), parts.end(), out)), ...);
    return all;
}

inline constexpr std::string_view bad_input_title = "Недопустимые исходные данные";

// The warnings for input the formulas cannot take, shared by every
// program: numbers beyond the 16-bit range, temperatures without a flow or
// with a negative head, results beyond the single range, a convector
// output beyond the 16-bit range.
inline constexpr std::array<MessageRule, 9> input_error_rules{{
    {48, bad_input_title,
     "Значение вне допустимого диапазона.\nДопустимы целые числа от -32768 до 32767."},
    {48, bad_input_title,
     "Температура теплоносителя на входе должна быть выше температуры на выходе."},
    {48, bad_input_title,
     "Температурный напор меньше нуля: температура воздуха в помещении\n"
     "не может быть выше средней температуры теплоносителя."},
    {48, bad_input_title,
     "Для расчёта по заданной теплоотдаче температурный напор должен быть больше "
     "нуля:\nсредняя температура теплоносителя должна быть выше температуры воздуха."},
    {48, bad_input_title,
     "Температурный напор вне допустимого диапазона.\nПроверьте температуры теплоносителя и "
     "воздуха."},
    {48, bad_input_title,
     "Требуемая теплоотдача вне допустимого диапазона расчёта.\nПроверьте требуемую "
     "теплоотдачу и температуры теплоносителя."},
    {48, bad_input_title,
     "Количество секций слишком велико: номинальная теплоотдача прибора превышает 32767 "
     "вт.\nУменьшите количество секций."},
    {48, bad_input_title,
     "Результат расчёта вне допустимого диапазона.\nПроверьте параметры прибора и температуры."},
    {48, bad_input_title,
     "Теплоотдача прибора такой длины вне допустимого диапазона от -32768 до 32767 "
     "вт.\nПроверьте длину прибора."},
}};

inline constexpr std::array<MessageRule, 1> not_found_rules{{
    {48, "Изменение параметров прибора",
     "Прибор с заданными параметрами не найден.Измените параметры прибора\nили уменьшите "
     "требуемую теплоотдачу прибора."},
}};

} // namespace monkey
