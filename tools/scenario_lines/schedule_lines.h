// What the scenario drivers print of a room schedule (the contract's
// section on the room schedule): the rows' lines, the matrix of the
// standard regimes and the totals, each a line without its line end.
#pragma once

#include "schedule.h"

#include <string>
#include <vector>

namespace scenario_lines {

// row N: ROOM | AIR | LOSS | RESULT | FLOW | MARGIN [CODE TEXT]...
std::vector<std::string> schedule_row_lines(const schedule::Schedule &schedule);

// matrix N I/O: RESULT | FLOW | MARGIN [CODE TEXT]..., six a row.
std::vector<std::string> schedule_matrix_lines(const schedule::Schedule &schedule);

// total loss, total output, total flow, rooms short, then device: D x K.
std::vector<std::string> schedule_totals_lines(const schedule::Schedule &schedule);

} // namespace scenario_lines
