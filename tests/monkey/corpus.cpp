/*
 * Builds the two lists of texts that a walk can type. The constructor copies the fixed tables into
 * them and adds to the general list one huge number and the neighbours of each bound it is given.
 * Temperatures get their own list, without the bounds or the long number.
 */
#include "corpus.h"

#include <array>
#include <string_view>

namespace monkey {
namespace {

// The size is spelled out: a number larger than the count of entries compiles and pads the table
// with empty texts, a smaller one does not compile.
constexpr std::array<std::string_view, 86> fixed_texts{
    "",         " ",
    "   ",      "\t",
    "-",        "+",
    ".",        ",",
    "90,5",     "9 0",
    "1 000",    " 5",
    "5 ",       "1e39",
    "-1e39",    "1E39",
    "1E400",    "-1E400",
    "1e-320",   "-1e-320",
    "1e-45",    "1D3",
    "1d-3",     "1e",
    "1e+",      "E5",
    "&HFFFF",   "&H7FFF",
    "&H8000",   "&hff",
    "&O777",    "&O",
    "&H",       "&",
    "&HZZ",     "40000",
    "-40000",   "65535",
    "99999",    "-99999",
    "1e5",      "32767",
    "32768",    "-32768",
    "-32769",   "32767.5",
    "-32768.5", "32766.5",
    "3.4e38",   "3.5e38",
    "-3.5e38",  "1.7976931348623157e308",
    "4.9e-324", "123456789012345678901234567890",
    "<1000",    "<",
    "<-40",     "nan",
    "NaN",      "inf",
    "-inf",     "Infinity",
    "0",        "-0",
    "0.5",      "1.5",
    "2.5",      "-2.5",
    "0.0001",   ".5",
    "5.",       "--5",
    "+-5",      "1,5",
    "0x10",     "abc",
    "десять",   "Лидорна",
    "700мм",    "пятьсот",
    "мм",       "Мелот В",
    "Тильвар",  "1то",
    "-1",       "1",
};

constexpr std::array<std::string_view, 26> fixed_temperatures{
    "90",     "70",   "20",    "80",     "60", "45",   "0",     "-10", "100",
    "150",    "55",   "20.5",  "90.1",   "",   "1E39", "-1e39", "abc", "90,5",
    "1e-320", "-273", "1e308", "3.5e38", "75", "65",   "70.5",  "69.5"};

// A digit string of 10 000 characters.
std::string long_digits() {
    std::string digits;
    // Ten digits at a time end at exactly 10000 characters, a multiple of ten.
    while (digits.size() < 10000)
        digits += "1234567890";
    return digits;
}

// b - 1, b - 0.5, b, b + 0.5 and b + 1 for a positive bound: the halves
// test the rounding to even at the bound.
void add_near(std::vector<std::string> &texts, int bound) {
    // A bound of 3 gives 2, 2.5, 3, 3.5 and 4. The half below is the text of bound - 1 with ".5"
    // added, which holds only for positive bounds: 0 would give "-1.5".
    const std::string b = std::to_string(bound);
    const std::string below = std::to_string(bound - 1);
    texts.push_back(below);
    texts.push_back(below + ".5");
    texts.push_back(b);
    texts.push_back(b + ".5");
    texts.push_back(std::to_string(bound + 1));
}

} // namespace

Corpus::Corpus(std::span<const int> bounds) {
    for (std::string_view text : fixed_texts)
        texts_.emplace_back(text);
    texts_.push_back(long_digits());
    for (int bound : bounds)
        add_near(texts_, bound);
    for (std::string_view text : fixed_temperatures)
        temperatures_.emplace_back(text);
}

} // namespace monkey
