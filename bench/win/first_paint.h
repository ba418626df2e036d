// The moment a start-up harness reports: microseconds from the creation of
// the process to now.
#pragma once

#include "windows_api.h"

#include <cstdint>

inline std::int64_t microseconds_since_start() {
    FILETIME created{};
    FILETIME unused{};
    FILETIME now{};
    GetProcessTimes(GetCurrentProcess(), &created, &unused, &unused, &unused);
    GetSystemTimePreciseAsFileTime(&now);
    const auto ticks = [](const FILETIME &t) {
        return static_cast<std::int64_t>((static_cast<std::uint64_t>(t.dwHighDateTime) << 32) |
                                         t.dwLowDateTime);
    };
    return (ticks(now) - ticks(created)) / 10; // 100 ns ticks
}
