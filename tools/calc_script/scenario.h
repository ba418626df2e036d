// Runs a scenario: one command a line, against one window, printing what
// the window shows. See the driver's contract for the command words.
#pragma once

#include <iosfwd>

// 0 when every line ran; 2 when one could not (the reason on err).
int run_scenario(std::istream &in, std::ostream &out, std::ostream &err);
