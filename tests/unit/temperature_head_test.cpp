// The temperature block: Delta_T and the caption of Lbl_Delta_T follow every
// edit of the three temperature boxes.
#include "case_name.h"
#include "temperature_head.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <string_view>

namespace {

using namespace calc;

// Checks that the head and its caption follow the inlet, outlet and air boxes. HeadWindow passes
// its own delta_t to connect_temperature_boxes on construction; from then on a changed box updates
// both the number and the label, and activate does the same without an edit. The expected head is
// the mean of inlet and outlet less the air: (90 + 70) / 2 - 20 = 60. The tests run on both
// separators, since these decide how a typed sign is read and how the caption is written.
class NoBox : public MessageBox {
  public:
    // Fails the test on any message, so an empty box or "abc" has to be taken without a warning.
    void show(const std::string &, int, const std::string &) override { ADD_FAILURE(); }
};

constexpr TemperatureBlockPlace place{
    {5640, 960, 4935, 1695}, 3840, 480, 3435, 360, 3480, 240, 480, 3720};

// Label5 is added beside the block's own rows so that a test can see whether an edit touches a
// label outside the block.
constexpr auto controls =
    join(std::array<ControlRow, 2>{{
             {"Form1", ControlKind::Window, "Расчёт", {0, 0, 11000, 7000}},
             {"Label5", ControlKind::Label, "Теплоотдача прибора", {240, 4200, 9000, 300}},
         }},
         temperature_block(place));

class HeadWindow : public CalculatorWindow {
  public:
    // Connecting computes nothing yet: the first test still finds 0 and "T=" after construction.
    HeadWindow(char separator, MessageBox &box) : CalculatorWindow(controls, separator, box) {
        connect_temperature_boxes(*this, delta_t);
    }
    // Takes over the head already reached, then connects again so that edits in the copy change
    // its own delta_t and not that of other.
    HeadWindow(const HeadWindow &other, MessageBox &box)
        : CalculatorWindow(other, box), delta_t(other.delta_t) {
        connect_temperature_boxes(*this, delta_t);
    }
    // Gives the head for texts already in the boxes, which no edit has announced.
    void activate() override { update_temperature_head(*this, delta_t); }
    std::unique_ptr<CalculatorWindow> copy(MessageBox &box) const override {
        return std::unique_ptr<CalculatorWindow>(new HeadWindow(*this, box));
    }

