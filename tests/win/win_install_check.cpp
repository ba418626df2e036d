// win_install_check: what the installer left on the system, looked at as
// Windows shows it.
//   win_install_check installed VERSION   the six programs in Program Files,
//       a shortcut to each in the Start menu's folder (its Russian name,
//       its summary, its icon), the project file's type with «Открыть»
//       running room_schedule.exe, and one entry in Programs and Features
//       with the version and the publisher
//   win_install_check removed             none of it is left
//   win_install_check starts PROGRAM.exe  the program's version resource
//       names it as its shortcut does; started as a user starts it, it
//       shows its window with the caption it opens with, and ends with
//       status 0 when the window is closed
//   win_install_check opens PROJECT       opening the project as Explorer
//       does (ShellExecuteEx, its verb "open") starts the installed
//       room_schedule.exe, whose window shows the project's object and the
//       rows the library reads from it
// Each fault is told on standard error; the status is 0 when there is none.
#include "program_start.h"
#include "program_texts.h"
#include "programs.h"
#include "project_file.h"
#include "schedule_table.h"
#include "schedule_view.h"
#include "utf16.h"
#include "windows_api.h"

#include <commctrl.h>
#include <knownfolders.h>
#include <objbase.h>
#include <shellapi.h>
#include <shlobj.h>
#include <shobjidl.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Shared by all the checks: fault() raises it, and each check's closing line turns it into the
// exit status, 0 when it is still zero and 1 otherwise. It is never reset, which suits a run that
// does one command.
int faults = 0;

// Records a fault and returns, so a check goes on and one run tells as many faults as it can. A
// caller that cannot go on has to return 1 itself.
void fault(const std::string &what) {
    std::fprintf(stderr, "%s\n", what.c_str());
    ++faults;
}

// Compares as UTF-16, exactly and with case, and turns the texts into UTF-8 for the message alone.
void expect_equal(const std::string &what, const std::wstring &found, const std::wstring &wanted) {
    if (found != wanted)
        fault(what + ": \"" + win::utf8(found) + "\", not \"" + win::utf8(wanted) + "\"");
}

// What the checks expect of one program. The name is the executable's file name without ".exe";
// the caption doubles as the shortcut's file name and the version resource's FileDescription; the
// summary doubles as the shortcut's description and the resource's Comments.
struct Installed {
    std::string name;
    std::wstring caption;
    std::wstring summary;
};

// The six programs, with the names the Start menu shows.
std::vector<Installed> installed_programs() {
    std::vector<Installed> all;
    for (const programs::Program &program : programs::all())
        all.push_back(
            {std::string(program.name), win::utf16(program.caption), win::utf16(program.summary)});
    // The schedule program is added by hand, from its own constants, after those that
    // programs::all() gives.
    all.push_back({std::string(schedule_gui::program_name), win::utf16(schedule_gui::program_title),
                   win::utf16(schedule_gui::program_summary)});
    return all;
}

// Gives an empty path when Windows does not know the folder.
fs::path known_folder(REFKNOWNFOLDERID id) {
    PWSTR path = nullptr;
    fs::path found;
    if (SUCCEEDED(SHGetKnownFolderPath(id, 0, nullptr, &path)))
        found = path;
    // The shell allocates the string and the caller frees it, whether or not the call succeeded;
    // CoTaskMemFree accepts null. The path has taken its own copy by now.
    CoTaskMemFree(path);
    return found;
}

fs::path install_folder() {
    // Windows resolves FOLDERID_ProgramFiles by the bitness of the asking process: a 32-bit build
    // of this check would be led to "Program Files (x86)". Its bitness therefore has to match the
    // installed programs'.
    return known_folder(FOLDERID_ProgramFiles) / CALC_INSTALL_FOLDER;
}

// The Start menu's folders of the suite: all users' (where Windows puts a
// per-machine installation's shortcuts) and the user's (where wine does).
std::vector<fs::path> menu_folders() {
    // The installed check is content with a shortcut in either folder, while the removed check
    // wants both folders gone.
    return {known_folder(FOLDERID_CommonPrograms) / CALC_PRODUCT_NAME,
            known_folder(FOLDERID_Programs) / CALC_PRODUCT_NAME};
}

