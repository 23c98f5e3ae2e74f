// Problem 5 through its handler: the heat transfer coefficient and pressure
// drop of turbulent water flow in a rough tube.
#include <cmath>
#include <optional>

#include "common/number_text.h"
#include "kalvento/problem5.h"
#include "kalvento/water_flow.h"
#include "tests/kalvento/problem_window.h"
#include "tests/kalvento/water_boundary.h"

namespace r717::test {
namespace {

// Exercises the water-flow handler through its window and, for the friction factor, the formulas
// directly. The handler works in stages: the temperature and L/d checks come before any label is
// written, then velocity and Re appear, and only a turbulent flow goes on to λ, α and Δp. The
// order of this array matters, because the range test counts how many labels from its start were
// written before a message. The boundary tests search for input texts that land exactly on a
// limit.
const char* const kResults[] = {"Label4", "Label8", "Label6", "Label10", "Label13"};

TEST(Problem5, DefaultsInBothLocales) {
    struct Case {
        char sep;
        const char* flow;
        const char* roughness;
        const char* w;
        const char* lambda;
        const char* alpha;
        const char* dp;
    } cases[] = {{',', "14,30", "0,025", "2,02", "0,018", "4979,0", "2,9"},
                 {'.', "14.30", "0.025", "2.02", "0.018", "4979.0", "2.9"}};
    for (const Case& c : cases) {
        RecordingWindow w = OpenProblem(5, c.sep);
        EXPECT_EQ(w.Description().className, "TForm15");
        EXPECT_EQ(w.Text("Edit1"), c.flow);
        EXPECT_EQ(w.Text("Edit5"), c.roughness);
        w.Press();
        EXPECT_EQ(w.Text("Label4"), c.w);
        EXPECT_EQ(w.Text("Label8"), "101641");
        EXPECT_EQ(w.Text("Label6"), c.lambda);
        EXPECT_EQ(w.Text("Label10"), c.alpha);
        EXPECT_EQ(w.Text("Label13"), c.dp);
        EXPECT_TRUE(w.Take().empty());
    }
}

TEST(Problem5, DefaultFlowLiesBelowTheSmoothRegionLimit) {
    // ε is roughness over diameter, both in mm: 0.025 / 50 = 0.0005. The default Re of 101641 is
    // below 159525, so λ comes from the smooth formula: 0.3162 / 101641^0.25 = 0.0177.
    long double eps = 0.025L / 50;
    EXPECT_NEAR(double(kalvento::SmoothRegionLimit(eps).value()), 159525, 1);
    EXPECT_NEAR(double(kalvento::RoughRegionLimit(eps).value()), 3.0665e6, 50);
    EXPECT_NEAR(double(kalvento::RoughPipeFriction(101640.56L, eps).value()), 0.017709, 5e-7);
}

TEST(Problem5, HeatingLengthAndRoughnessEachChangeTheirOwnLabels) {
    RecordingWindow w = OpenProblem(5, '.');
    struct Case {
        const char* edit;  // nullptr: switch to heating
        const char* text;
        const char* lambda;
        const char* alpha;
        const char* dp;
    } cases[] = {
        {nullptr, nullptr, "0.018", "6045.0", "2.9"},  // heating: only α
        {"Edit4", "10", "0.018", "6045.0", "7.2"},     // length: only Δp
        {"Edit5", "0.2", "0.026", "6045.0", "10.6"},   // ε = 0.004: transitional, 1.42/lg²(Re/ε)
        {"Edit5", "1", "0.049", "6045.0", "19.9"},     // ε = 0.02: fully rough, 1/(2·lg(3.7/ε))²
    };
    // Settings are not restored between rows, so they build on each other: heating stays on, and
    // the two roughness rows also keep the length of 10. Reordering the rows would change their
    // expected values.
    for (const Case& c : cases) {
        if (c.edit)
            w.Type(c.edit, c.text);
        else
            w.Click("RadioButton4");
        w.Press();
        SCOPED_TRACE(c.edit ? std::string(c.edit) + " = " + c.text : std::string("heating"));
        EXPECT_EQ(w.Text("Label4"), "2.02");
        EXPECT_EQ(w.Text("Label8"), "101641");
        EXPECT_EQ(w.Text("Label6"), c.lambda);
        EXPECT_EQ(w.Text("Label10"), c.alpha);
        EXPECT_EQ(w.Text("Label13"), c.dp);
    }
    EXPECT_TRUE(w.Take().empty());
}

TEST(Problem5, RoughnessRegionsMeetTheirLimits) {
    // Fully rough above Re₂, transitional up to it, smooth up to Re₁.
    long double eps = 0.004L;
    long double re1 = kalvento::SmoothRegionLimit(eps).value(), re2 = kalvento::RoughRegionLimit(eps).value();
    // If the limits were reversed, there would be no transitional region left to test.
    ASSERT_LT(re1, re2);
    auto lambda = [&](long double re) { return kalvento::RoughPipeFriction(re, eps).value(); };
    EXPECT_NEAR(double(lambda(re1)), double(0.3162L / std::pow(re1, 0.25L)), 1e-15);
    // The second argument of nextafter only sets the direction, so this is the first value above
    // the limit. The formulas do not join there: for ε = 0.0005 at Re = 159525 the smooth one
    // gives about 0.0158 and the transitional one 0.0196. A limit assigned to the wrong side
    // therefore fails by far more than the tolerance.
    EXPECT_NEAR(double(lambda(std::nextafter(re1, 2 * re1))), double(1.42L / std::pow(std::log10(re1 / eps), 2)), 1e-15);
    EXPECT_NEAR(double(lambda(re2)), double(1.42L / std::pow(std::log10(re2 / eps), 2)), 1e-15);
    EXPECT_NEAR(double(lambda(std::nextafter(re2, 2 * re2))), double(1 / std::pow(2 * std::log10(3.7L / eps), 2)), 1e-15);
}

// Whether the real window's radio buttons follow this is checked in
// windows_test.cpp.
TEST(Problem5, PipeKindIsFixed) {
    RecordingWindow w = OpenProblem(5, '.');
    EXPECT_FALSE(w.IsEnabled("RadioButton5"));
    EXPECT_FALSE(w.IsEnabled("RadioButton6"));
    EXPECT_TRUE(w.IsChecked("RadioButton6"));
    EXPECT_TRUE(w.IsEnabled("RadioButton3") && w.IsChecked("RadioButton3"));
    // The two panels are independent of each other.
    w.Click("RadioButton4");
    EXPECT_TRUE(w.IsChecked("RadioButton6"));
    EXPECT_FALSE(w.IsChecked("RadioButton3"));
}

TEST(Problem5, RangeMessagesAndTheLabelsTheyLeave) {
    RecordingWindow w = OpenProblem(5, '.');
    struct Case {
        const char* edit;
        const char* text;
        const char* message;
        int written;  // result labels written before the message
    } cases[] = {
        {"Edit2", "-0.01", "Temperatura wody poza zakresem: średnia temperatura wody 0 … 200 °C.", 0},
        {"Edit2", "200.01", "Temperatura wody poza zakresem: średnia temperatura wody 0 … 200 °C.", 0},
        {"Edit4", "2.9", "Stosunek L/D<60", 0},
        {"Edit1", "1", "To nie jest przepływ turbulentny", 2},  // Re ≈ 7108
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.edit) + " = " + c.text);
        // No calculation can produce "x", so a label that still shows it was not written.
        for (const char* label : kResults) w.SetText(label, "x");
        const std::string saved = w.Text(c.edit);
        w.Type(c.edit, c.text);
        w.Press();
        ExpectMessage(w, c.message);
        // For a flow of 1, written is 2: Label4 and Label8 must have changed and the other three
        // must still read "x".
        for (int i = 0; i < 5; ++i) EXPECT_EQ(w.Text(kResults[i]) == "x", i >= c.written) << kResults[i];
        // Puts the good value back, so that each row breaks one input only.
        w.Type(c.edit, saved);
    }
    // Below 10000 the velocity and Re are shown.
    w.Type("Edit1", "1");
    w.Press();
    w.Take();
    EXPECT_EQ(w.Text("Label4"), "0.14");
    EXPECT_EQ(w.Text("Label8"), "7108");
}

