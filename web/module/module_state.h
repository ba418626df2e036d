// What the web module keeps behind its C functions: the window session the
// page drives, what the page was last given of its controls, and the last
// answer, which stays valid until the next call.
#pragma once

#include "form_json.h"
#include "web_session.h"

#include <string>

namespace web {

struct ModuleState {
    WebSession session;
    ChangedControls changes;
    std::string answer;
};

ModuleState &module_state();

} // namespace web
