/*
 * Checks the window that computes heat transfer and pressure drop for turbulent water flow in a
 * rough pipe, together with the friction formulas behind it. A click on Button2 leads from
 * velocity and Re to the friction factor λ, then to α and the pressure drop Δp. A message or an
 * arithmetic fault stops that chain, and the labels written up to then stay, so many tests check
 * how far a calculation got. The boundary tests search for input texts that hit a limit exactly,
 * which works only if they repeat the window's arithmetic to the last bit.
 */
#include <QRadioButton>
#include <optional>

#include "common/number_text.h"
#include "problem_set/problem5.h"
#include "problem_set/water_flow.h"
#include "tests/problem_set/problem_window.h"
#include "tests/problem_set/water_boundary.h"

namespace r717::test {
namespace {

using Problem5Test = ProblemWindowTest;

// Velocity, Re, λ, α and Δp. The order matters: the range test counts written labels from the
// front of this array.
const char* const kResults[] = {"Label4", "Label8", "Label6", "Label10", "Label13"};

TEST_F(Problem5Test, DefaultsInBothLocales) {
    struct Case {
        QLocale locale;
        const char* flow;
        const char* roughness;
        const char* w;
        const char* lambda;
        const char* alpha;
        const char* dp;
    };
    // The velocity follows from the flow per hour and d = 50 mm: 14.30 / 3600 / (π·0.05²/4) = 2.02
    // m/s.
    for (const Case& c : {Case{QLocale(QLocale::Polish, QLocale::Poland), "14,30", "0,025", "2,02", "0,018", "4979,0", "2,9"},
                          Case{QLocale(QLocale::English, QLocale::UnitedStates), "14.30", "0.025", "2.02", "0.018", "4979.0", "2.9"}}) {
        // The locale has to be set before the window opens, because the default texts already
        // carry its decimal separator, as "14,30" and "14.30" show.
        LocaleScope locale(c.locale);
        auto w = Open(5);
        EXPECT_EQ(w->objectName(), "TForm15");
        EXPECT_EQ(Text(w.get(), "Edit1"), c.flow);
        EXPECT_EQ(Text(w.get(), "Edit5"), c.roughness);
        Click(w.get(), "Button2");
        EXPECT_EQ(Text(w.get(), "Label4"), c.w);
        EXPECT_EQ(Text(w.get(), "Label8"), "101641");
        EXPECT_EQ(Text(w.get(), "Label6"), c.lambda);
        EXPECT_EQ(Text(w.get(), "Label10"), c.alpha);
        EXPECT_EQ(Text(w.get(), "Label13"), c.dp);
        EXPECT_TRUE(watchdog.Take().empty());
    }
}

TEST_F(Problem5Test, DefaultFlowLiesBelowTheSmoothRegionLimit) {
    // Roughness over diameter, both in mm: 0.025 / 50 = 0.0005. Re = 101641 lies below the first
    // limit of 159525, so the smooth formula applies: 0.3162 / 101640.56^0.25 = 0.017709.
    long double eps = 0.025L / 50;
    EXPECT_NEAR(double(problems::SmoothRegionLimit(eps).value()), 159525, 1);
    EXPECT_NEAR(double(problems::RoughRegionLimit(eps).value()), 3.0665e6, 50);
    EXPECT_NEAR(double(problems::RoughPipeFriction(101640.56L, eps).value()), 0.017709, 5e-7);
}

TEST_F(Problem5Test, HeatingLengthAndRoughnessEachChangeTheirOwnLabels) {
    LocaleScope locale(QLocale::c());
    auto w = Open(5);
    // The rows build on each other in one window and nothing is restored. Heating and the length
    // of 10 therefore stay in force for the roughness rows, and reordering the rows would change
    // the expected values.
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
    for (const Case& c : cases) {
        if (c.edit)
            SetText(w.get(), c.edit, c.text);
        else
            Click(w.get(), "RadioButton4");
        Click(w.get(), "Button2");
        // The first row has null pointers for edit and text, so the trace must not build a string
        // from them.
        SCOPED_TRACE(c.edit ? std::string(c.edit) + " = " + c.text : std::string("heating"));
        EXPECT_EQ(Text(w.get(), "Label4"), "2.02");
        EXPECT_EQ(Text(w.get(), "Label8"), "101641");
        EXPECT_EQ(Text(w.get(), "Label6"), c.lambda);
        EXPECT_EQ(Text(w.get(), "Label10"), c.alpha);
        EXPECT_EQ(Text(w.get(), "Label13"), c.dp);
    }
    EXPECT_TRUE(watchdog.Take().empty());
}

TEST_F(Problem5Test, RoughnessRegionsMeetTheirLimits) {
    // Fully rough above Re₂, transitional up to it, smooth up to Re₁.
    long double eps = 0.004L;
    long double re1 = problems::SmoothRegionLimit(eps).value(), re2 = problems::RoughRegionLimit(eps).value();
    // Without a gap between the two limits there would be no transitional region for the next
    // checks to probe.
    ASSERT_LT(re1, re2);
    auto lambda = [&](long double re) { return problems::RoughPipeFriction(re, eps).value(); };
    EXPECT_NEAR(double(lambda(re1)), double(0.3162L / std::pow(re1, 0.25L)), 1e-15);
    // One representable step above the limit is enough to select the next formula. The expected
    // value can still use re1 itself, since so small a step changes the logarithm by far less than
    // the 1e-15 tolerance.
    EXPECT_NEAR(double(lambda(std::nextafter(re1, 2 * re1))), double(1.42L / std::pow(std::log10(re1 / eps), 2)), 1e-15);
    EXPECT_NEAR(double(lambda(re2)), double(1.42L / std::pow(std::log10(re2 / eps), 2)), 1e-15);
    EXPECT_NEAR(double(lambda(std::nextafter(re2, 2 * re2))), double(1 / std::pow(2 * std::log10(3.7L / eps), 2)), 1e-15);
}

TEST_F(Problem5Test, PipeKindIsFixed) {
    auto w = Open(5);
    auto* smooth = qobject_cast<QRadioButton*>(Find(w.get(), "RadioButton5"));
    auto* rough = qobject_cast<QRadioButton*>(Find(w.get(), "RadioButton6"));
    auto* cooling = qobject_cast<QRadioButton*>(Find(w.get(), "RadioButton3"));
    auto* heating = qobject_cast<QRadioButton*>(Find(w.get(), "RadioButton4"));
    // A cast yields null when the widget is not a radio button, so all four are checked before
    // they are used.
    ASSERT_TRUE(smooth && rough && cooling && heating);
    EXPECT_FALSE(smooth->isEnabled());
    EXPECT_FALSE(rough->isEnabled());
    EXPECT_TRUE(rough->isChecked());
    EXPECT_TRUE(cooling->isEnabled() && cooling->isChecked());
    // The two panels are independent of each other.
    heating->click();
    EXPECT_TRUE(rough->isChecked());
    EXPECT_FALSE(cooling->isChecked());
}

TEST_F(Problem5Test, RangeMessagesAndTheLabelsTheyLeave) {
    LocaleScope locale(QLocale::c());
    auto w = Open(5);
    // The length 2.9 gives L/D = 2.9 / 0.05 = 58. The flow of 1 gives Re = 101641 / 14.3 ≈ 7108,
    // found only after velocity and Re have been shown, hence two written labels.
    struct Case {
        const char* edit;
        const char* text;
        const char* message;
        int written;  // result labels written before the message
    } cases[] = {
        {"Edit2", "-0.01", "Temperatura wody poza zakresem", 0},
        {"Edit2", "200.01", "Temperatura wody poza zakresem", 0},
        {"Edit4", "2.9", "Stosunek L/D<60", 0},
        {"Edit1", "1", "To nie jest przepływ turbulentny", 2},  // Re ≈ 7108
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.edit) + " = " + c.text);
        for (const char* label : kResults) w->SetText(label, "x");
        QString saved = Text(w.get(), c.edit);
        SetText(w.get(), c.edit, c.text);
        Click(w.get(), "Button2");
        ExpectMessage(c.message);
        // Both sides must agree for each label: with written = 2 the first two have lost their "x"
        // and the other three still show it.
        for (int i = 0; i < 5; ++i) EXPECT_EQ(Text(w.get(), kResults[i]) == "x", i >= c.written) << kResults[i];
        SetText(w.get(), c.edit, saved);
    }
    // Below 10000 the velocity and Re are shown.
    SetText(w.get(), "Edit1", "1");
    Click(w.get(), "Button2");
    // Takes the expected message off the watchdog; only the labels matter here.
    watchdog.Take();
    EXPECT_EQ(Text(w.get(), "Label4"), "0.14");
    EXPECT_EQ(Text(w.get(), "Label8"), "7108");
}

