// Problem 8 through its handler: the bypass factor of an air cooler, with
// the air properties at the mean air temperature found by repeated passes.
#include "kalvento/problem8.h"
#include "tests/kalvento/problem_window.h"

namespace r717::test {
namespace {

// The order is the heat transfer coefficient, the bypass factor and the temperature of the air
// leaving the cooler.
std::vector<std::string> Results(RecordingWindow& w) { return Texts(w, {"Label4", "Label8", "Label16"}); }

TEST(Problem8, AirTableLookupsGiveTheKnotsAndRefuseOutsideTheTable) {
    // The lookups return the table's own scaled figures: 2.59 stands for a conductivity of 0.0259
    // W/(m·K) and 20.1 for a viscosity of 20.1·10⁻⁶ Pa·s.
    EXPECT_NEAR(kalvento::AirDensity(-50).value(), 1.584L, 1e-15L);
    EXPECT_NEAR(kalvento::AirCp(200).value(), 1.026L, 1e-15L);
    EXPECT_NEAR(kalvento::AirConductivity(20).value(), 2.59L, 1e-15L);
    EXPECT_NEAR(kalvento::AirViscosity(60).value(), 20.1L, 1e-15L);
    EXPECT_TRUE(kalvento::AirInTable(-50));
    EXPECT_TRUE(kalvento::AirInTable(200));
    EXPECT_FALSE(kalvento::AirInTable(-50.0001L));
    EXPECT_FALSE(kalvento::AirInTable(200.0001L));
    // Outside the table a lookup throws instead of extrapolating, so a caller has to test
    // AirInTable first or handle the CalcError.
    EXPECT_THROW(kalvento::AirDensity(200.5L), CalcError);
}

TEST(Problem8, WorkedResultsOfBothArrangements) {
    RecordingWindow w = OpenProblem(8, ',');
    EXPECT_EQ(w.Description().className, "TForm12");
    EXPECT_EQ(w.Description().caption, "Problem nr 8");
    EXPECT_EQ(w.Text("Edit6"), "0,80");
    EXPECT_TRUE(w.IsChecked("RadioButton2"));
    EXPECT_EQ(Results(w), std::vector<std::string>({"0", "0", "0"}));
    // The last two texts of a row belong together: -12 + 5·0.2098 = -10.95 and -12 + 5·0.0408 =
    // -11.80. The first arrangement comes back at the end to show that the other one leaves
    // nothing behind.
    const struct {
        const char* radio;
        std::vector<std::string> comma;  // Label4, Label8, Label16 in a comma locale
    } cases[] = {
        {"RadioButton2", {"84,24", "0,2098", "-10,95"}},   // C ≈ 0.23578, three passes
        {"RadioButton1", {"172,81", "0,0408", "-11,80"}},  // C ≈ 0.48348, two passes
        {"RadioButton2", {"84,24", "0,2098", "-10,95"}},
    };
    for (const auto& c : cases) {
        w.Click(c.radio);
        for (int press = 0; press < 2; ++press) {  // a second press gives the same texts
            w.Press();
            EXPECT_EQ(Results(w), c.comma) << c.radio;
        }
    }
    EXPECT_TRUE(w.Take().empty());
}

TEST(Problem8, TenOrMoreRowsHaveNoRowCorrection) {
    RecordingWindow w = OpenProblem(8, '.');
    // Nine rows still carry a correction, 90.40/91.55 ≈ 0.987. From ten on the coefficient no
    // longer changes.
    const struct {
        const char* rows;
        const char* alpha;
    } cases[] = {{"9", "90.40"}, {"10", "91.55"}, {"11", "91.55"}, {"25", "91.55"}};
    for (const auto& c : cases) {
        w.Type("Edit4", c.rows);
        w.Press();
        EXPECT_EQ(w.Text("Label4"), c.alpha) << c.rows << " rows";
    }
    EXPECT_TRUE(w.Take().empty());
}

TEST(Problem8, MeanTemperatureAtTheEndsOfTheTableIsAccepted) {
    RecordingWindow w = OpenProblem(8, '.');
    // With inlet and surface equal there is no difference to bridge, so the mean sits exactly on
    // the table's edge whatever the bypass factor, and the outlet equals the inlet.
    for (const char* t : {"-50", "200"}) {
        w.Type("Edit8", t);
        w.Type("Edit9", t);
        w.Press();
        EXPECT_TRUE(w.Take().empty()) << t;
        EXPECT_EQ(w.Text("Label16"), std::string(t) + ".00");
    }
}

TEST(Problem8, DivergingOrOutOfTableIterationStopsWithAMessageAndKeepsTheResults) {
    const char* kOutsideTable = "Zmienna poza zakresem: średnia temperatura powietrza w chłodnicy -50 … 200 °C.";
    // The iteration starts from the midpoint of inlet and surface: 225 °C for 250 and 200, -50.5
    // °C for -40 and -61, and -40 °C for the two huge values. Their difference of 2·10⁸ K turns a
    // change of 10⁻⁷ in the bypass factor into 20 K at the outlet, which is what drives the mean
    // about.
    const struct {
        const char* what;
        const char* area;
        const char* inlet;
        const char* surface;
        const char* message;
    } cases[] = {
        // The mean temperature jumps between about 6.7 and -31.8 °C for ever.
        {"two-cycle", "200", "99999960", "-100000040", "Proces iteracyjny jest rozbieżny"},
        {"start above the table", "20", "250", "200", kOutsideTable},
        {"start below the table", "20", "-40", "-61", kOutsideTable},
        // Starts at -40 °C and leaves the table on a later pass.
        {"leaves the table", "150", "99999960", "-100000040", kOutsideTable},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A successful press comes first in each new window, so the labels hold known results that
        // a stopped iteration could overwrite.
        RecordingWindow w = OpenProblem(8, '.');
        w.Press();
        const std::vector<std::string> before = Results(w);
        ASSERT_EQ(before, std::vector<std::string>({"84.24", "0.2098", "-10.95"}));
        w.Type("Edit5", c.area);
        w.Type("Edit8", c.inlet);
        w.Type("Edit9", c.surface);
        w.Press();
        ExpectMessage(w, c.message);
        EXPECT_EQ(Results(w), before);
    }
}

TEST(Problem8, BadTextsChangeNoLabel) {
    RecordingWindow w = OpenProblem(8, ',');
    w.Press();
    const std::vector<std::string> good = {"84,24", "0,2098", "-10,95"};
    ASSERT_EQ(Results(w), good);
    for (int i = 1; i <= 9; ++i) {
        const std::string edit = "Edit" + std::to_string(i);
        // "0.80" has the wrong separator for a comma locale, so it is refused like plain text.
        for (const char* text : {"", "abc", "0.80", "1,2,3"}) {
            SCOPED_TRACE(edit + " = " + text);
            const std::string saved = w.Text(edit);
            w.Type(edit, text);
            // A valid area of 10 would alter all three labels, so a partial calculation before the
            // error would be seen. For Edit5 itself the bad text stays in place.
            w.Type("Edit5", i == 5 ? text : "10");  // would change every result
            w.Press();
            ExpectNotANumber(w, edit, text);
            EXPECT_EQ(Results(w), good);
            // The saved text and the default area go back in, so the next round has just one bad
            // field again.
            w.Type(edit, saved);
            w.Type("Edit5", "20");
        }
    }
}

}  // namespace
}  // namespace r717::test
