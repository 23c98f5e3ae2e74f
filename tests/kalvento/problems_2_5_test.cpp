// The worked solutions of Problems 2 to 5: the intermediate quantities of
// their worked examples appear with the numbers put in, the branch each
// correlation took is named, and a press that ends with a message keeps the
// steps computed before it.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "common/solution.h"
#include "kalvento/problems.h"
#include "tests/support/recording_window.h"

namespace r717::test {
namespace {

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

struct StepsCase {
    const char* name;
    int problem;  // index of MakeProblem: Problem n is n − 1
    std::vector<std::pair<const char*, const char*>> typed;
    std::vector<std::pair<const char*, bool>> checked;
    std::vector<const char*> expected;
};

// Defaults give the values of the worked examples: Problem 2 Δt_m =
// 8/ln(23/15) ≈ 18.716 K and A ≈ 2.2263 m²; Problem 3 P₁ = 0.5, P₂ = 0.2,
// θ = 0.62, Δt_m = 6.2 K, A ≈ 6.7204 m²; Problem 4 Re ≈ 40193 (Blasius),
// λ ≈ 0.022346, R/D = 2 and, at 90°, ζ = 0.15 with drops of 44.61 and 0.30
// kPa; Problem 5 w ≈ 2.0230 m/s, Re ≈ 101641, Re₁ ≈ 159525, Re₂ ≈ 3.07·10⁶,
// λ ≈ 0.017709, α ≈ 4979.0 W/(m²·K) for cooling and ≈ 6045.0 for heating.
const StepsCase kSteps[] = {
    {"Problem2Default", 1, {}, {},
     {"t_w2 = 12 + 8 = 20 °C", "Δt_1 = 35 − 12 = 23 K", "Δt_2 = 35 − 20 = 15 K",
      "Δt_m = (23 − 15)/ln(23/15) = 18,7159 K", "A = 50000/(1200·18,7159) = 2,22627 m²"}},
    {"Problem3OnAColumn", 2, {}, {},
     {"P_1 = ((-10) − (-15))/((-10) − (-20)) = 0,5", "P_2 = ((-18) − (-20))/((-10) − (-20)) = 0,2",
      "h = E(100·0,2) = 20", "θ = 0,62\n", "Δt_m = ((-10) − (-20))·0,62 = 6,2 K", "A = 50000/(1200·6,2) = 6,72043 m²",
      "P_2 = 0,2 leży na kolumnie wykresu"}},
    // P₂ = 0.25 between the columns 0.2 and 0.3: at P₁ = 0.5 the chart gives
    // 0.62 and 0.57, halfway 0.595.
    {"Problem3BetweenColumns", 2, {{"Edit4", "-17,5"}}, {},
     {"h = E(100·0,25) = 25", "θ_a = 0,62", "θ_b = 0,57", "θ = 0,62 − (0,62 − 0,57)·(0,25 − 0,1·2)·10 = 0,595",
      "Δt_m = ((-10) − (-20))·0,595 = 5,95 K", "między kolumnami wykresu P_2 = 0,1·m = 0,2 i P_2 = 0,1·(m + 1) = 0,3", "m = E(25/10) = 2"}},
    {"Problem4Default", 3, {}, {},
     {"lepkość dynamiczna wody μ przy t = 20 °C: 0,0009934 Pa·s", "gęstość wody ρ przy t = 20 °C: 998,2 kg/m³",
      "Re = 2·0,02/(9,95191·10^-7) = 40193,3", "λ = 0,3164·40193,3^-0,25 = 0,0223459", "wzór Blasiusa",
      "r_g = 0,04/0,02 = 2", "ζ = 0,15\n", "= 44611,4 Pa", "Δp_ł = 2²·0,15·0,5·998,2 = 299,46 Pa",
      "Δp = 4·299,46 + 44611,4 = 45809,2 Pa"}},
    {"Problem4Angle45", 3, {}, {{"RadioButton1", true}, {"RadioButton2", false}},
     {"współczynnik oporu miejscowego łuku 45° (tablica)", "ζ = 0,09\n", "Δp_ł = 2²·0,09·0,5·998,2 = 179,676 Pa"}},
    // The other two ranges of the straight-pipe friction factor.
    {"Problem4Laminar", 3, {{"Edit1", "0,1"}}, {},
     {"< 2320: przepływ laminarny", "λ = 64/2009,66 = 0,0318461"}},
    {"Problem4HighReynolds", 3, {{"Edit1", "5"}, {"Edit3", "50"}, {"Edit6", "100"}}, {},
     {"≥ 100\u00A0000", "λ = 0,0032 + 0,221·251208^-0,237"}},
    {"Problem5Default", 4, {}, {},
     {"V̇ = 14,3/3600 = 0,00397222 m³/s", "l_w = 4/0,05 = 80", "w = 4·0,00397222/(π·0,05²) = 2,02304 m/s", "wzór Blasiusa, stosowany dla Re < 10^5: Re = 101641 > 10^5, poza zakresem",
      "Re = 2,02304·0,05/(9,95191·10^-7) = 101641", "ε = 0,000025/0,05 = 0,0005", "Re_1 = 26,9/0,0005^1,143 = 159525",
      "= 3,06648·10^6", "Re = 101641 ≤ Re_1 = 159525: rura hydraulicznie gładka", "λ = 0,3162/101641^0,25 = 0,017709",
      "ciepło właściwe wody c_p przy t = 20 °C: 4182 J/(kg·K)", "Pr = 0,0009934·4182/0,597 = 6,95879",
      "Nu = 0,023·101641^0,8·6,95879^0,3", "α = 417,005·0,597/0,05 = 4979,04 W/(m²·K)", "n = 0,3",
      "= 2893,88 Pa"}},
    {"Problem5Heating", 4, {}, {{"RadioButton3", false}, {"RadioButton4", true}},
     {"Nu = 0,023·101641^0,8·6,95879^0,4", "n = 0,4", "/0,05 = 6045,0"}},
    // ε = 0.01: Re₁ ≈ 5197 < Re < Re₂ ≈ 103599, the transitional region.
    {"Problem5Transitional", 4, {{"Edit5", "0,5"}}, {},
     {"ε = 0,0005/0,05 = 0,01", ": obszar przejściowy", "λ = 1,42/[log(101641/0,01)]²"}},
    // ε = 0.04: Re₂ ≈ 20 147 < Re, fully rough.
    {"Problem5FullyRough", 4, {{"Edit5", "2"}}, {},
     {": obszar pełnej chropowatości", "λ = 1/[2·log(3,7/0,04)]²"}},
};

class Problems2To5Steps : public ::testing::TestWithParam<StepsCase> {};

TEST_P(Problems2To5Steps, IntermediatesAppearWithTheirNumbers) {
    const StepsCase& c = GetParam();
    RecordingWindow win(kalvento::MakeProblem(c.problem), ',');
    for (const auto& [edit, text] : c.typed) win.Type(edit, text);
    for (const auto& [radio, on] : c.checked) win.SetChecked(radio, on);
    win.PressForSolution();
    EXPECT_TRUE(win.Take().empty());
    const std::string text = SolutionText(MakeSolutionPage(win, "KALVENTO", "-"));
    for (const char* part : c.expected) EXPECT_TRUE(Contains(text, part)) << part << "\n" << text;
}

INSTANTIATE_TEST_SUITE_P(Worked, Problems2To5Steps, ::testing::ValuesIn(kSteps),
                         [](const auto& info) { return std::string(info.param.name); });

// A press ending with a message: the steps computed before it, then the
// message as the last entry, and nothing computed after it.
struct MessageCase {
    const char* name;
    int problem;
    std::vector<std::pair<const char*, const char*>> typed;
    const char* stepBefore;  // a step the press computed before the message
    const char* message;     // the start of the message
    const char* notAfter;    // a step the message prevented
    const char* assumption;  // the choice that led to the message, or null
};

const MessageCase kMessages[] = {
    // The condensing temperature below the water outlet.
    {"Problem2", 1, {{"Edit4", "18"}}, "t_w2 = 12 + 8 = 20 °C", "temperatura skraplania musi być wyższa", "Δt_1",
     nullptr},
    // The warmer fluid leaves colder than the colder one enters: P₁ > 1.
    {"Problem3", 2, {{"Edit2", "-25"}}, "P_1 = ((-10) − (-25))/((-10) − (-20)) = 1,5",
     "temperatura czynnika cieplejszego na wylocie -20 … -10 °C", "h = E", nullptr},
    {"Problem4", 3, {{"Edit6", "100"}}, "r_g = 0,1/0,02 = 5", "Stosunek R/D poza zakresem", "ζ =", nullptr},
    // 1 m³/h in a 50 mm tube: Re ≈ 7100, not turbulent.
    {"Problem5", 4, {{"Edit1", "1"}}, "liczba Reynoldsa:", "To nie jest przepływ turbulentny", "ε =",
     "< 10\u00A0000: przepływ nie jest burzliwy"}, 
};

class Problems2To5Message : public ::testing::TestWithParam<MessageCase> {};

TEST_P(Problems2To5Message, StepsBeforeTheMessage) {
    const MessageCase& c = GetParam();
    RecordingWindow win(kalvento::MakeProblem(c.problem), ',');
    for (const auto& [edit, text] : c.typed) win.Type(edit, text);
    win.PressForSolution();
    ASSERT_EQ(win.Take().size(), 1u);
    const auto& entries = win.Record().Entries();
    ASSERT_GE(entries.size(), 2u);
    const auto* message = std::get_if<Working::MessageEntry>(&entries.back());
    ASSERT_NE(message, nullptr);
    EXPECT_FALSE(message->error);
    EXPECT_TRUE(Contains(message->text, c.message)) << message->text;
    EXPECT_NE(std::get_if<Working::StepEntry>(&entries[entries.size() - 2]), nullptr);
    const std::string text = SolutionText(MakeSolutionPage(win, "KALVENTO", "-"));
    const size_t step = text.find(c.stepBefore), shown = text.find("Komunikat: ");
    ASSERT_NE(step, std::string::npos) << text;
    ASSERT_NE(shown, std::string::npos) << text;
    EXPECT_LT(step, shown);
    const size_t computations = text.find("Obliczenia"), results = text.find("Wyniki");
    EXPECT_EQ(text.substr(computations, results - computations).find(c.notAfter), std::string::npos) << text;
    if (c.assumption) {
        EXPECT_TRUE(Contains(text, c.assumption)) << text;
    }
}

INSTANTIATE_TEST_SUITE_P(Worked, Problems2To5Message, ::testing::ValuesIn(kMessages),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace r717::test
