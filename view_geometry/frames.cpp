/*
 * Resolves a control's parent name through the form, treating an empty name, an unknown parent and
 * the window itself alike as no frame.
 */
#include "frames.h"

namespace view_geometry {

std::string_view frame_of(const calc::Form &form, const calc::Control &control) {
    if (control.parent.empty())
        return {};
    const calc::Control *parent = form.find(control.parent);
    return parent && parent->kind != calc::ControlKind::Window ? std::string_view(control.parent)
                                                               : std::string_view();
}

const calc::Control *frame_control(const calc::Form &form, const calc::Control &control) {
    const std::string_view frame = frame_of(form, control);
    // frame_of has already found this name in the form, so the second lookup finds it too.
    return frame.empty() ? nullptr : form.find(frame);
}

} // namespace view_geometry
