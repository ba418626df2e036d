// A message box that nobody closes: the benchmarks time handlers, not boxes.
#pragma once

#include "message_box.h"

#include <string>

namespace bench {

class SilentMessageBox : public calc::MessageBox {
  public:
    void show(const std::string &, int, const std::string &) override {}
};

} // namespace bench