    float delta_t = 0;
};

TEST(TemperatureHead, StartsAtZeroAndActivationGivesSixty) {
    for (const char separator : unit::separators) {
        SCOPED_TRACE(separator);
        NoBox box;
        HeadWindow window(separator, box);
        EXPECT_EQ(window.delta_t, 0.0f);
        EXPECT_EQ(window.form().text("Lbl_Delta_T"), "T=");
        window.activate();
        EXPECT_EQ(window.delta_t, 60.0f);
        EXPECT_EQ(window.form().text("Lbl_Delta_T"), "T=60 °C");
    }
}

struct HeadCase {
    std::string_view name;
    std::string_view inlet, outlet, air;
    float delta_t;
    std::string_view comma, point;
};

// A box without a number counts as 0: an empty outlet gives (90 + 0) / 2 - 20 = 25, and "abc" for
// the air gives 80 - 0 = 80. The long literals spell out the nearest single, because the test
// compares exactly.
constexpr auto head_cases = std::to_array<HeadCase>({
    {"defaults", "90", "70", "20", 60.0f, "T=60 °C", "T=60 °C"},
    {"inlet_with_point", "90.5", "70", "20", 60.25f, "T=60,25 °C", "T=60.25 °C"},
    {"blank_inside", "9 0", "70", "20", 60.0f, "T=60 °C", "T=60 °C"},
    {"outlet_empty", "90", "", "20", 25.0f, "T=25 °C", "T=25 °C"},
    {"air_not_a_number", "90", "70", "abc", 80.0f, "T=80 °C", "T=80 °C"},
    {"negative_head", "30", "20", "30", -5.0f, "T=-5 °C", "T=-5 °C"},
    // The caption shows the double head, Delta_T the nearest single.
    {"inlet_90_1", "90.1", "70", "20", 60.04999923706055f, "T=60,05 °C", "T=60.05 °C"},
    {"three_decimals", "90.123", "70", "20", 60.061500549316406f, "T=60,0615 °C", "T=60.0615 °C"},
    {"all_three_fractional", "95.5", "70.25", "18.3", 64.57499694824219f, "T=64,575 °C",
     "T=64.575 °C"},
});

// A typed "," is the decimal sign on a "," system and ends the number on a
// "." one; a no-break space, as a spreadsheet writes thousands, is a blank.
struct TypedSignCase {
    std::string_view name;
    std::string_view inlet;
    float delta_t_comma, delta_t_point;
    std::string_view comma, point;
};

// "90,5" reads as 90.5 on a "," system, giving 80.25 - 20 = 60.25, and as 90 on a "." one, giving
// 60. In "90,5.5" the second sign ends the number on either system. With the blank skipped, "1 00"
// is 100 and gives 85 - 20 = 65.
constexpr auto typed_sign_cases = std::to_array<TypedSignCase>({
    {"inlet_with_comma", "90,5", 60.25f, 60.0f, "T=60,25 °C", "T=60 °C"},
    {"comma_and_point", "90,5.5", 60.25f, 60.0f, "T=60,25 °C", "T=60 °C"},
    {"no_break_space", "9\u00A00", 60.0f, 60.0f, "T=60 °C", "T=60 °C"},
    {"narrow_no_break_space", "1\u202F00", 65.0f, 65.0f, "T=65 °C", "T=65 °C"},
});

TEST(TemperatureHead, ReadsWhatIsTypedByTheSystemsDecimalSign) {
    for (const TypedSignCase &c : typed_sign_cases)
        for (const char separator : unit::separators) {
            // These rows share one test, so the trace names the row and the separator of a
            // failure.
            SCOPED_TRACE(std::string(c.name) + ' ' + separator);
            NoBox box;
            HeadWindow window(separator, box);
            window.activate();
            // Only the inlet is typed; the outlet and the air keep the 70 and 20 that the expected
            // heads are worked out from.
            window.form().type("TxtTemp_max", c.inlet);
            EXPECT_EQ(window.delta_t, separator == ',' ? c.delta_t_comma : c.delta_t_point);
            EXPECT_EQ(window.form().text("Lbl_Delta_T"), separator == ',' ? c.comma : c.point);
        }
}

class TemperatureEdits : public testing::TestWithParam<HeadCase> {};

TEST_P(TemperatureEdits, FollowEveryBox) {
    const HeadCase &c = GetParam();
    for (const char separator : unit::separators) {
        SCOPED_TRACE(separator);
        NoBox box;
        HeadWindow window(separator, box);
        window.activate();
        // Written after activation and before the edits, so the last check shows that none of the
        // three edits changes it.
        window.form().set_text("Label5", "Теплоотдача прибора ЛН 1-300-8=164 вт.");
        window.form().set_text("TxtTemp_max", c.inlet);
        window.form().set_text("TxtTemp_min", c.outlet);
        window.form().set_text("TxtTemp_voz", c.air);
        // Checked after the third edit, so the values of all three boxes must have gone into the
        // head.
        EXPECT_EQ(window.delta_t, c.delta_t);
        EXPECT_EQ(window.form().text("Lbl_Delta_T"), separator == ',' ? c.comma : c.point);
        EXPECT_EQ(window.form().text("Label5"), "Теплоотдача прибора ЛН 1-300-8=164 вт.")
            << "a result line stays until the next calculation";
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, TemperatureEdits, testing::ValuesIn(head_cases), unit::CaseName{});

} // namespace
