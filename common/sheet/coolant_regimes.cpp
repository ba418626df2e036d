/*
 * Recalculates a window at each standard regime by typing into a throwaway copy and pressing its
 * button, so the usual handlers do the work and the original stays unchanged. Messages the copy
 * raises are collected beside its result, and both are later joined into one line of text.
 */
#include "coolant_regimes.h"

#include "frame_names.h"

#include <memory>

namespace calc {
namespace {

// Keeps what the copy shows instead of showing it.
class KeptMessages : public MessageBox {
  public:
    void show(const std::string &text, int code, const std::string & /*title*/) override {
        messages.push_back({code, text});
    }
    std::vector<ShownMessage> messages;
};

RegimeResult result_at(const CalculatorWindow &window, const CoolantRegime &regime) {
    KeptMessages kept;
    // The copy is given kept, which is declared first and so outlives it.
    const std::unique_ptr<CalculatorWindow> copy = window.copy(kept);
    Form &form = copy->form();
    // If the press writes no result, the line stays empty instead of repeating the earlier
    // calculation.
    form.set_text(ctl::Label5, "");
    form.set_text(ctl::TxtTemp_max, regime.inlet);
    form.set_text(ctl::TxtTemp_min, regime.outlet);
    form.click(ctl::cmdRaschet);
    return RegimeResult{regime, window.form().text(ctl::TxtTemp_voz), form.text(ctl::Label5),
                        std::move(kept.messages)};
}

} // namespace

std::vector<RegimeResult> results_at_regimes(const CalculatorWindow &window) {
    std::vector<RegimeResult> results;
    for (const CoolantRegime &regime : coolant_regimes)
        results.push_back(result_at(window, regime));
    return results;
}

std::string regime_name(const RegimeResult &result) {
    return std::string(result.regime.inlet) + "/" + std::string(result.regime.outlet) + "/" +
           result.air;
}

std::string regime_outcome(const RegimeResult &result) {
    std::string outcome = result.result;
    for (const ShownMessage &message : result.messages) {
        std::string text = message.text;
        for (char &c : text)
            if (c == '\n')
                c = ' ';
        // Result "X" with message "A\nB" gives "X (A B)"; an empty result gives "(A B)".
        outcome += (outcome.empty() ? "(" : " (") + text + ")";
    }
    return outcome;
}

} // namespace calc
