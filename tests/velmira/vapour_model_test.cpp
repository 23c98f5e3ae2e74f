// The choice of the vapour model in the superheated-vapour window (TForm4)
// and the single-stage cycle window (TForm6), through their handlers: the
// program's model stays the default with its results unchanged; the
// reference equation gives the check states of data/reference and a cycle
// computed here from the equation's own functions.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "common/number_text.h"
#include "ammonia/eos/eos.h"
#include "ammonia/reference_model.h"
#include "velmira/cycle_window.h"
#include "velmira/superheated.h"
#include "velmira/superheated_window.h"
#include "velmira/vapour_model.h"
#include "tests/support/recording_window.h"
#include "tests/velmira/velmira_data.h"

namespace r717::test {
namespace {

constexpr long double kKelvin = 273.15L;

// The text shows `expected` with P significant digits and D decimals; the
// check values carry 10 significant digits, so a value that lies on a
// rounding boundary to that accuracy may show either neighbour.
::testing::AssertionResult ShowsCheckValue(const std::string& shown, long double expected, int precision,
                                           int decimals, char sep) {
    for (long double factor : {1.0L, 1 - 1e-9L, 1 + 1e-9L})
        if (shown == FormatFixed(expected * factor, precision, decimals, sep)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "shows \"" << shown << "\", expected \""
                                         << FormatFixed(expected, precision, decimals, sep) << "\"";
}

// One row of data/reference/gao2023_check_values.tsv.
struct CheckState {
    std::string t, p;  // °C, bar, as written in the file
    long double rho, h, s, u, cp, w;
    std::string region;
};

std::vector<CheckState> CheckStates() {
    std::ifstream in(SourceDataDir() + "/reference/gao2023_check_values.tsv");
    EXPECT_TRUE(in) << "cannot read gao2023_check_values.tsv";
    std::vector<CheckState> rows;
    std::string line;
    std::getline(in, line);  // header
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        CheckState c;
        std::string cell[6];
        std::getline(fields, c.t, '\t');
        std::getline(fields, c.p, '\t');
        for (std::string& text : cell) std::getline(fields, text, '\t');
        std::getline(fields, c.region);
        if (c.t.empty()) continue;
        c.rho = std::strtold(cell[0].c_str(), nullptr);
        c.h = std::strtold(cell[1].c_str(), nullptr);
        c.s = std::strtold(cell[2].c_str(), nullptr);
        c.u = std::strtold(cell[3].c_str(), nullptr);
        c.cp = std::strtold(cell[4].c_str(), nullptr);
        c.w = std::strtold(cell[5].c_str(), nullptr);
        rows.push_back(c);
    }
    EXPECT_EQ(rows.size(), 48u);
    return rows;
}

// A number of the file as typed with the separator.
std::string Typed(std::string text, char sep) {
    for (char& ch : text)
        if (ch == '.') ch = sep;
    return text;
}

// ---------------------------------------------------------------------------
// The superheated-vapour window.

const char* const kVapourResults[] = {"Label4",     "Label6", "Label8",  "Label10",     "LabelCp", "LabelCv",
                                      "LabelKappa", "LabelW", "LabelEta", "LabelNu", "LabelLambda", "LabelPr"};

RecordingWindow OpenSuperheated(char sep) {
    RecordingWindow w(velmira::MakeSuperheatedWindow(DataProperties()), sep);
    w.Open();
    return w;
}

// v, u, h, s, c_p, c_v, κ, w, η, ν, λ, Pr, the phase and the note below them.
std::vector<std::string> VapourResults(RecordingWindow& w) {
    std::vector<std::string> texts;
    for (const char* label : kVapourResults) texts.push_back(w.Text(label));
    texts.push_back(w.Text(velmira::kPhaseLabel));
    texts.push_back(w.Text(velmira::kFurtherNote));
    return texts;
}

void PressVapour(RecordingWindow& w, const char* model, const std::string& t, const std::string& p) {
    w.Click(model);
    w.Type("Edit1", t);
    w.Type("Edit2", p);
    w.Press();
}

TEST(VapourModel, SuperheatedWindowOpensOnTheProgramsModel) {
    RecordingWindow w = OpenSuperheated(',');
    EXPECT_TRUE(w.IsChecked(velmira::kModelProgram));
    EXPECT_FALSE(w.IsChecked(velmira::kModelReference));
    EXPECT_EQ(w.Text(velmira::kModelProgram), "model programu");
    EXPECT_EQ(w.Text(velmira::kModelReference), "równanie referencyjne (Gao i in. 2023)");
    EXPECT_EQ(w.Text(velmira::kFurtherNote), velmira::kNeedsReference);
}

// The default state on each model and in both locales: the program's model
// as ever, the further results "—" with the note that they need the
// reference equation; the reference equation the check state at 0 °C and
// 1 bar with every further result (computed independently in
// tests/independent/reference.py: c_v = 1.638272639 kJ/(kg·K), κ = 1.328549622,
// η = 9.198793365·10⁻⁶ Pa·s, ν = 12.08299775·10⁻⁶ m²/s,
// λ = 22.60651572·10⁻³ W/(m·K), Pr = 0.8856480905).
TEST(VapourModel, SuperheatedWindowByModel) {
    struct Case {
        const char* model;
        char sep;
        const char* t;
        const char* p;
        std::vector<std::string> shown;
    };
    const std::string dash = velmira::kNotGiven, vapour = "Stan: para przegrzana";
    const Case cases[] = {
        {velmira::kModelProgram, '.', "10", "1",
         {"1.3629", "1373.6", "1509.9", "6.4784", dash, dash, dash, dash, dash, dash, dash, dash, vapour,
          velmira::kNeedsReference}},
        {velmira::kModelProgram, ',', "10", "1",
         {"1,3629", "1373,6", "1509,9", "6,4784", dash, dash, dash, dash, dash, dash, dash, dash, vapour,
          velmira::kNeedsReference}},
        // ρ = 0.7613005944 kg/m³, u = 1361.193676, h = 1492.547836 kJ/kg,
        // s = 6.418390329 kJ/(kg·K), c_p = 2.176526495 kJ/(kg·K),
        // w = 414.5445845 m/s.
        {velmira::kModelReference, '.', "0", "1",
         {"1.3135", "1361.2", "1492.5", "6.4184", "2.1765", "1.6383", "1.3285", "414.5", "9.199", "12.0830",
          "22.607", "0.8856", vapour, ""}},
        {velmira::kModelReference, ',', "0", "1",
         {"1,3135", "1361,2", "1492,5", "6,4184", "2,1765", "1,6383", "1,3285", "414,5", "9,199", "12,0830",
          "22,607", "0,8856", vapour, ""}},
    };
    for (const Case& c : cases) {
        RecordingWindow w = OpenSuperheated(c.sep);
        PressVapour(w, c.model, c.t, c.p);
        EXPECT_TRUE(w.Take().empty()) << c.model << ' ' << c.sep;
        EXPECT_EQ(VapourResults(w), c.shown) << c.model << ' ' << c.sep;
    }
}

// Every check state, vapour, liquid and supercritical, gives its v, u, h, s,
// c_p and w as the labels show them, and names its phase.
TEST(VapourModel, ReferenceGivesTheCheckStates) {
    for (char sep : {',', '.'}) {
        RecordingWindow w = OpenSuperheated(sep);
        std::map<std::string, int> phases;
        for (const CheckState& c : CheckStates()) {
            SCOPED_TRACE(c.t + " °C, " + c.p + " bar, " + c.region + ", separator " + sep);
            PressVapour(w, velmira::kModelReference, Typed(c.t, sep), Typed(c.p, sep));
            const auto seen = w.Take();
            ASSERT_TRUE(seen.empty()) << seen[0].text;
            const std::string region = c.region.substr(0, c.region.find(','));
            // v: four decimals for vapour, four significant digits else.
            const ammonia::Phase phase = region == "liquid"   ? ammonia::Phase::Liquid
                                         : region == "vapour" ? ammonia::Phase::Vapour
                                                              : ammonia::Phase::Supercritical;
            EXPECT_TRUE(ShowsCheckValue(w.Text("Label4"), 1 / c.rho, 6,
                                        velmira::VolumeDecimals(*ammonia::ReferenceModel(), Real(1 / c.rho), phase), sep));
            EXPECT_TRUE(ShowsCheckValue(w.Text("Label6"), c.u, 6, 1, sep));
            EXPECT_TRUE(ShowsCheckValue(w.Text("Label8"), c.h, 6, 1, sep));
            EXPECT_TRUE(ShowsCheckValue(w.Text("Label10"), c.s, 6, 4, sep));
            EXPECT_TRUE(ShowsCheckValue(w.Text("LabelCp"), c.cp, 6, 4, sep));
            EXPECT_TRUE(ShowsCheckValue(w.Text("LabelW"), c.w, 6, 1, sep));
            EXPECT_EQ(w.Text(velmira::kPhaseLabel), region == "liquid"    ? "Stan: ciecz sprężona (poniżej temperatury nasycenia)"
                             : region == "vapour" ? "Stan: para przegrzana"
                                                  : "Stan: płyn nadkrytyczny (powyżej temperatury i ciśnienia "
                                                    "krytycznego)");
            ++phases[region];
        }
        EXPECT_EQ(phases, (std::map<std::string, int>{{"liquid", 13}, {"supercritical", 8}, {"vapour", 27}}));
    }
}

// Within 2 K of the critical point (132,41 °C, 113,634 bar), the critical
// point itself included: every state shows its results as numbers (λ with
// its critical enhancement, large but finite) and names its phase; no
// message, no "nan" or "inf".
TEST(VapourModel, ReferenceNearTheCriticalPoint) {
    RecordingWindow w = OpenSuperheated(',');
    for (const char* t : {"130,41", "131,41", "132", "132,41", "132,5", "133,41", "134,41"}) {
        for (const char* p : {"100", "110", "113", "113,634", "114", "120", "130"}) {
            SCOPED_TRACE(std::string(t) + " °C, " + p + " bar");
            PressVapour(w, velmira::kModelReference, t, p);
            const auto seen = w.Take();
            ASSERT_TRUE(seen.empty()) << seen[0].text;
            for (const char* label : kVapourResults) {
                const std::string text = w.Text(label);
                EXPECT_EQ(text.find_first_not_of("0123456789,-"), std::string::npos) << label << ": " << text;
                EXPECT_GT(ParseNumber(text, ',').value(), 0) << label;
            }
            EXPECT_EQ(w.Text(velmira::kPhaseLabel).rfind("Stan: ", 0), 0u);
        }
    }
}

// The reference is checked against its own range, named in its own heading;
// states outside the program's region are computed, the compressed liquid
// too. Nothing is written when a state is rejected.
TEST(VapourModel, ReferenceRangeAndLiquidSide) {
    struct Case {
        const char* t;
        const char* p;
        const char* message;  // null: computed
    };
    const char* temperature = "Zmienna poza zakresem równania referencyjnego: temperatura -77,65 … 451,85 °C.";
    const char* pressure = "Zmienna poza zakresem równania referencyjnego: ciśnienie od 0 (wyłącznie) do 10000 bar.";
    const Case cases[] = {
        {"-77,66", "0,01", temperature},
        {"451,86", "1", temperature},
        {"-100", "-1", temperature},  // both outside: the temperature is named
        {"20", "0", pressure},
        {"20", "-1", pressure},
        {"300", "10000,01", pressure},
        {"300", "1e4000", pressure},  // far beyond the range of double precision
        {"1e4000", "1", temperature},
        {"451,85", "10000", nullptr},  // the upper limits are accepted
        {"-77,6", "0,01", nullptr},
        {"300", "1", nullptr},        // beyond the program's 170 °C
        {"20", "150", nullptr},       // compressed liquid above p_c
        {"0", "5", nullptr},          // compressed liquid
        {"-77,65", "10000", nullptr},  // the coldest and most compressed liquid
        {"200", "300", nullptr},      // supercritical
    };
    RecordingWindow w = OpenSuperheated(',');
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.t) + " °C, " + c.p + " bar");
        PressVapour(w, velmira::kModelReference, "10", "1");
        const auto before = VapourResults(w);
        w.TakeWrites();
        PressVapour(w, velmira::kModelReference, c.t, c.p);
        const auto seen = w.Take();
        if (c.message) {
            ASSERT_EQ(seen.size(), 1u);
            EXPECT_EQ(seen[0].text, c.message);
            EXPECT_FALSE(seen[0].error);
            EXPECT_TRUE(w.TakeWrites().empty());
            EXPECT_EQ(VapourResults(w), before);
        } else {
            EXPECT_TRUE(seen.empty()) << seen[0].text;
            EXPECT_NE(VapourResults(w), before);
            for (const char* label : kVapourResults) EXPECT_NE(w.Text(label), velmira::kNotGiven) << label;
        }
    }
}

