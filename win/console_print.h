// What a program prints on its command line (its --version): a program
// without a console of its own writes to the one it was started from, or to
// where its output was sent; to a console as wide characters, so that its
// code page does not matter.
#pragma once

#include <string>

namespace win {

void print_line(const std::string &line);

} // namespace win
