// What people and accidents type into a calculator: empty and blank texts,
// lone signs and separators, numbers written the other system's way,
// numbers beyond every range the programs use, radix prefixes, "nan" and
// "inf", words, a very long digit string, and numbers next to every bound
// of the program under test.
#pragma once

#include <span>
#include <string>
#include <vector>

namespace monkey {

class Corpus {
  public:
    // bounds: the counts, lengths and sizes the program's rules compare with.
    explicit Corpus(std::span<const int> bounds);

    // For the device boxes and the list fields.
    std::span<const std::string> texts() const { return texts_; }

    // For the three temperature boxes: enough plain temperatures that the
    // walk meets inlet below, equal to and above outlet, a head of 0 and a
    // room warmer than the coolant, and a few of the texts above.
    std::span<const std::string> temperatures() const { return temperatures_; }

  private:
    std::vector<std::string> texts_;
    std::vector<std::string> temperatures_;
};

} // namespace monkey
