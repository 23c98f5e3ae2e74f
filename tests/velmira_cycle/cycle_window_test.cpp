#include <QImage>
#include <cmath>
#include <map>
#include <memory>

#include "common/number_text.h"
#include "common/ui/calc_window.h"
#include "common/ui/picture.h"
#include "superheated/superheated.h"
#include "tables/cycle_diagram.h"
#include "tables/cycle_window.h"
#include "tests/support/ui_fixture.h"
#include "tests/velmira_cycle/cycle_support.h"

namespace r717::test {
namespace {

// The result labels in the order they are written.
const std::vector<std::string> kWriteOrder = {"Label5",  "Label7",  "Label11", "Label14", "Label18", "Label20",
                                              "Label22", "Label24", "Label16", "Label26", "Label28", "Label30",
                                              "Label32", "Label34", "Label36", "Label38", "Label40", "Label42"};

// Texts for Edit1 to Edit6 in that order, so a braced list must follow it too. The defaults repeat
// those of the window. The point in "0.75" suits the C locale; a test under the Polish locale
// passes "0,75" instead.
struct Inputs {
    QString t0 = "-20", tk = "35", superheat = "10", subcooling = "5", capacity = "150", lambda = "0.75";
};

class CycleWindowTest : public UiTest {
protected:
    // The locale has to be set before this call, since the default text of Edit6 carries its
    // decimal separator.
    std::unique_ptr<ui::CalcWindow> Open() {
        return std::make_unique<ui::CalcWindow>(tables::MakeCycleWindow(Saturation()));
    }
    // Fills all six fields before the click, so no input from an earlier press survives into this
    // one.
    void Press(ui::CalcWindow* w, const Inputs& in) {
        SetText(w, "Edit1", in.t0);
        SetText(w, "Edit2", in.tk);
        SetText(w, "Edit3", in.superheat);
        SetText(w, "Edit4", in.subcooling);
        SetText(w, "Edit5", in.capacity);
        SetText(w, "Edit6", in.lambda);
        Click(w, "Button2");
    }
    // Snapshot of the 18 labels for comparing before and after a press. The diagram is not in it
    // and is compared through DiagramData.
    std::map<std::string, QString> Results(ui::CalcWindow* w) {
        std::map<std::string, QString> texts;
        for (const std::string& label : kWriteOrder) texts[label] = Text(w, label.c_str());
        return texts;
    }
    // Reads back the rounded number on display, so tolerances built on it must allow for the shown
    // decimals. It expects a decimal point and thus suits only tests under the C locale.
    long double Value(ui::CalcWindow* w, const char* label) {
        return ParseNumber(Text(w, label).toStdString(), '.').value();
    }
    // Returns a reference to the picture box's data. A test that compares across a press stores it
    // with plain auto, which copies the vector; a kept reference would follow the change.
    const std::vector<long double>& DiagramData(ui::CalcWindow* w) {
        return dynamic_cast<ui::PictureBox*>(w->Control("Image2"))->data();
    }
};

TEST_F(CycleWindowTest, Defaults) {
    {
        // The inner block ends the Polish locale and its window before the C locale is set for the
        // rest of the test.
        LocaleScope locale(QLocale(QLocale::Polish, QLocale::Poland));
        auto w = Open();
        EXPECT_EQ(Text(w.get(), "Edit6"), "0,75");
    }
    LocaleScope locale(QLocale::c());
    auto w = Open();
    const char* defaults[][2] = {{"Edit1", "-20"}, {"Edit2", "35"}, {"Edit3", "10"},
                                 {"Edit4", "5"},   {"Edit5", "150"}, {"Edit6", "0.75"}};
    for (auto [edit, text] : defaults) EXPECT_EQ(Text(w.get(), edit), text);
    // A window that has not computed yet shows "0" in every result label and holds no diagram
    // data.
    for (const auto& [label, text] : Results(w.get())) EXPECT_EQ(text, "0") << label;
    EXPECT_TRUE(DiagramData(w.get()).empty());
    EXPECT_EQ(w->objectName(), "TForm6");
    EXPECT_EQ(Text(w.get(), "Button2"), "Ok");
    EXPECT_EQ(Text(w.get(), "Button1"), "Wyjście");
}

// The default cycle, −20 °C / 35 °C, 10 K superheat, 5 K subcooling,
// 150 kW, λ = 0.75. Its pressures (1.90 and 13.5 bar) are those of the
// worked discharge state: t2 ≈ 138.968 °C, h1 ≈ 1457.966 kJ/kg,
// h2 ≈ 1765.381 kJ/kg, l ≈ 307.415 kJ/kg; the rest follows from the
// saturated liquid and the energy balances.
TEST_F(CycleWindowTest, DefaultCycle) {
    LocaleScope locale(QLocale::c());
    const SatProperties& sat = Saturation();
    auto w = Open();
    Click(w.get(), "Button2");
    EXPECT_TRUE(watchdog.Take().empty());

    const long double p0 = sat.SatPressure(-20).value(), pk = sat.SatPressure(35).value();
    // The tables give Pa and the labels show bar, hence 1e-5. Comparing the formatted text checks
    // the digits and decimals on display as well as the value.
    EXPECT_EQ(Text(w.get(), "Label5").toStdString(), FormatFixed(p0 * 1e-5L, 6, 3, '.'));
    EXPECT_EQ(Text(w.get(), "Label7").toStdString(), FormatFixed(pk * 1e-5L, 6, 3, '.'));
    EXPECT_NEAR(Value(w.get(), "Label5"), 1.9, 0.002);
    EXPECT_NEAR(Value(w.get(), "Label7"), 13.5, 0.02);
    EXPECT_NEAR(Value(w.get(), "Label11"), 0.651508, 0.0006);
    EXPECT_NEAR(Value(w.get(), "Label14"), 138.968, 0.05);
    EXPECT_NEAR(Value(w.get(), "Label18"), 1457.966, 0.1);
    EXPECT_NEAR(Value(w.get(), "Label20"), 1765.381, 0.2);
    EXPECT_NEAR(Value(w.get(), "Label30"), 307.415, 0.1);

    // The liquid side from the tables: h3 = h4 = h′(30 °C),
    // x4 = (h4 − h′(−20 °C))/r(−20 °C).
    const long double h3 = sat.LiquidEnthalpy(30).value();
    // h3 belongs to 35 − 5 = 30 °C and is in J/kg, so 1e-3 brings it to the label's kJ/kg.
    // Throttling keeps the enthalpy, so Label24 must show the same text as Label22.
    EXPECT_EQ(Text(w.get(), "Label22").toStdString(), FormatFixed(h3 * 1e-3L, 5, 2, '.'));
    EXPECT_EQ(Text(w.get(), "Label24"), Text(w.get(), "Label22"));
    // Solves h4 = h′ + x4·r at the evaporating temperature for the vapour fraction. Both terms are
    // in J/kg, so the ratio needs no scaling.
    const long double x4 = (h3 - sat.LiquidEnthalpy(-20).value()) / sat.LatentHeat(-20).value();
    EXPECT_EQ(Text(w.get(), "Label16").toStdString(), FormatFixed(x4, 5, 3, '.'));

    // Balances, to the rounding of the shown values (five significant
    // digits: 0.1 kJ/kg above 1000).
    const long double h1 = Value(w.get(), "Label18"), h2 = Value(w.get(), "Label20");
    const long double q0 = Value(w.get(), "Label26"), qk = Value(w.get(), "Label28"), l = Value(w.get(), "Label30");
    EXPECT_NEAR(q0, h1 - h3 * 1e-3L, 0.1);
    EXPECT_NEAR(qk, h2 - h3 * 1e-3L, 0.1);
    EXPECT_NEAR(l, h2 - h1, 0.1);
    const long double m = Value(w.get(), "Label32");
    // 150 kW divided by q0 in kJ/kg gives the mass flow in kg/s.
    EXPECT_NEAR(m, 150 / q0, 1e-4);
    // The suction volume flow m·v1 is divided by λ, so at 0.75 the result is 4/3 of it.
    EXPECT_NEAR(Value(w.get(), "Label34"), m * Value(w.get(), "Label11") / 0.75L, 2e-4);
    // Per second to per hour. Label34 shows four decimals, so its rounding of up to 0.00005 grows
    // to 0.18 after the factor 3600; the tolerance has to stay above that.
    EXPECT_NEAR(Value(w.get(), "Label36"), Value(w.get(), "Label34") * 3600, 0.4);
    // Uses 150/q0 rather than the shown m: a rounding of 0.00005 in m times l ≈ 307 would already
    // give 0.015, more than the tolerance of 0.01.
    EXPECT_NEAR(Value(w.get(), "Label38"), 150 * l / q0, 0.01);
    EXPECT_NEAR(Value(w.get(), "Label40"), 150 * qk / q0, 0.01);
    // COP = Q0/N = q0/l.
    EXPECT_NEAR(Value(w.get(), "Label42"), q0 / l, 1e-3);
}

// A WindowAccess that records what the handler does, to see the order of
// the writes.
class Recorder : public WindowAccess {
public:
    explicit Recorder(const WindowSpec& description) : spec_(description) {}
    // Plays the part of the edit fields: the test fills it, ReadRaw parses from it and SetText
    // writes to it.
    std::map<std::string, std::string> texts;
    // Labels and the picture share one list, so their relative order can be checked. SetText adds
    // nothing to it.
    std::vector<std::string> written;
    std::vector<std::string> messages;

