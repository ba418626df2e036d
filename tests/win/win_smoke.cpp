// win_smoke PROGRAM.exe VERSION: checks the version resource of a program of
// the suite against its row of the registry and the licence, starts it as a
// user does and checks its real window against the window model of the same
// program, activated headless: the caption, every shown control's text,
// entries, chosen entry, tick, visibility and place, and the order in which
// the controls lie on each other. F1 opens its «О программе» box with its
// caption, version, summary and the window's caption. Then the window is
// closed with Alt+F4, and started again and closed with WM_CLOSE, and once
// more with Ctrl+Q after an Escape that leaves it open; each time the
// program must end at once with status 0.
#include "control_text.h"
#include "dpi.h"
#include "form_window.h"
#include "program_start.h"
#include "programs.h"
#include "stacking.h"
#include "twip_scale.h"
#include "utf16.h"
#include "windows_api.h"

#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace {

using calc::Control;
using calc::ControlKind;

class SilentMessageBox : public calc::MessageBox {
  public:
    void show(const std::string &, int, const std::string &) override {}
};

struct Started {
    PROCESS_INFORMATION process{};
    HWND window = nullptr;
};

struct Search {
    DWORD process_id;
    const wchar_t *window_class;
    HWND found;
};

// The process's visible top-level window of the class, if it has one now.
HWND shown_window_of(DWORD process_id, const wchar_t *window_class) {
    Search search{process_id, window_class, nullptr};
    EnumWindows(
        [](HWND hwnd, LPARAM l) -> BOOL {
            auto *s = reinterpret_cast<Search *>(l);
            DWORD owner = 0;
            GetWindowThreadProcessId(hwnd, &owner);
            wchar_t name[64] = {};
            GetClassNameW(hwnd, name, 64);
            if (owner == s->process_id && IsWindowVisible(hwnd) &&
                std::wstring(name) == s->window_class) {
                s->found = hwnd;
                return FALSE;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

HWND window_of(DWORD process_id) {
    return shown_window_of(process_id, L"HeatingCalculatorWindow");
}

bool start(const std::wstring &exe, Started &started) {
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    std::wstring command = L"\"" + exe + L"\"";
    if (!CreateProcessW(exe.c_str(), command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &started.process))
        return false;
    WaitForInputIdle(started.process.hProcess, 20000);
    for (int tries = 0; tries < 200 && !started.window; ++tries) {
        started.window = window_of(started.process.dwProcessId);
        if (!started.window)
            Sleep(50);
    }
    return started.window != nullptr;
}

// Waits for the program's end; its status, or -1 when it did not end.
long ended(Started &started) {
    DWORD status = 0;
    const bool done = WaitForSingleObject(started.process.hProcess, 10000) == WAIT_OBJECT_0 &&
                      GetExitCodeProcess(started.process.hProcess, &status);
    CloseHandle(started.process.hThread);
    CloseHandle(started.process.hProcess);
    return done ? static_cast<long>(status) : -1;
}

class Check {
  public:
    explicit Check(HWND window) : window_(window), scale_(win::window_dpi(window)) {}

    void equal(const std::string &what, const std::wstring &shown, const std::string &wanted) {
        if (shown != win::utf16(wanted))
            fail(what + ": shows \"" + win::utf8(shown) + "\", the model \"" + wanted + "\"");
    }

    void fail(const std::string &why) {
        std::fprintf(stderr, "%s\n", why.c_str());
        ++failures_;
    }

    int failures() const { return failures_; }

    // The native window of a control: an item of its frame's or of the
    // window's own.
    HWND item(const calc::Form &form, const Control &control) {
        const Control *parent = control.parent.empty() ? nullptr : form.find(control.parent);
        const bool in_panel =
            parent && (parent->kind == ControlKind::Frame || parent->kind == ControlKind::Picture);
        const HWND container = in_panel ? item(form, *parent) : window_;
        const auto index = static_cast<int>(&control - form.controls().data());
        return GetDlgItem(container, win::FormWindow::first_control_id + index);
    }

    void place(const Control &control, HWND hwnd) {
        RECT rect{};
        GetWindowRect(hwnd, &rect);
        MapWindowPoints(HWND_DESKTOP, GetParent(hwnd), reinterpret_cast<POINT *>(&rect), 2);
        const calc::Twips &p = control.place;
        const auto px = [this](int twips) { return scale_.pixels(twips); };
        const bool fitted = control.kind == ControlKind::Label;  // may be wider
        const bool list = control.kind == ControlKind::ComboBox; // as high as its field
        if (rect.left != px(p.left) || rect.top != px(p.top) ||
            (!fitted && rect.right - rect.left != px(p.width)) ||
            (!fitted && !list && rect.bottom - rect.top != px(p.height)))
            fail(control.name + ": not at its place");
    }

  private:
    HWND window_;
    view_geometry::TwipScale scale_;
    int failures_ = 0;
};

void check_control(Check &check, const calc::Form &form, const Control &control) {
    const HWND hwnd = check.item(form, control);
    if (!hwnd) {
        // A control hidden at the start has no window until it is shown.
        if (control.visible)
            check.fail(control.name + ": no window");
        return;
    }
    const auto style = static_cast<DWORD>(GetWindowLongPtrW(hwnd, GWL_STYLE));
    if (((style & WS_VISIBLE) != 0) != control.visible)
        check.fail(control.name + (control.visible ? ": hidden" : ": shown"));
    if (control.kind != ControlKind::Picture)
        check.equal(control.name, win::window_text(hwnd), control.text);
    if (control.kind == ControlKind::ComboBox) {
        const std::vector<std::wstring> entries = win::list_entries(hwnd);
        if (entries.size() != control.entries.size())
            check.fail(control.name + ": not the model's entries");
        for (std::size_t i = 0; i < entries.size() && i < control.entries.size(); ++i)
            check.equal(control.name + " entry", entries[i], control.entries[i]);
        if (SendMessageW(hwnd, CB_GETCURSEL, 0, 0) != control.index)
            check.fail(control.name + ": not the model's chosen entry");
    }
    if (control.kind == ControlKind::CheckBox &&
        (SendMessageW(hwnd, BM_GETCHECK, 0, 0) == BST_CHECKED) != control.ticked)
        check.fail(control.name + ": not the model's tick");
    check.place(control, hwnd);
}

// Each frame's and the window's own controls lie on each other in the
// stacking order of the view's geometry: their native windows, highest
// first, are that order read backwards.
void check_stacking(Check &check, const calc::Form &form) {
    std::map<HWND, std::vector<HWND>> highest_first;
    const std::vector<std::size_t> lowest_first = view_geometry::stacking_order(form);
    for (auto i = lowest_first.rbegin(); i != lowest_first.rend(); ++i) {
        const Control &control = form.controls()[*i];
        if (const HWND hwnd =
                control.kind == ControlKind::Line ? nullptr : check.item(form, control))
            highest_first[GetParent(hwnd)].push_back(hwnd);
    }
    for (const auto &[container, wanted] : highest_first) {
        std::vector<HWND> found;
        for (HWND child = GetWindow(container, GW_CHILD); child;
             child = GetWindow(child, GW_HWNDNEXT))
            found.push_back(child);
        if (found != wanted)
            check.fail("the controls of a frame or of the window lie in another order");
    }
}

int check_window(HWND window, const programs::Program &program) {
    SilentMessageBox boxes;
    const auto model = program.make_window(win::system_decimal_separator(), boxes);
    model->activate();
    Check check(window);
    const calc::Form &form = model->form();
    for (const Control &control : form.controls()) {
        if (control.kind == ControlKind::Window)
            check.equal("the caption", win::window_text(window), control.text);
        else if (control.kind != ControlKind::Line)
            check_control(check, form, control);
    }
    check_stacking(check, form);
    return check.failures();
}

// A text of the version resource of the program (Russian, UTF-16).
std::wstring version_text(const std::wstring &exe, const wchar_t *key) {
    DWORD unused = 0;
    std::vector<char> data(GetFileVersionInfoSizeW(exe.c_str(), &unused));
    if (data.empty() ||
        !GetFileVersionInfoW(exe.c_str(), 0, static_cast<DWORD>(data.size()), data.data()))
        return L"";
    const std::wstring path = std::wstring(L"\\StringFileInfo\\041904B0\\") + key;
    void *text = nullptr;
    UINT length = 0;
    if (!VerQueryValueW(data.data(), path.c_str(), &text, &length) || length == 0)
        return L"";
    return static_cast<const wchar_t *>(text);
}

// The program's version resource describes it as its row does, and names
// its maker and copyright as the licence does.
int check_version_resource(const std::wstring &exe, const programs::Program &program) {
    Check check(nullptr);
    check.equal("CompanyName", version_text(exe, L"CompanyName"), "Heating Calculators Project");
    check.equal("LegalCopyright", version_text(exe, L"LegalCopyright"),
                "Copyright (c) 2026 Heating Calculators Project");
    check.equal("FileDescription", version_text(exe, L"FileDescription"),
                std::string(program.caption));
    check.equal("Comments", version_text(exe, L"Comments"), std::string(program.summary));
    check.equal("OriginalFilename", version_text(exe, L"OriginalFilename"),
                std::string(program.name) + ".exe");
    return check.failures();
}

// A key pressed and let go, while the modifier is held where there is one.
void press(HWND window, WORD key, WORD modifier = 0) {
    SetForegroundWindow(window);
    INPUT keys[4] = {};
    const WORD codes[4] = {modifier, key, key, modifier};
    for (int i = 0; i < 4; ++i) {
        keys[i].type = INPUT_KEYBOARD;
        keys[i].ki.wVk = codes[i];
        keys[i].ki.dwFlags = i < 2 ? 0 : KEYEVENTF_KEYUP;
    }
    if (modifier)
        SendInput(4, keys, static_cast<int>(sizeof(INPUT)));
    else
        SendInput(2, keys + 1, static_cast<int>(sizeof(INPUT)));
}

// The program's message box, once it is up.
HWND box_of(DWORD process_id) {
    HWND box = nullptr;
    for (int tries = 0; tries < 100 && !box; ++tries) {
        box = shown_window_of(process_id, L"#32770");
        if (!box)
            Sleep(50);
    }
    return box;
}

// F1: the box tells the program's caption (what people call it, not its
// file's name) and version, what it calculates
// (its summary, as its row has it) and the window's caption; its OK closes
// it.
int check_about(const Started &started, const programs::Program &program,
                const std::string &version) {
    Check check(started.window);
    press(started.window, VK_F1);
    const HWND box = box_of(started.process.dwProcessId);
    if (!box) {
        check.fail("F1 opened no box");
        return check.failures();
    }
    check.equal("the box's title", win::window_text(box), "О программе");
    std::wstring text;
    for (HWND child = GetWindow(box, GW_CHILD); child && text.empty();
         child = GetWindow(child, GW_HWNDNEXT)) {
        wchar_t name[64] = {};
        GetClassNameW(child, name, 64);
        const auto style = static_cast<DWORD>(GetWindowLongPtrW(child, GWL_STYLE));
        if (std::wstring(name) == L"Static" && (style & SS_TYPEMASK) != SS_ICON)
            text = win::window_text(child);
    }
    check.equal("the box's text", text,
                std::string(program.caption) + ", версия " + version + "\n\n" +
                    std::string(program.summary) + ".\n\n" +
                    win::utf8(win::window_text(started.window)));
    press(box, VK_RETURN);
    for (int tries = 0; tries < 100 && IsWindow(box); ++tries)
        Sleep(50);
    if (IsWindow(box))
        check.fail("the box stays after its OK");
    return check.failures();
}

int check_ended(Started &started, const std::string &program, const char *by) {
    if (const long status = ended(started); status != 0) {
        std::fprintf(stderr, "%s: after %s the program %s\n", program.c_str(), by,
                     status < 0 ? "goes on" : "ended with an error");
        return 1;
    }
    return 0;
}

} // namespace

int wmain(int argc, wchar_t **argv) {
    if (argc != 3) {
        std::fputs("usage: win_smoke PROGRAM.exe VERSION\n", stderr);
        return 2;
    }
    const std::wstring exe = argv[1];
    const std::string program = win::utf8(std::filesystem::path(exe).stem().wstring());
    const programs::Program *row = programs::find(program);
    if (!row) {
        std::fprintf(stderr, "win_smoke: no program %s\n", program.c_str());
        return 2;
    }
    int failures = check_version_resource(exe, *row);
    Started first;
    if (!start(exe, first)) {
        std::fprintf(stderr, "%s: no window\n", program.c_str());
        return 1;
    }
    failures += check_window(first.window, *row);
    failures += check_about(first, *row, win::utf8(argv[2]));
    press(first.window, VK_F4, VK_MENU);
    failures += check_ended(first, program, "Alt+F4");
    Started second;
    if (!start(exe, second)) {
        std::fprintf(stderr, "%s: no window the second time\n", program.c_str());
        return 1;
    }
    PostMessageW(second.window, WM_CLOSE, 0, 0);
    failures += check_ended(second, program, "WM_CLOSE");
    Started third;
    if (!start(exe, third)) {
        std::fprintf(stderr, "%s: no window the third time\n", program.c_str());
        return 1;
    }
    // Escape closes an open list or box, never the window.
    press(third.window, VK_ESCAPE);
    Sleep(300);
    if (WaitForSingleObject(third.process.hProcess, 0) == WAIT_OBJECT_0 ||
        !IsWindow(third.window)) {
        std::fprintf(stderr, "%s: Escape closed the window\n", program.c_str());
        ++failures;
    }
    press(third.window, 'Q', VK_CONTROL);
    failures += check_ended(third, program, "Ctrl+Q");
    return failures == 0 ? 0 : 1;
}
