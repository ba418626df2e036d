/*
 * Carries the behaviour that convector windows share: connect_shared ties the controls to
 * handlers, and these keep the length box, the captions and the designation in step with the
 * picks. Napr_rasch, the direction, selects the branch in most handlers; Pribor holds the
 * designation last shown. Writing to a control can run another handler nested inside the current
 * one, so the order of the writes matters. connect must run before fill_directions, whose first
 * pick does its work through direction_picked.
 */
#include "convector_window.h"

#include "convector_names.h"
#include "frame_names.h"
#include "number_text.h"
#include "temperature_head.h"

#include <array>

namespace calc {

using namespace convector_ctl;

namespace {

constexpr std::string_view height_caption = "2. Высота кожуха Н, мм.";
constexpr std::string_view length_caption = "3. Длина кожуха L, мм.";
constexpr std::string_view search_caption = "Подбор длины прибора по теплоотдаче.";
constexpr std::string_view output_button = "Произвести расчёт теплопроизводительности прибора";
constexpr std::string_view length_button = "Произвести расчёт длины прибора ";

// The length steppers: by 100 mm, each within its own bound.
constexpr int length_step = 100;
constexpr std::string_view stepper_title = "Ограничение по длине прибора";

// One row per button; prefix opens the message about the bound, which step_length completes with
// the bound itself and a suffix from the settings.
struct LengthStepper {
    ControlName button;
    StepDirection direction;
    std::string_view prefix;
};

constexpr std::array<LengthStepper, 2> length_steppers{{
    {Cmd_sec_minus, StepDirection::down, "Длина не может быть меньше "},
    {Cmd_sec_plus, StepDirection::up, "Длина не может быть больше "},
}};

} // namespace

// Only the address of settings is kept, and copies of the window share it, so the settings must
// outlive them all.
ConvectorWindow::ConvectorWindow(const ConvectorSettings &settings, char decimal_separator,
                                 MessageBox &message_box)
    : CalculatorWindow(settings.controls, decimal_separator, message_box), settings_(&settings) {}

// Connects nothing itself. The handlers and pointers that connect_shared sets up refer to the
// window that ran it, so those of other would act on other, not on the copy.
ConvectorWindow::ConvectorWindow(const ConvectorWindow &other, MessageBox &message_box)
    : CalculatorWindow(other, message_box), ConvectorVariables(other), settings_(other.settings_) {}

void ConvectorWindow::connect() {
    connect_shared();
    connect_own();
}

void ConvectorWindow::connect_shared() {
    expose("Delta_T", &Delta_T);
    expose("Pribor", &Pribor);
    expose("Napr_rasch", &Napr_rasch);
    expose("myPribor", &myPribor);
    connect_temperature_boxes(*this, Delta_T);
    Form &f = form();
    f.on_click(Combo2, [this] { family_picked(); });
    f.on_click(Combo4, [this] { width_picked(); });
    f.on_click(Combo1, [this] { height_picked(); });
    // The picks of Combo5 and Combo6 leave the length box alone, so they go straight to
    // refresh_view without a check against the longest length.
    f.on_click(Combo5, [this] { refresh_view(); });
    f.on_click(Combo6, [this] { refresh_view(); });
    f.on_click(Combo3, [this] { direction_picked(); });
    f.on_change(Sekchia, [this] { length_changed(); });
    for (const LengthStepper &stepper : length_steppers)
        f.on_click(stepper.button,
                   [this, stepper] { step_length(stepper.direction, stepper.prefix); });
    connect_press([this] { return calculate(); });
}

void ConvectorWindow::height_picked() {
    limit_length_and_refresh();
}

// Does nothing for a direction other than output or size.
void ConvectorWindow::refresh_view() {
    if (Napr_rasch == Direction::output) {
        update_output_designation();
    } else if (Napr_rasch == Direction::size) {
        show_max_output_hint();
        update_selection_designation();
    }
}

// Unlike refresh_view, this does not call show_max_output_hint in the search direction.
void ConvectorWindow::update_designation_of_direction() {
    if (Napr_rasch == Direction::output)
        update_output_designation();
    else if (Napr_rasch == Direction::size)
        update_selection_designation();
}

// A typed length is otherwise taken as it stands. The direction is the one
// the pick found: the Change of the box, nested, may read another from the
// direction list, and the designation is refreshed all the same.
void ConvectorWindow::limit_length_and_refresh() {
    Form &f = form();
    if (Napr_rasch == Direction::output) {
        // With a longest length of 2000, a typed 2500 becomes 2000 while 2000 stays. A length
        // below the shortest is not raised here.
        if (f.number(Sekchia) > longest_length())
            f.set_text(Sekchia, int16_text(longest_length()));
        update_output_designation();
    } else if (Napr_rasch == Direction::size) {
        show_max_output_hint();
        update_selection_designation();
    }
}

void ConvectorWindow::show_steppers(bool shown) {
    form().set_visible(Cmd_sec_plus, shown);
    form().set_visible(Cmd_sec_minus, shown);
}

std::int16_t ConvectorWindow::chosen(ControlName list) const {
    // Gives the position of the pick, not its text, narrowed to 16 bits.
    return static_cast<std::int16_t>(form().at(list).index);
}

void ConvectorWindow::fill(ControlName list, Entries entries) {
    for (std::string_view entry : entries)
        form().add_item(list, entry);
}

void ConvectorWindow::fill_and_choose_first(ControlName list, Entries entries) {
    fill(list, entries);
    // The entries go in first, because index 0 needs an entry to stand for.
    form().choose_index(list, 0);
}

void ConvectorWindow::refill(ControlName list, Entries entries) {
    // Without the clear, the new entries would follow the old ones and index 0 would still choose
    // an old entry.
    form().clear(list);
    fill_and_choose_first(list, entries);
}

void ConvectorWindow::begin_activation() {
    form().set_text(Cmd_sec_minus, minus_caption);
}

// The first direction runs the direction list's Click.
void ConvectorWindow::fill_directions() {
    fill_and_choose_first(Combo3, convector_direction_entries);
    // Set outright after the pick, whatever direction the nested direction_picked read from the
    // list.
    Napr_rasch = Direction::output;
}

// The length box already holds the shortest length: writing it runs nothing.
void ConvectorWindow::end_activation() {
    Form &f = form();
    f.set_text(Label9, height_caption);
    f.set_text(Label7, length_caption);
    f.set_text(Sekchia, int16_text(shortest_length()));
    update_temperature_head(*this, Delta_T);
    update_output_designation();
}

std::string ConvectorWindow::device_designation(std::string_view length) const {
    // Family, width, height, length and heat exchangers: "A", "200", "300", "1000" and "2" give "A
    // 200х300х1000 2". The х between the sizes is the Cyrillic letter, so code that compares or
    // splits designations must use the same one. The length comes from the caller rather than from
    // the length box.
    const Form &f = form();
    return f.text(Combo2) + " " + f.text(Combo4) + "х" + f.text(Combo1) + "х" +
           std::string(length) + " " + f.text(Combo5);
}

void ConvectorWindow::show_output_designation(std::string pribor) {
    Pribor = std::move(pribor);
    form().set_text(Label10, Pribor);
    // When the button does not name the device its caption is left alone here; direction_picked
    // restores it on the return to this direction. output_button has no space at its end, hence
    // the one added.
    if (settings_->button_names_device)
        form().set_text(ctl::cmdRaschet, std::string(output_button) + " " + Pribor);
}

void ConvectorWindow::show_selection_designation(std::string pribor) {
    Pribor = std::move(pribor);
    form().set_text(Label10, Pribor);
    // Written with or without the device name, since the caption of the output direction must be
    // replaced. length_button already ends in a space.
    form().set_text(ctl::cmdRaschet,
                    std::string(length_button) + (settings_->button_names_device ? Pribor : ""));
}

void ConvectorWindow::show_hint(const std::string &hint) {
    // Text1 is also the box of the required output, so a hint replaces what was typed there.
    form().set_text(Text1, hint);
}

CalculationRecord ConvectorWindow::convector_record(const ConvectorResult &press, float exponent,
                                                    std::vector<SheetEntry> own,
                                                    bool wrote_designation) const {
    CalculationRecord record;
    // The required output is an input of the search alone. It is recorded as the text now in the
    // box, so a hint written there after the press would be recorded instead.
    if (press.direction == Direction::size)
        record.used.push_back({"Требуемая теплоотдача прибора, вт.", form().text(Text1)});
    record.used.push_back({"Показатель степени", single_text(exponent, separator())});
    record.used.push_back(
        {"Температурный коэффициент", single_text(press.temperature_factor, separator())});
    for (SheetEntry &entry : own)
        record.used.push_back(std::move(entry));
    // A press without a device, such as a refused one, leaves out both rows and keeps the record's
    // default output.
    if (press.device) {
        record.used.push_back({"Длина кожуха, мм.", int16_text(press.device->length)});
        record.used.push_back(
            {"Номинальная теплоотдача прибора, вт.", int16_text(press.device->nominal)});
        record.output = press.device->output;
    }
    record.lines.push_back(ctl::Label5);
    if (wrote_designation)
        record.lines.push_back(Label10);
    record.direction = press.direction;
    // The designation label names the device found by a search.
    record.device = form().text(Label10);
    return record;
}

// Writing the shortest length into the box runs its Change, nested.
void ConvectorWindow::direction_picked() {
    Form &f = form();
    // Set before the writes below, so that handlers nested in them see the new direction.
    Napr_rasch = direction_of_index(chosen(Combo3));
    const auto &only_output = settings_->output_only_label;
    if (Napr_rasch == Direction::output) {
        show_steppers(true);
        f.set_text(Label7, length_caption);
        f.set_text(Sekchia, int16_text(shortest_length()));
        if (only_output)
            f.set_visible(*only_output, true);
        f.set_visible(Sekchia, true);
        f.set_visible(Label2, false);
        f.set_visible(Text1, false);
        // When the button names the device, show_output_designation writes its caption instead;
        // otherwise the caption of the search direction would stay.
        if (!settings_->button_names_device)
            f.set_text(ctl::cmdRaschet, output_button);
        // The nested Change cannot be relied on for this: if the box already held the shortest
        // length, writing it ran nothing.
        update_output_designation();
    } else if (Napr_rasch == Direction::size) {
        show_steppers(false);
        f.set_text(Label7, search_caption);
        f.set_visible(Sekchia, false);
        show_max_output_hint();
        f.set_visible(Label2, true);
        f.set_visible(Text1, true);
        if (only_output)
            f.set_visible(*only_output, false);
        update_selection_designation();
    }
}

void ConvectorWindow::step_length(StepDirection direction, std::string_view prefix) {
    const bool down = direction == StepDirection::down;
    // Each button is checked against the bound on its own side: down against the shortest length,
    // up against the longest.
    const std::int16_t bound = down ? shortest_length() : longest_length();
    const std::string_view suffix = down ? settings_->shorter_suffix : settings_->longer_suffix;
    // The message is put together on every press of a stepper, before step_box runs, so it must be
    // correct for the current bound even when it is not shown.
    step_box(*this, Sekchia, direction, length_step, bound,
             stepper_message(prefix, true, bound, suffix), std::string(stepper_title));
}

void ConvectorWindow::length_changed() {
    // Read from the list again, because this can run nested in another handler while Napr_rasch
    // still holds an earlier direction. The new value stays after the return, so a caller that
    // tests Napr_rasch afterwards may find it changed.
    Napr_rasch = direction_of_index(chosen(Combo3));
    if (Napr_rasch == Direction::output)
        update_output_designation();
    else if (Napr_rasch == Direction::size)
        length_changed_in_search();
}

} // namespace calc
