// Problem 2 through its handler: the heat transfer area of a water-cooled
// condenser from the logarithmic mean temperature difference.
#include "tests/problem_set/problem_window.h"

namespace r717::test {
namespace {

// The separator is handed to the recording window directly, so no locale has to be set. The water
// enters at 12 °C and warms by 8 K, and the vapour condenses at 35 °C, which gives the differences
// 23 and 15 in the logarithm.
TEST(Problem2, DefaultsGiveTheWorkedNumbersInBothLocales) {
    struct Case {
        char sep;
        const char* dtm;
        const char* area;
    } cases[] = {{',', "18,72", "2,23"}, {'.', "18.72", "2.23"}};
    for (const Case& c : cases) {
        RecordingWindow w = OpenProblem(2, c.sep);
        EXPECT_EQ(w.Description().className, "TForm5");
        EXPECT_EQ(w.Description().caption, "Problem nr 2");
        EXPECT_EQ(w.Text("Label4"), "0");
        EXPECT_EQ(w.Text("Label8"), "0");
        w.Press();
        EXPECT_EQ(w.Text("Label4"), c.dtm);   // 8 / ln(23/15) = 18.716
        EXPECT_EQ(w.Text("Label8"), c.area);  // 50000 / (1200·18.716) = 2.2263
        EXPECT_TRUE(w.Take().empty());
    }
}

TEST(Problem2, AreaIsProportionalToTheCapacity) {
    RecordingWindow w = OpenProblem(2, '.');
    // The first pair is spelled out because the braced ones after it take their type from it. The
    // mean difference does not depend on the capacity, so Label4 must stay the same while the area
    // scales: 2.2263·2 = 4.45 and 2.2263/5 = 0.45.
    for (auto [capacity, area] : {std::pair{"100", "4.45"}, {"10", "0.45"}, {"50", "2.23"}}) {
        w.Type("Edit1", capacity);
        w.Press();
        EXPECT_EQ(w.Text("Label4"), "18.72");
        EXPECT_EQ(w.Text("Label8"), area) << capacity << " kW";
    }
}

TEST(Problem2, CondensingBelowTheWaterGivesNegativeResultsWithoutAFault) {
    RecordingWindow w = OpenProblem(2, '.');
    w.Type("Edit4", "5");  // differences −7 and −15
    w.Press();
    EXPECT_TRUE(w.Take().empty());
    // Both differences are negative, so their ratio 7/15 is positive and the logarithm exists; it
    // is negative, and its sign carries over to the mean difference and the area.
    EXPECT_EQ(w.Text("Label4"), "-10.50");  // 8 / ln(7/15)
    EXPECT_EQ(w.Text("Label8"), "-3.97");
}

// The first press puts real results into the labels, so a label overwritten by a failing case
// would be noticed.
TEST(Problem2, FaultsChangeNoLabel) {
    RecordingWindow w = OpenProblem(2, '.');
    w.Press();
    struct Case {
        const char* edit;
        const char* text;
        const char* error;
    } cases[] = {
        {"Edit4", "12", "Działanie niewykonalne (np. logarytm lub pierwiastek liczby ujemnej albo 0/0) — sprawdź wpisane dane."},  // t_k = t_w1: ln 0
        {"Edit4", "16", "Działanie niewykonalne (np. logarytm lub pierwiastek liczby ujemnej albo 0/0) — sprawdź wpisane dane."},  // between inlet and outlet: ln of a negative
        {"Edit4", "20", "Dzielenie przez zero — sprawdź wpisane dane."},   // t_k = t_w2
        {"Edit3", "0", "Działanie niewykonalne (np. logarytm lub pierwiastek liczby ujemnej albo 0/0) — sprawdź wpisane dane."},   // no temperature rise: 0 / ln 1
        {"Edit5", "0", "Dzielenie przez zero — sprawdź wpisane dane."},    // k = 0
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.edit) + " = " + c.text);
        // The good text is put back after each case, so a single edit is at fault at a time.
        const std::string saved = w.Text(c.edit);
        w.Type(c.edit, c.text);
        w.Type("Edit1", "100");  // would change the area if it were written
        w.Press();
        ExpectError(w, c.error);
        EXPECT_EQ(w.Text("Label4"), "18.72");
        EXPECT_EQ(w.Text("Label8"), "2.23");
        w.Type(c.edit, saved);
        w.Type("Edit1", "50");
    }
}

TEST(Problem2, TextsThatAreNotNumbersChangeNoLabel) {
    RecordingWindow w = OpenProblem(2, ',');
    // Computed results have to stand in the labels first; against the opening "0" a wrongly reset
    // label would not show.
    w.Press();
    ExpectBadInputsRefused(w, {"Edit1", "Edit2", "Edit3", "Edit4", "Edit5"}, {"Label4", "Label8"});
}

}  // namespace
}  // namespace r717::test
