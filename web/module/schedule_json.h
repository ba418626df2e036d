// The room schedule as the schedule page draws it, as JSON text: the
// object's name and the regime, a row a room (the table's cells, its
// device's result line and boxes, whether it is short of its loss, the
// program of its window), the totals and the list of devices once every
// line is ready; the matrix of the six standard regimes; and the texts the
// page copies, prints and saves. Lines not computed yet are left out (a
// row shows its room alone), so that the page asks for them a slice at a
// time and stays responsive.
#pragma once

#include "schedule.h"

#include <string>

namespace web {

// {"columns": [titles], "object", "inlet", "outlet", "revision", "can_undo", "ready", "rows":
// [{"cells": [...], "ready", "short", "result", "messages": [{"code",
// "text"}], "program"}], "totals": [lines] or null}
std::string schedule_json(const schedule::Schedule &schedule);

// {"ready", "regimes": ["90/70", ...], "rows": [{"room", "cells": [null or
// {"result", "device", "output", "flow", "margin", "has_output", "short",
// "note", "messages"}]}]}, note: the boxes as one text
std::string matrix_json(const schedule::Schedule &schedule);

// {"html", "text"}: the schedule for the clipboard and the printer (every
// line must be ready).
std::string schedule_copy_json(const schedule::Schedule &schedule);

} // namespace web
