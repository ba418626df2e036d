#include "melot_catalogue.h"

#include "number_text.h"
#include "single.h"

#include <algorithm>
#include <cstddef>

namespace melot {
namespace {

// Up to and including this length "Мелот" takes the lower b.
constexpr std::int16_t threshold_length = 3100;

// "Мелот": c in W/mm, b in W up to the threshold and beyond it.
struct NaturalRow {
    std::string_view size_key;
    float c;
    float b_short;
    float b_long;
};

constexpr std::array<NaturalRow, 12> melot_rows{{
    {"200х80", 0.438f, 118.27f, 140.51f},
    {"260х80", 0.515f, 139.2f, 164.76f},
    {"300х80", 0.7581f, 204.67f, 242.51f},
    {"380х80", 0.841f, 227.08f, 269.73f},
    {"200х100", 0.438f, 130.5f, 154.42f},
    {"260х100", 0.563f, 152.02f, 180.0f},
    {"300х100", 0.815f, 220.2f, 260.76f},
    {"380х100", 0.8965f, 242.07f, 286.68f},
    {"200х120", 0.544f, 146.88f, 173.98f},
    {"260х120", 0.627f, 169.3f, 200.65f},
    {"300х120", 0.8924f, 241.0f, 285.16f},
    {"380х120", 0.973f, 262.7f, 311.35f},
}};

// "Мелот В" with its fans off: c and b at every length.
struct LinearRow {
    std::string_view size_key;
    float c;
    float b;
};

constexpr std::array<LinearRow, 4> melot_v_rows{{
    {"240х85", 0.492f, 123.78f},
    {"360х85", 0.8036f, 202.52f},
    {"260х120", 0.61f, 165.0f},
    {"380х120", 0.834f, 225.22f},
}};

// "Мелот В" with its fans on: a in W/mm², c and b.
struct FanRow {
    std::string_view size_key;
    float a;
    float c;
    float b;
};

constexpr std::array<FanRow, 4> fan_rows{{
    {"240х85", 0.0f, 1.6643f, 157.6f},
    {"360х85", 0.0f, 2.5144f, 374.73f},
    {"260х120", 0.0002f, 0.8861f, 50.281f},
    {"380х120", 0.0f, 2.601f, 1094.7f},
}};

struct GrilleRow {
    std::string_view grille_key;
    std::int16_t gap;
    std::int16_t model;
    float factor;
};

constexpr std::array<GrilleRow, 10> grille_rows{{
    {"Ал", 12, model_melot, 0.98f},
    {"Нерж", 10, model_melot, 0.96f},
    {"Нерж", 20, model_melot, 1.02f},
    {"Дерево 10", 10, model_melot, 0.94f},
    {"Дерево 15", 10, model_melot, 0.86f},
    {"Дерево 10", 20, model_melot, 1.01f},
    {"Дерево 15", 20, model_melot, 0.97f},
    {"Дерево 10", 10, model_melot_v, 0.98f},
    {"Дерево 15", 10, model_melot_v, 0.94f},
    {"Дерево 15", 20, model_melot_v, 0.99f},
}};

template <class Row, std::size_t N>
const Row *row_of(const std::array<Row, N> &rows, std::string_view size_key) {
    const auto it = std::find_if(rows.begin(), rows.end(),
                                 [&](const Row &row) { return row.size_key == size_key; });
    return it == rows.end() ? nullptr : &*it;
}

// L (as single) × c − b in double precision, rounded to single.
float linear_output(std::int16_t length, float c, float b) {
    return calc::single(static_cast<double>(static_cast<float>(length)) * c - b);
}

// A raw output through its text: on a "," system only the whole part is
// read back.
std::optional<std::int16_t> through_text(float raw, char separator) {
    return calc::round_to_int16(calc::read_number(calc::single_text(raw, separator)));
}

std::optional<std::int16_t> through_text(double raw, char separator) {
    return calc::round_to_int16(calc::read_number(calc::double_text(raw, separator)));
}

} // namespace

std::int16_t melot_nominal_output(std::string_view size_key, std::int16_t length,
                                  std::int16_t model, char separator) {
    float c = 0;
    float b = 0;
    if (model == model_melot) {
        if (const NaturalRow *row = row_of(melot_rows, size_key)) {
            c = row->c;
            b = length <= threshold_length ? row->b_short : row->b_long;
        }
    } else if (model == model_melot_v) {
        if (const LinearRow *row = row_of(melot_v_rows, size_key)) {
            c = row->c;
            b = row->b;
        }
    }
    // |c × L| + b stays below 32 500 W for every 16-bit length.
    return through_text(linear_output(length, c, b), separator).value_or(0);
}

std::optional<std::int16_t> melot_fan_output(std::string_view size_key, std::int16_t length,
                                             char separator) {
    const FanRow *row = row_of(fan_rows, size_key);
    if (!row)
        return 0;
    if (row->a == 0)
        return through_text(linear_output(length, row->c, row->b), separator);
    const double l = length;
    const double raw =
        l * l * row->a + static_cast<double>(static_cast<float>(length)) * row->c - row->b;
    return through_text(raw, separator);
}

float melot_grille_factor(std::string_view grille_key, std::int16_t gap, std::int16_t model) {
    for (const GrilleRow &row : grille_rows)
        if (row.grille_key == grille_key && row.gap == gap && row.model == model)
            return row.factor;
    return 1.0f;
}

} // namespace melot
