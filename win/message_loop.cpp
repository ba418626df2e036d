/*
 * Offers each message to the view first; only one it leaves unused is translated and dispatched,
 * so keys the view handles never reach a control.
 */
#include "message_loop.h"

#include "form_window.h"

namespace win {

void dispatch_message(FormWindow &view, MSG &message) {
    if (view.pre_translate(message))
        return;
    TranslateMessage(&message);
    DispatchMessageW(&message);
}

int run_message_loop(FormWindow &view) {
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0)
        dispatch_message(view, message);
    return static_cast<int>(message.wParam);
}

} // namespace win