// The program's model keeps its refusal of a state below its saturation
// line, and leaves every result as it was.
TEST(VapourModel, ProgramsModelRefusesTheLiquid) {
    RecordingWindow w = OpenSuperheated(',');
    PressVapour(w, velmira::kModelReference, "0", "5");
    const auto before = VapourResults(w);
    PressVapour(w, velmira::kModelProgram, "0", "5");
    const auto seen = w.Take();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].text, "To nie jest para przegrzana");
    EXPECT_EQ(VapourResults(w), before);
}

// Program, reference, program: the defaults come back digit for digit, the
// "—" and the note with them, and the program's range is the program's again.
TEST(VapourModel, SuperheatedWindowSwitchesBack) {
    RecordingWindow w = OpenSuperheated(',');
    PressVapour(w, velmira::kModelProgram, "10", "1");
    const auto program = VapourResults(w);
    PressVapour(w, velmira::kModelReference, "10", "1");
    const auto reference = VapourResults(w);
    EXPECT_NE(reference, program);
    EXPECT_NE(reference[4], velmira::kNotGiven);
    PressVapour(w, velmira::kModelProgram, "10", "1");
    EXPECT_EQ(VapourResults(w), program);
    PressVapour(w, velmira::kModelReference, "10", "1");
    EXPECT_EQ(VapourResults(w), reference);
    PressVapour(w, velmira::kModelProgram, "300", "1");
    const auto seen = w.Take();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].text, "Zmienna poza zakresem: temperatura -60 … 170 °C.");
}

