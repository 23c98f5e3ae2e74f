// Problem 4 through its handler: the pressure drop of water in a pipe with
// bends.
#include "kalvento/problem4.h"
#include "kalvento/water_flow.h"
#include "tests/kalvento/problem_window.h"
#include "tests/kalvento/water_boundary.h"

namespace r717::test {
namespace {

const std::initializer_list<const char*> kResults = {"Label4", "Label8", "Label13"};

TEST(Problem4, DefaultsForEveryAngleInBothLocales) {
    struct Case {
        const char* radio;
        const char* bend;
        const char* total;
    } cases[] = {
        {"RadioButton2", "0.30", "45.81"},  // 90°, checked at start
        {"RadioButton1", "0.18", "45.33"},  // 45°
        {"RadioButton3", "0.42", "46.29"},  // 180°
    };
    auto in = [](std::string text, char sep) {
        for (char& c : text)
            if (c == '.') c = sep;
        return text;
    };
    for (char sep : {',', '.'}) {
        RecordingWindow w = OpenProblem(4, sep);
        EXPECT_EQ(w.Description().className, "TForm6");
        EXPECT_TRUE(w.IsChecked("RadioButton2"));
        for (const Case& c : cases) {
            w.Click(c.radio);
            w.Press();
            EXPECT_EQ(w.Text("Label4"), in("44.61", sep)) << c.radio;
            EXPECT_EQ(w.Text("Label8"), in(c.bend, sep)) << c.radio;
            EXPECT_EQ(w.Text("Label13"), in(c.total, sep)) << c.radio;
        }
        EXPECT_TRUE(w.Take().empty());
    }
}

TEST(Problem4, DefaultFlowIsInTheBlasiusRange) {
    long double re = kalvento::WaterReynolds(2, 0.02L, 20).value();
    EXPECT_NEAR(double(re), 40193.3, 0.1);
    EXPECT_NEAR(double(kalvento::StraightPipeFriction(re).value()), 0.022346, 5e-7);
}

TEST(Problem4, BendTableCoefficientGivesTheTableAtItsPoints) {
    for (int row = 0; row < kalvento::kBendRows; ++row)
        for (int c = 1; c <= 3; ++c)
            EXPECT_NEAR(double(kalvento::BendTableCoefficient(c, kalvento::BendTable[row][0]).value()),
                        double(kalvento::BendTable[row][c]), 1e-15);
}

TEST(Problem4, RangeLimitsAreAcceptedAndBeyondThemAMessage) {
    RecordingWindow w = OpenProblem(4, '.');
    const char* kBendMessage =
        "Stosunek R/D poza zakresem: stosunek promienia gięcia do średnicy wewnętrznej 0.75 … 2 "
        "(promień gięcia 15 … 40 mm).";
    struct Case {
        const char* t;
        const char* radius;   // d = 20 mm
        const char* message;  // nullptr: computed
        const char* bend;     // expected Label8 when computed
    } cases[] = {
        {"0", "40", nullptr, nullptr},
        {"200", "40", nullptr, nullptr},
        {"20", "15", nullptr, "1.00"},  // R/D = 0.75: ζ 0.50
        {"20", "40", nullptr, "0.30"},  // R/D = 2: ζ 0.15
        {"-0.01", "40", "Temperatura wody poza zakresem: temperatura wody 0 … 200 °C.", nullptr},
        {"200.01", "40", "Temperatura wody poza zakresem: temperatura wody 0 … 200 °C.", nullptr},
        {"20", "14.9", kBendMessage, nullptr},
        {"20", "40.1", kBendMessage, nullptr},
        {"-5", "100", "Temperatura wody poza zakresem: temperatura wody 0 … 200 °C.", nullptr},  // the temperature is checked first
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("t = ") + c.t + ", R = " + c.radius);
        for (const char* label : kResults) w.SetText(label, "x");
        w.Type("Edit2", c.t);
        w.Type("Edit6", c.radius);
        w.Press();
        if (c.message) {
            ExpectMessage(w, c.message);
            for (const char* label : kResults) EXPECT_EQ(w.Text(label), "x");
        } else {
            EXPECT_TRUE(w.Take().empty());
            for (const char* label : kResults) EXPECT_NE(w.Text(label), "x");
            if (c.bend) {
                EXPECT_EQ(w.Text("Label8"), c.bend);
            }
        }
    }
}

TEST(Problem4, FrictionFormulaChangesExactlyAtTheReynoldsLimits) {
    const long double d = 20 * 0.001L;
    auto re = [&](long double w) { return kalvento::WaterReynolds(w, d, 20).value(); };
    struct Case {
        long double limit;
        const char* length;
        const char* at;     // Label4 with Re exactly at the limit
        const char* below;  // Label4 one step below it
    } cases[] = {
        {2320, "1000", "15.16", "9.17"},     // 0.3164·Re^−0.25 from 2320, 64/Re below
        {100000, "20", "217.92", "219.88"},  // 0.0032 + 0.221·Re^−0.237 from 100000, Blasius below
    };
    RecordingWindow w = OpenProblem(4, '.');
    for (const Case& c : cases) {
        std::string below;
        auto at = TextHitting(2, c.limit, re, &below);
        ASSERT_TRUE(at) << "no velocity gives Re = " << double(c.limit) << " exactly";
        w.Type("Edit4", c.length);
        w.Type("Edit1", *at);
        w.Press();
        EXPECT_EQ(w.Text("Label4"), c.at) << "Re = " << double(c.limit) << " at w = " << *at;
        w.Type("Edit1", below);
        w.Press();
        EXPECT_EQ(w.Text("Label4"), c.below) << "Re just below " << double(c.limit);
    }
    EXPECT_TRUE(w.Take().empty());
}

TEST(Problem4, AngleChangesOnlyTheBendAndNoBendsLeaveTheStraightDrop) {
    RecordingWindow w = OpenProblem(4, '.');
    w.Type("Edit5", "0");
    w.Press();
    EXPECT_EQ(w.Text("Label13"), w.Text("Label4"));
    EXPECT_EQ(w.Text("Label8"), "0.30");
    w.Type("Edit5", "2.5");  // a fraction of a bend is accepted
    w.Click("RadioButton3");
    w.Press();
    EXPECT_EQ(w.Text("Label4"), "44.61");
    EXPECT_EQ(w.Text("Label8"), "0.42");
    EXPECT_EQ(w.Text("Label13"), "45.66");  // 44.611 + 2.5·0.419
}

// A velocity of ±1e300 m/s squares to about 1e600 Pa, beyond the range of
// double precision: an overflow, not a label reading "1,5971E+600".
TEST(Problem4, ResultBeyondDoublePrecisionIsAnOverflow) {
    RecordingWindow w = OpenProblem(4, '.');
    w.Press();
    // The straight sections' drop overflows first. (A negative velocity is
    // refused before any arithmetic.)
    w.Type("Edit1", "1e300");
    w.Press();
    ExpectError(w, "Wynik poza zakresem liczb — sprawdź wpisane dane.");
    EXPECT_EQ(w.Text("Label4"), "44.61");
    EXPECT_EQ(w.Text("Label8"), "0.30");
    EXPECT_EQ(w.Text("Label13"), "45.81");
    w.Type("Edit1", "1e150");  // about 1e300 kPa: still shown
    w.Press();
    EXPECT_TRUE(w.Take().empty());
    EXPECT_EQ(w.Text("Label4"), "1.5971E+300");
}

TEST(Problem4, TextsThatAreNotNumbersChangeNoLabel) {
    RecordingWindow w = OpenProblem(4, ',');
    w.Press();
    // All inputs are read before the checks: a bad text is reported even
    // with a temperature out of range.
    w.Type("Edit2", "500");
    ExpectBadInputsRefused(w, {"Edit1", "Edit3", "Edit4", "Edit5", "Edit6"}, kResults);
    w.Type("Edit2", "20");
    ExpectBadInputsRefused(w, {"Edit2"}, kResults);
}

// Both water-flow windows (Problems 4 and 5) show their temperature range
// beside the temperature's edit box as a warning. Its red bold look is
// checked in windows_test.cpp.
TEST(ProblemWaterFlow, RangeHintIsAWarningBesideTheTemperature) {
    for (int problem : {4, 5}) {
        const WindowSpec description = kalvento::MakeProblem(problem - 1);
        const InputField* temperature = description.FindInput("Edit2");
        ASSERT_TRUE(temperature) << problem;
        EXPECT_EQ(temperature->after, "Temperatura wody w zakresie 0 : 200 [°C]") << problem;
        EXPECT_TRUE(temperature->afterWarning) << problem;
    }
}

}  // namespace
}  // namespace r717::test
