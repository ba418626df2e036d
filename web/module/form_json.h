// The snapshot the page draws, as JSON text: every control of the form
// with its kind, twips rectangle, parent, caption or text, font, colours,
// visibility, list entries and chosen index, tick and line stroke, then the
// messages the event raised, in order. With them what every view of the
// form reckons alike (view_geometry): the order the controls lie on each
// other (layer), the order Tab goes (tab), and a label's free right edge and
// whether it wraps its caption, the label that names a box or list for a
// screen reader (named_by), what a reader says for a stepper (spoken), the
// colours (system colours by index) and the window's palette of their
// values; the name of the calculate button, which Enter presses, and of the
// result line, whose new texts a reader is told (result_line); and the
// field whose edit the person left open (editing, or null). The window opens with the whole
// snapshot; after an event the answer holds the controls whose state changed (ChangedControls), as
// the view builds the window, its layers and Tab order once, as the desktop does.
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

// What the page shows of each control, as last written to it, so that the
// answer to an event carries only the controls whose state the event
// changed: {"controls": [...], "editing", "messages": [...]}, each control
// as in the snapshot but without its layer and Tab place.
class ChangedControls {
  public:
    ChangedControls();
    ~ChangedControls();
    ChangedControls(const ChangedControls &) = delete;
    ChangedControls &operator=(const ChangedControls &) = delete;

    // The whole snapshot of the window as it opens; every control's state
    // is kept from it.
    std::string opened(const calc::Form &form, const std::vector<Message> &messages);
    // The controls changed since the last answer, and always the control
    // the event was fed to (touched): the person's edit, pick or click has
    // already changed what the page shows of it, whatever the handlers
    // made of it.
    std::string changed(const calc::Form &form, const std::vector<Message> &messages,
                        std::string_view touched);

  private:
    struct Kept;
    std::vector<Kept> kept_; // by control, as form.controls()
};

// The answer to an event fed to the control touched: {"error": REASON}
// when it could not be fed, else the controls it changed.
std::string outcome_json(const WebSession &session, const Outcome &outcome,
                         ChangedControls &changes, std::string_view touched);

// The calculation sheet for the page's copy and print: {"text", "html"}.
std::string sheet_json(const calc::Sheet &sheet);

// The regimes table: {"air", "rows": [{"inlet", "outlet", "result",
// "messages": [{"code", "text"}]}], "text", "html"}.
std::string regimes_json(const std::vector<calc::RegimeResult> &results);

// A JSON string: quoted, with quotes, backslashes and control characters
// escaped; other bytes (UTF-8) as they are.
std::string json_string(std::string_view text);
void append_json_string(std::string &out, std::string_view text);

} // namespace web
