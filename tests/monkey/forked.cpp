#include "forked.h"

#include "report.h"
#include "scenario.h"
#include "walk.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <functional>
#include <sstream>

namespace monkey {
namespace {

// Writes a whole line to the pipe at once, before the event runs.
void send(int fd, const std::string &line) {
    const std::string data = line + "\n";
    std::size_t done = 0;
    // write() may take only part of the data, so the loop goes on from where it stopped. If it
    // fails, the child leaves with status 4, which the parent reports as a crash.
    while (done < data.size()) {
        const ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n <= 0)
            std::_Exit(4);
        done += static_cast<std::size_t>(n);
    }
}

// Tells the parent of every episode; streams the events, each before it
// runs, only from the episode that is to be watched closely.
class PipeObserver : public WalkObserver {
  public:
    PipeObserver(int fd, long streamed_episode) : fd_(fd), streamed_(streamed_episode) {}
    void episode_started() override {
        ::alarm(hang_seconds);
        // The alarm set just before replaces the one still pending, so the time limit counts for
        // each episode and not for the whole walk.
        send(fd_, "E");
        // Counted at the start, so the first episode has number 1 while its events run, matching
        // the parent's count of "E" lines.
        ++episode_;
    }
    void event(const Event &e) override {
        if (episode_ >= streamed_)
            send(fd_, "V " + scenario_line(e));
    }

  private:
    int fd_;
    long streamed_;
    long episode_ = 0;
};

// SIGALRM is what alarm() sends when the time is up, hence "hang". A child that exits 0 without
// its summary is described as "crash: exit 0".
std::string describe_end(int status) {
    if (WIFSIGNALED(status))
        return WTERMSIG(status) == SIGALRM ? "hang"
                                           : "crash: signal " + std::to_string(WTERMSIG(status));
    return "crash: exit " + std::to_string(WEXITSTATUS(status));
}

struct ChildRun {
    std::vector<std::string> lines;
    int status = 0;
};

// What the child leaked is reported as at the end of any program built with
// the leak checker: it ends the child with the checker's status. The child
// then ends at once, without the parent's exit handlers.
void check_leaks_of_child() {
#if defined(__SANITIZE_ADDRESS__)
    __lsan_do_leak_check();
#endif
}

// Runs body in a child that reports through the pipe; the child exits 0.
ChildRun in_child(const std::function<void(int fd)> &body, bool quiet) {
    int fds[2];
    if (::pipe(fds) != 0)
        std::abort();
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(fds[0]);
        if (quiet) {
            const int null = ::open("/dev/null", O_WRONLY);
            ::dup2(null, 2);
        }
        body(fds[1]);
        check_leaks_of_child();
        std::_Exit(0);
    }
    ::close(fds[1]);
    ChildRun run;
    std::string pending;
    char buffer[65536];
    for (ssize_t n; (n = ::read(fds[0], buffer, sizeof buffer)) > 0;) {
        pending.append(buffer, static_cast<std::size_t>(n));
        std::size_t start = 0;
        for (auto end = pending.find('\n'); end != std::string::npos;
             end = pending.find('\n', start)) {
            run.lines.push_back(pending.substr(start, end - start));
            start = end + 1;
        }
        pending.erase(0, start);
    }
    ::close(fds[0]);
    ::waitpid(pid, &run.status, 0);
    return run;
}

void send_failure(int fd, const Failure &f) {
    send(fd, "F " + f.check + "\t" + one_line(f.detail));
}

Failure parse_failure(const std::string &line) {
    const auto tab = line.find('\t');
    // "F nan\tLabel5" has its tab at 5, so three characters from position 2 give the check "nan"
    // and the rest is the detail. Without a tab the count is huge, and substr stops at the end of
    // the line.
    return {line.substr(2, tab - 2), tab == std::string::npos ? "" : line.substr(tab + 1)};
}

bool ended_well(int status) {
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

} // namespace

