/*
 * Turns the outcome of a convector press into message boxes and the text of the result line.
 * show_notices comes first, and its answer tells whether a line may follow; convector_line then
 * only joins the parts it is given.
 */
#include "convector_result_view.h"

#include "input_errors.h"
#include "result_lines.h"

namespace calc {

void report_refusal(CalculatorWindow &window, ConvectorRefusal refusal,
                    std::span<const Int16Box> boxes) {
    switch (refusal) {
    case ConvectorRefusal::head_out_of_range:
        report_head_out_of_range(window);
        return;
    case ConvectorRefusal::negative_head:
        report_negative_head(window);
        return;
    case ConvectorRefusal::output_overflow:
        report_output_overflow(window);
        return;
    case ConvectorRefusal::result_out_of_range:
        report_result_out_of_range(window);
        return;
    case ConvectorRefusal::length_out_of_range:
    // The refusal carries no number, so the box is read again for the sake of its warning. Its
    // text must still be what the press read. If no entry of boxes has this refusal, no warning
    // appears.
    case ConvectorRefusal::gap_out_of_range:
        // The box's number does not fit: reading it gives the warning that
        // names its field.
        for (const Int16Box &b : boxes)
            if (b.refusal == refusal)
                read_int16_input(window, b.box, b.field);
        return;
    }
}

bool show_notices(CalculatorWindow &window, const ConvectorResult &result,
                  std::span<const Int16Box> boxes) {
    // A refusal is tested before not_found and returns at once, so a result with both set shows
    // one message box. Not-found alone still returns true, since its line is written.
    if (result.refusal) {
        report_refusal(window, *result.refusal, boxes);
        return false;
    }
    if (result.not_found)
        show_not_found(window);
    return true;
}

std::string convector_line(std::string_view prefix, std::string_view designation,
                           std::string_view output) {
    return std::string(prefix) + std::string(designation) + "=" + std::string(output) + " вт.";
}

} // namespace calc
