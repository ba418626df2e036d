/*
 * Prints the largest output in single precision, reads that text back and takes the margin off the
 * number read.
 */
#include "output_hint.h"

#include "number_text.h"

namespace calc {

std::string output_hint(float max_output, double margin, char separator) {
    std::string hint = "<";
    hint += double_text(read_number(single_text(max_output, separator)) - margin, separator);
    return hint;
}

} // namespace calc
