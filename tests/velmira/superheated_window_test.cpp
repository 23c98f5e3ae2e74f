// The superheated vapour window (TForm4) through its handler, with the
// saturation data of the source tree.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "common/number_text.h"
#include "velmira/superheated_window.h"
#include "tests/support/recording_window.h"
#include "tests/velmira/velmira_data.h"

namespace r717::test {
namespace {

const char* const kResults[] = {"Label4", "Label6", "Label8", "Label10"};
const char* const kFurther[] = {"LabelCp",  "LabelCv",  "LabelKappa",  "LabelW",
                                "LabelEta", "LabelNu", "LabelLambda", "LabelPr"};

RecordingWindow Open(char separator) {
    RecordingWindow w(velmira::MakeSuperheatedWindow(DataProperties()), separator);
    w.Open();
    return w;
}

// One press with the two inputs.
void Press(RecordingWindow& w, const std::string& t, const std::string& p) {
    w.Type("Edit1", t);
    w.Type("Edit2", p);
    w.Press();
}

std::vector<std::string> Results(RecordingWindow& w) {
    std::vector<std::string> texts;
    for (const char* label : kResults) texts.push_back(w.Text(label));
    return texts;
}

// 10 °C and 1 bar: v ≈ 1.36292 m³/kg, u ≈ 1373.636 kJ/kg (the energy
// carries the enthalpy's reference term), h ≈ 1509.928 kJ/kg,
// s ≈ 6.478433 kJ/(kg·K).
TEST(SuperheatedWindow, DefaultsGiveTheReferenceState) {
    struct Case {
        char sep;
        std::vector<std::string> shown;
    };
    const Case cases[] = {
        {'.', {"1.3629", "1373.6", "1509.9", "6.4784"}},
        {',', {"1,3629", "1373,6", "1509,9", "6,4784"}},
    };
    for (const Case& c : cases) {
        RecordingWindow w = Open(c.sep);
        EXPECT_EQ(w.Text("Edit1"), "10");
        EXPECT_EQ(w.Text("Edit2"), "1");
        for (const char* label : kResults) EXPECT_EQ(w.Text(label), "0");
        // The program's model is chosen: the further results are not given.
        for (const char* label : kFurther) EXPECT_EQ(w.Text(label), velmira::kNotGiven);
        EXPECT_EQ(w.Text(velmira::kFurtherNote), velmira::kNeedsReference);
        w.TakeWrites();
        w.Press();
        EXPECT_EQ(Results(w), c.shown);
        EXPECT_TRUE(w.Take().empty());
        // The results in screen order, then those the program's model does
        // not give as "—", the phase and the note that they need the
        // reference equation; nothing else.
        std::vector<std::string> written;
        for (const auto& [control, text] : w.TakeWrites()) written.push_back(control);
        std::vector<std::string> expected(std::begin(kResults), std::end(kResults));
        for (const char* further : kFurther) expected.push_back(further);
        expected.push_back(velmira::kPhaseLabel);
        expected.push_back(velmira::kFurtherNote);
        EXPECT_EQ(written, expected);
        for (const char* further : kFurther) EXPECT_EQ(w.Text(further), velmira::kNotGiven);
        EXPECT_EQ(w.Text(velmira::kPhaseLabel), "Stan: para przegrzana");
        EXPECT_EQ(w.Text(velmira::kFurtherNote), velmira::kNeedsReference);
    }
}

// The four limits are accepted (and give the reference states at the two
// corners); a step beyond any of them is "Zmienna poza zakresem", checked
// before the saturation line, and leaves every result as it was.
TEST(SuperheatedWindow, RangeLimits) {
    struct Case {
        const char* t;
        const char* p;
        std::vector<std::string> shown;  // empty: rejected
        const char* message = nullptr;
    };
    const char* temperature = "Zmienna poza zakresem: temperatura -60 … 170 °C.";
    const char* pressure = "Zmienna poza zakresem: ciśnienie 0.109 … 100 bar.";
    const Case cases[] = {
        {"-60", "0.109", {"9.5019", "1269.9", "1373.4", "6.9971"}},
        {"170", "100", {"0.0161", "1483.0", "1643.6", "4.8347"}},
        {"-60.001", "0.109", {}, temperature},
        {"170.001", "1", {}, temperature},
        {"100", "100.001", {}, pressure},
        {"100", "0.10899", {}, pressure},
        {"-61", "50", {}, temperature},  // also below the saturation line: one message only
        {"-61", "200", {}, temperature},  // both outside: the temperature is named
    };
    RecordingWindow w = Open('.');
    for (const Case& c : cases) {
        Press(w, "10", "1");  // the labels to keep
        const auto before = Results(w);
        Press(w, c.t, c.p);
        auto seen = w.Take();
        if (c.shown.empty()) {
            ASSERT_EQ(seen.size(), 1u) << c.t << ", " << c.p;
            EXPECT_EQ(seen[0].text, c.message);
            EXPECT_FALSE(seen[0].error);
            EXPECT_EQ(Results(w), before) << c.t << ", " << c.p;
        } else {
            EXPECT_TRUE(seen.empty()) << c.t << ", " << c.p;
            EXPECT_EQ(Results(w), c.shown) << c.t << ", " << c.p;
        }
    }
}

// The note on the validity region shows the limits of the range check,
// with the locale's separator (the notes among the results are not part of
// it).
TEST(SuperheatedWindow, TheNoteShowsTheValidityRegion) {
    for (char sep : {'.', ','}) {
        RecordingWindow w = Open(sep);
        std::vector<std::string> notes;
        for (const NoteField& note : w.Description().notes) {
            if (note.inResults) continue;
            EXPECT_TRUE(note.warning) << note.text;
            notes.push_back(note.name.empty() ? note.text : w.Text(note.name));
        }
        EXPECT_EQ(notes, (std::vector<std::string>{"Obliczenia są ważne w obszarze",
                                                   "zmienności parametrów pary przegrzanej:",
                                                   std::string("p1 = 0") + sep + "109 bar", "T1 = -60 °C",
                                                   "p2 = 100 bar", "T2 = 170 °C"}));
    }
}

// The saturation temperature is compared as "#0.000" shows it. Pressures
// whose saturation temperature lies just above t: below t + 0.0005 it
// rounds to t and the state counts as superheated; from t + 0.0005 on it
// rounds up and the window says "To nie jest para przegrzana".
TEST(SuperheatedWindow, SaturationCheckAtTheRoundedBoundary) {
    const ammonia::SatProperties& sat = DataProperties();
    // The pressure [bar] whose saturation temperature is `target`.
    auto pressureAt = [&](long double target) {
        long double lo = 1, hi = 20;
        for (int i = 0; i < 200; ++i) {
            const long double mid = (lo + hi) / 2;
            (sat.SatTemperature(mid).value() < target ? lo : hi) = mid;
        }
        return hi;
    };
    auto text = [](long double bar) { return FormatGeneral(bar, 18, '.'); };
    auto tsOf = [&](const std::string& bar) { return sat.SatTemperature(ParseNumber(bar, '.')).value(); };

    const std::string accepted = text(pressureAt(20.0003L));
    const std::string rejected = text(pressureAt(20.0006L));
    ASSERT_GT(tsOf(accepted), 20.0L);  // above t, yet accepted
    ASSERT_LT(tsOf(accepted), 20.0005L);
    ASSERT_GT(tsOf(rejected), 20.0005L);
    ASSERT_LT(tsOf(rejected), 20.001L);

    RecordingWindow w = Open('.');
    Press(w, "20", accepted);
    EXPECT_TRUE(w.Take().empty());
    const auto results = Results(w);
    EXPECT_NE(results[0], "0");

    Press(w, "20", rejected);
    auto seen = w.Take();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].text, "To nie jest para przegrzana");
    EXPECT_FALSE(seen[0].error);
    EXPECT_EQ(Results(w), results);

    // Well inside the two-phase region.
    Press(w, "0", "10");
    seen = w.Take();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].text, "To nie jest para przegrzana");
}

// States where the density solve used to end without converging now give
// their properties.
TEST(SuperheatedWindow, StatesOnceWithoutADensity) {
    RecordingWindow w = Open('.');
    for (auto [t, p] : {std::pair{"109", "1"}, std::pair{"25", "8"}}) {
        Press(w, t, p);
        EXPECT_TRUE(w.Take().empty()) << t << ", " << p;
        EXPECT_NE(w.Text("Label4"), "0");
    }
}

}  // namespace
}  // namespace r717::test
