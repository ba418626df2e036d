/*
 * Computes what a radiator gives at the actual temperatures, and inverts that to find the nominal
 * output a required one needs. Forward, the nominal output is scaled by a power of the head ratio
 * and the section factor, the flow follows from that output, and a weak power of the flow corrects
 * it. Backward, both corrections are turned over and a margin is added, and the section search
 * compares catalogue values with the result. The functions share no state; failures come back as
 * empty optionals, a search outcome or non-finite floats that the caller must test.
 */
#include "radiator_chain.h"

#include "single.h"

#include <cmath>

namespace calc {
namespace {

constexpr float nominal_head = 70.0f;  // °C
constexpr double water_heat = 1.163;   // W·h / (l·°C)
constexpr float nominal_flow = 360.0f; // l/h
constexpr double flow_exponent = 0.02;
constexpr double rated_output_margin = 1.05;

double head_ratio(float delta_t) {
    return static_cast<double>(delta_t) / static_cast<double>(nominal_head);
}

// Needs inlet and outlet to differ. For example, 1163 W between 90 and 70 °C gives 1163 / 1.163 /
// 20 = 50 l/h.
double coolant_flow(double output, double inlet, double outlet) {
    return output / water_heat / (inlet - outlet);
}

// The factor is 1 at the nominal flow and changes slowly: 50 l/h gives (50 / 360)^0.02, about
// 0.961.
double flow_factor(double flow) {
    return std::pow(flow / static_cast<double>(nominal_flow), flow_exponent);
}

} // namespace

float radiator_exponent(std::int16_t d, std::int16_t m) {
    float n = 1.0f;
    if (m <= 500 && d <= 4)
        n = 1.25f;
    if (m > 500 && m <= 1200 && d <= 3)
        n = 1.27f;
    if (m == 1500 && d < 3)
        n = 1.27f;
    if (d == 1 && (m == 1750 || m == 2000))
        n = 1.27f;
    if (d == 3 && m == 1500)
        n = 1.29f;
    if ((d == 2 || d == 3) && (m == 1750 || m == 2000))
        n = 1.29f;
    return n;
}

RadiatorOutput device_output(float exponent, float section_factor, float nominal_output,
                             float delta_t, double inlet, double outlet) {
    RadiatorOutput r{};
    r.temperature_factor = single(std::pow(head_ratio(delta_t), static_cast<double>(exponent)) *
                                  static_cast<double>(section_factor));
    r.output =
        single(static_cast<double>(nominal_output) * static_cast<double>(r.temperature_factor));
    // The flow comes from the output before its flow correction, so no iteration is needed.
    r.flow = single(coolant_flow(static_cast<double>(r.output), inlet, outlet));
    r.corrected = single(flow_factor(static_cast<double>(r.flow)) * static_cast<double>(r.output));
    return r;
}

std::optional<float> required_rated_output(double required, float exponent, float delta_t,
                                           double inlet, double outlet) {
    // Written as a negation so that a NaN also ends here with 0.
    if (!(required > 0))
        return 0.0f;
    const float flow = single(coolant_flow(required, inlet, outlet));
    if (!(flow > 0) || !std::isfinite(flow))
        return std::nullopt;
    // The reciprocal of flow_factor, taken at the flow of the required output. At 90/70 °C, head
    // 60 and exponent 1.25, 1163 W needs about 1163 * 1.040 * 1.2125 * 1.05 = 1540 W nominal.
    const double flow_correction =
        std::pow(static_cast<double>(nominal_flow) / static_cast<double>(flow), flow_exponent);
    // Divides by delta_t, so the caller must have ruled out a head of 0 or below.
    const double head_correction =
        std::pow(static_cast<double>(nominal_head) / static_cast<double>(delta_t),
                 static_cast<double>(exponent));
    const float rated =
        single(flow_correction * (required * head_correction) * rated_output_margin);
    if (rated == 0)
        return std::nullopt;
    return rated;
}

SectionSearch find_section_count(const RadiatorCatalogue &catalogue, std::int16_t lowest,
                                 std::int16_t highest, float rated_output) {
    // The counter is an int because a 16-bit one could not pass a highest of 32767 to end the
    // loop. An empty range gives not_found.
    for (int k = lowest; k <= highest; ++k) {
        const auto nominal = catalogue.nominal_output(static_cast<std::int16_t>(k));
        // The first count that overflows ends the search, so later counts are not tried.
        if (!nominal)
            return {SectionSearch::overflow, 0};
        if (*nominal >= rated_output)
            return {SectionSearch::found, static_cast<std::int16_t>(k)};
    }
    return {SectionSearch::not_found, 0};
}

std::optional<float> max_radiator_output(const RadiatorCatalogue &catalogue, float exponent,
                                         std::int16_t sections, float delta_t, double inlet,
                                         double outlet) {
    if (!(inlet > outlet) || !std::isfinite(delta_t) || delta_t < 0)
        return std::nullopt;
    const auto nominal = catalogue.nominal_output(sections);
    if (!nominal)
        return std::nullopt;
    const double p = std::pow(head_ratio(delta_t), static_cast<double>(exponent)) *
                     static_cast<double>(catalogue.section_factor(sections));
    const double q1 = static_cast<double>(*nominal) * p;
    const double g = coolant_flow(q1, inlet, outlet);
    // Only this step rounds to single, whereas device_output rounds after each one, so the two may
    // differ in the last digits.
    const float q = single(flow_factor(g) * q1);
    if (!std::isfinite(q))
        return std::nullopt;
    return q;
}

} // namespace calc
