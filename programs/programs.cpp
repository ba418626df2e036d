/*
 * Gives run-time access to the constant rows, whose static storage keeps returned pointers valid.
 */
#include "programs.h"

#include "rows.h"

namespace programs {

std::span<const Program> all() {
    return rows;
}

const Program *find(std::string_view name) {
    for (const Program &program : rows)
        if (program.name == name)
            return &program;
    return nullptr;
}

} // namespace programs
