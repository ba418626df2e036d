/*
 * Renders a walk as text: the command line that repeats it, and a scenario headed by its origin
 * and fault.
 */
#include "report.h"

namespace monkey {

std::string walk_command(const Program &program, char separator, std::uint64_t seed, long steps) {
    return "monkey_walk --program " + std::string(program.name()) + " --separator " + separator +
           " --seed " + std::to_string(seed) + " --steps " + std::to_string(steps);
}

// Keeps a fault's detail on its "#" line; a raw line feed would put the rest into the scenario as
// a line of its own.
std::string one_line(const std::string &text) {
    std::string out;
    for (char c : text) {
        if (c == '\n')
            out += "\\n";
        else
            out += c;
    }
    return out;
}

// Only the detail is flattened, so origin and failure.check must not contain line feeds.
std::string scenario_text(const Program &program, char separator, std::span<const Event> events,
                          const Failure &failure, const std::string &origin) {
    std::string text = "# " + origin + "\n# fault: " + failure.check + ": " +
                       one_line(failure.detail) + "\nopen " + std::string(program.name()) + " " +
                       separator + "\n";
    for (const Event &e : events)
        text += scenario_line(e) + "\n";
    return text;
}

} // namespace monkey
