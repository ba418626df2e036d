// The checked names of the controls that the convector windows' shared
// code names, taken from the rows that common/convector/convector_controls.h builds:
// both convector tables hold them (each family states so).
#pragma once

#include "control_name.h"
#include "convector_controls.h"

#include <array>

namespace calc::convector_ctl {

inline constexpr auto heading_rows = convector_heading_controls(0);
inline constexpr ControlName Combo1 = name_in(heading_rows, "Combo1");
inline constexpr ControlName Combo2 = name_in(heading_rows, "Combo2");
inline constexpr ControlName Combo3 = name_in(heading_rows, "Combo3");
inline constexpr ControlName Combo4 = name_in(heading_rows, "Combo4");
inline constexpr ControlName Combo5 = name_in(heading_rows, "Combo5");
inline constexpr ControlName Combo6 = name_in(heading_rows, "Combo6");
inline constexpr ControlName Label7 = name_in(heading_rows, "Label7");
inline constexpr ControlName Label9 = name_in(heading_rows, "Label9");

inline constexpr auto length_rows = convector_length_controls({});
inline constexpr ControlName Sekchia = name_in(length_rows, "Sekchia");
inline constexpr ControlName Cmd_sec_plus = name_in(length_rows, "Cmd_sec_plus");
inline constexpr ControlName Cmd_sec_minus = name_in(length_rows, "Cmd_sec_minus");

inline constexpr auto designation_rows = convector_result_controls({});
inline constexpr ControlName Label10 = name_in(designation_rows, "Label10");
inline constexpr ControlName Label2 = name_in(designation_rows, "Label2");
inline constexpr ControlName Text1 = name_in(designation_rows, "Text1");

inline constexpr std::array<ControlName, 14> convector_names{
    Combo1, Combo2,  Combo3,       Combo4,        Combo5,  Combo6, Label7,
    Label9, Sekchia, Cmd_sec_plus, Cmd_sec_minus, Label10, Label2, Text1};

// The same controls by their role in the windows' rules.
inline constexpr ControlName direction_list = Combo3;
inline constexpr ControlName length_box = Sekchia;
inline constexpr ControlName designation_label = Label10;
inline constexpr ControlName required_output_box = Text1;

} // namespace calc::convector_ctl
