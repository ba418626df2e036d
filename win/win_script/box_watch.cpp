/*
 * Polls the thread for open dialogs with a timer on a message-only window. Each tick goes through
 * window_proc to look, which reads a new box, reports it to seen_ and clicks its OK button.
 * closing_ and waited_ carry the state between ticks, so that a box slow to close is clicked again
 * but not reported again.
 */
#include "box_watch.h"

#include "control_text.h"
#include "real_input.h"

#include <array>
#include <vector>

namespace win_script {
namespace {

constexpr wchar_t watch_class[] = L"HeatingCalculatorBoxWatch";

// A box is looked for this often (milliseconds): timers run when the
// thread has nothing else to do, inside the box's own message loop too.
constexpr UINT look_interval = 10;

// Looks after which an OK that was clicked and is still there is clicked
// again.
constexpr int click_again_after = 50;

struct IconCode {
    const wchar_t *icon;
    int code;
};

// Compares handles, not pictures: LoadIconW gives the same shared handle for a system icon each
// time.
int code_of_icon(HICON icon) {
    if (!icon)
        return 0;
    const std::array<IconCode, 4> codes{
        {{IDI_HAND, 16}, {IDI_QUESTION, 32}, {IDI_EXCLAMATION, 48}, {IDI_ASTERISK, 64}}};
    for (const IconCode &c : codes)
        if (LoadIconW(nullptr, c.icon) == icon)
            return c.code;
    return -1;
}

bool is_class(HWND hwnd, const wchar_t *name) {
    std::array<wchar_t, 64> found{};
    GetClassNameW(hwnd, found.data(), static_cast<int>(found.size()));
    return std::wstring(found.data()) == name;
}

// The thread's message boxes that are up: visible dialog windows.
std::vector<HWND> open_boxes() {
    // The callback captures nothing, as a plain function pointer is needed, so the vector travels
    // through the LPARAM.
    std::vector<HWND> boxes;
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND hwnd, LPARAM found) -> BOOL {
            if (IsWindowVisible(hwnd) && is_class(hwnd, L"#32770"))
                reinterpret_cast<std::vector<HWND> *>(found)->push_back(hwnd);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&boxes));
    return boxes;
}

struct BoxParts {
    SeenBox seen;
    HWND ok = nullptr;
};

// The icon and the text are both Static children, told apart by style; the first text that is not
// empty is kept. Without an icon the code stays 0.
BoxParts read_box(HWND box) {
    BoxParts parts{{0, win::window_text(box), {}}, GetDlgItem(box, IDOK)};
    for (HWND child = GetWindow(box, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        if (!is_class(child, L"Static"))
            continue;
        const auto style = static_cast<DWORD>(GetWindowLongPtrW(child, GWL_STYLE));
        if ((style & SS_TYPEMASK) == SS_ICON)
            parts.seen.code =
                code_of_icon(reinterpret_cast<HICON>(SendMessageW(child, STM_GETICON, 0, 0)));
        else if (parts.seen.text.empty())
            parts.seen.text = win::window_text(child);
    }
    return parts;
}

} // namespace

// The this pointer passed at creation reaches window_proc through lpCreateParams. A second watch
// finds the class already registered and uses it.
BoxWatch::BoxWatch(Seen seen) : seen_(std::move(seen)) {
    WNDCLASSEXW watch{};
    watch.cbSize = sizeof watch;
    watch.lpfnWndProc = &BoxWatch::window_proc;
    watch.hInstance = GetModuleHandleW(nullptr);
    watch.lpszClassName = watch_class;
    RegisterClassExW(&watch);
    window_ = CreateWindowExW(0, watch_class, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                              GetModuleHandleW(nullptr), this);
    SetTimer(window_, 1, look_interval, nullptr);
}

BoxWatch::~BoxWatch() {
    // Also ends the window's timer. It must run on the thread that created the window.
    DestroyWindow(window_);
}

void BoxWatch::look() {
    const std::vector<HWND> boxes = open_boxes();
    if (boxes.empty()) {
        // Forgetting the handle lets a later box that happens to reuse it count as new.
        closing_ = nullptr;
        return;
    }
    const HWND box = boxes.front();
    // At 10 ms a look, a box that stays up is clicked again after 50 looks, half a second or more.
    if (box == closing_ && ++waited_ < click_again_after)
        return;
    const BoxParts parts = read_box(box);
    // seen_ must not run a message loop: closing_ is set only afterwards, so a tick inside it
    // would report the same box again.
    if (box != closing_)
        seen_(parts.seen);
    closing_ = box;
    waited_ = 0;
    if (parts.ok)
        click_middle(parts.ok);
}

LRESULT CALLBACK BoxWatch::window_proc(HWND hwnd, UINT message, WPARAM w, LPARAM l) {
    if (message == WM_NCCREATE)
        SetWindowLongPtrW(
            hwnd, GWLP_USERDATA,
            reinterpret_cast<LONG_PTR>(reinterpret_cast<CREATESTRUCTW *>(l)->lpCreateParams));
    // The pointer is null for messages that come before WM_NCCREATE; those go straight to
    // DefWindowProcW.
    auto *watch = reinterpret_cast<BoxWatch *>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    if (message == WM_TIMER && watch) {
        watch->look();
        return 0;
    }
    return DefWindowProcW(hwnd, message, w, l);
}

} // namespace win_script
