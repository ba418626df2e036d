// The mouse wheel over a drop-down list. A wheel turned over the window,
// on the way to somewhere else, must not change a pick: a list without
// the focus lets the wheel pass and never takes the focus from it. A
// focused, closed list steps its entries as the arrow keys do.
#pragma once

class QComboBox;

namespace gui {

void step_by_wheel_only_when_focused(QComboBox &list);

} // namespace gui
