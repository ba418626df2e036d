// A person's mouse and keyboard, through the system's input queue
// (SendInput): what they press reaches whatever window is under the mouse
// or has the focus, exactly as the hardware's input would.
#pragma once

#include "windows_api.h"

#include <string>

namespace win_script {

// A click of the left button at a point of a window's client area.
void click(HWND window, POINT point);

// A click in the middle of a window's client area.
void click_middle(HWND window);

// A key pressed and let go.
void press(WORD key);

// A key pressed and let go while a modifier (Shift, Ctrl) is held.
void press_with(WORD modifier, WORD key);

// Puts a text on the clipboard, as copying it elsewhere would. False when
// the clipboard could not be had.
bool copy_to_clipboard(HWND owner, const std::wstring &text);

} // namespace win_script