TEST(Problem5, BoundariesAreAccepted) {
    // Both temperature limits.
    for (const char* t : {"0", "200"}) {
        RecordingWindow w = OpenProblem(5, '.');
        w.Type("Edit2", t);
        w.Press();
        EXPECT_TRUE(w.Take().empty()) << t;
        EXPECT_NE(w.Text("Label13"), "0") << t;
    }

    // L/d of exactly 60 gives the message, the next length up does not.
    {
        // Multiplied out rather than written as 0.05, since the two may differ in the last bit and
        // this test depends on exact equality.
        const long double d = 50 * 0.001L;
        std::string below;
        auto at = TextHitting(3, 60, [&](long double l) { return (Real(l) / d).value(); }, &below);
        ASSERT_TRUE(at);
        // Climbs from the length that gives 60, one representable value at a time, until the
        // rounded quotient itself exceeds 60.
        long double next = ParseNumber(*at, '.').value();
        while (!((Real(next) / d).value() > 60)) next = std::nextafter(next, 4.0L);
        RecordingWindow w = OpenProblem(5, '.');
        w.Type("Edit4", *at);
        w.Press();
        ExpectMessage(w, "Stosunek L/D<60");
        EXPECT_EQ(w.Text("Label4"), "0");
        // The text must read back as exactly this value; rounded to "3" it would bring the message
        // again.
        w.Type("Edit4", ShortestText(next));
        w.Press();
        EXPECT_TRUE(w.Take().empty());
        EXPECT_EQ(w.Text("Label4"), "2.02");
    }

    // Re of exactly 10000 is turbulent; the flow just below is not. Re
    // cannot hit 10000 exactly for every diameter: take the first that can.
    {
        std::optional<std::string> at;
        std::string below, diameter;
        for (int mm : {50, 40, 25, 20, 32, 60, 80, 100, 45, 65}) {
            const long double dm = mm * 0.001L;
            auto re = [&](long double flow) {
                // Converts m³/h to m³/s and divides by the cross-section π·d²/4. Regrouping the
                // factors can change the last bit, and with it which flow gives exactly 10000.
                Real velocity = 4 * (Real(flow) / 3600) / (kPi * dm * dm);
                return kalvento::WaterReynolds(velocity, dm, 20).value();
            };
            // The search starts at 1.4 because the default 14.3 gives 101641 in the 50 mm tube, so
            // 1.4 gives about 9950 there.
            at = TextHitting(1.4L, 10000, re, &below);
            diameter = std::to_string(mm);
            if (at) break;
        }
        ASSERT_TRUE(at) << "no flow gives Re = 10000 exactly";
        RecordingWindow w = OpenProblem(5, '.');
        w.Type("Edit3", diameter);
        // The widest tube tried, 100 mm, needs more than 6 m to pass the L/d check. With 100 m the
        // ratio is at least 1000, so only Re can decide the outcome.
        w.Type("Edit4", "100");
        w.Type("Edit1", *at);
        w.Press();
        EXPECT_TRUE(w.Take().empty()) << "V = " << *at << ", d = " << diameter;
        EXPECT_EQ(w.Text("Label8"), "10000");
        EXPECT_NE(w.Text("Label13"), "0");
        w.Type("Edit1", below);
        w.Press();
        ExpectMessage(w, "To nie jest przepływ turbulentny");
    }
}

TEST(Problem5, TextsThatAreNotNumbersChangeNoLabel) {
    RecordingWindow w = OpenProblem(5, ',');
    w.Press();
    ExpectBadInputsRefused(w, {"Edit1", "Edit2", "Edit3", "Edit4", "Edit5"},
                           {"Label4", "Label8", "Label6", "Label10", "Label13"});
    // The last three edits are read only when the temperature is in range.
    w.Type("Edit2", "250");
    // Problem 4 does the opposite and reports a bad text before a temperature out of range.
    // Reading this edit ahead of the temperature check would replace the message expected below.
    w.Type("Edit3", "abc");
    w.Press();
    ExpectMessage(w, "Temperatura wody poza zakresem: średnia temperatura wody 0 … 200 °C.");
}

}  // namespace
}  // namespace r717::test
