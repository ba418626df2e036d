// The message loop of a calculator window.
#pragma once

#include "windows_api.h"

namespace win {

class FormWindow;

// Hands one message of the window's thread on: Tab and Enter to the view,
// the rest to the window it is for.
void dispatch_message(FormWindow &view, MSG &message);

// Runs the thread's messages until WM_QUIT; its exit code.
int run_message_loop(FormWindow &view);

} // namespace win