// ---------------------------------------------------------------------------
// The cycle window.

const std::vector<std::string> kCycleLabels = {"Label5",  "Label7",  "Label11", "Label14", "Label18", "Label20",
                                               "Label22", "Label24", "Label16", "Label26", "Label28", "Label30",
                                               "Label32", "Label34", "Label36", "Label38", "Label40", "Label42"};

struct CycleTexts {
    std::string t0 = "-20", tk = "35", superheat = "10", subcooling = "5";
};

RecordingWindow OpenCycle(char sep = '.') {
    RecordingWindow w(velmira::MakeCycleWindow(DataProperties()), sep);
    w.Open();
    return w;
}

void PressCycle(RecordingWindow& w, const char* model, const CycleTexts& in = {}) {
    w.Click(model);
    w.Type("Edit1", in.t0);
    w.Type("Edit2", in.tk);
    w.Type("Edit3", in.superheat);
    w.Type("Edit4", in.subcooling);
    w.Press();
}

std::map<std::string, std::string> CycleResults(RecordingWindow& w) {
    std::map<std::string, std::string> texts;
    for (const std::string& label : kCycleLabels) texts[label] = w.Text(label);
    texts[velmira::kWarningLabel] = w.Text(velmira::kWarningLabel);
    return texts;
}

long double Shown(RecordingWindow& w, const std::string& label) { return ParseNumber(w.Text(label), '.').value(); }

