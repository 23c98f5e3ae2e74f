// Problem 9 through its handler: the time to build an ice layer on the
// evaporator tubes of a water tank. (The window's position and border
// buttons are checked in windows_test.cpp.)
#include "tests/kalvento/problem_window.h"

namespace r717::test {
namespace {

std::vector<std::string> Results(RecordingWindow& w) { return Texts(w, {"Label4", "Label8", "Label14"}); }

TEST(Problem9, IceThicknessChangesOnlyTheFreezingTime) {
    RecordingWindow w = OpenProblem(9, ',');
    EXPECT_EQ(w.Description().className, "TForm13");
    EXPECT_EQ(w.Description().caption, "Problem nr 9");
    EXPECT_EQ(w.Text("Edit4"), "2,5");
    EXPECT_EQ(Results(w), std::vector<std::string>({"0", "0", "0"}));
    const struct {
        const char* ice;
        std::vector<std::string> shown;
    } cases[] = {
        // d_z = 0.030 m, d_l = 0.070 m; τ₁ = 0.4403 h, τ₂ = 1.4040 h.
        {"20", {"0,44", "1,40", "1,84"}},
        {"5", {"0,44", "0,08", "0,52"}},
        {"10", {"0,44", "0,33", "0,77"}},
        {"30", {"0,44", "3,40", "3,84"}},
        {"0", {"0,44", "0,00", "0,44"}},  // no layer: τ₂ is exactly 0
    };
    for (const auto& c : cases) {
        w.Type("Edit1", c.ice);
        w.Press();
        EXPECT_EQ(Results(w), c.shown) << c.ice << " mm";
    }
    EXPECT_TRUE(w.Take().empty());
}

TEST(Problem9, PointLocale) {
    RecordingWindow w = OpenProblem(9, '.');
    EXPECT_EQ(w.Text("Edit4"), "2.5");
    w.Press();
    EXPECT_EQ(Results(w), std::vector<std::string>({"0.44", "1.40", "1.84"}));
}

// Water below the water table: the table's error, before any result.
TEST(Problem9, WaterBelowTheTableIsAnErrorBeforeAnyResult) {
    RecordingWindow w = OpenProblem(9, '.');
    for (const char* label : {"Label4", "Label8", "Label14"}) w.SetText(label, "9.99");
    w.Type("Edit2", "-6");
    w.Press();
    ExpectError(w, "Temperatura wody poza zakresem tablic: 0 … 370 °C.");
    EXPECT_EQ(Results(w), std::vector<std::string>({"9.99", "9.99", "9.99"}));
}

TEST(Problem9, BadTextsChangeNoLabel) {
    RecordingWindow w = OpenProblem(9, ',');
    w.Press();
    const std::vector<std::string> good = {"0,44", "1,40", "1,84"};
    for (int i = 1; i <= 10; ++i) {
        const std::string edit = "Edit" + std::to_string(i);
        for (const char* text : {"", "abc", "2.5"}) {
            SCOPED_TRACE(edit + " = " + text);
            const std::string saved = w.Text(edit);
            w.Type(edit, text);
            w.Type("Edit1", i == 1 ? text : "30");  // would change two results
            w.Press();
            ExpectNotANumber(w, edit, text);
            EXPECT_EQ(Results(w), good);
            w.Type(edit, saved);
            w.Type("Edit1", "20");
        }
    }
}

}  // namespace
}  // namespace r717::test
