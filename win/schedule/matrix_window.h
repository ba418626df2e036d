// «Режимы…» of the schedule: a modal window over it with every room at the
// six standard coolant regimes, a row a room and a column a regime (a list
// view), each cell its device, output, flow and margin and the messages of
// its press, the cells of a room its device does not cover there in red;
// buttons that copy the table (HTML and text) and close the window.
// Escape, Enter and the caption's close button close it.
#pragma once

#include "schedule.h"

#include "windows_api.h"

#include <string>

namespace win_schedule {

// The class of the window and the dialog item numbers of its list and its
// copy button (its close button is IDCANCEL), for those that look for them.
inline constexpr wchar_t matrix_window_class[] = L"HeatingScheduleMatrix";
inline constexpr int matrix_list_id = 100;
inline constexpr int matrix_copy_id = 101;

// A cell of the table: the device (or the result line where it names
// none); its output, flow and margin; its messages; each a line, which the
// list shows one after the other, separated by "; ".
std::string matrix_cell(const schedule::RowLine &line);

// Shows the window over its owner, which stays disabled until it is
// closed; returns then. Every line of the matrix must be ready.
void show_matrix_window(HWND owner, const schedule::Schedule &schedule, HFONT font, unsigned dpi);

} // namespace win_schedule
