// The message box of the web module: each message is kept, in order, and
// closed with OK at once, so that the handler goes on as after a person's
// click; the page shows the kept boxes when the event has been handled.
#pragma once

#include "message_box.h"

#include <string>
#include <utility>
#include <vector>

namespace web {

struct Message {
    int code = 0;
    std::string title;
    std::string text;
};

class RecordedMessageBox : public calc::MessageBox {
  public:
    void show(const std::string &text, int code, const std::string &title) override {
        messages_.push_back({code, title, text});
    }

    // The messages shown since the last take, in order; none are kept.
    std::vector<Message> take() { return std::exchange(messages_, {}); }

  private:
    std::vector<Message> messages_;
};

} // namespace web