TEST_F(Problem5Test, BoundariesAreAccepted) {
    LocaleScope locale(QLocale::c());

    // Both temperature limits.
    for (const char* t : {"0", "200"}) {
        auto w = Open(5);
        SetText(w.get(), "Edit2", t);
        Click(w.get(), "Button2");
        EXPECT_TRUE(watchdog.Take().empty()) << t;
        // "0" is the label's text before any calculation, so another text shows that the chain ran
        // to its last result.
        EXPECT_NE(Text(w.get(), "Label13"), "0") << t;
    }

    // L/d of exactly 60 gives the message, the next length up does not.
    {
        const long double d = 50 * 0.001L;
        std::string below;
        // Looks near 3 m, since 3 / 0.05 = 60, for a length whose quotient is exactly 60 after
        // rounding.
        auto at = TextHitting(3, 60, [&](long double l) { return (Real(l) / d).value(); }, &below);
        ASSERT_TRUE(at);
        // Neighbouring lengths can round to the same quotient, so the loop climbs one
        // representable value at a time until L/d really exceeds 60.
        long double next = ParseNumber(*at, '.').value();
        while (!((Real(next) / d).value() > 60)) next = std::nextafter(next, 4.0L);
        auto w = Open(5);
        SetText(w.get(), "Edit4", QString::fromStdString(*at));
        Click(w.get(), "Button2");
        ExpectMessage("Stosunek L/D<60");
        // The L/d check runs before the velocity is shown, so Label4 still has its initial text.
        EXPECT_EQ(Text(w.get(), "Label4"), "0");
        SetText(w.get(), "Edit4", QString::fromStdString(ShortestText(next)));
        Click(w.get(), "Button2");
        EXPECT_TRUE(watchdog.Take().empty());
        EXPECT_EQ(Text(w.get(), "Label4"), "2.02");
    }

    // Re of exactly 10000 is turbulent; the flow just below is not. Re
    // cannot hit 10000 exactly for every diameter: take the first that can.
    {
        std::optional<std::string> at;
        std::string below, diameter;
        for (int mm : {50, 40, 25, 20, 32, 60, 80, 100, 45, 65}) {
            const long double dm = mm * 0.001L;
            auto re = [&](long double flow) {
                // Flow per hour to velocity: 4·(V/3600)/(π·d²). The order of operations counts,
                // because another grouping could round differently and miss the exact 10000.
                Real velocity = 4 * (Real(flow) / 3600) / (kPi * dm * dm);
                return problems::WaterReynolds(velocity, dm, 20).value();
            };
            at = TextHitting(1.4L, 10000, re, &below);
            // The diameter is recorded before the break, so on a hit it belongs to the same pass
            // as at and below.
            diameter = std::to_string(mm);
            if (at) break;
        }
        ASSERT_TRUE(at) << "no flow gives Re = 10000 exactly";
        auto w = Open(5);
        SetText(w.get(), "Edit3", QString::fromStdString(diameter));
        // A length of 100 keeps L/d above 60 for whichever diameter was found: even 100 mm gives
        // 1000.
        SetText(w.get(), "Edit4", "100");
        SetText(w.get(), "Edit1", QString::fromStdString(*at));
        Click(w.get(), "Button2");
        EXPECT_TRUE(watchdog.Take().empty()) << "V = " << *at << ", d = " << diameter;
        EXPECT_EQ(Text(w.get(), "Label8"), "10000");
        EXPECT_NE(Text(w.get(), "Label13"), "0");
        SetText(w.get(), "Edit1", QString::fromStdString(below));
        Click(w.get(), "Button2");
        ExpectMessage("To nie jest przepływ turbulentny");
    }
}

