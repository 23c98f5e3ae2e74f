// Problem 7 through its handler: boiling heat transfer and two-phase
// pressure drop of ammonia in a pumped evaporator coil, with the saturation
// tables read from the data files of the working directory. (The window's
// tab order and the opening despite a missing data file are checked in
// windows_test.cpp.)
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "common/number_text.h"
#include "ammonia/sat_properties.h"
#include "kalvento/problem7.h"
#include "tests/kalvento/problem_window.h"

namespace r717::test {
namespace {

namespace fs = std::filesystem;

using kalvento::BendLossCoefficient;
using kalvento::LocalMultiplier;
using kalvento::MeanMultiplier;
using kalvento::TwoPhaseRatio;

// A temporary working directory holding copies of the project's data files.
class DataDirectory {
public:
    // Copies the five data files into a fresh directory and only then enters it, so a relative
    // R717_SOURCE_DIR still resolves against the old working directory while the files are copied.
    // A failed step throws, and since the destructor of an unfinished object does not run, the
    // switch of directory comes last.
    DataDirectory() : saved_(fs::current_path()) {
        // mkdtemp writes the unique name over the six X characters in place. It therefore needs a
        // writable string, and dir_ can be taken from the pattern only after the call.
        std::string pattern = (fs::temp_directory_path() / "r717-problem7-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("no temporary directory");
        dir_ = pattern;
        const char* source = std::getenv("R717_SOURCE_DIR");
        if (!source) throw std::runtime_error("R717_SOURCE_DIR is not set");
        for (const char* name : {"r717_ol.dat", "r717_ov.dat", "r717_l.dat", "r717_v.dat", "info.txt"})
            fs::copy_file(fs::path(source) / "data" / name, dir_ / name);
        fs::current_path(dir_);
    }
    // Leaves the directory before deleting it, so the process is not left standing in a removed
    // one. The error_code overloads keep a filesystem failure from throwing out of the destructor.
    ~DataDirectory() {
        std::error_code ignored;
        fs::current_path(saved_, ignored);
        fs::remove_all(dir_, ignored);
    }
    // A copy would restore the working directory and delete the same files a second time, so
    // copying is ruled out.
    DataDirectory(const DataDirectory&) = delete;
    DataDirectory& operator=(const DataDirectory&) = delete;

    // Returns false when there was no such file, so a caller can assert that the removal really
    // happened.
    bool Remove(const char* name) const { return fs::remove(dir_ / name); }
    // Multiplies one column (from 1) of a data file by a factor.
    void ScaleColumn(const char* name, int column, double factor) const {
        // Binary mode here and in the rewrite keeps the bytes of the line ends as they are. A
        // failed ASSERT leaves only this helper, not the calling test, and it needs the void
        // return type.
        std::ifstream in(dir_ / name, std::ios::binary);
        ASSERT_TRUE(in);
        std::stringstream out;
        std::string line;
        bool first = true;
        while (std::getline(in, line)) {
            // The separator goes before each line but the first, so a newline at the very end of
            // the file is not written back.
            if (!first) out << '\n';
            first = false;
            std::vector<std::string> fields;
            std::stringstream split(line);
            for (std::string field; std::getline(split, field, '\t');) fields.push_back(field);
            // Lines with fewer fields pass through with their values unchanged. strtod gives 0 for
            // text that is no number, so the chosen column must be numeric in each line that
            // reaches it. Twelve significant digits keep a factor as small as 1.01 well clear of
            // rounding.
            if (static_cast<int>(fields.size()) >= column) {
                char number[64];
                std::snprintf(number, sizeof number, "%.12g", std::strtod(fields[column - 1].c_str(), nullptr) * factor);
                fields[column - 1] = number;
            }
            for (size_t i = 0; i < fields.size(); ++i) out << (i ? "\t" : "") << fields[i];
        }
        // The new text is complete in memory by now. The reader is closed before the same path is
        // opened again and truncated.
        in.close();
        std::ofstream(dir_ / name, std::ios::binary | std::ios::trunc) << out.str();
    }

private:
    fs::path saved_;
    fs::path dir_;
};

// The data member is built before each test body and destroyed after it, so each test works on
// fresh copies of the tables and one test's edits cannot reach the next. Windows opened in the
// body are gone before the directory is.
class Problem7 : public ::testing::Test {
protected:
    static RecordingWindow Open(char separator) { return OpenProblem(7, separator); }
    // The order fixes the indices used below: 0 is Δt, 1 is α, 2 the pressure drop of the straight
    // sections, 3 that of one bend and 4 the total.
    static std::vector<std::string> Results(RecordingWindow& w) {
        return Texts(w, {"Label4", "Label8", "Label18", "Label19", "Label20"});
    }
    static const std::vector<std::string> kZeros;
    DataDirectory data;
};

const std::vector<std::string> Problem7::kZeros = {"0", "0", "0", "0", "0"};

TEST(Problem7Correlations, BendLossCoefficient) {
    EXPECT_NEAR(BendLossCoefficient(1.5L).value(), 0.233754L, 5e-7L);  // R/d = 22.5/15
    EXPECT_NEAR(BendLossCoefficient(1).value(), 0.42537L, 1e-15L);
    EXPECT_EQ(BendLossCoefficient(0).value(), 0.0L);  // Power(0, ·) = 0
}

TEST(Problem7Correlations, TwoPhaseRatioOfTheFourRegimePairings) {
    // 0.43429 is the rounded 1/ln 10, so g is a decimal logarithm. The rounding cancels where both
    // phases are turbulent but stays in the mixed cases, where an exact log10 would miss the
    // relative tolerance of 1e-15.
    auto g = [](long double re) { return 0.43429L * std::log(5.74L / std::pow(re, 0.9L)); };
    const long double rhoL = 680, rhoV = 1.0L, q = rhoV / rhoL;
    // Each expected value is the density ratio times the liquid's friction factor over the
    // vapour's. With both laminar, (64/20)/(64/600) = 30, which gives 30/680 ≈ 0.0441. In the
    // mixed cases 256 is 64/0.25, left over from dividing a laminar factor by a turbulent one or
    // the reverse.
    const struct {
        long double reL, reV, expected;
    } cases[] = {
        {9000, 280000, q * std::pow(g(280000) / g(9000), 2)},  // both turbulent
        {600, 19000, q * g(19000) * g(19000) * 256 / 600},     // laminar liquid
        {20, 600, q * 600 / 20},                               // both laminar
        {2000, 500, q * 500 / (256 * g(2000) * g(2000))},      // laminar vapour
        {940, 30000, q * std::pow(g(30000) / g(940), 2)},      // 940 counts as turbulent
        {600, 940, q * g(940) * g(940) * 256 / 600},
        {939.999L, 940, q * g(940) * g(940) * 256 / 939.999L},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(TwoPhaseRatio(c.reL, c.reV, rhoL, rhoV).value(), c.expected, 1e-15L * c.expected)
            << c.reL << " " << c.reV;
    // Each turbulent friction factor is 0.25/g², each laminar one 64/Re.
    EXPECT_NEAR(TwoPhaseRatio(600, 19000, rhoL, rhoV).value(), q * (64.0L / 600) / (0.25L / (g(19000) * g(19000))),
                1e-15L);
}

TEST(Problem7Correlations, MeanMultiplierIsTheAverageOfTheLocalOne) {
    for (long double Y : {0.005L, 0.3L, 1.0L}) {
        // The quality is the reciprocal of the circulation ratio: 0.25 belongs to the default
        // ratio 4 and 1/3.5 to the smallest ratio the handler accepts.
        for (long double x : {0.25L, 1 / 3.5L, 0.5L}) {
            // Simpson's rule on the straight-tube multiplier.
            const int steps = 2000;
            // Simpson's rule needs an even number of steps. The end points weigh 1, odd points 4
            // and even ones 2; the sum times h/3 is the integral from 0 to x, and dividing by x
            // makes it the mean.
            long double h = x / steps, sum = 0;
            for (int i = 0; i <= steps; ++i) {
                long double f = LocalMultiplier(i * h, 1, Y).value();
                sum += f * (i == 0 || i == steps ? 1 : i % 2 ? 4 : 2);
            }
            long double average = sum * h / 3 / x;
            // The closed form's rounded coefficients differ from the exact
            // antiderivative by a few parts in 10⁴.
            EXPECT_NEAR(MeanMultiplier(x, Y).value(), average, 5e-4L) << Y << " " << x;
        }
    }
    // At the bend: quality 0.125 with the bend factor of R/d = 1.5.
    long double bb = 1 + 0.82L * std::pow(180 / (360 * 1.5L), 2);
    // 180/(360·1.5) is 1/3, so the factor is 1 + 0.82/9 = 1.091111.
    EXPECT_NEAR(bb, 1.091111L, 5e-7L);
    EXPECT_NEAR(LocalMultiplier(0.125L, bb, 0.02L).value(),
                (0.02L + 2 * bb * 0.125L * 0.98L) * std::pow(0.875L, 0.333L) + std::pow(0.125L, 2.277L), 1e-15L);
}

TEST_F(Problem7, DefaultsGiveAllFiveResults) {
    RecordingWindow w = Open(',');
    EXPECT_EQ(w.Description().className, "TForm8");
    EXPECT_EQ(w.Description().caption, "Problem nr 7");
    EXPECT_TRUE(w.Take().empty());
    EXPECT_EQ(w.Text("Edit4"), "7,5");
    EXPECT_EQ(w.Text("Edit7"), "22,5");
    EXPECT_EQ(Results(w), kZeros);
    w.Press();
    EXPECT_TRUE(w.Take().empty());
    const std::vector<std::string> r = Results(w);
    EXPECT_EQ(r[0], "2,54");  // C = 928.35, Δt = 2.54239 K whatever the tables hold

    // α = r·G·Δx·d / (4·L·Δt) with the latent heat of the tables.
    ammonia::SatProperties tables;
    // Loads the same copies as the window, since "." is the temporary directory, so the expected α
    // follows the tables instead of a fixed number.
    tables.Load(".", ',');
    // 928.35 · 0.015 · √(0.25/7.5) = 13.92525 · 0.182574 = 2.54239. The unrounded value goes into
    // α below; using the displayed 2,54 could change its last digits.
    long double dt = 928.35L * 0.015L * std::sqrt(0.25L / 7.5L);
    long double alpha = tables.LatentHeat(-30).value() * 150 * 0.25L * 0.015L / (4 * 7.5L * dt);
    EXPECT_EQ(r[1], FormatFixed(alpha, 6, 0, ','));

    // Total = 8 bends + the straight sections, up to the rounding of the texts.
    auto value = [](std::string text) {
        for (char& c : text)
            if (c == ',') c = '.';
        return std::stod(text);
    };
    // Without this check, three zeros would satisfy the sum below.
    for (int i = 2; i < 5; ++i) EXPECT_GT(value(r[i]), 0) << i;
    // The rounding of the single bend's text counts eight times. With two decimals the worst case
    // is 8·0.005 + 0.005 + 0.005 = 0.05.
    EXPECT_NEAR(value(r[4]), 8 * value(r[3]) + value(r[2]), 0.05);
}

TEST_F(Problem7, PointLocaleReadsTheSameDefaults) {
    RecordingWindow w = Open('.');
    EXPECT_EQ(w.Text("Edit4"), "7.5");
    EXPECT_EQ(w.Text("Edit7"), "22.5");
    w.Press();
    const std::vector<std::string> point = Results(w);
    RecordingWindow v = Open(',');
    v.Press();
    std::vector<std::string> comma = Results(v);
    // With the separators made equal the texts must match character for character, so the locale
    // may change neither a value nor its rounding.
    for (std::string& text : comma)
        for (char& c : text)
            if (c == ',') c = '.';
    EXPECT_EQ(comma, point);
}

TEST_F(Problem7, SmallCirculationRatioIsReplacedByFour) {
    RecordingWindow w = Open('.');
    w.Press();
    const std::vector<std::string> four = Results(w);
    // The limit itself is accepted: 3.5 passes and 3.4999 does not.
    const struct {
        const char* ratio;
        bool message;
    } cases[] = {{"3.5", false}, {"3.4999", true}, {"1", true}, {"0", true}, {"-2", true}, {"4", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ratio);
        w.Type("Edit2", c.ratio);
        w.Press();
        if (c.message) {
            ExpectMessage(w, "Za mała wartość wielokrotności cyrkulacji");
            EXPECT_EQ(w.Text("Edit2"), "4");
            // The same press that shows the message goes on to calculate with 4, so the results
            // equal those of the default ratio.
            EXPECT_EQ(Results(w), four);
        } else {
            EXPECT_TRUE(w.Take().empty());
            EXPECT_EQ(w.Text("Edit2"), c.ratio);
            // Tested both ways: 4 must reproduce the default results and 3.5 must differ from
            // them, which shows that an accepted ratio is used as typed.
            EXPECT_EQ(Results(w) == four, std::string(c.ratio) == "4");
        }
    }
}

TEST_F(Problem7, BendRatioOutsideItsRangeStopsAfterTheStraightSections) {
    const struct {
        const char* diameter;
        const char* radius;  // R/d
        bool accepted;
    } cases[] = {
        {"20", "15", true},     // 0.75
        {"16", "32", true},     // 2
        {"15", "11.25", true},  // 0.75
        {"15", "30", true},     // 2
        {"15", "22.5", true},   // 1.5
        {"20", "14.8", false},  // 0.74
        {"10", "20.1", false},  // 2.01
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("d = ") + c.diameter + ", R = " + c.radius);
        RecordingWindow w = Open('.');
        w.Press();
        // The window is new in each case, so these are the results of the default diameter 15 and
        // radius 22.5.
        const std::vector<std::string> before = Results(w);
        w.Type("Edit3", c.diameter);
        w.Type("Edit7", c.radius);
        w.Press();
        const std::vector<std::string> after = Results(w);
        // Δt and the straight sections depend on d (α does not).
        for (int i : {0, 2}) EXPECT_EQ(after[i] != before[i], std::string(c.diameter) != "15") << "label " << i;
        if (c.accepted) {
            EXPECT_TRUE(w.Take().empty());
        } else {
            // The radius range in the message is 0.75·d to 2·d for the diameter typed: 15 to 40 mm
            // for d = 20, and 7.5 to 20 mm for d = 10.
            ExpectMessage(w, std::string("Stosunek R/D poza zakresem: stosunek promienia gięcia do średnicy "
                                         "wewnętrznej 0.75 … 2 (promień gięcia ") +
                                 (std::string(c.diameter) == "20" ? "15 … 40" : "7.5 … 20") + " mm).");
            // The bend and the total keep their earlier texts although Δt and the straight
            // sections have already been rewritten, so after a refusal the labels mix two
            // calculations.
            EXPECT_EQ(after[3], before[3]);
            EXPECT_EQ(after[4], before[4]);
        }
    }
}

TEST_F(Problem7, NumberOfBendsChangesOnlyTheTotal) {
    RecordingWindow w = Open('.');
    w.Press();
    const std::vector<std::string> eight = Results(w);
    w.Type("Edit5", "0");
    w.Press();
    std::vector<std::string> none = Results(w);
    EXPECT_EQ(none[4], none[2]);  // no bends: total = straight sections
    // The total is dropped from both lists, and the remaining four must agree: the single bend's
    // loss is shown even when there are no bends.
    none.pop_back();
    std::vector<std::string> withBends = eight;
    withBends.pop_back();
    EXPECT_EQ(none, withBends);
    EXPECT_NE(eight[4], eight[2]);
    EXPECT_TRUE(w.Take().empty());
}

TEST_F(Problem7, TemperatureOutsideTheTransportTablesIsAnErrorBeforeAnyResult) {
    RecordingWindow w = Open('.');
    w.Press();
    const std::vector<std::string> before = Results(w);
    // Both limits belong to the range: -48.01 and 116.01 are refused, while -48 and 116 are
    // calculated below.
    for (const char* t : {"-48.01", "-60", "116.01", "120"}) {
        SCOPED_TRACE(t);
        w.Type("Edit1", t);
        w.Press();
        ExpectError(w, "Temperatura poza zakresem tablic: -48 … 116 °C.");
        EXPECT_EQ(Results(w), before);
    }
    for (const char* t : {"-48", "116"}) {
        w.Type("Edit1", t);
        w.Press();
        EXPECT_TRUE(w.Take().empty()) << t;
        // Both are compared with the results at the default -30, so a press that silently did
        // nothing would fail here.
        EXPECT_NE(Results(w), before) << t;
    }
}

TEST_F(Problem7, BadTextsChangeNoLabel) {
    RecordingWindow w = Open(',');
    w.Press();
    const std::vector<std::string> good = Results(w);
    for (int i = 1; i <= 7; ++i) {
        const std::string edit = "Edit" + std::to_string(i);
        // "7.5" is no number in a comma locale. Edit5 takes whole numbers only, so it gets "8,5",
        // a text the other fields would accept.
        for (const char* text : {"", "abc", "7.5", i == 5 ? "8,5" : "1,2,3"}) {
            SCOPED_TRACE(edit + " = " + text);
            const std::string saved = w.Text(edit);
            w.Type(edit, text);
            // A valid -20 in Edit1 makes any label written before the bad field is reached show up
            // as a change. When Edit1 is itself under test, the bad text is typed again instead.
            w.Type("Edit1", i == 1 ? text : "-20");  // would change every result
            w.Press();
            ExpectNotANumber(w, edit, text, i == 5);
            EXPECT_EQ(Results(w), good);
            w.Type(edit, saved);
            w.Type("Edit1", "-30");
        }
    }
    // The circulation check runs before the later inputs are read.
    w.Type("Edit2", "2");
    w.Type("Edit6", "x");
    w.Press();
    auto seen = w.Take();
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_FALSE(seen[0].error);
    EXPECT_EQ(seen[0].text, "Za mała wartość wielokrotności cyrkulacji");
    EXPECT_TRUE(seen[1].error);
    EXPECT_EQ(seen[1].text, "Pole „gęstość strumienia masy amoniaku [kg/(m²·s)]”: „x” nie jest liczbą.");
    // The replacement of the ratio stays in its field even though the later error ended the press
    // without results.
    EXPECT_EQ(w.Text("Edit2"), "4");
    EXPECT_EQ(Results(w), good);
}

TEST_F(Problem7, MissingDataFileIsReportedAtOpeningAndAtEachPress) {
    // The file has to go before the window is opened, because opening already reads the tables.
    ASSERT_TRUE(data.Remove("r717_l.dat"));
    RecordingWindow w = Open('.');
    ExpectError(w, "File not found.");
    w.Press();
    auto seen = w.Take();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_TRUE(seen[0].error);
    // The error at the press names the file, unlike the one at opening.
    EXPECT_NE(seen[0].text.find("r717_l.dat"), std::string::npos) << seen[0].text;
    EXPECT_EQ(Results(w), kZeros);
}

// The main window builds a new window for each opening from its list (see
// main_window_test.cpp); each new window reads the data files again.
TEST_F(Problem7, EachNewWindowReadsTheDataFilesAgain) {
    std::vector<std::vector<std::string>> results;
    for (int opening = 0; opening < 2; ++opening) {
        RecordingWindow w = OpenProblem(7, '.');
        w.Press();
        EXPECT_TRUE(w.Take().empty());
        results.push_back({w.Text("Label4"), w.Text("Label8")});
        // Changed between the two openings, so only a window that reads the files anew can show a
        // different α. Δt does not depend on the tables and stays at 2.54.
        if (opening == 0) data.ScaleColumn("r717_ov.dat", 4, 1.01);  // vapour enthalpy: a larger latent heat
    }
    EXPECT_EQ(results[0][0], "2.54");
    EXPECT_EQ(results[1][0], "2.54");
    EXPECT_GT(std::stod(results[1][1]), std::stod(results[0][1]));
}

}  // namespace
}  // namespace r717::test
