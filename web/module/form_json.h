// The snapshot the page draws after every event, as JSON text: every
// control of the form with its kind, twips rectangle, parent, caption or
// text, font, colours, visibility, list entries and chosen index,
// tick and line stroke, then the messages the event raised, in order. With
// them what every view of the form reckons alike (view_geometry): the order
// the controls lie on each other (layer), the order Tab goes (tab), and a
// label's free right edge and whether it wraps its caption, the label that
// names a box or list for a screen reader (named_by), the colours
// (system colours by index) and the window's palette of their values; and
// the name of the calculate button, which Enter presses.
#pragma once

#include "form.h"
#include "recorded_message_box.h"
#include "web_session.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace web {

std::string snapshot_json(const calc::Form &form, const std::vector<Message> &messages);

// The answer to an event: {"error": REASON} when it could not be fed, else
// the snapshot after it.
std::string outcome_json(const WebSession &session, const Outcome &outcome);

// The calculation sheet for the page's copy and print: {"text", "html"}.
std::string sheet_json(const calc::Sheet &sheet);

// The regimes table: {"air", "rows": [{"inlet", "outlet", "result",
// "messages": [{"code", "text"}]}], "text", "html"}, or null for a window
// that cannot be copied.
std::string regimes_json(const std::optional<std::vector<calc::RegimeResult>> &results);

// A JSON string: quoted, with quotes, backslashes and control characters
// escaped; other bytes (UTF-8) as they are.
std::string json_string(std::string_view text);
void append_json_string(std::string &out, std::string_view text);

} // namespace web
