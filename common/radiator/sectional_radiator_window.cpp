/*
 * Runs the radiator window as a set of handlers over the form and a few shared variables: the
 * bounds, the temperature head Delta_T, the designation Pribor and the direction Napr_rasch. A
 * pick or an edit first brings the values within their limits, then renews the largest-output hint
 * in the search direction, and last rebuilds the designation, since each step reads what the one
 * before it wrote. A press reads the boxes, calculates, shows the outcome and keeps it in
 * last_result for the calculation sheet. Sekchia changes its meaning with Napr_rasch: a section
 * count in the output direction, a required output in the search.
 */
#include "sectional_radiator_window.h"
#include "radiator_names.h"

#include "number_text.h"
#include "output_hint.h"
#include "radiator_chain.h"
#include "radiator_designation.h"
#include "radiator_result_view.h"
#include "temperature_head.h"

#include <string_view>

namespace calc {
namespace {

// The order matters: activation shows the first entry while it sets the output direction, and
// direction_picked turns the index of an entry into a direction.
constexpr std::array<std::string_view, 2> directions{"теплоотдачи прибора",
                                                     "по заданной теплоотдаче"};

} // namespace

// Only a pointer to the program is kept, so the settings row must outlive the window and its
// copies.
SectionalRadiatorWindow::SectionalRadiatorWindow(const SectionalRadiatorProgram &program,
                                                 char decimal_separator, MessageBox &message_box)
    : CalculatorWindow(program.controls, decimal_separator, message_box), program_(&program) {
    connect();
}

// The handlers capture this and the exposed variables are addresses of members, so a copy has to
// connect itself; the other window's connections would act on that window.
SectionalRadiatorWindow::SectionalRadiatorWindow(const SectionalRadiatorWindow &other,
                                                 MessageBox &message_box)
    : CalculatorWindow(other, message_box), RadiatorVariables(other), program_(other.program_) {
    connect();
}

std::unique_ptr<CalculatorWindow> SectionalRadiatorWindow::copy(MessageBox &message_box) const {
    // The copying constructor is private, which std::make_unique cannot reach, hence the plain
    // new.
    return std::unique_ptr<CalculatorWindow>(new SectionalRadiatorWindow(*this, message_box));
}

std::unique_ptr<CalculatorWindow>
make_sectional_radiator_window(const SectionalRadiatorProgram &program, char decimal_separator,
                               MessageBox &message_box) {
    return std::make_unique<SectionalRadiatorWindow>(program, decimal_separator, message_box);
}

// Each row names its bound by a pointer to member instead of a value, so this static table needs
// no window and the bounds that the size limits change stay in one place.
std::array<StepperRow<SectionalRadiatorWindow>, 4>
SectionalRadiatorWindow::steppers(const SectionalRadiatorFamily &family) {
    using W = SectionalRadiatorWindow;
    const std::string_view sections = family.sections_stepper_title;
    const std::string_view depth = family.depth_stepper_title;
    return {{
        {radiator_ctl::Cmd_sec_minus, radiator_ctl::Sekchia, StepDirection::down, 1,
         &W::UpDown_sec_Min, 0, "Секций не может быть меньше ", true, "", sections},
        {radiator_ctl::Cmd_sec_plus, radiator_ctl::Sekchia, StepDirection::up, 1,
         &W::UpDown_sec_Max, 0, "Секций не может быть больше ", true, "", sections},
        {radiator_ctl::Cmd_tip_minus, radiator_ctl::Tip, StepDirection::down, 1, &W::UpDown_Tip_Min,
         0, "Тип прибора не может быть меньше ", true, "", depth},
        {radiator_ctl::Cmd_tip_plus, radiator_ctl::Tip, StepDirection::up, 1, &W::UpDown_Tip_Max, 0,
         "Тип прибора не может быть больше ", true, "", depth},
    }};
}

void SectionalRadiatorWindow::expose_variables() {
    expose("Delta_T", &Delta_T);
    expose("Pribor", &Pribor);
    if (program_->has_direction)
        expose("Napr_rasch", &Napr_rasch);
    expose("UpDown_Tip_Min", &UpDown_Tip_Min);
    expose("UpDown_Tip_Max", &UpDown_Tip_Max);
    expose("UpDown_sec_Min", &UpDown_sec_Min);
    expose("UpDown_sec_Max", &UpDown_sec_Max);
    if (program_->has_direction)
        expose("Q_rasch007", &Q_rasch007);
}

void SectionalRadiatorWindow::connect() {
    expose_variables();
    install_steppers(*this, steppers(family()));
    connect_temperature_boxes(*this, Delta_T);
    Form &f = form();
    f.on_click(radiator_ctl::Combo1, [this] { size_picked(); });
    f.on_click(radiator_ctl::Combo2, [this] { family_picked(); });
    if (program_->has_direction)
        f.on_click(radiator_ctl::Combo3, [this] { direction_picked(); });
    f.on_change(radiator_ctl::Sekchia, [this] { sections_changed(); });
    f.on_leave(radiator_ctl::Sekchia, [this] { sections_left(); });
    f.on_change(radiator_ctl::Tip, [this] { depth_changed(); });
    connect_press([this] { return press(); });
}

void SectionalRadiatorWindow::activate() {
    Form &f = form();
    // Assigns only the bounds part of the variables and leaves the others alone. It comes first
    // because the texts below, and the size limits run by a Click in fill_list, work from these
    // bounds.
    static_cast<RadiatorBounds &>(*this) = program_->bounds;
    f.set_text(radiator_ctl::Cmd_sec_minus, minus_caption);
    f.set_text(radiator_ctl::Cmd_tip_minus, minus_caption);
    f.set_text(radiator_ctl::Tip, int16_text(UpDown_Tip_Min));
    if (program_->has_direction) {
        for (std::string_view direction : directions)
            f.add_item(radiator_ctl::Combo3, direction);
        f.set_text(radiator_ctl::Combo3, directions.front());
        // Set before the lists are filled, because the Click handlers that filling may run branch
        // on the direction.
        Napr_rasch = Direction::output;
    }
    fill_list(radiator_ctl::Combo2, family().families);
    fill_list(radiator_ctl::Combo1, family().sizes);
    if (family().size_caption)
        f.set_text(family().size_caption->label, family().size_caption->text);
    if (program_->has_direction)
        f.set_text(radiator_ctl::Label7, sections_caption);
    // Written after the lists, as picking the first entries may run the size limits and move the
    // lower section bound.
    f.set_text(radiator_ctl::Sekchia, int16_text(UpDown_sec_Min));
    update_temperature_head(*this, Delta_T);
    // Comes last because the designation is put together from the texts of the boxes filled above.
    update_output_designation();
}

// The list shows its first entry.
void SectionalRadiatorWindow::fill_list(ControlName list,
                                        std::span<const std::string_view> entries) {
    Form &f = form();
    for (std::string_view entry : entries)
        f.add_item(list, entry);
    // Choosing runs the Click handler while the text of the list is not yet written; the family's
    // Click even runs before activation fills the size list.
    if (family().chooses_first_entries)
        f.choose_index(list, 0);
    // The entries must not be empty, since front() of an empty span is undefined.
    f.set_text(list, entries.front());
}

// The catalogue and the bounds follow the chosen entry of Combo2, never its
// text.
std::int16_t SectionalRadiatorWindow::chosen_family() const {
    return static_cast<std::int16_t>(form().at(radiator_ctl::Combo2).index);
}

void SectionalRadiatorWindow::update_output_designation() {
    // The calc:: is needed: the member of the same name hides the free function, and an
    // unqualified call would not compile.
    calc::update_output_designation(form(), Pribor);
}

void SectionalRadiatorWindow::update_designation_of_direction() {
    // A direction that is neither of the two leaves Pribor and the button's caption unchanged.
    if (Napr_rasch == Direction::output)
        update_output_designation();
    else if (Napr_rasch == Direction::size)
        update_selection_designation(form(), Pribor);
}

// Rows or columns (Tip) or size (Combo1) beyond the 16-bit range, and
// temperatures without a flow or with a negative head, give no largest
// output.
bool SectionalRadiatorWindow::show_max_output_hint(double margin) {
    const Form &f = form();
    const auto depth = round_to_int16(f.number(radiator_ctl::Tip));
    const auto size = round_to_int16(f.number(radiator_ctl::Combo1));
    std::optional<float> q;
    if (depth && size) {
        const CoolantTemperatures t = read_coolant_temperatures(f);
        // The output is taken at UpDown_sec_Max sections, so the size limits must have run before
        // this for the hint to match the chosen size.
        q = max_radiator_output(bind_catalogue(family().catalogue, chosen_family(), *depth, *size),
                                radiator_exponent(*depth, *size), UpDown_sec_Max, Delta_T, t.inlet,
                                t.outlet);
    }
    // Stored before write_hint, which reads it; depth_changed can then write the hint again with
    // another margin without a second calculation.
    Q_rasch007 = q.value_or(0.0f);
    write_hint(q.has_value(), margin);
    return q.has_value();
}

void SectionalRadiatorWindow::write_hint(bool computed, double margin) {
    // The hint goes into the same box the required output is typed into and replaces its text. A
    // largest output of 1500 with a margin of 10 gives a hint of 1490.
    form().set_text(radiator_ctl::Sekchia,
                    computed ? output_hint(Q_rasch007, margin, separator()) : "");
}

void SectionalRadiatorWindow::size_picked() {
    // Limits come first: they may change the upper section bound that the hint uses and the count
    // or depth that the designation shows.
    family().size_limits(form(), *this, Napr_rasch);
    if (Napr_rasch == Direction::size)
        show_max_output_hint(family().hint_margin);
    update_designation_of_direction();
}

void SectionalRadiatorWindow::family_picked() {
    update_designation_of_direction();
    if (family().family_pick != FamilyPick::leaves_first_size_and_limits)
        return;
    Form &f = form();
    // Moving the list to index 1 runs size_picked through its Click; the call below covers the
    // case where the list stays where it is.
    if (f.at(radiator_ctl::Combo1).index == 0 && chosen_family() > 0)
        f.choose_index(radiator_ctl::Combo1, 1);
    size_picked();
}

void SectionalRadiatorWindow::direction_picked() {
    // The new direction is stored before the switch rewrites Sekchia, because sections_changed
    // uses it to tell a section count from a required output.
    Napr_rasch = direction_of_index(form().at(radiator_ctl::Combo3).index);
    switch_direction(form(), Napr_rasch, UpDown_sec_Min, Pribor,
                     [this] { show_max_output_hint(family().hint_margin); });
}

// In the search direction the box holds the required output, which only
// the press reads.
void SectionalRadiatorWindow::sections_changed() {
    if (Napr_rasch == Direction::size)
        return;
    const bool output = Napr_rasch == Direction::output;
    const bool limits = family().section_edit == SectionEdit::names_device_and_limits;
    if (limits && !output)
        return;
    // Checked before the designation is built, so that it carries the limited count: with an upper
    // bound of 20, a typed 25 becomes 20 and the designation ends in 20.
    if (output)
        check_section_count();
    update_output_designation();
    // The designation is built again inside, since the limits may have changed the count or the
    // depth just named.
    if (limits)
        size_picked();
}

// What a family's size limits leave while the count is being typed runs
// when the edit ends.
void SectionalRadiatorWindow::sections_left() {
    if (family().section_edit == SectionEdit::names_device_and_limits &&
        Napr_rasch == Direction::output)
        family().size_limits(form(), *this, Napr_rasch);
}

void SectionalRadiatorWindow::check_section_count() {
    Form &f = form();
    // The number is compared unrounded, so 20.5 is already over a bound of 20. A count below the
    // lower bound is not checked here.
    if (f.number(radiator_ctl::Sekchia) > UpDown_sec_Max) {
        message("Конструкция прибора не допускает количество секций больше " +
                    int16_text(UpDown_sec_Max),
                information_icon, "Ограничение количества секций прибора");
        f.set_text(radiator_ctl::Sekchia, int16_text(UpDown_sec_Max));
    }
}

void SectionalRadiatorWindow::depth_changed() {
    // Must come first: the hint and the designation below both read Tip again.
    limit_typed_depth();
    if (Napr_rasch == Direction::size) {
        const bool computed = show_max_output_hint(family().hint_margin);
        // Overwrites the hint just written, from the same Q_rasch007; when no output was computed,
        // the box is emptied both times.
        if (family().depth_edit_hint_margin)
            write_hint(computed, *family().depth_edit_hint_margin);
    }
    update_designation_of_direction();
}

// The depth stepper keeps within its bounds; a typed depth is compared as
// it reads, not rounded, and exactly 600 mm takes neither check by size.
void SectionalRadiatorWindow::limit_typed_depth() {
    Form &f = form();
    const auto depth = [&f] { return f.number(radiator_ctl::Tip); };
    const auto size = [&f] { return f.number(radiator_ctl::Combo1); };
    const bool by_size = program_->depth_limit == DepthLimit::by_size;
    // With limits by size, a depth of 7 becomes 5 at size 500 and 3 at size 900, but stays 7 at
    // size 600 or 3000. With the other rule it becomes 5 at each of these sizes.
    if (depth() > 5 && (!by_size || size() < 600)) {
        message("Конструкция прибора не допускает количество колонок по глубине больше 5", no_icon);
        f.set_text(radiator_ctl::Tip, "5");
    }
    if (by_size && depth() > 3 && size() > 600 && size() <= 2000)
        f.set_text(radiator_ctl::Tip, "3");
}

bool SectionalRadiatorWindow::press() {
    const bool search = Napr_rasch == Direction::size;
    if (!search && Napr_rasch != Direction::output)
        return false;
    // The values are positional and must follow the order of the struct's fields. The zeros hold
    // the places read_radiator_boxes fills; of the section count and the required output, the one
    // not used in this direction stays 0.
    const auto input = read_radiator_boxes(
        *this, family().depth_field,
        {Napr_rasch, chosen_family(), 0, 0, 0, 0, 0, 0, Delta_T, UpDown_sec_Min, UpDown_sec_Max});
    if (!input)
        return false;
    const RadiatorPressResult r = press_radiator(*input, family().catalogue);
    const bool flow_line = program_->has_direction && !search;
    // Pribor has no section count in the search, so the name is built from the count found; in the
    // output direction it is the designation kept by the last update.
    const std::string designation = search ? found_device_designation(form(), r.sections) : Pribor;
    // A refused press leaves last_result untouched, so last_calculation goes on returning the last
    // press that gave a result.
    if (!show_radiator_result(*this, r, designation, flow_line))
        return false;
    last_result = RadiatorPressRecord{r, flow_line, designation,
                                      search ? form().text(radiator_ctl::Sekchia) : ""};
    return true;
}

std::optional<ControlName> SectionalRadiatorWindow::required_output_box() const {
    if (!program_->has_direction)
        return std::nullopt;
    return radiator_ctl::required_output_box;
}

std::optional<CalculationRecord> SectionalRadiatorWindow::last_calculation() const {
    if (!last_result)
        return std::nullopt;
    CalculationRecord record{
        radiator_sheet_entries(last_result->result, last_result->required_output, separator()),
        {ctl::Label5},
        Napr_rasch,
        last_result->device,
        last_result->result.output.output,
        last_result->result.output.flow};
    // Label8 is listed only if that press wrote it; otherwise the record names the result line
    // alone.
    if (last_result->wrote_flow_line)
        record.lines.push_back(radiator_ctl::Label8);
    return record;
}

} // namespace calc
