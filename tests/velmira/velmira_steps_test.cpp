// The worked solutions of VELMIRA's four calculation windows: the
// saturation properties looked up, the vapour model's density solve and
// terms, the discharge solve and the cycle's results and states.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "common/number_text.h"
#include "common/solution.h"
#include "ammonia/program_model.h"
#include "velmira/cycle_window.h"
#include "velmira/superheated.h"
#include "velmira/superheated_window.h"
#include "velmira/windows.h"
#include "tests/support/recording_window.h"
#include "tests/velmira/velmira_data.h"

namespace r717::test {
namespace {

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

enum Window { kThermo = 0, kTransport = 1, kSuperheated = 2, kCycle = 3 };

WindowSpec Make(Window window) { return velmira::CalcWindowAt(window).make(DataProperties()); }

std::string Text(RecordingWindow& win) { return SolutionText(MakeSolutionPage(win, "VELMIRA", "-")); }

// The step whose formula starts with `start`, or null.
const Working::StepEntry* FindStep(const Working& record, const std::string& start) {
    for (const Working::Entry& entry : record.Entries())
        if (const auto* step = std::get_if<Working::StepEntry>(&entry))
            if (step->formula.rfind(start, 0) == 0) return step;
    return nullptr;
}

const Working::TableEntry* FindTable(const Working& record, const std::string& title) {
    for (const Working::Entry& entry : record.Entries())
        if (const auto* table = std::get_if<Working::TableEntry>(&entry))
            if (table->title.rfind(title, 0) == 0) return table;
    return nullptr;
}

// A press with some inputs typed (and a radio button clicked first), and
// what its worked solution must hold, in the decimal-comma locale. The
// numbers are those of the worked examples: h′ = 200 kJ/kg and
// s′ = 1 kJ/(kg·K) at 0 °C (the reference state of the tables), and the
// reference states of the vapour model (10 °C, 1 bar: δ ≈ 0.003122,
// ρ ≈ 0.733719 kg/m³, v ≈ 1.36292 m³/kg, h ≈ 1509.928 kJ/kg,
// s ≈ 6.478433 kJ/(kg·K); 100 °C, 10 bar: v ≈ 0.174021 m³/kg,
// h ≈ 1675.910 kJ/kg, s ≈ 5.894266 kJ/(kg·K); −60 °C, 0.109 bar:
// v ≈ 9.501862 m³/kg).
struct StepsCase {
    const char* name;
    Window window;
    const char* click;  // a radio button clicked before typing, or null
    std::vector<std::pair<const char*, const char*>> typed;
    std::vector<const char*> expected;
};

const StepsCase kCases[] = {
    {"ThermoAtTheReferenceState", kThermo, nullptr, {{"Edit1", "0"}},
     {"ciśnienie nasycenia p_s przy t = 0 °C: ", "entalpia właściwa cieczy nasyconej h′ przy t = 0 °C: 200000 J/kg",
      "entropia właściwa cieczy nasyconej s′ przy t = 0 °C: 1000 J/(kg·K)", "ρ′ = 1/v′", "     r = h″ − h′\n",
      " − 200000 = ", "ρ″ = 1/v″", "w tablicy r717_ol.dat (42 węzły, od -70 do "}},
    {"ThermoByPressure", kThermo, "RadioButton2", {{"Edit2", "4,5"}},
     {"temperatura nasycenia t_s przy p_s = 4,5 bar: ", "p_s = 4,5·10^5 = 450000 Pa",
      "jako funkcja ciśnienia."}},
    {"TransportPrandtlOfTheLiquid", kTransport, nullptr, {{"Edit1", "10"}},
     {"ciepło właściwe cieczy c_p′ przy t = 10 °C: ", "a′_obl = λ′/(ρ′·c_p′)", "Pr′/1000 = ν′/a′_obl",
      "Pr′ = 1000·Pr′/1000", "liczba Prandtla pary Pr″ przy t = 10 °C: ", "w tablicy r717_v.dat (42 węzły, od -48 do 116 °C)"}},
    {"SuperheatedAt10CAnd1Bar", kSuperheated, nullptr, {{"Edit1", "10"}, {"Edit2", "1"}},
     {"t_s = zaokr((-33,5765); 0,001) = -33,577 °C", "T = 10 + 273,15 = 283,15 K", "τ = 283,15/405,55 = 0,698188",
      "π = 100000·(1/(1,1298·10^7)) = 0,00885112", "Metoda Newtona dla P(δ) = 0", "δ = 0,00312197\n",
      "ρ = 235,018·0,00312197 = 0,733719 kg/m³", "v = 1/0,733719 = 1,36292 m³/kg", "= 1,50993·10^6 J/kg",
      "= 6478,43 J/(kg·K)", "h = u + p/ρ", "s = 488,16·S_ρ + 6557,278/θ",
      "t = 10 °C ≥ t_s = -33,577 °C: para przegrzana", "-60 … 170 °C, ciśnienie 0,109 … 100 bar",
      "objętość właściwa v przy t = 10 °C, p = 1 bar: 1,36292 m³/kg — model pary przegrzanej"}},
    {"SuperheatedAt100CAnd10Bar", kSuperheated, nullptr, {{"Edit1", "100"}, {"Edit2", "10"}},
     {"= 0,174021 m³/kg", "= 1,67591·10^6 J/kg", "= 5894,27 J/(kg·K)"}},
    {"SuperheatedAtTheLowerCorner", kSuperheated, nullptr, {{"Edit1", "-60"}, {"Edit2", "0,109"}},
     {"= 9,50186 m³/kg", "T = (-60) + 273,15 = 213,15 K"}},
    {"CycleDefaults", kCycle, nullptr, {},
     {"ciśnienie parowania p_0 przy t_0 = -20 °C: ", "ciśnienie skraplania p_k przy t_k = 35 °C: ",
      "T_1 = (-20) + 10 + 273,15 = 263,15 K", "t_3 = 35 − 5 = 30 °C", "v_1 = 1/", "rozwiązany metodą Browna",
      "n_it = ", "T_2s = 405,55·", "h_2s = u_2s + p/ρ_2s", "Δs = s_2s − s_1", "h_2 = h_2s = ", "t_2 = T_2s − ",
      "h_4 = h_3 = 341573 J/kg", "x_4 = (h_4 − h′_0)/r_0", "q_0 = h_1 − h_4",
      "q_k = h_2 − h_3", "l = h_2 − h_1", "ṁ = 150000/", "V̇ = ṁ·v_1/λ", "/0,75 = ", "V̇_h = V̇·3600", "N = ṁ·l",
      "Q_k = ṁ·q_k", "COP = 150000/", "s_4 = s′_0 + x_4·(s″_0 − s′_0)", "Stany obiegu:",
      "Sprężanie 1 → 2s do p = 13,4999 bar, iteracje metody Browna", "koniec sprężania 2s leży na izentropie stanu 1",
      "mają 5 cyfr znaczących"}},
    // Without superheat the suction state is the saturated vapour, and
    // the page says so.
    {"CycleWithoutSuperheat", kCycle, nullptr, {{"Edit3", "0"}},
     {"entalpia właściwa pary nasyconej suchej na ssaniu h_1 przy ", "Stan 1 bez przegrzania: para nasycona sucha"}},
    // A real compression: the isentropic end, then h₂ and the state at
    // (p_k, h₂) from the model.
    {"CycleWithAnEfficiency", kCycle, nullptr, {{"Edit7", "0,8"}},
     {"h_2 = h_1 + (h_2s − h_1)/η", "/0,8 = ", "temperatura za sprężarką T_2 przy p_k = 13,4999 bar, h_2 = ",
      "t_2 = T_2 − 273,15", "stan 2 przy p_k z h_2 = h_1 + (h_2s − h_1)/η"}},
    // The reference equation: the model chosen, its source with every
    // property, and the steps made of them.
    {"SuperheatedOnTheReference", kSuperheated, "ModelReference", {{"Edit1", "10"}, {"Edit2", "1"}},
     {"Wybrano: Model pary: równanie referencyjne (Gao i in. 2023)",
      "gęstość ρ (z równania stanu przy T, p) przy ", "v = 1/", "entalpia właściwa h przy ",
      " — referencyjne równanie stanu amoniaku (energia Helmholtza; Gao, Wu, Bell, Harvey, Lemmon, J. Phys. Chem. "
      "Ref. Data 52, 013102, 2023)"}},
    // The transport properties on the reference: every term of η and λ a
    // step, the parts of the critical enhancement too, with both sources.
    {"SuperheatedTransportOnTheReference", kSuperheated, "ModelReference", {{"Edit1", "0"}, {"Edit2", "1"}},
     {"κ = 2176,53/1638,27 = 1,32855", "T* = 273,15/(386) = 0,707642",
      "η_0 = 0,021357·10^-6·√(1000·0,0170305·273,15)/(0,2957^2·1,80348) = 9,2372·10^-6 Pa·s",
      "η_1·ρ_n = (9,2372·10^-6)·(-0,0000971168)·0,761301/0,0170305 = -4,01017·10^-8 Pa·s",
      "Δη = 10^-6·Σ_i n_i·0,673513^t_i·0,00326388^d_i = 1,6954·10^-9 Pa·s",
      "η = (9,2372·10^-6) + (-4,01017·10^-8) + (1,6954·10^-9) = 9,19879·10^-6 Pa·s",
      "λ_0 = 10^-3·Σ_i L_i·0,673513^i/Σ_i L′_i·0,673513^i = 0,022331 W/(m·K)",
      "Δλ_r = Σ_i (B_1i + B_2i·0,673513)·0,00326388^i = 0,000274318 W/(m·K)",
      "T_ref = 1,5·T_c = 608,34 K", "ξ = (1,4·10^-10)·(0,0000331493/0,053)^(0,63/1,239) = 3,28909·10^-12 m",
      "= 1,2318·10^-6 W/(m·K)", "λ = 0,022331 + 0,000274318 + (1,2318·10^-6) = 0,0226065 W/(m·K)",
      "ν = (9,19879·10^-6)/0,761301 = 0,000012083 m²/s", "Pr = (9,19879·10^-6)·2176,53/0,0226065 = 0,885648",
      "lepkość dynamiczna η przy t = 0 °C, p = 1 bar: 9,19879·10^-6 Pa·s — referencyjna korelacja lepkości amoniaku "
      "(S. A. Monogenidou, M. J. Assael, M. L. Huber",
      "J. Phys. Chem. Ref. Data 47, 023102, 2018", "J. Phys. Chem. Ref. Data 47, 043101, 2018",
      "Lepkość kinematyczna [10⁻⁶ m²/s]: 12,0830", "Liczba Prandtla: 0,8856"}},
    {"CycleOnTheReference", kCycle, "ModelReference", {},
     {"Wybrano: Model pary: równanie referencyjne (Gao i in. 2023)",
      "Model pary: równanie referencyjne (Gao i in. 2023).", "v_1 = 1/1,53164 = 0,652894 m³/kg",
      "temperatura T_2s przy p = 13,4999 bar, s = s_1: ", "entalpia właściwa h_2s przy p = 13,4999 bar, s = s_1: ",
      "t_2 = 410,803 − 273,15 = 137,653 °C",
      "entalpia cieczy przed zaworem h_3 przy t_3 = 30 °C", "V̇ = 0,133967·0,652894/0,75 = ",
      " — referencyjne równanie stanu amoniaku (energia Helmholtza; Gao"}},
};

class VelmiraSteps : public ::testing::TestWithParam<StepsCase> {};

// The solution holds the expected steps, properties and assumptions, and
// recording changes nothing the window shows.
TEST_P(VelmiraSteps, HoldTheWorkedExample) {
    const StepsCase& c = GetParam();
    RecordingWindow ok(Make(c.window), ',');
    RecordingWindow solved(Make(c.window), ',');
    for (RecordingWindow* win : {&ok, &solved}) {
        win->Open();
        if (c.click) win->Click(c.click);
        for (const auto& [edit, text] : c.typed) win->Type(edit, text);
        win->TakeWrites();
    }
    ok.Press();
    solved.PressForSolution();
    EXPECT_EQ(ok.TakeWrites(), solved.TakeWrites());
    EXPECT_TRUE(solved.Take().empty());
    const std::string text = Text(solved);
    for (const char* part : c.expected) EXPECT_TRUE(Contains(text, part)) << part << "\n" << text;
}

INSTANTIATE_TEST_SUITE_P(Windows, VelmiraSteps, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The liquid's Prandtl number recorded is the one the property function
// computes, bit for bit, and the one the label shows.
TEST(VelmiraStepsValues, LiquidPrandtlIsTheLookupsOwn) {
    RecordingWindow win(Make(kTransport), '.');
    win.Open();
    win.Type("Edit1", "25");
    win.PressForSolution();
    const Working::StepEntry* step = FindStep(win.Record(), "Pr′/1000 =");
    ASSERT_NE(step, nullptr);
    EXPECT_EQ(step->value, DataProperties().LiquidPrandtl(25).value());
    EXPECT_EQ(win.Text("Label14"), FormatFixed(step->value * 1000, 5, 3, '.'));
}

// The cycle's result steps agree with its labels, COP = q₀/l, the
// discharge solve is tabled with its iterations, h₂ is the enthalpy the
// solve's end state gives, and the table of states has the four states
// with the values of the steps, their entropy and volume filled in.
TEST(VelmiraStepsValues, CycleResultsAndStates) {
    RecordingWindow win(Make(kCycle), ',');
    win.Open();
    win.PressForSolution();
    const Working& record = win.Record();
    const struct {
        const char* formula;
        const char* label;
        int decimals;
        long double scale;
    } shown[] = {
        {"q_0 =", "Label26", 2, 0.001L}, {"q_k =", "Label28", 2, 0.001L}, {"l =", "Label30", 2, 0.001L},
        {"ṁ =", "Label32", 4, 1},        {"V̇ =", "Label34", 4, 1},       {"N =", "Label38", 3, 0.001L},
        {"Q_k =", "Label40", 3, 0.001L}, {"COP =", "Label42", 3, 1},     {"x_4 =", "Label16", 3, 1},
        {"t_2 =", "Label14", 2, 1},      {"h_2 = h_2s", "Label20", 2, 0.001L},
    };
    for (const auto& s : shown) {
        const Working::StepEntry* step = FindStep(record, s.formula);
        ASSERT_NE(step, nullptr) << s.formula;
        EXPECT_EQ(FormatFixed(step->value * s.scale, 5, s.decimals, ','), win.Text(s.label)) << s.formula;
    }
    const long double q0 = FindStep(record, "q_0 =")->value;
    const long double l = FindStep(record, "l =")->value;
    EXPECT_NEAR(FindStep(record, "COP =")->value, q0 / l, 1e-12L);
    // The discharge solve converges in fewer than ten iterations; its table
    // has the start and one row per sweep, the last with both residuals
    // vanishing.
    const Working::StepEntry* iterations = FindStep(record, "n_it");
    ASSERT_NE(iterations, nullptr);
    EXPECT_GE(iterations->value, 4);
    EXPECT_LT(iterations->value, 10);
    const Working::TableEntry* solve = FindTable(record, "Sprężanie 1 → 2s");
    ASSERT_NE(solve, nullptr);
    ASSERT_EQ(solve->rows.size(), static_cast<std::size_t>(iterations->value));
    EXPECT_EQ(solve->rows.front().front(), "0");
    for (std::size_t column : {3u, 4u}) {
        // "-1,77342·10^-17"
        const std::string& cell = solve->rows.back()[column];
        const std::size_t power = cell.find("·10^");
        long double last = ParseNumber(cell.substr(0, power), ',').value();
        if (power != std::string::npos) last *= std::pow(10.0L, std::stoi(cell.substr(power + std::string("·10^").size())));
        EXPECT_LT(std::fabs(last), 1e-9L) << cell;
    }
    // h₂ = h₂ₛ is the enthalpy u + p/ρ of the solve's end; the entropy of
    // that end equals s₁ within rounding.
    const Working::StepEntry* h2s = FindStep(record, "h_2s = u_2s + p/ρ_2s");
    const Working::StepEntry* h2 = FindStep(record, "h_2 = h_2s");
    ASSERT_NE(h2s, nullptr);
    ASSERT_NE(h2, nullptr);
    EXPECT_EQ(h2->value, h2s->value);
    const Working::StepEntry* ds = FindStep(record, "Δs = s_2s − s_1");
    ASSERT_NE(ds, nullptr);
    EXPECT_LT(std::fabs(ds->value), 1e-9L);

    const Working::TableEntry* states = FindTable(record, "Stany obiegu");
    ASSERT_NE(states, nullptr);
    EXPECT_EQ(states->header,
              (std::vector<std::string>{"stan", "p [bar]", "t [°C]", "h [kJ/kg]", "s [kJ/(kg·K)]", "v [m³/kg]"}));
    ASSERT_EQ(states->rows.size(), 4u);
    auto number = [&record](long double v) { return record.Number(v); };
    const auto& props = record.Properties();
    ASSERT_GE(props.size(), 2u);
    auto property = [&props](const std::string& start) {
        for (const Working::PropertyEntry& p : props)
            if (p.quantity.rfind(start, 0) == 0) return p.value;
        ADD_FAILURE() << "no property " << start;
        return 0.0L;
    };
    const std::string p0Bar = number(props[0].value * 1e-5L), pkBar = number(props[1].value * 1e-5L);
    const std::string h3 = number(FindStep(record, "h_4 =")->value / 1000);
    const std::vector<std::vector<std::string>> expected = {
        {"1", p0Bar, "-10", number(FindStep(record, "h = ")->value / 1000), number(FindStep(record, "s = ")->value / 1000),
         number(FindStep(record, "v_1 =")->value)},
        {"2", pkBar, number(FindStep(record, "t_2 =")->value), number(h2->value / 1000),
         number(FindStep(record, "s_2s = ")->value / 1000), number(1 / FindStep(record, "ρ_2s = ")->value)},
        {"3", pkBar, "30", h3, number(property("entropia właściwa cieczy przed zaworem s_3") / 1000),
         number(1 / property("gęstość cieczy przed zaworem ρ_3"))},
        {"4", p0Bar, "-20", h3, number(FindStep(record, "s_4 = ")->value / 1000),
         number(FindStep(record, "v_4 = ")->value)},
    };
    EXPECT_EQ(states->rows, expected);
}

// Where Newton's method cannot vouch for its root (here a state in the
// liquid region, which the windows never hand to the model), the record
// names the root finder, its start, iterations and status, lists the
// roots, and takes δ from them; the density is the one computed without a
// record.
TEST(VelmiraStepsValues, DensityByTheRootFinderIsNamed) {
    const Real T = -60 + 273.15L, p = 10e5L;
    Working rec;
    rec.Start(',');
    ammonia::SuperheatedVapour model;
    const Real rho = model.Density(T, p, &rec);
    ASSERT_TRUE(model.UsedRootFinder());
    EXPECT_EQ(rho.value(), ammonia::SuperheatedDensity(T, p).value());
    const auto& assumptions = rec.Assumptions();
    ASSERT_FALSE(assumptions.empty());
    EXPECT_TRUE(Contains(assumptions.back(), "metodą Bairstowa")) << assumptions.back();
    EXPECT_TRUE(Contains(assumptions.back(), "status 0 (zbieżność)")) << assumptions.back();
    const Working::TableEntry* roots = FindTable(rec, "Pierwiastki wielomianu");
    ASSERT_NE(roots, nullptr);
    EXPECT_EQ(roots->rows.size(), 8u);
    const Working::StepEntry* delta = FindStep(rec, "δ");
    ASSERT_NE(delta, nullptr);
    EXPECT_EQ(delta->value, ammonia::SelectVapourRoot(model.Roots()));
    const Working::StepEntry* density = FindStep(rec, "ρ = ");
    ASSERT_NE(density, nullptr);
    EXPECT_EQ(density->value, rho.value());
}

// A state below the saturation line: the saturation temperature looked up
// and rounded, the reason, then the message; the vapour model is not
// reached.
TEST(VelmiraStepsMessages, NotSuperheatedEndsAfterTheSaturationCheck) {
    RecordingWindow win(Make(kSuperheated), ',');
    win.Open();
    win.Type("Edit1", "-40");
    win.Type("Edit2", "1");
    win.PressForSolution();
    ASSERT_EQ(win.Take().size(), 1u);
    const Working& record = win.Record();
    ASSERT_EQ(record.Entries().size(), 2u);
    const auto* rounded = std::get_if<Working::StepEntry>(&record.Entries()[0]);
    ASSERT_NE(rounded, nullptr);
    EXPECT_EQ(rounded->value, -33.577L);
    const auto* message = std::get_if<Working::MessageEntry>(&record.Entries()[1]);
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->text, velmira::kNotSuperheated);
    EXPECT_FALSE(message->error);
    const std::string text = Text(win);
    EXPECT_TRUE(Contains(text, "t = -40 °C < t_s = -33,577 °C")) << text;
    EXPECT_TRUE(Contains(text, "Komunikat: To nie jest para przegrzana")) << text;
    EXPECT_FALSE(Contains(text, "Metoda Newtona")) << text;
}

// A discharge solve that does not converge: the steps up to the solve, its
// status and iteration count, then the message; no result is recorded.
TEST(VelmiraStepsMessages, DischargeNotFoundEndsAfterTheSolve) {
    const auto fails =
        ChangedProgramModel([](ammonia::CompressionEnd& end, const ammonia::VapourState&) { end.found = false; });
    RecordingWindow win(velmira::MakeCycleWindowWith(DataProperties(), fails), ',');
    win.Open();
    win.PressForSolution();
    const auto reports = win.Take();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].text, velmira::kDischargeNotFound);
    const Working& record = win.Record();
    const auto* message = std::get_if<Working::MessageEntry>(&record.Entries().back());
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->text, velmira::kDischargeNotFound);
    ASSERT_NE(FindStep(record, "T_1 ="), nullptr);
    ASSERT_NE(FindStep(record, "v_1 ="), nullptr);
    ASSERT_NE(FindStep(record, "n_it"), nullptr);
    EXPECT_EQ(FindStep(record, "q_0 ="), nullptr);
    EXPECT_EQ(FindTable(record, "Stany obiegu"), nullptr);
    EXPECT_TRUE(Contains(Text(win), "metodą Browna")) << Text(win);
}

