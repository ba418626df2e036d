// Where a person's edit of a box or list field ends, as the field's widget
// sees it: the focus leaves it (Tab, Shift+Tab, a click on another control
// or on the window, the window losing the focus), or Enter is pressed in
// it. A drop-down or context menu opened over the field takes the focus
// only for a while: the person is still in the field. The end of an
// input-method composition is typing, reported through the field's edits.
#pragma once

#include <functional>

class QWidget;

namespace gui {

// The widget that takes the focus for the field: the box, or the list
// whose text field it is. Calls ended at each end, before the widget
// handles the key or the focus change.
void on_edit_end(QWidget &field, std::function<void()> ended);

// No more ends reported for the fields within the window: the focus its
// fields lose as the window is destroyed is no person's leaving, and the
// one who took the ends is going.
void stop_edit_ends(QWidget &window);

} // namespace gui
