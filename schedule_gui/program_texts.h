// What room_schedule calls itself: its name, its title and what it does in
// one line (the Name and the Comment of its desktop entry).
#pragma once

#include <string_view>

namespace schedule_gui {

inline constexpr std::string_view program_name = "room_schedule";
inline constexpr std::string_view program_title = "Ведомость отопительных приборов";
inline constexpr std::string_view program_summary =
    "Помещения здания, отопительный прибор для каждого, итоги и спецификация, режимы "
    "теплоносителя";

} // namespace schedule_gui
