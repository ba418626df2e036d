/*
 * Mouse and key actions are built as small arrays of INPUT records, and each array goes to
 * SendInput in one call, so no other input slips in between a press and its release. Clipboard
 * text takes a separate way, through a memory block that the system owns once it has accepted it.
 */
#include "real_input.h"

#include <array>
#include <cstring>

namespace win_script {
namespace {

INPUT key_input(WORD key, bool up) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = key;
    input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
    return input;
}

INPUT button_input(DWORD flags) {
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dwFlags = flags;
    return input;
}

template <std::size_t N> void send(std::array<INPUT, N> inputs) {
    SendInput(static_cast<UINT>(N), inputs.data(), static_cast<int>(sizeof(INPUT)));
}

} // namespace

void click(HWND window, POINT point) {
    ClientToScreen(window, &point);
    // The button records carry no position, so the cursor has to be in place before they are sent.
    SetCursorPos(point.x, point.y);
    send(std::array{button_input(MOUSEEVENTF_LEFTDOWN), button_input(MOUSEEVENTF_LEFTUP)});
}

void click_middle(HWND window) {
    RECT client{};
    GetClientRect(window, &client);
    click(window, {(client.left + client.right) / 2, (client.top + client.bottom) / 2});
}

void press(WORD key) {
    send(std::array{key_input(key, false), key_input(key, true)});
}

void press_with(WORD modifier, WORD key) {
    // The modifier goes down first and up last, so that both events of the key fall while it is
    // held.
    send(std::array{key_input(modifier, false), key_input(key, false), key_input(key, true),
                    key_input(modifier, true)});
}

bool copy_to_clipboard(HWND owner, const std::wstring &text) {
    // Another program may hold the clipboard for a moment.
    bool opened = false;
    // At most 100 tries with 10 ms between them, so about a second before giving up.
    for (int tries = 0; tries < 100 && !opened; ++tries) {
        opened = OpenClipboard(owner);
        if (!opened)
            Sleep(10);
    }
    if (!opened)
        return false;
    EmptyClipboard();
    // The format needs the closing null: "abc" takes 4 units, 8 bytes.
    const std::size_t bytes = (text.size() + 1) * sizeof(wchar_t);
    const HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes);
    bool copied = false;
    if (memory) {
        std::memcpy(GlobalLock(memory), text.c_str(), bytes);
        GlobalUnlock(memory);
        copied = SetClipboardData(CF_UNICODETEXT, memory) != nullptr;
        // Freed here only on failure; after a success the block is the clipboard's.
        if (!copied)
            GlobalFree(memory);
    }
    CloseClipboard();
    return copied;
}

} // namespace win_script
