// The table of the schedule's rooms: a list view of the schedule's
// columns, its rows asked for as they are drawn (a row whose line is not
// computed yet shows what was typed of its room), the margin of a room its
// device does not cover in red with a warning mark, each column as wide as
// its widest text and the messages taking the rest.
#pragma once

#include "schedule.h"

#include "windows_api.h"

#include <commctrl.h>

namespace win_schedule {

// The columns and the list's look.
void set_up_rooms_list(HWND list);

// The text a row's cell shows, as the list asks for it.
void give_cell(LVITEMW &item, const schedule::Schedule &schedule);

// The list's custom drawing: the margin of a row short of its loss.
LRESULT draw_cell(NMLVCUSTOMDRAW &draw, const schedule::Schedule &schedule, unsigned dpi);

void fit_rooms_columns(HWND list, const schedule::Schedule &schedule, unsigned dpi);

// The text a cell shows: the cells of row_cells once the row's line is
// ready, its room's texts before.
std::string cell_text(const schedule::Schedule &schedule, std::size_t row, std::size_t column);

} // namespace win_schedule
