// The modal message box a window shows: one OK button, a text that may hold
// line feeds, an icon code and a title. The call returns when the user has
// closed the box; the handler that showed it then goes on.
#pragma once

#include <string>

namespace calc {

enum MessageCode : int { no_icon = 0, warning_icon = 48, information_icon = 64 };

class MessageBox {
  public:
    virtual ~MessageBox() = default;
    virtual void show(const std::string &text, int code, const std::string &title) = 0;
};

} // namespace calc