TEST_F(Problem5Test, FaultsKeepTheLabelsWrittenBefore) {
    LocaleScope locale(QLocale::c());
    auto w = Open(5);
    for (const char* label : kResults) w->SetText(label, "x");
    SetText(w.get(), "Edit5", "0");  // roughness 0: Re₁ = 26.9/0
    Click(w.get(), "Button2");
    ExpectError("Floating point division by zero.");
    // Velocity and Re do not need the roughness, so they are already shown when the division
    // fails.
    EXPECT_EQ(Text(w.get(), "Label4"), "2.02");
    EXPECT_EQ(Text(w.get(), "Label8"), "101641");
    for (const char* label : {"Label6", "Label10", "Label13"}) EXPECT_EQ(Text(w.get(), label), "x");

    SetText(w.get(), "Edit5", "0.025");
    SetText(w.get(), "Edit3", "0");  // diameter 0: L/d
    Click(w.get(), "Button2");
    ExpectError("Floating point division by zero.");
    // The roughness is valid again, so this fault comes from the zero diameter alone.
    EXPECT_EQ(Text(w.get(), "Label13"), "x");
}

TEST_F(Problem5Test, TextsThatAreNotNumbersChangeNoLabel) {
    LocaleScope locale(QLocale(QLocale::Polish, QLocale::Poland));
    auto w = Open(5);
    Click(w.get(), "Button2");
    ExpectBadInputsRefused(w.get(), {"Edit1", "Edit2", "Edit3", "Edit4", "Edit5"},
                           {"Label4", "Label8", "Label6", "Label10", "Label13"});
    // The last three edits are read only when the temperature is in range.
    SetText(w.get(), "Edit2", "250");
    SetText(w.get(), "Edit3", "abc");
    Click(w.get(), "Button2");
    // Edit3 holds "abc", yet only the range message is expected: the temperature check ends the
    // calculation before that text is converted.
    ExpectMessage("Temperatura wody poza zakresem");
}

}  // namespace
}  // namespace r717::test