namespace {

// One run of the walk in a child; events streamed from the episode given.
ForkedWalk walk_once(const Program &program, char separator, std::uint64_t seed, long steps,
                     long streamed_episode) {
    const ChildRun run = in_child(
        [&](int fd) {
            PipeObserver observer(fd, streamed_episode);
            const WalkReport r = walk(program, separator, seed, steps, &observer);
            ::alarm(0);
            if (r.failure) {
                // Sent only after the walk has returned, so these lines appear for faults found by
                // the checks and not for a process that died.
                for (const Event &e : r.events)
                    send(fd, "W " + scenario_line(e));
                send_failure(fd, *r.failure);
            }
            send(fd, "S " + std::to_string(r.steps));
        },
        false);
    ForkedWalk walked;
    std::vector<Event> streamed;
    bool summed_up = false;
    for (const std::string &line : run.lines) {
        if (line == "E") {
            ++walked.episodes;
            // Leaves only the events of the latest episode, the one a dying process was in.
            streamed.clear();
        } else if (line.starts_with("V ")) {
            // Dereferenced without a test because scenario_line wrote the line and in_child passes
            // on only whole ones.
            streamed.push_back(*parse_event(std::string_view(line).substr(2)));
        } else if (line.starts_with("W ")) {
            walked.events.push_back(*parse_event(std::string_view(line).substr(2)));
        } else if (line.starts_with("F ")) {
            walked.failure = parse_failure(line);
        } else if (line.starts_with("S ")) {
            walked.steps = std::stol(line.substr(2));
            summed_up = true;
        }
    }
    // Overrides an "F" line already read: the end of the process counts as the fault, with the
    // streamed events in place of the reported ones.
    if (!summed_up || !ended_well(run.status)) {
        walked.failure = Failure{describe_end(run.status), "the walk ended the process"};
        walked.events = std::move(streamed);
    }
    return walked;
}

} // namespace

// Clean episodes send only their start; a walk that ends the process is
// run again, streaming the events of the episode it ended in.
ForkedWalk walk_in_child(const Program &program, char separator, std::uint64_t seed, long steps) {
    // An episode number above steps keeps the events unstreamed as long as the walk starts no more
    // episodes than it has steps.
    ForkedWalk walked = walk_once(program, separator, seed, steps, steps + 1);
    if (walked.failure && walked.events.empty()) {
        // The same seed and steps repeat the walk. After a death in episode 7 the first run has
        // counted seven "E" lines, so the second streams from episode 7 on. The first run's fault
        // is kept, even if the second ends differently.
        ForkedWalk again = walk_once(program, separator, seed, steps, walked.episodes);
        again.failure = walked.failure;
        walked = std::move(again);
    }
    return walked;
}

std::optional<Failure> replay_in_child(const Program &program, char separator,
                                       std::span<const Event> events) {
    const ChildRun run = in_child(
        [&](int fd) {
            ::alarm(hang_seconds);
            if (const auto f = replay(program, separator, events))
                send_failure(fd, *f);
            send(fd, "S");
        },
        true);
    // "S" has to be the last line: it shows that the replay returned and was not cut short.
    if (!ended_well(run.status) || run.lines.empty() || run.lines.back() != "S")
        return Failure{describe_end(run.status), "the replay ended the process"};
    // A fault is sent ahead of "S", so a second line means that the first is the fault.
    if (run.lines.size() > 1)
        return parse_failure(run.lines.front());
    return std::nullopt;
}

std::string calc_script_output(const std::string &scenario) {
    const ChildRun run = in_child(
        [&](int fd) {
            ::alarm(hang_seconds);
            std::istringstream in(scenario);
            std::ostringstream out, err;
            const int status = run_scenario(in, out, err);
            // Sent only once the scenario has finished, normal output first and errors after it. A
            // scenario that kills the process therefore yields just the line from describe_end.
            std::istringstream printed(out.str() + err.str());
            for (std::string line; std::getline(printed, line);)
                send(fd, line);
            send(fd, "calc_script exit status " + std::to_string(status));
        },
        true);
    std::string text;
    for (const std::string &line : run.lines)
        text += line + "\n";
    if (!ended_well(run.status))
        text += describe_end(run.status) + "\n";
    return text;
}

} // namespace monkey
