/*
 * Shrinks a failing event list by asking the predicate about ever smaller candidates and keeping
 * only those that still fail. The tail search comes first because it halves its range with each
 * call, which leaves the costlier chunk and single-event passes a shorter list to work on.
 */
#include "reduce.h"

#include <algorithm>

namespace monkey {
namespace {

// Bisects on the tail length, assuming that a longer tail fails whenever a shorter one does. hi is
// the full length or a length seen to fail, so the result fails even where that does not hold,
// though it may not be the shortest. If 3 of 8 events are needed, it tries 4, 2 and 3 and returns
// 3.
std::vector<Event> shortest_failing_tail(const std::vector<Event> &events,
                                         const StillFails &fails) {
    std::size_t lo = 1;
    std::size_t hi = events.size();
    while (lo < hi) {
        const std::size_t mid = lo + (hi - lo) / 2;
        if (fails(std::span(events).last(mid)))
            hi = mid;
        else
            lo = mid + 1;
    }
    return {events.end() - static_cast<std::ptrdiff_t>(hi), events.end()};
}

std::vector<Event> without(const std::vector<Event> &events, std::size_t from, std::size_t to) {
    std::vector<Event> rest(events.begin(), events.begin() + static_cast<std::ptrdiff_t>(from));
    rest.insert(rest.end(), events.begin() + static_cast<std::ptrdiff_t>(to), events.end());
    return rest;
}

// Zeller's ddmin: try each of n chunks alone, then each complement; on no
// success split finer.
std::vector<Event> ddmin(std::vector<Event> events, const StillFails &fails) {
    std::size_t n = 2;
    while (events.size() >= 2) {
        // Rounded up so that n chunks cover everything: 10 events with n = 4 give chunks of 3, 3,
        // 3 and 1.
        const std::size_t chunk = (events.size() + n - 1) / n;
        bool reduced = false;
        for (std::size_t from = 0; from < events.size() && !reduced; from += chunk) {
            const std::size_t to = std::min(events.size(), from + chunk);
            const std::vector<Event> part(events.begin() + static_cast<std::ptrdiff_t>(from),
                                          events.begin() + static_cast<std::ptrdiff_t>(to));
            if (fails(part)) {
                events = part;
                n = 2;
                reduced = true;
            }
        }
        for (std::size_t from = 0; from < events.size() && !reduced; from += chunk) {
            const std::vector<Event> rest =
                without(events, from, std::min(events.size(), from + chunk));
            if (fails(rest)) {
                events = rest;
                // One chunk is gone, so n - 1 keeps the chunk size about the same; below 2 there
                // would be nothing to split.
                n = std::max<std::size_t>(n - 1, 2);
                reduced = true;
            }
        }
        if (!reduced) {
            // The chunks were single events already, so no finer split exists.
            if (n >= events.size())
                break;
            n = std::min(events.size(), n * 2);
        }
    }
    return events;
}

} // namespace

std::vector<Event> reduce(std::vector<Event> events, const StillFails &fails) {
    events = ddmin(shortest_failing_tail(events, fails), fails);
    // Restarts from the front after each drop, since a removal can make an earlier event needless.
    // It ends only after a full pass without a drop, which makes the result 1-minimal.
    for (bool dropped = true; dropped;) {
        dropped = false;
        for (std::size_t i = 0; i < events.size(); ++i) {
            std::vector<Event> rest = without(events, i, i + 1);
            if (fails(rest)) {
                events = std::move(rest);
                dropped = true;
                break;
            }
        }
    }
    return events;
}

} // namespace monkey
