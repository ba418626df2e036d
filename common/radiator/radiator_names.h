// The checked names of the controls that the radiator windows' shared code
// names: every radiator window's table has them (each states so).
#pragma once

#include "control_name.h"
#include "frame_names.h"

#include <array>
#include <string_view>

namespace calc::radiator_ctl {

inline constexpr std::array<std::string_view, 11> radiator_controls{
    "Combo1",       "Combo2",        "Tip",    "Sekchia", "Cmd_sec_plus", "Cmd_sec_minus",
    "Cmd_tip_plus", "Cmd_tip_minus", "Combo3", "Label7",  "Label8"};

inline constexpr ControlName Combo1 = name_in(radiator_controls, "Combo1");
inline constexpr ControlName Combo2 = name_in(radiator_controls, "Combo2");
inline constexpr ControlName Tip = name_in(radiator_controls, "Tip");
inline constexpr ControlName Sekchia = name_in(radiator_controls, "Sekchia");
inline constexpr ControlName Cmd_sec_plus = name_in(radiator_controls, "Cmd_sec_plus");
inline constexpr ControlName Cmd_sec_minus = name_in(radiator_controls, "Cmd_sec_minus");
inline constexpr ControlName Cmd_tip_plus = name_in(radiator_controls, "Cmd_tip_plus");
inline constexpr ControlName Cmd_tip_minus = name_in(radiator_controls, "Cmd_tip_minus");
inline constexpr ControlName Combo3 = name_in(radiator_controls, "Combo3");
inline constexpr ControlName Label7 = name_in(radiator_controls, "Label7");
inline constexpr ControlName Label8 = name_in(radiator_controls, "Label8");

// What every sectional-radiator window has.
inline constexpr std::array<ControlName, 8> radiator_names{
    Combo1, Combo2, Tip, Sekchia, Cmd_sec_plus, Cmd_sec_minus, Cmd_tip_plus, Cmd_tip_minus};

// What the windows with a calculation direction have besides: the direction
// list, the caption of the section box and the flow line.
inline constexpr std::array<ControlName, 3> radiator_direction_names{Combo3, Label7, Label8};

// The same controls by their role in the windows' rules.
inline constexpr ControlName size_list = Combo1;
inline constexpr ControlName family_list = Combo2;
inline constexpr ControlName depth_box = Tip;
// The section count; in the search direction the required output.
inline constexpr ControlName sections_box = Sekchia;
inline constexpr ControlName required_output_box = Sekchia;
inline constexpr ControlName direction_list = Combo3;
inline constexpr ControlName sections_caption = Label7;
inline constexpr ControlName flow_line = Label8;

} // namespace calc::radiator_ctl
