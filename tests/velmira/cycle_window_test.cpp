// The single-stage cycle window (TForm6) through its handlers, with the
// saturation data of the source tree.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "common/number_text.h"
#include "ammonia/program_model.h"
#include "velmira/cycle_diagram.h"
#include "velmira/cycle_window.h"
#include "tests/support/recording_window.h"
#include "tests/velmira/velmira_data.h"

namespace r717::test {
namespace {

// The result labels in the order they are written.
const std::vector<std::string> kWriteOrder = {"Label5",  "Label7",  "Label11", "Label14", "Label18", "Label20",
                                              "Label22", "Label24", "Label16", "Label26", "Label28", "Label30",
                                              "Label32", "Label34", "Label36", "Label38", "Label40", "Label42"};

struct Inputs {
    std::string t0 = "-20", tk = "35", superheat = "10", subcooling = "5", capacity = "150", lambda = "0.75";
};

RecordingWindow Open(char separator = '.') {
    RecordingWindow w(velmira::MakeCycleWindow(DataProperties()), separator);
    w.Open();
    return w;
}

void Press(RecordingWindow& w, const Inputs& in) {
    w.Type("Edit1", in.t0);
    w.Type("Edit2", in.tk);
    w.Type("Edit3", in.superheat);
    w.Type("Edit4", in.subcooling);
    w.Type("Edit5", in.capacity);
    w.Type("Edit6", in.lambda);
    w.Press();
}

std::map<std::string, std::string> Results(RecordingWindow& w) {
    std::map<std::string, std::string> texts;
    for (const std::string& label : kWriteOrder) texts[label] = w.Text(label);
    return texts;
}

long double Value(RecordingWindow& w, const std::string& label) { return ParseNumber(w.Text(label), '.').value(); }

// The diagram the handler last handed to the p–h picture (null: none).
const velmira::CycleDiagram* Diagram(const RecordingWindow& w) {
    return w.PictureData("Image2", velmira::kDiagramPicture);
}

// Two hand-overs of the diagram hold the same cycle and dome (both none
// counts as the same).
bool SameDiagram(const velmira::CycleDiagram* a, const velmira::CycleDiagram* b) {
    if (!a || !b) return a == b;
    if (a->levels.size() != b->levels.size() || a->points.size() != b->points.size() || a->path != b->path ||
        a->dome.size() != b->dome.size())
        return false;
    for (std::size_t i = 0; i < a->levels.size(); ++i)
        if (a->levels[i].p != b->levels[i].p || a->levels[i].subscript != b->levels[i].subscript) return false;
    for (std::size_t i = 0; i < a->points.size(); ++i)
        if (a->points[i].h != b->points[i].h || a->points[i].p != b->points[i].p) return false;
    for (std::size_t i = 0; i < a->dome.size(); ++i)
        if (a->dome[i].p != b->dome[i].p || a->dome[i].hLiquid != b->dome[i].hLiquid ||
            a->dome[i].hVapour != b->dome[i].hVapour)
            return false;
    return true;
}

TEST(CycleWindow, Defaults) {
    EXPECT_EQ(Open(',').Text("Edit6"), "0,75");
    RecordingWindow w = Open('.');
    const char* defaults[][2] = {{"Edit1", "-20"}, {"Edit2", "35"}, {"Edit3", "10"},
                                 {"Edit4", "5"},   {"Edit5", "150"}, {"Edit6", "0.75"}};
    for (auto [edit, text] : defaults) EXPECT_EQ(w.Text(edit), text);
    for (const auto& [label, text] : Results(w)) EXPECT_EQ(text, "0") << label;
    EXPECT_EQ(Diagram(w), nullptr);
    EXPECT_EQ(w.Text("Button2"), "Ok");
    EXPECT_EQ(w.Text("Button1"), "Wyjście");
    EXPECT_TRUE(w.Take().empty());
}

// The default cycle, −20 °C / 35 °C, 10 K superheat, 5 K subcooling,
// 150 kW, λ = 0.75. Its pressures (1.90 and 13.5 bar) are those of the
// worked discharge state: t2 ≈ 138.968 °C, h1 ≈ 1457.966 kJ/kg,
// h2 ≈ 1765.381 kJ/kg, l ≈ 307.415 kJ/kg; the rest follows from the
// saturated liquid and the energy balances.
TEST(CycleWindow, DefaultCycle) {
    const ammonia::SatProperties& sat = DataProperties();
    RecordingWindow w = Open();
    w.Press();
    EXPECT_TRUE(w.Take().empty());

    const long double p0 = sat.SatPressure(-20).value(), pk = sat.SatPressure(35).value();
    EXPECT_EQ(w.Text("Label5"), FormatFixed(p0 * 1e-5L, 6, 3, '.'));
    EXPECT_EQ(w.Text("Label7"), FormatFixed(pk * 1e-5L, 6, 3, '.'));
    EXPECT_NEAR(Value(w, "Label5"), 1.9, 0.002);
    EXPECT_NEAR(Value(w, "Label7"), 13.5, 0.02);
    EXPECT_NEAR(Value(w, "Label11"), 0.651508, 0.0006);
    EXPECT_NEAR(Value(w, "Label14"), 138.968, 0.05);
    EXPECT_NEAR(Value(w, "Label18"), 1457.966, 0.1);
    EXPECT_NEAR(Value(w, "Label20"), 1765.381, 0.2);
    EXPECT_NEAR(Value(w, "Label30"), 307.415, 0.1);

    // The liquid side from the tables: h3 = h4 = h′(30 °C),
    // x4 = (h4 − h′(−20 °C))/r(−20 °C).
    const long double h3 = sat.LiquidEnthalpy(30).value();
    EXPECT_EQ(w.Text("Label22"), FormatFixed(h3 * 1e-3L, 5, 2, '.'));
    EXPECT_EQ(w.Text("Label24"), w.Text("Label22"));
    const long double x4 = (h3 - sat.LiquidEnthalpy(-20).value()) / sat.LatentHeat(-20).value();
    EXPECT_EQ(w.Text("Label16"), FormatFixed(x4, 5, 3, '.'));

    // Balances, to the rounding of the shown values (five significant
    // digits: 0.1 kJ/kg above 1000).
    const long double h1 = Value(w, "Label18"), h2 = Value(w, "Label20");
    const long double q0 = Value(w, "Label26"), qk = Value(w, "Label28"), l = Value(w, "Label30");
    EXPECT_NEAR(q0, h1 - h3 * 1e-3L, 0.1);
    EXPECT_NEAR(qk, h2 - h3 * 1e-3L, 0.1);
    EXPECT_NEAR(l, h2 - h1, 0.1);
    const long double m = Value(w, "Label32");
    EXPECT_NEAR(m, 150 / q0, 1e-4);
    EXPECT_NEAR(Value(w, "Label34"), m * Value(w, "Label11") / 0.75L, 2e-4);
    EXPECT_NEAR(Value(w, "Label36"), Value(w, "Label34") * 3600, 0.4);
    EXPECT_NEAR(Value(w, "Label38"), 150 * l / q0, 0.01);
    EXPECT_NEAR(Value(w, "Label40"), 150 * qk / q0, 0.01);
    // COP = Q0/N = q0/l.
    EXPECT_NEAR(Value(w, "Label42"), q0 / l, 1e-3);
}

// Each label is written once, in the order the cycle computes them; the
// diagram is handed over after the last of them: a fault at the last label
// leaves the diagram of the cycle before.
TEST(CycleWindow, WritesTheLabelsInOrderThenTheDiagram) {
    // The second solve hands back the suction enthalpy: no compression
    // work, so the power is 0 and the COP, the last label, divides by it.
    int calls = 0;
    const auto noWork = ChangedProgramModel([&calls](ammonia::CompressionEnd& end, const ammonia::VapourState& from) {
        if (++calls == 2) end.state.h = from.h;
    });
    RecordingWindow w(velmira::MakeCycleWindowWith(DataProperties(), noWork), '.');
    w.Open();
    // The result labels written, without the warning label (written before
    // and after them).
    auto labelsWritten = [&w] {
        std::vector<std::string> written;
        for (const auto& [control, text] : w.TakeWrites())
            if (control != velmira::kWarningLabel) written.push_back(control);
        return written;
    };
    w.TakeWrites();
    w.Press();
    EXPECT_EQ(labelsWritten(), kWriteOrder);
    EXPECT_TRUE(w.Take().empty());
    const velmira::CycleDiagram* first = Diagram(w);
    ASSERT_TRUE(first);
    const velmira::CycleDiagram before = *first;

    w.Press();
    const auto seen = w.Take();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_TRUE(seen[0].error);
    EXPECT_EQ(labelsWritten(), std::vector<std::string>(kWriteOrder.begin(), kWriteOrder.end() - 1));
    EXPECT_TRUE(SameDiagram(Diagram(w), &before));
}

// Each failing check has its own "Wartość poza zakresem: …", in the order
// of the checks; then nothing is computed. Superheat and subcooling 0 and
// λ = 0.999 are accepted; λ = 0 and λ = 1 are not.
TEST(CycleWindow, InputChecks) {
    struct Case {
        const char* what;
        Inputs in;
        size_t messages;
    };
    auto with = [](auto change) {
        Inputs in;
        change(in);
        return in;
    };
    const Case cases[] = {
        {"superheat -1", with([](Inputs& i) { i.superheat = "-1"; }), 1},
        {"subcooling -0.5", with([](Inputs& i) { i.subcooling = "-0.5"; }), 1},
        {"lambda 0", with([](Inputs& i) { i.lambda = "0"; }), 1},
        {"lambda 1", with([](Inputs& i) { i.lambda = "1"; }), 1},
        {"lambda -0.2", with([](Inputs& i) { i.lambda = "-0.2"; }), 1},
        {"superheat -1 and lambda 1", with([](Inputs& i) { i.superheat = "-1", i.lambda = "1"; }), 2},
        {"all three", with([](Inputs& i) { i.superheat = "-1", i.subcooling = "-1", i.lambda = "2"; }), 3},
        {"superheat 0", with([](Inputs& i) { i.superheat = "0"; }), 0},
        {"subcooling 0", with([](Inputs& i) { i.subcooling = "0"; }), 0},
        {"lambda 0.999", with([](Inputs& i) { i.lambda = "0.999"; }), 0},
    };
    RecordingWindow w = Open();
    Press(w, Inputs{});
    const auto defaults = Results(w);
    ASSERT_TRUE(Diagram(w));
    const velmira::CycleDiagram diagram = *Diagram(w);
    ASSERT_TRUE(w.Take().empty());
    for (const Case& c : cases) {
        w.TakeWrites();
        Press(w, c.in);
        const auto seen = w.Take();
        ASSERT_EQ(seen.size(), c.messages) << c.what;
        for (const auto& report : seen) {
            EXPECT_TRUE(report.text.starts_with("Wartość poza zakresem: ")) << c.what << ": " << report.text;
            EXPECT_FALSE(report.error) << c.what;
        }
        if (c.messages > 0) {
            EXPECT_TRUE(w.TakeWrites().empty()) << c.what;
            EXPECT_EQ(Results(w), defaults) << c.what;
            EXPECT_TRUE(SameDiagram(Diagram(w), &diagram)) << c.what;
        } else {
            EXPECT_NE(Results(w), defaults) << c.what;
        }
        Press(w, Inputs{});
    }
}

// Superheat 0 evaluates state 1 with the vapour equations at the saturation
// line; subcooling 0 takes h3 at the condensing temperature; λ enters only
// the volume flow.
TEST(CycleWindow, ZeroSuperheatZeroSubcoolingAndLambda) {
    const ammonia::SatProperties& sat = DataProperties();
    RecordingWindow w = Open();

    Inputs in;
    in.superheat = "0";
    Press(w, in);
    const long double p0 = sat.SatPressure(-20).value();
    const Real rho = ammonia::SuperheatedDensity(253.15L, p0);
    EXPECT_EQ(w.Text("Label18"), FormatFixed(ammonia::SuperheatedEnthalpy(253.15L, p0, rho).value() * 1e-3L, 5, 2, '.'));
    // Near the saturated vapour of the tables.
    EXPECT_NEAR(Value(w, "Label18"), sat.VapourEnthalpy(-20).value() * 1e-3L, 10);

    in = Inputs{};
    in.subcooling = "0";
    Press(w, in);
    EXPECT_EQ(w.Text("Label22"), FormatFixed(sat.LiquidEnthalpy(35).value() * 1e-3L, 5, 2, '.'));

    Press(w, Inputs{});
    const auto at075 = Results(w);
    in = Inputs{};
    in.lambda = "0.999";
    Press(w, in);
    const auto at0999 = Results(w);
    for (const std::string& label : kWriteOrder) {
        if (label == "Label34" || label == "Label36") continue;
        EXPECT_EQ(at0999.at(label), at075.at(label)) << label;
    }
    EXPECT_NEAR(Value(w, "Label34"), ParseNumber(at075.at("Label34"), '.').value() * 0.75 / 0.999, 2e-4);
    EXPECT_TRUE(w.Take().empty());
}

// Doubling Q0 doubles the flows and powers and leaves every specific
// quantity and the COP as they were.
TEST(CycleWindow, DoublingTheCapacity) {
    RecordingWindow w = Open();
    Press(w, Inputs{});
    const auto single = Results(w);
    std::map<std::string, long double> before;
    for (const std::string& label : kWriteOrder) before[label] = Value(w, label);
    Inputs in;
    in.capacity = "300";
    Press(w, in);
    const std::map<std::string, int> flows = {{"Label32", 4}, {"Label34", 4}, {"Label36", 3}, {"Label38", 3},
                                              {"Label40", 3}};
    for (const std::string& label : kWriteOrder) {
        auto flow = flows.find(label);
        if (flow == flows.end()) {
            EXPECT_EQ(w.Text(label), single.at(label)) << label;
        } else {
            const long double unit = std::pow(10.0L, -flow->second);
            EXPECT_NEAR(Value(w, label), 2 * before[label], 1.01L * unit) << label;
        }
    }
    EXPECT_TRUE(w.Take().empty());
}

// A discharge system that the solver does not resolve gives a clear
// message and no result: neither the labels nor the diagram change. With
// the evaporating temperature far above the condensing one the solve runs
// into its iteration limit (inputs the window refuses first); statuses 2
// and 3 are forced.
TEST(CycleWindow, UnresolvedDischargeShowsAMessageAndNoResult) {
    auto check = [&](RecordingWindow& w, const Inputs& in, const char* what) {
        Press(w, Inputs{});
        ASSERT_TRUE(w.Take().empty()) << what;
        const auto before = Results(w);
        ASSERT_TRUE(Diagram(w)) << what;
        const velmira::CycleDiagram diagram = *Diagram(w);
        w.TakeWrites();
        Press(w, in);
        const auto seen = w.Take();
        ASSERT_EQ(seen.size(), 1u) << what;
        // The text as the user reads it, not only the constant that holds it.
        EXPECT_EQ(seen[0].text,
                  "Nie udało się wyznaczyć stanu pary za sprężarką (układ równań nie został rozwiązany)")
            << what;
        EXPECT_FALSE(seen[0].error) << what;
        EXPECT_TRUE(w.TakeWrites().empty()) << what;
        EXPECT_EQ(Results(w), before) << what;
        EXPECT_TRUE(SameDiagram(Diagram(w), &diagram)) << what;
    };

    {
        // The window refuses these inputs before the solve (the evaporating
        // temperature above the condensing one).
        const velmira::CycleResult r =
            velmira::ComputeCycle({128, -46, 0, 5, 150000, 0.75L}, DataProperties(), *DataProgramModel());
        ASSERT_FALSE(r.dischargeFound);
    }
    {
        int calls = 0;
        const auto forced = ChangedProgramModel([&calls](ammonia::CompressionEnd& end, const ammonia::VapourState&) {
            // The first press (the defaults) is solved; the second is not.
            if (++calls == 2) end.found = false;
        });
        RecordingWindow w(velmira::MakeCycleWindowWith(DataProperties(), forced), '.');
        w.Open();
        check(w, Inputs{}, "forced failure");
    }
}

// Temperatures outside the saturation tables end the press with the
// lookup's error, before any label. (A subcooled temperature outside them
// or Q0 = 0 is refused with a range message, see the impossible-input
// table of tests/independent.)
TEST(CycleWindow, ErrorsKeepTheLabelsWrittenBefore) {
    RecordingWindow w = Open();
    Press(w, Inputs{});
    const auto defaults = Results(w);
    ASSERT_TRUE(w.Take().empty());
    const std::string outsideTables = "Temperatura poza zakresem tablic";

    for (auto [t0, tk] : {std::pair{"-80", "35"}, std::pair{"-20", "140"}}) {
        Inputs in;
        in.t0 = t0;
        in.tk = tk;
        Press(w, in);
        const auto seen = w.Take();
        ASSERT_EQ(seen.size(), 1u) << t0 << " " << tk;
        EXPECT_TRUE(seen[0].error);
        EXPECT_TRUE(seen[0].text.starts_with(outsideTables)) << seen[0].text;
        EXPECT_EQ(Results(w), defaults);
    }

}

// A discharge state beyond the vapour model's region is still shown, with
// a warning below the results that names it; the next cycle within the
// region clears it.
TEST(CycleWindow, WarnsOfADischargeStateOutsideTheVapourModel) {
    for (char sep : {'.', ','}) {
        RecordingWindow w = Open(sep);
        Inputs defaults;
        defaults.lambda = std::string("0") + sep + "75";
        Press(w, defaults);
        EXPECT_EQ(w.Text(velmira::kWarningLabel), "");
        Inputs hot = defaults;
        hot.t0 = "-40";
        hot.tk = "60";
        Press(w, hot);
        EXPECT_TRUE(w.Take().empty());
        const long double t2 = ParseNumber(w.Text("Label14"), sep).value();
        ASSERT_GT(t2, 170);
        const std::string warning = w.Text(velmira::kWarningLabel);
        EXPECT_TRUE(warning.starts_with("Uwaga: stan pary za sprężarką (" + FormatFixed(t2, 6, 1, sep) + " °C, "))
            << warning;
        EXPECT_NE(warning.find(std::string("(-60 … 170 °C, 0") + sep + "109 … 100 bar): wyniki są przybliżone."),
                  std::string::npos)
            << warning;
        EXPECT_NE(w.Text("Label42"), "0");
        Press(w, defaults);
        EXPECT_EQ(w.Text(velmira::kWarningLabel), "");
    }
}

// After each computed cycle the diagram holds that cycle: its pressures and
// enthalpies as the labels show them, and the dome of the tables.
TEST(CycleWindow, DiagramOfTheComputedCycle) {
    RecordingWindow w = Open();
    for (const Inputs& in : {Inputs{}, Inputs{"-40", "25", "5", "0", "20", "0.8"}}) {
        Press(w, in);
        const velmira::CycleDiagram* d = Diagram(w);
        ASSERT_TRUE(d);
        ASSERT_EQ(d->levels.size(), 2u);
        EXPECT_EQ(d->levels[0].subscript, "0");
        EXPECT_EQ(d->levels[1].subscript, "k");
        EXPECT_EQ(FormatFixed(d->levels[0].p * 1e-5L, 6, 3, '.'), w.Text("Label5"));
        EXPECT_EQ(FormatFixed(d->levels[1].p * 1e-5L, 6, 3, '.'), w.Text("Label7"));
        ASSERT_EQ(d->points.size(), 4u);
        const char* enthalpies[] = {"Label18", "Label20", "Label22", "Label24"};
        const int pressure[] = {0, 1, 1, 0};  // p₀, p_k
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(FormatFixed(d->points[i].h * 1e-3L, 5, 2, '.'), w.Text(enthalpies[i])) << enthalpies[i];
            EXPECT_EQ(d->points[i].p, d->levels[pressure[i]].p) << i + 1;
        }
        EXPECT_EQ(d->path, (std::vector<std::pair<int, int>>{{1, 2}, {2, 3}, {3, 4}, {4, 1}}));
        ASSERT_GT(d->dome.size(), 20u);
    }
    EXPECT_TRUE(w.Take().empty());
}

}  // namespace
}  // namespace r717::test