// The temperature on the isentrope s at p, by bisection on the equation's
// (T, p) entropy (independent of the equation's own (p, s) solve).
long double IsentropeTemperature(long double p, long double s) {
    long double lo = 300, hi = 700;
    for (int i = 0; i < 80; ++i) {
        const long double mid = (lo + hi) / 2;
        (eos::PropertiesTP(mid, p).s.value() < s ? lo : hi) = mid;
    }
    return (lo + hi) / 2;
}

TEST(VapourModel, CycleWindowOpensOnTheProgramsModel) {
    RecordingWindow w = OpenCycle();
    EXPECT_TRUE(w.IsChecked(velmira::kModelProgram));
    EXPECT_FALSE(w.IsChecked(velmira::kModelReference));
    const WindowSpec& d = w.Description();
    ASSERT_EQ(d.choices.size(), 2u);
    EXPECT_EQ(d.choices[0].group, d.choices[1].group);
}

// The default cycle on the reference: the pressures from the tables, state 1
// at (−10 °C, p₀), state 2 on its isentrope at p_k, state 3 the compressed
// liquid at (30 °C, p_k), state 4 its enthalpy; x₄ against h′ and r of the
// tables at −20 °C, as on the program's model. The differences from the program's model go
// the known way: a higher COP and a lower discharge temperature.
TEST(VapourModel, ReferenceCycleAtTheDefaults) {
    const ammonia::SatProperties& sat = DataProperties();
    const long double p0 = sat.SatPressure(-20).value(), pk = sat.SatPressure(35).value();
    const eos::PointTP one = eos::PropertiesTP(-10 + kKelvin, p0);
    const long double T2 = IsentropeTemperature(pk, one.s.value());
    const eos::PointTP two = eos::PropertiesTP(T2, pk);
    const eos::PointTP three = eos::PropertiesTP(30 + kKelvin, pk);
    ASSERT_EQ(one.region, eos::Region::Vapour);
    ASSERT_EQ(three.region, eos::Region::Liquid);
    const long double hl = sat.LiquidEnthalpy(-20).value(), r0 = sat.LatentHeat(-20).value();
    const long double h1 = one.h.value(), h2 = two.h.value(), h3 = three.h.value();
    const long double cop = (h1 - h3) / (h2 - h1);

    RecordingWindow w = OpenCycle();
    PressCycle(w, velmira::kModelProgram);
    const long double programCop = Shown(w, "Label42"), programT2 = Shown(w, "Label14");
    PressCycle(w, velmira::kModelReference);
    ASSERT_TRUE(w.Take().empty());
    EXPECT_EQ(w.Text("Label5"), FormatFixed(p0 * 1e-5L, 6, 3, '.'));
    EXPECT_EQ(w.Text("Label7"), FormatFixed(pk * 1e-5L, 6, 3, '.'));
    EXPECT_TRUE(Shows(w.Text("Label11"), 1 / one.rho.value(), 5, 4));
    EXPECT_TRUE(Shows(w.Text("Label14"), T2 - kKelvin, 5, 2));
    EXPECT_TRUE(Shows(w.Text("Label18"), h1 * 1e-3L, 5, 2));
    EXPECT_TRUE(Shows(w.Text("Label20"), h2 * 1e-3L, 5, 2));
    EXPECT_TRUE(Shows(w.Text("Label22"), h3 * 1e-3L, 5, 2));
    EXPECT_EQ(w.Text("Label24"), w.Text("Label22"));
    EXPECT_TRUE(Shows(w.Text("Label16"), (h3 - hl) / r0, 5, 3));
    EXPECT_TRUE(Shows(w.Text("Label26"), (h1 - h3) * 1e-3L, 5, 2));
    EXPECT_TRUE(Shows(w.Text("Label30"), (h2 - h1) * 1e-3L, 5, 2));
    EXPECT_TRUE(Shows(w.Text("Label42"), cop, 5, 3));
    // No warning of the program's model.
    EXPECT_EQ(w.Text(velmira::kWarningLabel), "");

    EXPECT_GT(Shown(w, "Label42"), programCop);
    EXPECT_LT(Shown(w, "Label14"), programT2);
}

