/*
 * Records what each control of a calculator window shows, and replays a journal of actions in a
 * new window to see whether it ends up showing the same. rebuild_window makes and activates the
 * window, redoes the actions in order and compares the outcome with the kept states, stopping at
 * the first failure. check_rebuild takes the same path with a live window's own journal and
 * states, and returns only the error.
 */
#include "window_state.h"

namespace schedule {

std::vector<ControlState> control_states(const calc::Form &form) {
    std::vector<ControlState> states;
    states.reserve(form.controls().size());
    for (const calc::Control &c : form.controls())
        states.push_back({c.name, c.text, c.index, c.ticked, c.visible, c.entries.size()});
    return states;
}

namespace {

// Tells the first differing field in a fixed order. The number of entries comes last and untested,
// so the caller must pass two states of the same name that do differ.
std::string what_differs(const ControlState &now, const ControlState &kept) {
    if (now.text != kept.text)
        return "текст «" + now.text + "» вместо «" + kept.text + "»";
    if (now.index != kept.index)
        return "выбран пункт " + std::to_string(now.index) + " вместо " +
               std::to_string(kept.index);
    if (now.ticked != kept.ticked)
        return kept.ticked ? "флажок снят" : "флажок установлен";
    if (now.visible != kept.visible)
        return kept.visible ? "элемент скрыт" : "элемент показан";
    return "в списке " + std::to_string(now.entries) + " пунктов вместо " +
           std::to_string(kept.entries);
}

std::optional<RebuildError> compare(const std::vector<ControlState> &now,
                                    const std::vector<ControlState> &kept) {
    // Controls are paired by position, so the counts must agree before kept[i] is read.
    if (now.size() != kept.size())
        return RebuildError{"в окне программы другие элементы"};
    for (std::size_t i = 0; i < now.size(); ++i) {
        if (now[i].name != kept[i].name)
            return RebuildError{"в окне программы нет элемента " + kept[i].name};
        if (now[i] != kept[i])
            return RebuildError{"окно показывает не то, что было сохранено (" + kept[i].name +
                                ": " + what_differs(now[i], kept[i]) + ")"};
    }
    return std::nullopt;
}

} // namespace

std::variant<std::unique_ptr<calc::CalculatorWindow>, RebuildError>
rebuild_window(const programs::Program &program, char separator,
               const std::vector<calc::PersonAction> &actions,
               const std::vector<ControlState> &kept, calc::MessageBox &box) {
    std::unique_ptr<calc::CalculatorWindow> window = program.make_window(separator, box);
    window->activate();
    for (const calc::PersonAction &action : actions)
        if (!window->form().redo(action))
            return RebuildError{"в окне программы нет элемента " + action.control};
    if (auto error = compare(control_states(window->form()), kept))
        return *error;
    return window;
}

std::optional<RebuildError> check_rebuild(const programs::Program &program,
                                          const calc::CalculatorWindow &window) {
    // Messages raised during this trial replay go nowhere, so it brings up no boxes. The box is
    // declared before rebuilt and so outlives the window made with it.
    class QuietBox : public calc::MessageBox {
      public:
        void show(const std::string &, int, const std::string &) override {}
    } box;
    auto rebuilt = rebuild_window(program, window.separator(), window.form().journal(),
                                  control_states(window.form()), box);
    if (auto *error = std::get_if<RebuildError>(&rebuilt))
        return *error;
    return std::nullopt;
}

} // namespace schedule