    // Applies the scale that the description gives the field, so the handler gets its own units; a
    // name that is not an input comes back as typed.
    Real Read(const std::string& edit) override {
        const Real v = ReadRaw(edit);
        const InputField* f = spec_.FindInput(edit);
        return f ? v * Real(f->scale) : v;
    }
    Real ReadRaw(const std::string& edit) override { return ParseNumber(texts[edit], '.'); }
    // The value is dropped here and in ShowFixed, because only the order of the writes is under
    // test.
    void Show(const std::string& label, Real) override { written.push_back(label); }
    void ShowFixed(const std::string& control, Real, int, int) override { written.push_back(control); }
    std::string Text(const std::string& control) override { return texts[control]; }
    void SetText(const std::string& control, const std::string& text) override { texts[control] = text; }
    bool IsChecked(const std::string&) override { return false; }
    void SetChecked(const std::string&, bool) override {}
    void SetEnabled(const std::string&, bool) override {}
    void Message(const std::string& text) override { messages.push_back(text); }
    char DecimalSeparator() override { return '.'; }
    void SetPictureData(const std::string& picture, const std::vector<long double>&) override {
        written.push_back(picture);
    }

private:
    // Held by reference, so the description must outlive the recorder.
    const WindowSpec& spec_;
};

TEST(CycleHandler, WritesTheLabelsInOrderThenTheDiagram) {
    const WindowSpec description = tables::MakeCycleWindow(Saturation());
    Recorder win(description);
    // The handlers read their inputs from these texts, so they have to be filled before the first
    // call.
    for (const InputField& f : description.inputs) win.texts[f.name] = f.defaultText;
    description.onCreate(win);
    description.onCompute(win);
    std::vector<std::string> expected = kWriteOrder;
    expected.push_back("Image2");
    // Equality of the whole list also requires that each label is written just once and that
    // onCreate writes none of them.
    EXPECT_EQ(win.written, expected);
    EXPECT_TRUE(win.messages.empty());
}

// Each failing check has its own "Wartość poza zakresem", in the order of
// the checks; then nothing is computed. Superheat and subcooling 0 and
// λ = 0.999 are accepted; λ = 0 and λ = 1 are not.
TEST_F(CycleWindowTest, InputChecks) {
    LocaleScope locale(QLocale::c());
    struct Case {
        const char* what;
        Inputs in;
        size_t messages;
    };
    // Starts from the default inputs and changes only what the case names, so any message comes
    // from that change.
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
    auto w = Open();
    // Gives the labels and the diagram known contents, which a refused press must leave as they
    // are.
    Press(w.get(), Inputs{});
    const auto defaults = Results(w.get());
    const auto diagram = DiagramData(w.get());
    ASSERT_TRUE(watchdog.Take().empty());
    for (const Case& c : cases) {
        Press(w.get(), c.in);
        const auto seen = watchdog.Take();
        ASSERT_EQ(seen.size(), c.messages) << c.what;
        for (const SeenDialog& d : seen) {
            EXPECT_EQ(d.text, "Wartość poza zakresem") << c.what;
            EXPECT_FALSE(d.error) << c.what;
        }
        if (c.messages > 0) {
            EXPECT_EQ(Results(w.get()), defaults) << c.what;
            EXPECT_EQ(DiagramData(w.get()), diagram) << c.what;
        } else {
            // The maps are compared as a whole because an accepted change may touch few labels: λ
            // = 0.999 alters only Label34 and Label36.
            EXPECT_NE(Results(w.get()), defaults) << c.what;
        }
        // Puts the default results back for the next case. Its dialogs would be counted by the
        // next Take, so this press has to be silent as well.
        Press(w.get(), Inputs{});
    }
}

// Superheat 0 evaluates state 1 with the vapour equations at the saturation
// line; subcooling 0 takes h3 at the condensing temperature; λ enters only
// the volume flow.
TEST_F(CycleWindowTest, ZeroSuperheatZeroSubcoolingAndLambda) {
    LocaleScope locale(QLocale::c());
    const SatProperties& sat = Saturation();
    auto w = Open();

    Inputs in;
    in.superheat = "0";
    Press(w.get(), in);
    const long double p0 = sat.SatPressure(-20).value();
    // 253.15 K is −20 °C. The enthalpy equation takes the density as an input, so the density is
    // solved first.
    const Real rho = SuperheatedDensity(253.15L, p0);
    EXPECT_EQ(Text(w.get(), "Label18").toStdString(),
              FormatFixed(SuperheatedEnthalpy(253.15L, p0, rho).value() * 1e-3L, 5, 2, '.'));
    // Near the saturated vapour of the tables.
    EXPECT_NEAR(Value(w.get(), "Label18"), sat.VapourEnthalpy(-20).value() * 1e-3L, 10);

    in = Inputs{};
    in.subcooling = "0";
    Press(w.get(), in);
    EXPECT_EQ(Text(w.get(), "Label22").toStdString(), FormatFixed(sat.LiquidEnthalpy(35).value() * 1e-3L, 5, 2, '.'));

    Press(w.get(), Inputs{});
    const auto at075 = Results(w.get());
    in = Inputs{};
    in.lambda = "0.999";
    Press(w.get(), in);
    const auto at0999 = Results(w.get());
    for (const std::string& label : kWriteOrder) {
        // The two volume flows, per second and per hour, are the only results divided by λ.
        if (label == "Label34" || label == "Label36") continue;
        EXPECT_EQ(at0999.at(label), at075.at(label)) << label;
    }
    EXPECT_NEAR(Value(w.get(), "Label34"), ParseNumber(at075.at("Label34").toStdString(), '.').value() * 0.75 / 0.999,
                2e-4);
    EXPECT_TRUE(watchdog.Take().empty());
}

// Doubling Q0 doubles the flows and powers and leaves every specific
// quantity and the COP as they were.
TEST_F(CycleWindowTest, DoublingTheCapacity) {
    LocaleScope locale(QLocale::c());
    auto w = Open();
    Press(w.get(), Inputs{});
    const auto single = Results(w.get());
    std::map<std::string, long double> before;
    for (const std::string& label : kWriteOrder) before[label] = Value(w.get(), label.c_str());
    Inputs in;
    in.capacity = "300";
    Press(w.get(), in);
    // The labels proportional to Q0, each with the number of decimals it shows.
    const std::map<std::string, int> flows = {{"Label32", 4}, {"Label34", 4}, {"Label36", 3}, {"Label38", 3},
                                              {"Label40", 3}};
    for (const std::string& label : kWriteOrder) {
        auto flow = flows.find(label);
        if (flow == flows.end()) {
            EXPECT_EQ(Text(w.get(), label.c_str()), single.at(label)) << label;
        } else {
            // One unit of the last decimal. Doubling a rounded number can miss the rounded double
            // by one such unit: 0.13394 shows as 0.1339, doubled 0.2678, while 0.26788 shows as
            // 0.2679. The factor 1.01 absorbs the binary error.
            const long double unit = std::pow(10.0L, -flow->second);
            EXPECT_NEAR(Value(w.get(), label.c_str()), 2 * before[label], 1.01L * unit) << label;
        }
    }
}

// A discharge system that the solver does not resolve gives a clear
// message and no result: neither the labels nor the diagram change. With
// the evaporating temperature far above the condensing one the solve runs
// into its iteration limit; statuses 2 and 3 are also forced.
TEST_F(CycleWindowTest, UnresolvedDischargeShowsAMessageAndNoResult) {
    LocaleScope locale(QLocale::c());
    // Presses twice: the defaults must succeed and fill the window, then the given inputs must
    // bring exactly one message that is not an error. The forced solver below counts on this
    // order.
    auto check = [&](ui::CalcWindow* w, const Inputs& in, const char* what) {
        Press(w, Inputs{});
        ASSERT_TRUE(watchdog.Take().empty()) << what;
        const auto before = Results(w);
        const auto diagram = DiagramData(w);
        Press(w, in);
        const auto seen = watchdog.Take();
        ASSERT_EQ(seen.size(), 1u) << what;
        EXPECT_EQ(seen[0].text.toStdString(), tables::kDischargeNotFound) << what;
        EXPECT_FALSE(seen[0].error) << what;
        EXPECT_EQ(Results(w), before) << what;
        EXPECT_EQ(DiagramData(w), diagram) << what;
    };

    {
        Inputs in;
        in.t0 = "128";
        in.tk = "-46";
        in.superheat = "0";
        // The same inputs given straight to the calculation, with the capacity in W, confirm that
        // the message comes from status 3 of the solver.
        const CycleResult r = ComputeCycle({128, -46, 0, 5, 150000, 0.75L}, Saturation());
        ASSERT_FALSE(r.dischargeFound);
        EXPECT_EQ(r.discharge.outcome.status, 3);
        auto w = Open();
        check(w.get(), in, "real inputs");
    }
    for (int status : {2, 3}) {
        // Starts again for each status, so the second solver call is the second press of that
        // window.
        int calls = 0;
        DischargeSolver forced = [status, &calls](const SuctionState& s, Real pk) {
            // Both presses are really solved; only the outcome of the second is replaced.
            DischargeState d = SolveDischargeState(s, pk);
            // The first press (the defaults) is solved; the second is not.
            if (++calls == 2) d.outcome = {status, status == 3 ? kDischargeIterationLimit : 2};
            return d;
        };
        auto w = std::make_unique<ui::CalcWindow>(tables::MakeCycleWindowWith(Saturation(), forced));
        check(w.get(), Inputs{}, status == 2 ? "forced status 2" : "forced status 3");
    }
}

// Temperatures outside the saturation tables end the press with the
// lookup's error, before any label. A subcooled temperature outside them
// ends it at h3, after the labels written before; Q0 = 0 at the COP (0/0),
// after every other label.
TEST_F(CycleWindowTest, ErrorsKeepTheLabelsWrittenBefore) {
    LocaleScope locale(QLocale::c());
    auto w = Open();
    Press(w.get(), Inputs{});
    const auto defaults = Results(w.get());
    ASSERT_TRUE(watchdog.Take().empty());

    // One pair puts the evaporating temperature below the tables, the other the condensing
    // temperature above them.
    for (auto [t0, tk] : {std::pair{"-80", "35"}, std::pair{"-20", "140"}}) {
        Inputs in;
        in.t0 = t0;
        in.tk = tk;
        Press(w.get(), in);
        const auto seen = watchdog.Take();
        ASSERT_EQ(seen.size(), 1u) << t0 << " " << tk;
        EXPECT_TRUE(seen[0].error);
        EXPECT_TRUE(seen[0].text.startsWith("Temperatura poza zakresem tablic")) << seen[0].text.toStdString();
        EXPECT_EQ(Results(w.get()), defaults);
    }

    // t3 = 30 − 120 = −90 °C: Label5 … Label20 are written, h3 is not.
    Inputs in;
    in.subcooling = "120";
    // Both temperatures differ from the defaults, so a label that was written can be told from one
    // that was not.
    in.t0 = "-10";
    in.tk = "30";
    Press(w.get(), in);
    auto seen = watchdog.Take();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_TRUE(seen[0].text.startsWith("Temperatura poza zakresem tablic"));
    const auto partial = Results(w.get());
    for (size_t i = 0; i < kWriteOrder.size(); ++i) {
        const std::string& label = kWriteOrder[i];
        // The first six entries of kWriteOrder are Label5 to Label20; the seventh, Label22, shows
        // h3.
        if (i < 6)
            EXPECT_NE(partial.at(label), defaults.at(label)) << label;
        else
            EXPECT_EQ(partial.at(label), defaults.at(label)) << label;
    }

    in = Inputs{};
    in.capacity = "0";
    Press(w.get(), in);
    seen = watchdog.Take();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_TRUE(seen[0].error);
    EXPECT_EQ(seen[0].text, "Invalid floating point operation.");
    // The mass flow 0/q0 and the power are plain zeros and get written. Only the COP divides zero
    // by zero, so Label42 keeps its earlier text.
    EXPECT_EQ(Text(w.get(), "Label32"), "0.0000");
    EXPECT_EQ(Text(w.get(), "Label38"), "0.000");
    EXPECT_EQ(Text(w.get(), "Label42"), defaults.at("Label42"));
}

// After each computed cycle the diagram holds that cycle: its pressures and
// enthalpies as the labels show them, and the dome of the tables.
TEST_F(CycleWindowTest, DiagramOfTheComputedCycle) {
    LocaleScope locale(QLocale::c());
    auto w = Open();
    w->show();
    QApplication::processEvents();
    // The picture before any computation, taken after the events are processed so that the window
    // has been laid out.
    const QImage schematic = w->Control("Image2")->grab().toImage();

    // The second cycle differs in every input, so data left over from the first would not match
    // its labels.
    for (const Inputs& in : {Inputs{}, Inputs{"-40", "25", "5", "0", "20", "0.8"}}) {
        Press(w.get(), in);
        QApplication::processEvents();
        const std::optional<CycleDiagram> d = UnpackCycleDiagram(DiagramData(w.get()));
        ASSERT_TRUE(d);
        EXPECT_EQ(FormatFixed(d->p0 * 1e-5L, 6, 3, '.'), Text(w.get(), "Label5").toStdString());
        EXPECT_EQ(FormatFixed(d->pk * 1e-5L, 6, 3, '.'), Text(w.get(), "Label7").toStdString());
        const std::pair<long double, const char*> enthalpies[] = {
            {d->h1, "Label18"}, {d->h2, "Label20"}, {d->h3, "Label22"}, {d->h4, "Label24"}};
        // The diagram keeps J/kg; formatting it as the labels do compares the two to the digits
        // shown.
        for (auto [h, label] : enthalpies) EXPECT_EQ(FormatFixed(h * 1e-3L, 5, 2, '.'), Text(w.get(), label).toStdString());
        ASSERT_GT(d->dome.size(), 20u);
        EXPECT_NE(w->Control("Image2")->grab().toImage(), schematic);
    }
    EXPECT_TRUE(watchdog.Take().empty());
}

TEST_F(CycleWindowTest, NothingIsClipped) {
    LocaleScope locale(QLocale(QLocale::Polish, QLocale::Poland));
    auto w = Open();
    // The press replaces the short "0" of the labels with full numbers, which need more room. λ is
    // typed with the comma of this locale.
    Press(w.get(), Inputs{"-20", "35", "10", "5", "150", "0,75"});
    ExpectNoClippedText(w.get());
    EXPECT_TRUE(watchdog.Take().empty());
}

}  // namespace
}  // namespace r717::test
