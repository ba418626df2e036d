/*
 * Wraps the table lookup so that callers get a reference and need no null check.
 */
#include "benchmark_cases.h"

#include <cstdio>
#include <cstdlib>

namespace bench {

const BenchmarkCases &required_cases(std::string_view program) {
    if (const BenchmarkCases *cases = cases_of(program))
        return *cases;
    // A string_view need not end in a null, so the precision bounds the read.
    std::fprintf(stderr, "no benchmark cases for %.*s (bench/cases/benchmark_cases.h)\n",
                 static_cast<int>(program.size()), program.data());
    std::exit(2);
}

} // namespace bench
