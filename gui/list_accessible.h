// What a screen reader is told of a window's list: a combo box named by
// the caption of the label that names it (the accessible name the view
// gives it), whose value is the text of its field, with the action that
// opens its drop-down. Qt's own interface for a combo box names it by its
// text on Linux, where a reader would then say the chosen entry twice and
// never what the list is for; and it builds the drop-down, which a list
// here builds only when first opened (list_box.h), as soon as a reader
// asks for its children.
#pragma once

namespace gui {

// Makes every list of the view answer with this interface; more calls
// change nothing.
void use_list_accessibility();

} // namespace gui
