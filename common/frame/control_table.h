// The constant description of a window's controls: kind, design caption or
// text, place and size in twips, parent frame, font and alignment. Every
// window declares its controls as a constexpr array of these rows.
#pragma once

#include <string_view>

namespace calc {

enum class ControlKind { Window, Label, TextBox, ComboBox, Button, CheckBox, Frame, Picture, Line };

enum class Align { Left, Center, Right };

// "MS Sans Serif" with the Cyrillic character set, by size and style.
struct Font {
    double points = 8.25;
    bool bold = false;
    bool italic = false;
    bool underline = false;

    friend constexpr bool operator==(const Font &, const Font &) = default;
};

inline constexpr Font default_font{};
inline constexpr Font bold_8{8.25, true};
inline constexpr Font bold_9{9.75, true};
inline constexpr Font regular_9{9.75};
inline constexpr Font bold_12{12.0, true};
inline constexpr Font regular_13{13.5};
inline constexpr Font bold_underlined_9{9.75, true, false, true};
inline constexpr Font bold_italic_8{8.25, true, true};

// A place in twips. For a line, (left, top) is one end and (width, height)
// holds the other end's coordinates.
struct Twips {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    friend constexpr bool operator==(const Twips &, const Twips &) = default;
};

// How a line of a sketch is drawn: its width in pixels and its pattern.
enum class LineStyle { solid, dash_dot_dot };

struct Stroke {
    int width = 1;
    LineStyle style = LineStyle::solid;

    friend constexpr bool operator==(const Stroke &, const Stroke &) = default;
};

struct ControlRow {
    std::string_view name;
    ControlKind kind;
    std::string_view text;
    Twips place;
    std::string_view parent = {};
    Font font = default_font;
    Align align = Align::Left;
    bool ticked = false; // a check box ticked by the window data
    Stroke stroke = {};  // lines only
};

// A line of a sketch from (x1, y1) to (x2, y2), in twips inside its parent.
constexpr ControlRow line_row(std::string_view name, int x1, int y1, int x2, int y2,
                              std::string_view parent, Stroke stroke = {}) {
    return {name,   ControlKind::Line, "",          {x1, y1, x2, y2},
            parent, default_font,      Align::Left, false,
            stroke};
}

} // namespace calc

#include <algorithm>
#include <array>
#include <cstddef>

namespace calc {

// One control table out of several constant parts.
template <std::size_t... N>
constexpr std::array<ControlRow, (N + ...)> join(const std::array<ControlRow, N> &...parts) {
    std::array<ControlRow, (N + ...)> all{};
    std::size_t i = 0;
    ((std::copy(parts.begin(), parts.end(), all.begin() + static_cast<std::ptrdiff_t>(i)), i += N),
     ...);
    return all;
}

} // namespace calc
