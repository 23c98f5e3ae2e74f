// The two-stage cycle window through its handlers, with the saturation data
// of the source tree.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "common/number_text.h"
#include "common/solution.h"
#include "velmira/chart.h"
#include "velmira/cycle_diagram.h"
#include "velmira/cycle_window.h"
#include "velmira/two_stage_window.h"
#include "tests/support/recording_window.h"
#include "tests/velmira/velmira_data.h"

namespace r717::test {
namespace {

// The 24 result labels that the tests below read as a group. A label left out here would escape
// the checks that a refused press changes nothing, and the check that every result opens as "0".
const std::vector<std::string> kResults = {
    "LabelP0",     "LabelPm",     "LabelTm",      "LabelPk",      "LabelT2",      "LabelT4",
    "LabelH1",     "LabelH2",     "LabelH3",      "LabelH4",      "LabelH5",      "LabelH6",
    "LabelH7",     "LabelH8",     "LabelMassLP",  "LabelMassHP",  "LabelPowerLP", "LabelPowerHP",
    "LabelQk",     "LabelVolumeLP", "LabelVolumeHP", "LabelCOP",   "LabelCOPSingle", "LabelGain"};

// With no `program` the window uses its ordinary program model. A model passed in takes that
// place, which is how the test of unresolved compressions makes one compression fail. The
// separator applies to what the tests type as well as to what they read back.
RecordingWindow Open(char separator = ',', ammonia::VapourModelPtr program = nullptr) {
    RecordingWindow w(program ? velmira::MakeTwoStageWindowWith(DataProperties(), program)
                              : velmira::MakeTwoStageWindow(DataProperties()),
                      separator);
    w.Open();
    return w;
}

// A snapshot of the shown texts, keyed by label so that two presses can be compared whole or one
// label at a time. Since it holds rounded texts, a change smaller than the last shown digit does
// not count as a difference.
std::map<std::string, std::string> Results(RecordingWindow& w) {
    std::map<std::string, std::string> texts;
    for (const std::string& label : kResults) texts[label] = w.Text(label);
    return texts;
}

// Reads a label back as a number, with the comma as separator, so it suits only windows opened
// with ','. The value carries the label's rounding, which is why comparisons built on it use
// tolerances.
long double Value(RecordingWindow& w, const std::string& label) { return ParseNumber(w.Text(label), ',').value(); }

TEST(TwoStageWindow, OpensWithItsDefaults) {
    RecordingWindow w = Open();
    // The capacity is typed in kW, so "150" here matches the 150000 W of the computation's own
    // defaults. The "-10" in Edit6 is only a starting text: a press with the geometric mean
    // replaces it.
    const std::pair<const char*, const char*> edits[] = {
        {"Edit1", "-40"}, {"Edit2", "35"}, {"Edit3", "5"},  {"Edit4", "5"},    {"Edit5", "150"},
        {"Edit6", "-10"}, {"Edit7", "1"},  {"Edit8", "1"},  {"Edit9", "0,75"}, {"Edit10", "0,75"}};
    for (auto [edit, text] : edits) EXPECT_EQ(w.Text(edit), text) << edit;
    // A second window with a point shows that the default itself is formatted with the separator,
    // not stored as fixed text.
    EXPECT_EQ(Open('.').Text("Edit9"), "0.75");
    // The geometric mean is chosen: the intermediate temperature is shown,
    // not typed.
    EXPECT_TRUE(w.IsChecked(velmira::kIntermediateGeometric));
    EXPECT_FALSE(w.IsChecked(velmira::kIntermediateTyped));
    EXPECT_TRUE(w.IsReadOnly("Edit6"));
    EXPECT_TRUE(w.IsChecked("ModelProgram"));
    for (const std::string& label : kResults) EXPECT_EQ(w.Text(label), "0") << label;
    EXPECT_EQ(w.Text("Button2"), "Ok");
    EXPECT_EQ(w.Text("Button1"), "Wyjście");
    // Choosing the typed temperature unlocks the box at once, and going back locks it again;
    // neither needs a press, and neither reports anything.
    w.Click(velmira::kIntermediateTyped);
    EXPECT_FALSE(w.IsReadOnly("Edit6"));
    w.Click(velmira::kIntermediateGeometric);
    EXPECT_TRUE(w.IsReadOnly("Edit6"));
    EXPECT_TRUE(w.Take().empty());
}

// The check case of the reference equation, as the window shows it; the
// intermediate temperature it took stands in the read-only box.
TEST(TwoStageWindow, TheCheckCaseOnTheReferenceEquation) {
    RecordingWindow w = Open();
    w.Click("ModelReference");
    w.Press();
    EXPECT_TRUE(w.Take().empty());
    // The numbers can be checked against each other: √(0,7163 · 13,4999) ≈ 3,1097 bar for p_m, and
    // 150/(1419,24 − 161,72) ≈ 0,11928 kg/s for the low-stage mass flow.
    const std::pair<const char*, const char*> shown[] = {
        {"LabelPm", "3,1097"},     {"LabelTm", "-8,33"},    {"LabelH1", "1419,24"}, {"LabelH2", "1619,08"},
        {"LabelT2", "62,32"},      {"LabelH3", "1452,30"},  {"LabelH4", "1664,55"}, {"LabelT4", "96,95"},
        {"LabelH5", "341,63"},     {"LabelH6", "341,63"},   {"LabelH7", "161,72"},  {"LabelH8", "161,72"},
        {"LabelMassLP", "0,11928"}, {"LabelMassHP", "0,15652"}, {"LabelCOP", "2,6289"}, {"LabelCOPSingle", "2,2584"},
        {"LabelP0", "0,7163"},     {"LabelPk", "13,4999"}};
    for (auto [label, text] : shown) EXPECT_EQ(w.Text(label), text) << label;
    EXPECT_EQ(w.Text("Edit6"), "-8,33");
    EXPECT_EQ(w.Text(velmira::kWarningLabel), "");
    // The single-stage COP is the single-stage window's for the same data.
    RecordingWindow single(velmira::MakeCycleWindow(DataProperties()), ',');
    single.Open();
    single.Click("ModelReference");
    // Only these three boxes are changed. The others keep the single-stage window's defaults, so
    // the comparison also depends on those defaults agreeing with the inputs of this window.
    for (auto [edit, text] : {std::pair{"Edit1", "-40"}, std::pair{"Edit3", "5"}, std::pair{"Edit7", "1"}})
        single.Type(edit, text);
    single.Press();
    // The single-stage window shows its COP with three decimals, so the four-decimal text is
    // rounded once more before comparing: 2,2584 becomes 2,258.
    EXPECT_EQ(FormatFixed(Value(w, "LabelCOPSingle"), 5, 3, ','), single.Text("Label42"));
    // Worked from the shown COPs: (2,6289/2,2584 − 1) · 100 ≈ 16,41 %. Rounding each COP to four
    // decimals can move this by about 0.005, hence a tolerance instead of equality.
    EXPECT_NEAR(Value(w, "LabelGain"), (Value(w, "LabelCOP") / Value(w, "LabelCOPSingle") - 1) * 100, 0.01);
}

// Each failing check has its own message naming the field, in the order of
// the checks (those that need the model after the others); a refused press
// writes nothing.
TEST(TwoStageWindow, RangeMessagesNameTheField) {
    // Each case is a change to the defaults: the radio buttons to click, the boxes to type, and
    // the full list of messages expected in order. An empty list means the press must be accepted.
    struct Case {
        const char* what;
        std::vector<std::pair<const char*, const char*>> typed;
        std::vector<const char*> clicked;
        std::vector<std::string> messages;
    };
    auto m = [](const std::string& detail) { return "Wartość poza zakresem: " + detail + "."; };
    // The limits of the temperatures depend on the chosen model. Equality is refused for
    // condensing against evaporating and for the intermediate against condensing. The subcooling
    // limit is t_k − t_m: with 35 °C and 0 °C it is 35 K, so 35,5 fails. Cases with several bad
    // fields show that one press reports them all.
    const Case cases[] = {
        {"evaporating below the tables", {{"Edit1", "-70,5"}}, {},
         {m("temperatura parowania -70 … 132,1 °C")}},
        {"condensing above the reference equation's line", {{"Edit2", "132,5"}}, {"ModelReference"},
         {m("temperatura skraplania -77,65 … 132,4 °C")}},
        {"condensing not above evaporating", {{"Edit2", "-40"}}, {},
         {m("temperatura skraplania musi być wyższa od temperatury parowania (-40 °C)")}},
        {"typed intermediate below evaporating", {{"Edit6", "-45"}}, {velmira::kIntermediateTyped},
         {m("temperatura pośrednia musi być wyższa od temperatury parowania (-40 °C)")}},
        {"typed intermediate at condensing", {{"Edit6", "35"}}, {velmira::kIntermediateTyped},
         {m("temperatura pośrednia musi być niższa od temperatury skraplania (35 °C)")}},
        {"negative superheat and subcooling", {{"Edit3", "-1"}, {"Edit4", "-0,5"}}, {},
         {m("przegrzanie nie może być mniejsze od 0 K"), m("dochłodzenie nie może być mniejsze od 0 K")}},
        {"subcooling below the intermediate temperature", {{"Edit6", "0"}, {"Edit4", "35,5"}},
         {velmira::kIntermediateTyped},
         {m("dochłodzenie nie może być większe od różnicy temperatur skraplania i pośredniej (35 K)")}},
        {"no capacity", {{"Edit5", "0"}}, {}, {m("wydajność chłodnicza musi być większa od 0 kW")}},
        {"efficiencies and delivery ratios out of (0, 1]",
         {{"Edit7", "0"}, {"Edit8", "1,01"}, {"Edit9", "-0,1"}, {"Edit10", "2"}},
         {},
         {m("sprawność izentropowa sprężarki niskiego stopnia musi być większa od 0 i nie większa od 1"),
          m("sprawność izentropowa sprężarki wysokiego stopnia musi być większa od 0 i nie większa od 1"),
          m("stopień dostarczenia sprężarki niskiego stopnia musi być większy od 0 i nie większy od 1"),
          m("stopień dostarczenia sprężarki wysokiego stopnia musi być większy od 0 i nie większy od 1")}},
        {"the ends accepted", {{"Edit3", "0"}, {"Edit4", "0"}, {"Edit7", "1"}, {"Edit10", "1"}}, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new window for each case, so that no typed text or chosen radio button carries over
        // from the case before.
        RecordingWindow w = Open();
        // A valid press first fills the labels. Without it they would all read "0", and
        // "unchanged" could not be told apart from "reset".
        w.Press();
        ASSERT_TRUE(w.Take().empty());
        const auto before = Results(w);
        // The buttons come before the typing because Edit6 is read-only until the typed
        // intermediate temperature is chosen.
        for (const char* radio : c.clicked) w.Click(radio);
        for (auto [edit, text] : c.typed) w.Type(edit, text);
        // Empties the record of writes, so that what is taken after the press belongs to that
        // press alone.
        w.TakeWrites();
        w.Press();
        std::vector<std::string> seen;
        for (const auto& report : w.Take()) {
            EXPECT_FALSE(report.error) << report.text;
            seen.push_back(report.text);
        }
        EXPECT_EQ(seen, c.messages);
        if (!c.messages.empty()) {
            // Stricter than comparing the labels: it also catches a label rewritten with the same
            // text, and writes to controls outside the result list, such as Edit6 or the warning
            // line.
            EXPECT_TRUE(w.TakeWrites().empty());
            EXPECT_EQ(Results(w), before);
        } else {
            EXPECT_NE(Results(w), before);
        }
    }
}

// A typed intermediate temperature sets p_m to its saturation pressure;
// the geometric mean writes the temperature it takes into the box.
TEST(TwoStageWindow, TheIntermediatePressure) {
    const ammonia::SatProperties& sat = DataProperties();
    RecordingWindow w = Open();
    w.Press();
    // The program's model is chosen here, so p_0 and p_k come from the saturation data directly.
    // They are in Pa; the factor 1e-5 below turns them into the bar of the labels.
    const long double p0 = sat.SatPressure(-40).value(), pk = sat.SatPressure(35).value();
    EXPECT_EQ(w.Text("LabelPm"), FormatFixed(std::sqrt(p0 * pk) * 1e-5L, 7, 4, ','));
    EXPECT_EQ(w.Text("Edit6"), w.Text("LabelTm"));
    w.Click(velmira::kIntermediateTyped);
    w.Type("Edit6", "-2,5");
    w.Press();
    EXPECT_TRUE(w.Take().empty());
    EXPECT_EQ(w.Text("LabelTm"), "-2,50");
    EXPECT_EQ(w.Text("LabelPm"), FormatFixed(sat.SatPressure(-2.5L).value() * 1e-5L, 7, 4, ','));
    // In typed mode the box is input only: it keeps "-2,5" as entered, while the label shows the
    // same temperature formatted as "-2,50".
    EXPECT_EQ(w.Text("Edit6"), "-2,5");
}

// Lower isentropic efficiencies raise the discharge states and the powers,
// and lower the COP; the delivery ratios change only the displacements.
TEST(TwoStageWindow, EfficienciesAndDeliveryRatios) {
    RecordingWindow w = Open();
    w.Press();
    const auto ideal = Results(w);
    w.Type("Edit7", "0,8");
    w.Type("Edit8", "0,7");
    w.Press();
    EXPECT_TRUE(w.Take().empty());
    // Q_k rises with the powers, since it is the capacity plus both of them. The high stage's
    // power grows for two reasons: its own efficiency is lower, and a hotter state 2 makes the
    // intercooler evaporate more, which raises ṁ_HP.
    for (const char* label : {"LabelH2", "LabelT2", "LabelH4", "LabelT4", "LabelPowerLP", "LabelPowerHP", "LabelQk"})
        EXPECT_GT(Value(w, label), ParseNumber(ideal.at(label), ',').value()) << label;
    EXPECT_LT(Value(w, "LabelCOP"), ParseNumber(ideal.at("LabelCOP"), ',').value());
    // h₂ = h₁ + (h₂ₛ − h₁)/η: the isentropic rise of the press before.
    const long double h1 = Value(w, "LabelH1");
    // Both presses share h₁, so an ideal rise of 200 kJ/kg would become 200/0,8 = 250. Labels with
    // two decimals can put this off by about 0.0125, which the tolerance of 0.02 covers.
    EXPECT_NEAR(Value(w, "LabelH2") - h1, (ParseNumber(ideal.at("LabelH2"), ',').value() - h1) / 0.8L, 0.02);
    for (const char* label : {"LabelP0", "LabelPm", "LabelTm", "LabelPk", "LabelH1", "LabelH5", "LabelH7"})
        EXPECT_EQ(w.Text(label), ideal.at(label)) << label;

    // Putting both efficiencies back to 1 restores the ideal cycle, so any difference from the
    // first press comes from the delivery ratios alone.
    w.Type("Edit7", "1");
    w.Type("Edit8", "1");
    w.Type("Edit9", "0,5");
    w.Type("Edit10", "1");
    w.Press();
    for (const std::string& label : kResults) {
        if (label == "LabelVolumeLP" || label == "LabelVolumeHP") continue;
        EXPECT_EQ(w.Text(label), ideal.at(label)) << label;
    }
    // The displacement is inversely proportional to λ. Going from 0,75 to 0,5 multiplies the low
    // stage's by 1,5; going from 0,75 to 1 multiplies the high stage's by 0,75.
    EXPECT_NEAR(Value(w, "LabelVolumeLP"), ParseNumber(ideal.at("LabelVolumeLP"), ',').value() * 0.75 / 0.5, 0.02);
    EXPECT_NEAR(Value(w, "LabelVolumeHP"), ParseNumber(ideal.at("LabelVolumeHP"), ',').value() * 0.75, 0.02);
}

// A state outside the program model's region: the results are shown with
// a warning that names the state and the reference equation; the next
// cycle within the region clears it.
TEST(TwoStageWindow, WarnsOfStatesOutsideTheModel) {
    RecordingWindow w = Open();
    // Evaporation at -68 °C is still inside the saturation tables, which start at -70, so the
    // press is accepted. With 5 K of superheat the suction state is at -63 °C, below the model's
    // -60, and that causes the warning.
    w.Type("Edit1", "-68");
    w.Press();
    EXPECT_TRUE(w.Take().empty());
    const std::string warning = w.Text(velmira::kWarningLabel);
    EXPECT_TRUE(warning.starts_with("Uwaga: stan pary na ssaniu niskiego stopnia (-63,0 °C, ")) << warning;
    EXPECT_NE(warning.find("(-60 … 170 °C, 0,109 … 100 bar): wyniki są przybliżone. Dokładniejsze wyniki daje "
                           "równanie referencyjne (wybór „Model pary”)."),
              std::string::npos)
        << warning;
    EXPECT_NE(w.Text("LabelCOP"), "0");
    w.Type("Edit1", "-40");
    w.Press();
    EXPECT_EQ(w.Text(velmira::kWarningLabel), "");
}

// A compression that is not resolved: a message naming the stage, and
// nothing written; a single-stage comparison that is not resolved: the
// two-stage results with "—" for its COP and the gain, and the warning
// line saying why.
TEST(TwoStageWindow, UnresolvedCompressions) {
    for (int failing : {1, 2, 3}) {
        SCOPED_TRACE(failing);
        int calls = 0;
        // The first press is solved; in the second, the compression
        // `failing` is not.
        const auto model = ChangedProgramModel([&](ammonia::CompressionEnd& end, const ammonia::VapourState&) {
            // A press makes three compressions, in the order low stage, high stage, single-stage
            // comparison. Calls 1 to 3 belong to the first press, so `failing` = 1 hits call 4 and
            // `failing` = 3 hits call 6.
            if (++calls == 3 + failing) end.found = false;
        });
        RecordingWindow w = Open(',', model);
        w.Press();
        ASSERT_TRUE(w.Take().empty());
        const auto before = Results(w);
        // Another evaporating temperature gives the second press different results, so that a
        // label left over from the first one shows up.
        w.Type("Edit1", "-35");
        w.TakeWrites();
        w.Press();
        const auto seen = w.Take();
        if (failing < 3) {
            ASSERT_EQ(seen.size(), 1u);
            EXPECT_EQ(seen[0].text, std::string("Nie udało się wyznaczyć stanu pary za sprężarką ") +
                                        (failing == 1 ? "niskiego" : "wysokiego") +
                                        " stopnia (układ równań nie został rozwiązany)");
            EXPECT_TRUE(w.TakeWrites().empty());
            EXPECT_EQ(Results(w), before);
        } else {
            EXPECT_TRUE(seen.empty());
            EXPECT_EQ(w.Text("LabelCOPSingle"), "—");
            EXPECT_EQ(w.Text("LabelGain"), "—");
            EXPECT_NE(w.Text("LabelCOP"), before.at("LabelCOP"));
            EXPECT_EQ(w.Text(velmira::kWarningLabel),
                      std::string("Obiegu jednostopniowego do porównania nie obliczono: ") +
                          velmira::kSingleNotResolved + ".");
        }
    }
}

// After a cycle the diagram holds it, and the chart opens with it: its
// states as the labels show them; before any cycle the chart opens
// without one.
TEST(TwoStageWindow, DiagramAndChart) {
    RecordingWindow w = Open();
    w.Click(velmira::kChartButton);
    auto opened = w.TakeOpened(velmira::kChartOpener);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_FALSE(opened[0].has_value());
    // Before the first cycle there is no diagram data at all, not a diagram with empty points.
    EXPECT_EQ(w.PictureData("Image2", velmira::kTwoStageDiagramPicture), nullptr);

    w.Click("ModelReference");
    w.Press();
    const velmira::CycleDiagram* d = w.PictureData("Image2", velmira::kTwoStageDiagramPicture);
    ASSERT_TRUE(d);
    ASSERT_EQ(d->points.size(), 8u);
    // Levels run from the lowest pressure up, so index 1 is p_m. The diagram holds it in Pa,
    // whereas the chart's points further down are already in the units of the labels and need no
    // factor.
    EXPECT_EQ(FormatFixed(d->levels[1].p * 1e-5L, 7, 4, ','), w.Text("LabelPm"));
    // Clicking the diagram goes through the same opener as the chart button, now with the computed
    // cycle.
    w.Click("Image2");
    opened = w.TakeOpened(velmira::kChartOpener);
    ASSERT_EQ(opened.size(), 1u);
    ASSERT_TRUE(opened[0].has_value());
    const velmira::ChartCycle& cycle = *opened[0];
    ASSERT_EQ(cycle.points.size(), 8u);
    EXPECT_EQ(std::string(cycle.model->Id()), "reference");
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(FormatFixed(cycle.points[static_cast<std::size_t>(i)].h, 7, 2, ','),
                  w.Text("LabelH" + std::to_string(i + 1)))
            << i + 1;
    // Points are counted from 0: index 3 is state 4, the high-stage discharge, and index 1 is
    // state 2, which lies at p_m.
    EXPECT_EQ(FormatFixed(cycle.points[3].t, 7, 2, ','), w.Text("LabelT4"));
    EXPECT_EQ(FormatFixed(cycle.points[1].p, 7, 4, ','), w.Text("LabelPm"));
}

// The worked solution: each state with its source, both compressions with
// their iterations or properties and checks, the intercooler's balance, the
// energy balance, the comparison and the table of states; recording
// changes nothing the window shows.
TEST(TwoStageWindow, WorkedSolution) {
    for (const char* model : {"ModelProgram", "ModelReference"}) {
        SCOPED_TRACE(model);
        RecordingWindow ok = Open(), solved = Open();
        for (RecordingWindow* w : {&ok, &solved}) {
            w->Click(model);
            // Only the low stage gets an efficiency below 1, so one solution shows both forms: the
            // division by 0,8 for h_2, and the plain h_4 = h_4s for the high stage.
            w->Type("Edit7", "0,8");
            w->TakeWrites();
        }
        ok.Press();
        solved.PressForSolution();
        // Compares controls, texts and their order, so recording may not add, drop or reorder a
        // single write.
        EXPECT_EQ(ok.TakeWrites(), solved.TakeWrites());
        EXPECT_TRUE(solved.Take().empty());
        const std::string text = SolutionText(MakeSolutionPage(solved, "VELMIRA", "-"));
        const bool program = std::string(model) == "ModelProgram";
        // Each fragment is searched for on its own, so their order in the solution is not checked.
        // Those ending in "= " stop before the number because it depends on the model.
        std::vector<std::string> expected = {
            "p_m = √(p_0·p_k)", "temperatura nasycenia przy ciśnieniu pośrednim t_m przy p_m = ",
            "T_1 = (-40) + 5 + 273,15", "Δs = s_2s − s_1", "h_2 = h_1 + (h_2s − h_1)/η_LP", "/0,8 = ",
            "temperatura za sprężarką T_2 przy p_m = ", "T_3 = t_m + 273,15",
            "entalpia właściwa pary nasyconej suchej na ssaniu sprężarki wysokiego stopnia h_3", "Δs = s_4s − s_3",
            "h_4 = h_4s = ", "t_5 = 35 − 5 = 30 °C", "h_6 = h_5 = ", "h_8 = h_7 = ",
            "x_6 = (h_6 − h′_m)/(h″_m − h′_m)", "ṁ_LP = Q_0/(h_1 − h_8)", "ṁ_HP = ṁ_LP·(h_2 − h_7)/(h_3 − h_6)",
            "Bilans chłodnicy międzystopniowej", "Sprawdzenie bilansu chłodnicy międzystopniowej",
            "P_LP = ṁ_LP·(h_2 − h_1)", "P_HP = ṁ_HP·(h_4 − h_3)", "Q_k = ṁ_HP·(h_4 − h_5)",
            "V̇_LP = ṁ_LP·v_1/λ_LP·3600", "V̇_HP = ṁ_HP·v_3/λ_HP·3600", "COP = Q_0/(P_LP + P_HP)",
            "Sprawdzenie bilansu energii instalacji", "COP_j = Q_0/N_j", "ΔCOP = (COP/COP_j − 1)·100",
            "Stany obiegu:", "s_8 = s′_0 + x_8·(s″_0 − s′_0)"};
        // The program's model solves its compressions by iteration and the solution shows that
        // work; the reference equation instead states h_4s directly as a property at the given
        // pressure.
        if (program) {
            expected.push_back("Sprężanie 1 → 2s do p = ");
            expected.push_back("Sprężanie 3 → 4s do p = ");
            expected.push_back("h_4s = u_4s + p/ρ_4s");
        } else {
            expected.push_back("entalpia właściwa h_4s przy p = ");
        }
        for (const std::string& part : expected) EXPECT_NE(text.find(part), std::string::npos) << part << "\n" << text;
        // The table of states: 1, 2s, 2, 3 … 8, every value filled in.
        const Working& record = solved.Record();
        // The table is picked out by its title among the recorded entries. The check for null has
        // to stop the test before the rows are read.
        const Working::TableEntry* states = nullptr;
        for (const Working::Entry& entry : record.Entries())
            if (const auto* table = std::get_if<Working::TableEntry>(&entry))
                if (table->title == "Stany obiegu") states = table;
        ASSERT_NE(states, nullptr);
        std::vector<std::string> names;
        for (const auto& row : states->rows) {
            names.push_back(row[0]);
            for (const std::string& cell : row) EXPECT_NE(cell, "—") << row[0];
        }
        // State 2s has a row of its own because η_LP is 0,8. With η_HP = 1 state 4 coincides with
        // 4s, and no separate row is expected for it.
        EXPECT_EQ(names, (std::vector<std::string>{"1", "2s", "2", "3", "4", "5", "6", "7", "8"}));
    }
}

}  // namespace
}  // namespace r717::test
