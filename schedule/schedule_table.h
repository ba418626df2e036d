// The schedule as a table of texts, for every view: the column titles, a
// line of cells a row, the totals and the list of devices; and the same as
// an HTML table and as plain lines, for the clipboard and for printing.
#pragma once

#include "schedule.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace schedule {

inline constexpr std::array<std::string_view, 9> column_titles{"№",
                                                               "Помещение",
                                                               "Температура воздуха, °С",
                                                               "Теплопотери, Вт",
                                                               "Прибор",
                                                               "Теплоотдача, Вт",
                                                               "Расход, л/ч",
                                                               "Запас, %",
                                                               "Сообщения"};

// The cells of a row, in the order of column_titles.
std::array<std::string, column_titles.size()> row_cells(const Schedule &schedule,
                                                        std::size_t index);

// A line a total ("Теплопотери, Вт: 1234"...), then a line a device of the
// list of devices ("ЛН 1-300-8 — 3 шт.").
std::vector<std::string> totals_lines(const Schedule &schedule);

// The object's name, the regime, the table, the totals and the
// list of devices.
std::string schedule_html(const Schedule &schedule);
std::vector<std::string> schedule_text_lines(const Schedule &schedule);

} // namespace schedule
