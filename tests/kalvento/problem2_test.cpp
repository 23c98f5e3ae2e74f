// Problem 2 through its handler: the heat transfer area of a water-cooled
// condenser from the logarithmic mean temperature difference.
#include "tests/kalvento/problem_window.h"

namespace r717::test {
namespace {

// Presses the button of the condenser-area window and compares the mean temperature difference and
// the area with values worked by hand. The tests cover both decimal separators, a changed capacity
// and refused texts.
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
    // Only the area follows the capacity: 100 kW gives 100000 / (1200·18.716) = 4.4526. The last
    // row goes back to 50 kW, so a result carried over from an earlier press would show.
    for (auto [capacity, area] : {std::pair{"100", "4.45"}, {"10", "0.45"}, {"50", "2.23"}}) {
        w.Type("Edit1", capacity);
        w.Press();
        EXPECT_EQ(w.Text("Label4"), "18.72");
        EXPECT_EQ(w.Text("Label8"), area) << capacity << " kW";
    }
}

TEST(Problem2, TextsThatAreNotNumbersChangeNoLabel) {
    RecordingWindow w = OpenProblem(2, ',');
    // Fills the labels with results first, so that "unchanged" means more than still reading 0.
    w.Press();
    ExpectBadInputsRefused(w, {"Edit1", "Edit2", "Edit3", "Edit4", "Edit5"}, {"Label4", "Label8"});
}

}  // namespace
}  // namespace r717::test
