// Problem 1 through its handler: the tube length of a shell-and-tube
// condenser.
#include <gtest/gtest.h>

#include <cmath>

#include "common/number_text.h"
#include "kalvento/problems.h"
#include "tests/kalvento/problem_window.h"
#include "tests/support/recording_window.h"

namespace r717::test {
namespace {

// Drives the tube-length handler as a user would: a test types into the edit boxes, presses the
// button and compares the label texts. Open gives each test a new window with the chosen decimal
// separator, and Kl works out the linear coefficient separately from the handler. Labels keep
// their last text when input is refused, so the tests press once with good data before trying bad
// texts.
RecordingWindow Open(char separator) { return RecordingWindow(kalvento::MakeProblem1(), separator); }

// Default k_l with ammonia outside, water inside, fouling on the inner diameter.
long double Kl(long double lambda, long double s = 0.0025L) {
    // The wall counts twice: 0.02 − 2·0.0025 leaves an inner diameter of 0.015 m. s must stay
    // below 0.01, or dw is no longer positive.
    long double dz = 0.02L, dw = dz - 2 * s;
    return 3.1415926535897932385L / (std::log(dz / dw) / (2 * lambda) + 1 / (2000 * dz) + 0 / dw + 1 / (6000 * dw));
}

TEST(Problem1, DefaultsInACommaAndAPointLocale) {
    struct Case {
        char sep;
        const char *wall, *kl, *kArea, *length;
    } cases[] = {
        {',', "2,5", "80,6", "1282,4", "16,5"},
        {'.', "2.5", "80.6", "1282.4", "16.5"},
    };
    for (const Case& c : cases) {
        RecordingWindow w = Open(c.sep);
        EXPECT_EQ(w.Text("Edit2"), c.wall);
        for (const char* label : {"Label4", "Label8", "Label10"}) EXPECT_EQ(w.Text(label), "0");
        w.Press();
        EXPECT_EQ(w.Text("Label4"), c.kl);
        EXPECT_EQ(w.Text("Label8"), c.kArea);   // k_l / (π·0.02)
        EXPECT_EQ(w.Text("Label10"), c.length);  // 20000 / (15·k_l)
        EXPECT_TRUE(w.Take().empty());
    }
}

TEST(Problem1, RaisingLambdaRaisesKAndShortensTheTubes) {
    RecordingWindow w = Open('.');
    w.Type("Edit3", "400");
    w.Press();
    const long double kl = Kl(400);
    EXPECT_EQ(w.Text("Label4"), FormatFixed(kl, 5, 1, '.'));
    EXPECT_EQ(w.Text("Label8"), FormatFixed(kl / (3.1415926535897932385L * 0.02L), 5, 1, '.'));
    EXPECT_EQ(w.Text("Label10"), FormatFixed(20000 / (15 * kl), 5, 1, '.'));
    EXPECT_GT(std::stod(w.Text("Label4")), 80.6);
}

TEST(Problem1, ZeroWallMakesLambdaIrrelevant) {
    RecordingWindow w = Open('.');
    w.Type("Edit2", "0");
    w.Press();
    const std::string k1 = w.Text("Label4");
    // With no wall the diameters are equal and ln(1) = 0, so the conductivity term vanishes and
    // even λ = 1 changes nothing.
    w.Type("Edit3", "1");
    w.Press();
    EXPECT_EQ(w.Text("Label4"), k1);
    EXPECT_TRUE(w.Take().empty());
}

TEST(Problem1, TextsThatAreNotNumbersChangeNoLabel) {
    RecordingWindow w = Open(',');
    w.Press();
    ASSERT_EQ(w.Text("Label4"), "80,6");
    // "2.5" is refused only because this window reads a decimal comma.
    const char* bad[] = {"", " ", "abc", "1,2,3", "1e", "--1", "nan", "inf", "1e5000", "2.5"};
    for (const char* edit : {"Edit1", "Edit5", "Edit8"}) {
        for (const char* text : bad) {
            const std::string saved = w.Text(edit);
            w.Type(edit, text);
            // 30 instead of 15 would halve the length to about 8,3.
            w.Type("Edit7", "30");  // would change the length if computed
            w.Press();
            SCOPED_TRACE(std::string(edit) + " = " + text);
            ExpectNotANumber(w, edit, text);
            EXPECT_EQ(w.Text("Label10"), "16,5");
            w.Type(edit, saved);
            w.Type("Edit7", "15");
        }
    }
}

}  // namespace
}  // namespace r717::test