// Reads a string value in two calls, first for its size and then for its text. A null value name
// means the key's default value. A missing key, a missing value and a value that is not a string
// all give nullopt, which keeps them apart from an empty string.
std::optional<std::wstring> registry_text(HKEY root, const std::wstring &key,
                                          const wchar_t *value = nullptr) {
    DWORD bytes = 0;
    if (RegGetValueW(root, key.c_str(), value, RRF_RT_REG_SZ | RRF_RT_REG_EXPAND_SZ | RRF_NOEXPAND,
                     nullptr, nullptr, &bytes) != ERROR_SUCCESS)
        return std::nullopt;
    // The size is in bytes and counts the terminator. For "1.2" it is 8, so the buffer gets 8 / 2
    // + 1 = 5 characters, and the spare one stays zero whatever the registry held.
    std::wstring text(bytes / sizeof(wchar_t) + 1, L'\0');
    if (RegGetValueW(root, key.c_str(), value, RRF_RT_REG_SZ | RRF_RT_REG_EXPAND_SZ | RRF_NOEXPAND,
                     nullptr, text.data(), &bytes) != ERROR_SUCCESS)
        return std::nullopt;
    // Cuts the terminators off. Left in, they would count as characters of the wstring and make it
    // differ from the same text in a literal.
    text.resize(wcslen(text.c_str()));
    return text;
}

// Opens the key for reading and closes it again. A key that cannot be opened for another reason,
// such as denied access, also counts as absent.
bool key_exists(HKEY root, const std::wstring &key) {
    HKEY opened = nullptr;
    if (RegOpenKeyExW(root, key.c_str(), 0, KEY_READ, &opened) != ERROR_SUCCESS)
        return false;
    RegCloseKey(opened);
    return true;
}

// One subkey of the Uninstall list. The version and the publisher are empty when the registry has
// no such value.
struct Entry {
    std::wstring key;
    std::wstring version;
    std::wstring publisher;
};

// The entries of Programs and Features with the suite's name.
std::vector<Entry> uninstall_entries() {
    const std::wstring uninstall = L"Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall";
    std::vector<Entry> entries;
    HKEY list = nullptr;
    if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, uninstall.c_str(), 0, KEY_READ, &list) != ERROR_SUCCESS)
        return entries;
    // A registry key's name has at most 255 characters, so 256 hold it with its terminator.
    wchar_t name[256];
    for (DWORD i = 0;; ++i) {
        // The call overwrites this with the length of the name it found. Without setting it anew
        // each round, a longer name after a short one would not fit and would end the loop early.
        DWORD length = 256;
        if (RegEnumKeyExW(list, i, name, &length, nullptr, nullptr, nullptr, nullptr) !=
            ERROR_SUCCESS)
            break;
        const std::wstring key = uninstall + L"\\" + name;
        // A subkey without a DisplayName gives nullopt, which equals no string, so it is passed
        // over.
        if (registry_text(HKEY_LOCAL_MACHINE, key, L"DisplayName") == CALC_PRODUCT_NAME)
            entries.push_back(
                {name, registry_text(HKEY_LOCAL_MACHINE, key, L"DisplayVersion").value_or(L""),
                 registry_text(HKEY_LOCAL_MACHINE, key, L"Publisher").value_or(L"")});
    }
    RegCloseKey(list);
    return entries;
}

bool same_file(const fs::path &a, const fs::path &b) {
    std::error_code error;
    return fs::equivalent(a, b, error);
}

// A shortcut's target, description and icon, as the shell reads them.
void check_shortcut(const fs::path &link, const Installed &program) {
    // Both start as null so that the releases at the end are right wherever the chain of calls
    // below stops: a pointer not obtained is skipped.
    IShellLinkW *shortcut = nullptr;
    IPersistFile *file = nullptr;
    if (FAILED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER,
                                IID_PPV_ARGS(&shortcut))) ||
        FAILED(shortcut->QueryInterface(IID_PPV_ARGS(&file))) ||
        FAILED(file->Load(link.c_str(), STGM_READ))) {
        fault(win::utf8(link.wstring()) + ": not a shortcut");
    } else {
        // One buffer serves the target, the description and the icon in turn, so each text has to
        // be checked before the next call.
        wchar_t text[MAX_PATH * 2] = {};
        shortcut->GetPath(text, MAX_PATH * 2, nullptr, 0);
        if (!same_file(text, install_folder() / (program.name + ".exe")))
            fault(program.name + "'s shortcut leads to " + win::utf8(text));
        shortcut->GetDescription(text, MAX_PATH * 2);
        expect_equal(program.name + "'s shortcut's description", text, program.summary);
        int index = 0;
        // Clears the description left from the call before; otherwise, if no icon location were
        // written, that text would be taken for the icon's path.
        text[0] = L'\0';
        shortcut->GetIconLocation(text, MAX_PATH * 2, &index);
        if (text[0] == L'\0' || !fs::exists(text))
            fault(program.name + "'s shortcut has no icon of its own: " + win::utf8(text));
    }
    if (file)
        file->Release();
    if (shortcut)
        shortcut->Release();
}