// Over cycles a plant uses the reference gives the higher COP and the lower
// discharge temperature.
TEST(VapourModel, ReferenceAgainstTheProgramsModel) {
    struct Case {
        const char* t0;
        const char* tk;
    };
    const Case cases[] = {{"-40", "25"}, {"-30", "40"}, {"-20", "35"}, {"-10", "30"}, {"0", "45"}, {"5", "25"}};
    RecordingWindow w = OpenCycle();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.t0) + " / " + c.tk);
        CycleTexts in;
        in.t0 = c.t0;
        in.tk = c.tk;
        PressCycle(w, velmira::kModelProgram, in);
        const long double cop = Shown(w, "Label42"), t2 = Shown(w, "Label14");
        PressCycle(w, velmira::kModelReference, in);
        EXPECT_TRUE(w.Take().empty());
        EXPECT_GT(Shown(w, "Label42"), cop);
        EXPECT_LT(Shown(w, "Label14"), t2);
    }
}

// Without superheat or subcooling the states on the saturation line are the
// equation's saturated vapour at t₀ and saturated liquid at t_k; so they are
// with a superheat or subcooling too small to cross the equation's line
// from the tables' pressure (at −30 °C and 60 °C the tables' pressure lies
// above the equation's, at −20 °C and 20 °C below it). No failure either way.
TEST(VapourModel, ReferenceStatesOnTheSaturationLine) {
    const CycleTexts cases[] = {
        {"-50", "20", "0", "0"}, {"-30", "60", "0", "0"},         {"-20", "35", "0", "0"},
        {"0", "45", "0", "0"},   {"-30", "20", "1e-9", "1e-9"}, {"-20", "60", "1e-9", "1e-9"},
    };
    RecordingWindow w = OpenCycle();
    for (const CycleTexts& c : cases) {
        SCOPED_TRACE(c.t0 + " / " + c.tk + ", " + c.superheat + " K");
        PressCycle(w, velmira::kModelReference, c);
        const auto seen = w.Take();
        ASSERT_TRUE(seen.empty()) << seen[0].text;
        const long double T0 = std::stold(c.t0) + kKelvin, Tk = std::stold(c.tk) + kKelvin;
        const eos::Saturation s0 = eos::SaturationAtT(T0), sk = eos::SaturationAtT(Tk);
        const eos::State vapour = eos::StateTRho(T0, s0.rhoVapour), liquid = eos::StateTRho(Tk, sk.rhoLiquid);
        EXPECT_TRUE(Shows(w.Text("Label18"), vapour.h.value() * 1e-3L, 5, 2));
        EXPECT_TRUE(Shows(w.Text("Label11"), 1 / vapour.rho.value(), 5, 4));
        EXPECT_TRUE(Shows(w.Text("Label22"), liquid.h.value() * 1e-3L, 5, 2));
    }
}

