// Names of controls that the compiler checks: a ControlName is made only
// from a name found in a constant control table (name_in, at compile time)
// or by a form that holds such a control (Form::name_of, for names that come
// from outside the program: a scenario line, a view's walk over its table).
// A window's code names its controls by these constants, never by literals.
#pragma once

#include "control_table.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace calc {

class Form;

class ControlName {
  public:
    constexpr std::string_view view() const { return name_; }
    friend constexpr bool operator==(ControlName, ControlName) = default;

  private:
    constexpr explicit ControlName(std::string_view name) : name_(name) {}

    template <std::size_t N>
    friend consteval ControlName name_in(const std::array<ControlRow, N> &table,
                                         std::string_view name);
    template <std::size_t N>
    friend consteval ControlName name_in(const std::array<std::string_view, N> &declared,
                                         std::string_view name);
    friend class Form;

    std::string_view name_;
};

// The control of the table with this name; a name the table lacks does not
// compile.
template <std::size_t N>
consteval ControlName name_in(const std::array<ControlRow, N> &table, std::string_view name) {
    for (const ControlRow &row : table)
        if (row.name == name)
            return ControlName(row.name);
    throw "the control table has no control of this name";
}

// A name of the list of controls that shared code of several windows names
// (each of those windows states with has_controls that its table has them);
// a name the list lacks does not compile.
template <std::size_t N>
consteval ControlName name_in(const std::array<std::string_view, N> &declared,
                              std::string_view name) {
    for (std::string_view declared_name : declared)
        if (declared_name == name)
            return ControlName(declared_name);
    throw "no shared control of this name";
}

// Whether the table has every one of the names: shared code that names
// controls of several windows states so for each of them.
template <std::size_t N, std::size_t M>
consteval bool has_controls(const std::array<ControlRow, N> &table,
                            const std::array<ControlName, M> &names) {
    for (const ControlName &name : names) {
        bool found = false;
        for (const ControlRow &row : table)
            found = found || row.name == name.view();
        if (!found)
            return false;
    }
    return true;
}

} // namespace calc
