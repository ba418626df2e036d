// The line a press of the calculate button writes its result into, in
// every window: a screen reader is told each new text of it as it comes,
// without the focus moving there.
#pragma once

#include "form.h"
#include "frame_names.h"

namespace view_geometry {

inline bool is_result_line(const calc::Control &control) {
    return control.name == calc::ctl::Label5.view();
}

} // namespace view_geometry
