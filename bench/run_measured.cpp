// run_measured [--preload LIBRARY] COMMAND [ARGS...]: runs the command,
// with LIBRARY loaded ahead of it (LD_PRELOAD) where one is given, with its
// standard output thrown away and prints, on one line, its wall time to the
// end in microseconds and its peak resident memory in kilobytes, then the
// same two at its first painted frame and the size of the window painted,
// as the command reports them on the descriptor named by RUN_MEASURED_FD
// (see first_frame.h); -1 for each when it reports none. Exits with the
// command's status.
#include <sys/resource.h>
#include <sys/wait.h>

#include <fcntl.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

long long monotonic_micros() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000 + now.tv_nsec / 1000;
}

// The report line, read once the command has ended.
std::string read_all(int descriptor) {
    std::string text;
    char buffer[256];
    ssize_t count = 0;
    while ((count = read(descriptor, buffer, sizeof buffer)) > 0)
        text.append(buffer, static_cast<std::size_t>(count));
    return text;
}

} // namespace

int main(int argc, char **argv) {
    const char *preload = nullptr;
    int first = 1;
    if (argc > 2 && std::strcmp(argv[1], "--preload") == 0) {
        preload = argv[2];
        first = 3;
    }
    if (argc <= first) {
        std::fputs("usage: run_measured [--preload LIBRARY] COMMAND [ARGS...]\n", stderr);
        return 2;
    }
    int report[2];
    if (pipe2(report, O_CLOEXEC) != 0) {
        std::perror("run_measured: pipe");
        return 2;
    }
    const long long start = monotonic_micros();
    const pid_t child = fork();
    if (child < 0) {
        std::perror("run_measured: fork");
        return 2;
    }
    if (child == 0) {
        const int null = open("/dev/null", O_WRONLY);
        if (null >= 0)
            dup2(null, STDOUT_FILENO);
        // The write end, kept open across exec under a number of its own.
        const int writer = dup(report[1]);
        setenv("RUN_MEASURED_FD", std::to_string(writer).c_str(), 1);
        if (preload)
            setenv("LD_PRELOAD", preload, 1);
        execvp(argv[first], argv + first);
        std::perror("run_measured: exec");
        _exit(127);
    }
    close(report[1]);
    int status = 0;
    rusage usage{};
    if (wait4(child, &status, 0, &usage) != child) {
        std::perror("run_measured: wait");
        return 2;
    }
    const long long wall = monotonic_micros() - start;
    long long frame_at = -1;
    long frame_peak = -1;
    int width = -1;
    int height = -1;
    const std::string line = read_all(report[0]);
    if (std::sscanf(line.c_str(), "%lld %ld %d %d", &frame_at, &frame_peak, &width, &height) == 4)
        frame_at -= start;
    else
        frame_at = frame_peak = width = height = -1;
    std::printf("%lld %ld %lld %ld %d %d\n", wall, usage.ru_maxrss, frame_at, frame_peak, width,
                height);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}
