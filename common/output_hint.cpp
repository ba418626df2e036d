/*
 * Subtracts the margin from the largest output as read back from its single-precision text, not
 * from the float itself.
 */
#include "output_hint.h"

#include "number_text.h"

namespace calc {

std::string output_hint(float max_output, double margin, char separator) {
    return "<" + double_text(read_number(single_text(max_output, separator)) - margin, separator);
}

} // namespace calc