// The range checks come first: a rejected press records its messages and
// no step.
TEST(VelmiraStepsMessages, CycleRangeMessagesOnly) {
    RecordingWindow win(Make(kCycle), ',');
    win.Open();
    win.Type("Edit3", "-1");
    win.Type("Edit6", "1");
    win.PressForSolution();
    EXPECT_EQ(win.Take().size(), 2u);
    const Working& record = win.Record();
    ASSERT_EQ(record.Entries().size(), 2u);
    for (const Working::Entry& entry : record.Entries()) {
        const auto* message = std::get_if<Working::MessageEntry>(&entry);
        ASSERT_NE(message, nullptr);
        EXPECT_TRUE(Contains(message->text, velmira::kCycleOutOfRange)) << message->text;
    }
    EXPECT_TRUE(record.Properties().empty());
}

// A state outside the region of the vapour model: the window's warning is
// an assumption of the solution.
TEST(VelmiraStepsMessages, CycleModelWarningIsAnAssumption) {
    RecordingWindow win(Make(kCycle), ',');
    win.Open();
    win.Type("Edit1", "-65");
    win.PressForSolution();
    const std::string warning = win.Text(velmira::kWarningLabel);
    ASSERT_FALSE(warning.empty());
    const auto& assumptions = win.Record().Assumptions();
    EXPECT_NE(std::find(assumptions.begin(), assumptions.end(), warning), assumptions.end());
}

}  // namespace
}  // namespace r717::test