// Used under HKEY_LOCAL_MACHINE, where a type registered for all users stands. A registration of
// the current user's own is not seen here.
const std::wstring classes = L"Software\\Classes\\";

// Follows the registry as Explorer does: the extension's default value names the type, and the
// type's key holds the name, the icon and the command. A missing value is compared as "none", so
// the message shows it plainly.
void check_file_type() {
    const fs::path schedule = install_folder() / L"room_schedule.exe";
    const std::wstring type = classes + CALC_PROG_ID;
    expect_equal("the project file's type",
                 registry_text(HKEY_LOCAL_MACHINE, classes + CALC_EXTENSION).value_or(L"none"),
                 CALC_PROG_ID);
    expect_equal("its content type",
                 registry_text(HKEY_LOCAL_MACHINE, classes + CALC_EXTENSION, L"Content Type")
                     .value_or(L"none"),
                 L"application/x-heating-room-schedule");
    expect_equal("its name", registry_text(HKEY_LOCAL_MACHINE, type).value_or(L"none"),
                 L"Ведомость отопительных приборов");
    // The number after the comma is a zero-based icon index, so ",1" is the second icon. That is
    // why the executable must hold at least 2 icons, as the count below makes sure.
    expect_equal("its icon",
                 registry_text(HKEY_LOCAL_MACHINE, type + L"\\DefaultIcon").value_or(L"none"),
                 schedule.wstring() + L",1");
    expect_equal("its command's name",
                 registry_text(HKEY_LOCAL_MACHINE, type + L"\\shell\\open").value_or(L"none"),
                 L"Открыть");
    // The quotes round both parts matter: the path lies under Program Files, and a project's path
    // may have blanks too. Unquoted, either would fall apart into several arguments.
    expect_equal(
        "its command",
        registry_text(HKEY_LOCAL_MACHINE, type + L"\\shell\\open\\command").value_or(L"none"),
        L"\"" + schedule.wstring() + L"\" \"%1\"");
    // The project file's icon is room_schedule.exe's second.
    if (ExtractIconExW(schedule.c_str(), -1, nullptr, nullptr, 0) < 2)
        fault("room_schedule.exe has no icon for its project files");
}

int check_installed(const std::wstring &version) {
    for (const Installed &program : installed_programs()) {
        if (!fs::is_regular_file(install_folder() / (program.name + ".exe")))
            fault(program.name + ".exe is not installed");
        bool found = false;
        for (const fs::path &folder : menu_folders()) {
            const fs::path link = folder / (program.caption + L".lnk");
            // A shortcut present in both folders is checked in both.
            if (fs::exists(link)) {
                found = true;
                check_shortcut(link, program);
            }
        }
        if (!found)
            fault(program.name + " has no shortcut «" + win::utf8(program.caption) + "»");
    }
    check_file_type();
    const std::vector<Entry> entries = uninstall_entries();
    // None and several are both faults: an upgrade that left the older version's entry behind
    // would show 2 here. front() below relies on there being exactly one.
    if (entries.size() != 1) {
        fault(std::to_string(entries.size()) + " entries in Programs and Features");
    } else {
        expect_equal("the entry's version", entries.front().version, version);
        expect_equal("the entry's publisher", entries.front().publisher, CALC_MANUFACTURER);
    }
    return faults == 0 ? 0 : 1;
}

int check_removed() {
    // The folder itself must be gone, so a single file left in it is enough for a fault.
    if (fs::exists(install_folder()))
        fault(win::utf8(install_folder().wstring()) + " is left");
    for (const fs::path &folder : menu_folders())
        if (fs::exists(folder))
            fault(win::utf8(folder.wstring()) + " is left");
    // The extension, the type it names and the suite's own key under Software. Subkeys such as the
    // open command need no look of their own, as they cannot outlast their parent key.
    for (const std::wstring &key : {classes + CALC_EXTENSION, classes + CALC_PROG_ID,
                                    std::wstring(L"Software\\") + CALC_INSTALL_FOLDER})
        if (key_exists(HKEY_LOCAL_MACHINE, key))
            fault("HKLM\\" + win::utf8(key) + " is left");
    if (!uninstall_entries().empty())
        fault("the entry in Programs and Features is left");
    return faults == 0 ? 0 : 1;
}

