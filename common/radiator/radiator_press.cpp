/*
 * Runs one calculation from plain input to a result that holds either the numbers or a refusal.
 * The temperatures are checked first, because the formulas behind divide by their difference and
 * raise the head to a power. The section count is then taken as given or found by the search, and
 * both directions end in the same output computation for that count. Each step writes into one
 * shared result, and a refusal stops the steps that follow, leaving the fields set so far.
 */
#include "radiator_press.h"

#include <cmath>

namespace calc {
namespace {

std::optional<RadiatorRefusal> refused_temperatures(const RadiatorPressInput &in) {
    const bool inverting = in.direction == Direction::size;
    // The negated comparison also refuses a NaN temperature.
    if (!(in.inlet > in.outlet))
        return RadiatorRefusal::inlet_not_above_outlet;
    // Tested before the sign, so that an infinite negative head counts as out of range and a NaN
    // cannot slip past the comparisons below.
    if (!std::isfinite(in.delta_t))
        return RadiatorRefusal::head_out_of_range;
    if (in.delta_t < 0)
        return RadiatorRefusal::negative_head;
    // The search divides by the head. The output direction accepts 0, which simply gives an output
    // of 0.
    if (inverting && in.delta_t == 0)
        return RadiatorRefusal::zero_head_for_selection;
    return std::nullopt;
}

// The device of the result's section count, corrected.
void compute_output(const RadiatorPressInput &in, const RadiatorCatalogue &device,
                    RadiatorPressResult &r) {
    const auto nominal = device.nominal_output(r.sections);
    if (!nominal) {
        r.refusal = RadiatorRefusal::nominal_overflow;
        return;
    }
    r.nominal_output = *nominal;
    r.section_factor = device.section_factor(r.sections);
    // A given device the catalogue has no output for is no device: the
    // notice, then the lines of an output and a flow of 0.
    if (in.direction == Direction::output && !(*nominal > 0)) {
        r.not_found = true;
        r.output = RadiatorOutput{0, 0, 0, 0};
        return;
    }
    r.output =
        device_output(r.exponent, r.section_factor, *nominal, in.delta_t, in.inlet, in.outlet);
    // Values too large for single precision arrive here as infinities; the flow is tested too
    // because it is shown as well.
    if (!std::isfinite(r.output.corrected) || !std::isfinite(r.output.flow))
        r.refusal = RadiatorRefusal::result_out_of_range;
}

// The rated output the required one needs and the first count that reaches
// it; a count the catalogue cannot form refuses.
void search_sections(const RadiatorPressInput &in, const RadiatorCatalogue &device,
                     RadiatorPressResult &r) {
    r.rated_output =
        required_rated_output(in.required_output, r.exponent, in.delta_t, in.inlet, in.outlet);
    // Tests for a missing value, not for zero: a required output of 0 or less gives a rated output
    // of 0, and the search then takes the first count whose nominal output is not negative.
    if (!r.rated_output) {
        r.refusal = RadiatorRefusal::required_output_out_of_range;
        return;
    }
    const SectionSearch search = find_section_count(device, in.lowest, in.highest, *r.rated_output);
    if (search.outcome == SectionSearch::overflow) {
        r.refusal = RadiatorRefusal::nominal_overflow;
        return;
    }
    r.not_found = search.outcome == SectionSearch::not_found;
    // When no count was found this is 0, and press_radiator still computes the output for 0
    // sections, since not_found is not a refusal.
    r.sections = search.sections;
}

} // namespace

RadiatorCatalogue bind_catalogue(const RadiatorCatalogueFunctions &catalogue, std::int16_t family,
                                 std::int16_t depth, std::int16_t size) {
    // The lambdas copy the catalogue's function pointers and the bound values, so the result may
    // outlive the arguments. The section factor does not depend on family or size.
    return RadiatorCatalogue{
        [=](std::int16_t sections) {
            return catalogue.nominal_output(family, depth, size, sections);
        },
        [=](std::int16_t sections) { return catalogue.section_factor(depth, sections); }};
}

RadiatorPressResult press_radiator(const RadiatorPressInput &in,
                                   const RadiatorCatalogueFunctions &catalogue) {
    RadiatorPressResult r;
    // Set before the checks, so a refused result carries the exponent too.
    r.exponent = radiator_exponent(in.depth, in.size);
    r.refusal = refused_temperatures(in);
    if (r.refusal)
        return r;
    const RadiatorCatalogue device = bind_catalogue(catalogue, in.family, in.depth, in.size);
    if (in.direction == Direction::size) {
        search_sections(in, device, r);
        if (r.refusal)
            return r;
    } else {
        r.sections = in.sections;
    }
    // Reads r.sections, so the count must be settled by now.
    compute_output(in, device, r);
    return r;
}

} // namespace calc
