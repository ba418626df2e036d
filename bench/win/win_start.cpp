// win_start PROGRAM: the start of one calculator program exactly as the
// program makes it (controls, window model, view, activation, show), ended
// as soon as the window and all its controls have been painted the first
// time. On its way out it prints the window's client size in pixels, for a
// baseline window of the same size, and the microseconds from the
// process's creation to the painted frame.
#include "first_paint.h"
#include "form_window.h"
#include "program_start.h"
#include "programs.h"
#include "utf16.h"

#include <cstdint>
#include <cstdio>
#include <string>

int wmain(int argc, wchar_t **argv) {
    if (argc != 2) {
        std::fputs("usage: win_start PROGRAM\n", stderr);
        return 2;
    }
    const std::string program = win::utf8(argv[1]);
    const programs::Program *row = programs::find(program);
    if (!row) {
        std::fprintf(stderr, "win_start: no program %s\n", program.c_str());
        return 2;
    }
    RECT client{};
    std::int64_t painted = 0;
    const int status = win::run_program(*row, SW_SHOWNORMAL, [&](win::FormWindow &view) {
        painted = microseconds_since_start();
        GetClientRect(view.handle(), &client);
        DestroyWindow(view.handle());
    });
    std::printf("%ld %ld %lld\n", client.right, client.bottom, static_cast<long long>(painted));
    return status;
}