// Carries the question into the EnumWindows callback and the answer back. The callback is a plain
// function pointer, so its lambda can capture nothing and gets this through the LPARAM.
struct Search {
    DWORD process;
    std::wstring title_start;
    const wchar_t *window_class;
    HWND found = nullptr;
};

// The process's visible window of the class whose title starts so.
HWND window_of(DWORD process, const std::wstring &title_start, const wchar_t *window_class) {
    Search search{process, title_start, window_class};
    EnumWindows(
        [](HWND hwnd, LPARAM l) -> BOOL {
            auto *s = reinterpret_cast<Search *>(l);
            DWORD owner = 0;
            GetWindowThreadProcessId(hwnd, &owner);
            wchar_t name[64] = {};
            wchar_t title[512] = {};
            GetClassNameW(hwnd, name, 64);
            GetWindowTextW(hwnd, title, 512);
            // The owner is compared because another running copy could show the same title. A
            // window not yet visible does not count, so the caller's polling goes on until it is
            // shown. rfind from position 0 can match only at the start, which makes it a test of
            // the prefix.
            if (owner == s->process && IsWindowVisible(hwnd) &&
                std::wstring(name) == s->window_class &&
                std::wstring(title).rfind(s->title_start, 0) == 0) {
                s->found = hwnd;
                // FALSE ends the enumeration at the first match.
                return FALSE;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

// A cell of the other process's list, read through memory of its own.
std::wstring cell_of(HANDLE process, HWND list, int row, int column) {
    // The most characters read of one cell, the terminator included.
    constexpr std::size_t room = 1024;
    // One block holds the item and, right after it, the room for the text: sizeof(LVITEMW) plus
    // 2048 bytes.
    const std::size_t bytes = sizeof(LVITEMW) + room * sizeof(wchar_t);
    auto *remote = static_cast<char *>(
        VirtualAllocEx(process, nullptr, bytes, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE));
    // The mark goes into the caller's comparison and shows up there as a wrong cell.
    if (!remote)
        return L"?";
    // Windows does not carry the pointers of list-view messages over to another process, so the
    // item and its text must both lie in the memory of the list's process. The item is filled here
    // and copied there. As it holds a pointer, both processes need the same bitness.
    LVITEMW item{};
    item.iSubItem = column;
    item.cchTextMax = static_cast<int>(room);
    // An address in the other process, not to be dereferenced here.
    item.pszText = reinterpret_cast<wchar_t *>(remote + sizeof(LVITEMW));
    WriteProcessMemory(process, remote, &item, sizeof item, nullptr);
    // SendMessage returns when the list has answered, so the text is complete before it is read
    // back. The result is the text's length in characters.
    const auto length = SendMessageW(list, LVM_GETITEMTEXTW, static_cast<WPARAM>(row),
                                     reinterpret_cast<LPARAM>(remote));
    std::wstring text(room, L'\0');
    ReadProcessMemory(process, remote + sizeof(LVITEMW), text.data(), room * sizeof(wchar_t),
                      nullptr);
    text.resize(static_cast<std::size_t>(length < 0 ? 0 : length));
    // MEM_RELEASE frees the whole block and requires a size of 0.
    VirtualFreeEx(process, remote, 0, MEM_RELEASE);
    return text;
}

std::wstring window_text(HWND hwnd) {
    wchar_t text[1024] = {};
    // Windows carries WM_GETTEXT between processes itself, so a local buffer will do.
    // GetWindowText would not fetch the text of a control in another process, which the object's
    // name is.
    SendMessageW(hwnd, WM_GETTEXT, 1024, reinterpret_cast<LPARAM>(text));
    return text;
}

HWND wait_for_window(DWORD process, const std::wstring &title_start, const wchar_t *window_class) {
    HWND window = nullptr;
    // 400 tries with 50 ms between them give a slow start about 20 seconds; after that the result
    // is null.
    for (int tries = 0; tries < 400 && !window; ++tries) {
        window = window_of(process, title_start, window_class);
        if (!window)
            Sleep(50);
    }
    return window;
}

// The window closed as its caption's button closes it; the program ends
// with status 0.
void close_and_wait(HWND window, HANDLE process, const std::string &name) {
    // Posted, not sent, so the wait below with its limit of 20 seconds begins at once even if the
    // program is slow to answer. The exit code is read only after the process has ended, since a
    // running one reports STILL_ACTIVE.
    PostMessageW(window, WM_CLOSE, 0, 0);
    DWORD status = 1;
    if (WaitForSingleObject(process, 20000) != WAIT_OBJECT_0 ||
        !GetExitCodeProcess(process, &status) || status != 0)
        fault(name + " does not end at WM_CLOSE");
}

// The model needs a message box to be made with; this one drops its messages, so nothing waits for
// a person.
class SilentBox : public calc::MessageBox {
  public:
    void show(const std::string &, int, const std::string &) override {}
};

// The caption the program's window opens with: a calculator's as its
// activated model writes it, the schedule's for a new schedule.
std::wstring opening_caption(const std::string &name) {
    // Answered before the lookup below, whose result is used without a test: the name must be one
    // that installed_programs() gives, as check_starts has made sure.
    if (name == schedule_gui::program_name)
        return L"Без имени — " + win::utf16(schedule_gui::program_title);
    // Declared before the window that is given it, so it is destroyed after it.
    SilentBox box;
    const auto window = programs::find(name)->make_window(win::system_decimal_separator(), box);
    window->activate();
    const calc::Form &form = window->form();
    return win::utf16(form.at(form.window_name()).text);
}

// A text of the program's version resource (Russian, UTF-16).
std::wstring version_text(const fs::path &exe, const wchar_t *key) {
    DWORD unused = 0;
    // A file without a version resource has size 0, which leaves the vector empty and the text
    // too.
    std::vector<char> data(GetFileVersionInfoSizeW(exe.c_str(), &unused));
    if (data.empty() ||
        !GetFileVersionInfoW(exe.c_str(), 0, static_cast<DWORD>(data.size()), data.data()))
        return L"";
    // The block's name is the language and the code page in hexadecimal: 0419 is Russian, and 04B0
    // is 1200, UTF-16.
    const std::wstring path = std::wstring(L"\\StringFileInfo\\041904B0\\") + key;
    void *text = nullptr;
    UINT length = 0;
    if (!VerQueryValueW(data.data(), path.c_str(), &text, &length) || length == 0)
        return L"";
    // The pointer leads into data, so the text is copied into the result before data goes.
    return static_cast<const wchar_t *>(text);
}

int check_starts(const fs::path &exe) {
    // The path's stem chooses the program: "ln_calc.exe" in any folder is looked up as "ln_calc".
    const std::string name = win::utf8(exe.stem().wstring());
    const std::vector<Installed> all = installed_programs();
    const auto program =
        std::find_if(all.begin(), all.end(), [&](const Installed &p) { return p.name == name; });
    if (program == all.end()) {
        fault("no program " + name);
        return 1;
    }
    // The version resource describes the program as the Start menu does.
    expect_equal(name + "'s FileDescription", version_text(exe, L"FileDescription"),
                 program->caption);
    expect_equal(name + "'s Comments", version_text(exe, L"Comments"), program->summary);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION started{};
    // CreateProcessW may write into its command line, so it gets a buffer of its own and not a
    // literal.
    std::wstring command = L"\"" + exe.wstring() + L"\"";
    if (!CreateProcessW(exe.c_str(), command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &started)) {
        fault(name + " does not start");
        return 1;
    }
    const wchar_t *window_class = name == schedule_gui::program_name
                                      ? win_schedule::schedule_window_class
                                      : L"HeatingCalculatorWindow";
    const std::wstring caption = opening_caption(name);
    if (const HWND window = wait_for_window(started.dwProcessId, caption, window_class)) {
        // The wait matched only the start of the title; this compares the whole of it.
        expect_equal(name + "'s caption", window_text(window), caption);
        close_and_wait(window, started.hProcess, name);
    } else {
        fault(name + " shows no window «" + win::utf8(caption) + "»");
        // Without a window there is nothing to close, so the process is ended by force and does
        // not outlive the check.
        TerminateProcess(started.hProcess, 1);
    }
    CloseHandle(started.hThread);
    CloseHandle(started.hProcess);
    return faults == 0 ? 0 : 1;
}

int check_opens(const fs::path &project) {
    // The library reads the same project in this process, and its result is the measure for what
    // the window shows. If it cannot, nothing is started.
    const auto opened = schedule::open_project(project, win::system_decimal_separator());
    if (!std::holds_alternative<schedule::OpenedProject>(opened)) {
        fault("the library does not open " + win::utf8(project.wstring()));
        return 1;
    }
    // A reference into opened, which therefore has to live to the end of the function.
    const schedule::Schedule &wanted = std::get<schedule::OpenedProject>(opened).schedule;
    SHELLEXECUTEINFOW open{};
    open.cbSize = sizeof open;
    // Asks for the process's handle, which the image name, the reading of cells and the wait for
    // the end all need. Even so it can come back null, and that is a fault below.
    open.fMask = SEE_MASK_NOCLOSEPROCESS;
    open.lpVerb = L"open";
    // Keeps the characters alive that lpFile points to during the call.
    const std::wstring file = project.wstring();
    open.lpFile = file.c_str();
    open.nShow = SW_SHOWNORMAL;
    if (!ShellExecuteExW(&open) || !open.hProcess) {
        fault("the project does not open: " + std::to_string(GetLastError()));
        return 1;
    }
    wchar_t image[MAX_PATH * 2] = {};
    DWORD length = MAX_PATH * 2;
    QueryFullProcessImageNameW(open.hProcess, 0, image, &length);
    if (!same_file(image, install_folder() / L"room_schedule.exe"))
        fault("the project opens in " + win::utf8(image));
    const DWORD process = GetProcessId(open.hProcess);
    // The title is the file's name with its extension, a dash and more; what follows the dash is
    // not compared.
    const std::wstring title_start = project.filename().wstring() + L" — ";
    const HWND window = wait_for_window(process, title_start, win_schedule::schedule_window_class);
    if (!window) {
        fault("no window of room_schedule shows the project");
        TerminateProcess(open.hProcess, 1);
        CloseHandle(open.hProcess);
        return 1;
    }
    expect_equal("the object's name", window_text(GetDlgItem(window, win_schedule::object_id)),
                 win::utf16(wanted.object_name()));
    const HWND list = GetDlgItem(window, win_schedule::rooms_id);
    // This message carries no pointers, so it works across processes as it is.
    const auto rows = static_cast<std::size_t>(SendMessageW(list, LVM_GETITEMCOUNT, 0, 0));
    if (rows != wanted.size())
        fault(std::to_string(rows) + " rows, not " + std::to_string(wanted.size()));
    // Stops at the shorter of the two, so after a wrong count the rows both have are still
    // compared and none is read past the end.
    for (std::size_t row = 0; row < rows && row < wanted.size(); ++row) {
        const auto cells = schedule::row_cells(wanted, row);
        for (std::size_t column = 0; column < cells.size(); ++column)
            expect_equal(
                "row " + std::to_string(row + 1) + " column " + std::to_string(column),
                cell_of(open.hProcess, list, static_cast<int>(row), static_cast<int>(column)),
                win::utf16(cells[column]));
    }
    // Comes after the cells, which are read from the living process.
    close_and_wait(window, open.hProcess, "room_schedule");
    CloseHandle(open.hProcess);
    return faults == 0 ? 0 : 1;
}

} // namespace

// The wide entry point takes the arguments as UTF-16, so a project's path in Cyrillic arrives
// whole whatever the code page.
int wmain(int argc, wchar_t **argv) {
    // The shortcuts are read through COM, and ShellExecuteEx may hand its work to shell extensions
    // that need it, in a single-threaded apartment.
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    const std::wstring command = argc > 1 ? argv[1] : L"";
    // Stays 2 for a wrong command or number of arguments, apart from the 1 of a check that found
    // faults.
    int status = 2;
    if (command == L"installed" && argc == 3)
        status = check_installed(argv[2]);
    else if (command == L"removed" && argc == 2)
        status = check_removed();
    else if (command == L"starts" && argc == 3)
        status = check_starts(argv[2]);
    else if (command == L"opens" && argc == 3)
        status = check_opens(argv[2]);
    else
        std::fputs("usage: win_install_check installed VERSION | removed | starts PROGRAM.exe | "
                   "opens PROJECT\n",
                   stderr);
    CoUninitialize();
    return status;
}
