// Shortens a failing event sequence to one that still fails the same way:
// the shortest failing tail first, then delta debugging over what is left,
// then dropping single events until none can go.
#pragma once

#include "event.h"

#include <functional>
#include <span>
#include <vector>

namespace monkey {

using StillFails = std::function<bool(std::span<const Event>)>;

// events must fail; the result fails too and is 1-minimal.
std::vector<Event> reduce(std::vector<Event> events, const StillFails &fails);

} // namespace monkey
