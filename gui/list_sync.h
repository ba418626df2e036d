// A drop-down list's widget brought in line with its control: entries,
// chosen index and the text of its field: the person's caret and selection
// kept where the text stays, a text the program wrote shown from its start.
#pragma once

#include "form.h"

class QComboBox;

namespace gui {

// Raises no signal of the list or its field.
void sync_list(QComboBox &combo, const calc::Control &control);

} // namespace gui