// Program, reference, program: the default results, warning and diagram
// come back exactly.
TEST(VapourModel, CycleWindowSwitchesBack) {
    RecordingWindow w = OpenCycle(',');
    PressCycle(w, velmira::kModelProgram);
    const auto program = CycleResults(w);
    PressCycle(w, velmira::kModelReference);
    const auto reference = CycleResults(w);
    EXPECT_NE(reference, program);
    PressCycle(w, velmira::kModelProgram);
    EXPECT_EQ(CycleResults(w), program);
    PressCycle(w, velmira::kModelReference);
    EXPECT_EQ(CycleResults(w), reference);
    EXPECT_TRUE(w.Take().empty());

    // A suction state beyond the program's region: its warning on the
    // program's model only.
    CycleTexts hot;
    hot.superheat = "250";
    PressCycle(w, velmira::kModelProgram, hot);
    EXPECT_NE(w.Text(velmira::kWarningLabel), "");
    PressCycle(w, velmira::kModelReference, hot);
    EXPECT_EQ(w.Text(velmira::kWarningLabel), "");
    EXPECT_TRUE(w.Take().empty());
}

// The equation's range on the reference: a suction temperature above it is
// a range message naming the superheat; a discharge temperature above it is
// reported with what to change. Nothing is written then.
TEST(VapourModel, ReferenceCycleRange) {
    struct Case {
        CycleTexts in;
        std::string message;
        bool error;
    };
    const Case cases[] = {
        {{"-20", "35", "471,86", "5"},
         "Wartość poza zakresem: przegrzanie nie może być większe od różnicy górnej granicy równania "
         "referencyjnego (451,85 °C) i temperatury parowania (471,85 K).",
         false},
        {{"-20", "35", "1e4000", "5"},
         "Wartość poza zakresem: przegrzanie nie może być większe od różnicy górnej granicy równania "
         "referencyjnego (451,85 °C) i temperatury parowania (471,85 K).",
         false},
        {{"-60", "100", "400", "5"}, std::string(ammonia::kCompressionOutOfRange) + ".", true},
    };
    RecordingWindow w = OpenCycle(',');
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        PressCycle(w, velmira::kModelReference);
        const auto before = CycleResults(w);
        w.TakeWrites();
        PressCycle(w, velmira::kModelReference, c.in);
        const auto seen = w.Take();
        ASSERT_EQ(seen.size(), 1u);
        EXPECT_EQ(seen[0].text, c.message);
        EXPECT_EQ(seen[0].error, c.error);
        EXPECT_TRUE(w.TakeWrites().empty());
        EXPECT_EQ(CycleResults(w), before);
    }
}

}  // namespace
}  // namespace r717::test
