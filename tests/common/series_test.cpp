// A series of presses ("Seria obliczeń") without any toolkit: every
// calculation window of both programs gives, row by row, what single
// presses of its computing button give at the same inputs (labels,
// messages, warnings, worked solution); the range of the varied input and
// the values of the second input as typed; the table's texts, CSV and the
// plot's points.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "common/delimited_text.h"
#include "common/number_text.h"
#include "common/series.h"
#include "common/solution.h"
#include "kalvento/problems.h"
#include "velmira/windows.h"
#include "tests/support/recording_window.h"
#include "tests/support/working_directory.h"
#include "tests/velmira/velmira_data.h"

namespace r717 {
// Readable messages in failures.
inline void PrintTo(const SeriesMessage& m, std::ostream* os) { *os << (m.error ? "error \"" : "\"") << m.text << '"'; }
}  // namespace r717

namespace r717::test {
namespace {

struct SeriesWindowCase {
    std::string name;  // "Problem1", "Velmira4"
    std::function<WindowSpec()> make;
};

// Every calculation window, from the programs' own lists.
const std::vector<SeriesWindowCase>& Windows() {
    static const std::vector<SeriesWindowCase> windows = [] {
        std::vector<SeriesWindowCase> all;
        for (int i = 0; i < kalvento::kProblemCount; ++i)
            all.push_back({"Problem" + std::to_string(i + 1), [i] { return CreatedInDataFolder(kalvento::MakeProblem(i)); }});
        for (int i = 0; i < velmira::kCalcWindowCount; ++i)
            all.push_back({"Velmira" + std::to_string(i + 1), [i] { return velmira::CalcWindowAt(i).make(DataProperties()); }});
        return all;
    }();
    return windows;
}

const SeriesWindowCase& WindowNamed(const std::string& name) {
    for (const SeriesWindowCase& w : Windows())
        if (w.name == name) return w;
    throw std::logic_error("no window " + name);
}

// The window as the user sees it after opening it (and clicking `choice`).
HeldState HeldAfterOpening(const SeriesWindowCase& window, char sep, const std::string& choice = {}) {
    RecordingWindow opened(window.make(), sep);
    opened.Open();
    if (!choice.empty()) opened.Click(choice);
    return HeldFrom(opened);
}

// One press of the computing button in a window of its own holding `held`
// and the row's texts: what it wrote into the results, its reports, its
// warnings.
struct Press {
    std::vector<std::optional<std::string>> results;
    std::vector<SeriesMessage> messages;
    std::vector<std::string> warnings;
};

RecordingWindow WindowAt(const SeriesWindowCase& window, char sep, const HeldState& held,
                         const std::vector<std::pair<std::string, std::string>>& row) {
    RecordingWindow w(window.make(), sep);
    w.Open();
    for (const auto& [name, text] : held.texts) w.Type(name, text);
    for (const auto& [name, checked] : held.checked)
        if (checked) w.SetChecked(name, true);
    for (const auto& [name, text] : row) w.Type(name, text);
    w.Take();
    w.TakeWrites();
    return w;
}

Press SinglePress(const SeriesWindowCase& window, char sep, const HeldState& held,
                  const std::vector<std::pair<std::string, std::string>>& row) {
    RecordingWindow w = WindowAt(window, sep, held, row);
    w.Press();
    Press press;
    std::map<std::string, std::string> written;
    for (const auto& [control, text] : w.TakeWrites()) written[control] = text;
    for (const ResultField& field : w.Description().results) {
        auto it = written.find(field.name);
        press.results.push_back(it == written.end() ? std::nullopt : std::optional(it->second));
    }
    for (const RecordingWindow::Report& report : w.Take()) press.messages.push_back({report.text, report.error});
    for (const NoteField& note : w.Description().notes)
        if (note.warning && note.inResults && written.count(note.name) && !OneLineText(written[note.name]).empty())
            press.warnings.push_back(OneLineText(written[note.name]));
    return press;
}

void ExpectRowsArePresses(const SeriesWindowCase& window, char sep, SeriesRun& run) {
    ASSERT_EQ(run.Rows().size(), run.Total());
    for (std::size_t i = 0; i < run.Rows().size(); ++i) {
        const auto texts = run.RowTexts(i);
        SCOPED_TRACE(window.name + ", row " + std::to_string(i) + ": " + texts[0].first + " = " + texts[0].second);
        const Press press = SinglePress(window, sep, run.Held(), texts);
        const SeriesRow& row = run.Rows()[i];
        EXPECT_EQ(row.varied, texts[0].second);
        EXPECT_EQ(row.results, press.results);
        EXPECT_EQ(row.messages, press.messages);
        EXPECT_EQ(row.warnings, press.warnings);
    }
}

// Two ranges of five points for each input: one about its text in the
// window, one so wide that the window refuses most of it.
std::vector<SeriesRangeText> RangesAbout(const std::string& text, char sep) {
    long double v = 1;
    try {
        v = ParseNumber(text, sep).value();
    } catch (const ConversionError&) {
    }
    const long double high = v > 0 ? 2 * v : v < 0 ? 0 : 10;
    const long double wide = 1000 * std::fabs(v) + 5;
    auto text_of = [sep](long double x) { return FormatGeneral(x, 10, sep); };
    return {{text_of(std::min(v, high)), text_of(std::max(v, high)), "5", true},
            {text_of(-wide), text_of(wide), "5", true}};
}

struct PressCase {
    int window;
    bool comma;
};

class SeriesOfEveryWindow : public testing::TestWithParam<PressCase> {};

// For each input in turn, with each radio button of the window clicked in
// turn: a series of five points holds in each row what a single press at
// that row's texts writes and shows.
TEST_P(SeriesOfEveryWindow, FivePointsAreFivePresses) {
    const SeriesWindowCase& window = Windows()[static_cast<std::size_t>(GetParam().window)];
    const char sep = GetParam().comma ? ',' : '.';
    const WindowSpec description = window.make();
    std::vector<std::string> choices{""};
    for (const ChoiceField& choice : description.choices)
        if (choice.enabled) choices.push_back(choice.name);
    int refused = 0, rows = 0;
    for (const std::string& choice : choices) {
        const HeldState held = HeldAfterOpening(window, sep, choice);
        for (const InputField& input : description.inputs) {
            std::string text;
            for (const auto& [name, value] : held.texts)
                if (name == input.name) text = value;
            for (const SeriesRangeText& range : RangesAbout(text, sep)) {
                SCOPED_TRACE(window.name + (choice.empty() ? "" : " [" + choice + "]") + ", " + input.name + " " +
                             range.from + " … " + range.to);
                SeriesRun run(window.make(), held, MakeSeriesPlan(input.name, range, "", "", sep), sep);
                EXPECT_TRUE(run.CreationMessages().empty()) << run.CreationMessages()[0].text;
                run.Finish();
                ExpectRowsArePresses(window, sep, run);
                for (const SeriesRow& row : run.Rows()) {
                    ++rows;
                    refused += !row.messages.empty();
                }
            }
        }
    }
    // The wide ranges reach beyond what the window accepts.
    EXPECT_GT(refused, 0);
    EXPECT_LT(refused, rows);
}

std::vector<PressCase> AllPressCases() {
    std::vector<PressCase> cases;
    for (int i = 0; i < static_cast<int>(Windows().size()); ++i)
        for (bool comma : {true, false}) cases.push_back({i, comma});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(AllWindows, SeriesOfEveryWindow, testing::ValuesIn(AllPressCases()),
                         [](const testing::TestParamInfo<PressCase>& info) {
                             return Windows()[static_cast<std::size_t>(info.param.window)].name +
                                    (info.param.comma ? "_Comma" : "_Point");
                         });

// A row the window refuses holds the window's message in "Uwagi" and no
// result; the rows beside it are computed. A press that shows a message and
// goes on (Problem 7's circulation) keeps both.
TEST(Series, RefusedRowHoldsItsMessageAndNoResult) {
    struct Case {
        const char* window;
        const char* input;
        SeriesRangeText range;
        std::size_t refusedRow;
        const char* message;
        bool results;  // the refused press wrote its results all the same
    } cases[] = {
        {"Problem1", "Edit6", {"-1", "1", "3", true}, 0,
         "Zmienna poza zakresem: opór cieplny osadów nie może być mniejszy od 0 m²·K/W.", false},
        {"Velmira4", "Edit2", {"-40", "40", "3", true}, 0,
         "Wartość poza zakresem: temperatura skraplania musi być wyższa od temperatury parowania (-20 °C).", false},
        {"Velmira3", "Edit1", {"100", "200", "3", true}, 2, "Zmienna poza zakresem: temperatura -60 … 170 °C.", false},
        {"Problem7", "Edit2", {"3", "5", "3", true}, 0, "Za mała wartość wielokrotności cyrkulacji", true},
        {"Problem1", "Edit1", {"abc", "1", "3", true}, 0, nullptr, false},  // refused by the series itself
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.window) + " " + c.input);
        const SeriesWindowCase& window = WindowNamed(c.window);
        if (!c.message) {
            EXPECT_THROW(MakeSeriesPlan(c.input, c.range, "", "", ','), SeriesInputError);
            continue;
        }
        SeriesRun run(window.make(), HeldAfterOpening(window, ','), MakeSeriesPlan(c.input, c.range, "", "", ','),
                      ',');
        run.Finish();
        ASSERT_EQ(run.Rows().size(), 3u);
        for (std::size_t i = 0; i < 3; ++i) {
            const SeriesRow& row = run.Rows()[i];
            if (i == c.refusedRow) {
                EXPECT_EQ(row.Remarks(), c.message);
                ASSERT_EQ(row.messages.size(), 1u);
                EXPECT_FALSE(row.messages[0].error);
                for (const auto& result : row.results) EXPECT_EQ(result.has_value(), c.results);
                EXPECT_EQ(SeriesCell(run, i, SeriesHeader(run).size() - 1), c.message);
            } else {
                EXPECT_EQ(row.Remarks(), "");
                for (const auto& result : row.results) EXPECT_TRUE(result.has_value());
            }
        }
        // The plot breaks at the refused row.
        const std::vector<SeriesCurve> curves = SeriesCurves(run, 0);
        ASSERT_EQ(curves.size(), 1u);
        std::size_t points = 0;
        for (const auto& segment : curves[0].segments) points += segment.size();
        EXPECT_EQ(points, c.results ? 3u : 2u);
    }
}

// An error a handler raises is the row's error report, as the window's
// report writes it, and the series goes on.
TEST(Series, ErrorOfAHandlerIsTheRowsReport) {
    WindowSpec w;
    w.className = "TTest";
    w.caption = "Test";
    const InputId x = w.Input("Edit1", "x", "1");
    const ResultId y = w.Result("Label1", "y [m]:", 5, 2);
    w.onCompute = [x, y](WindowAccess& win) {
        const Real value = win.Read(x);
        if (value > 1) throw CalcError("za duże x");
        win.Show(y, 1 / value);
    };
    SeriesRun run(w, HeldState{{{"Edit1", "1"}}, {}}, MakeSeriesPlan("Edit1", {"0", "2", "3", true}, "", "", '.'),
                  '.');
    run.Finish();
    ASSERT_EQ(run.Rows().size(), 3u);
    EXPECT_EQ(run.Rows()[0].messages, (std::vector<SeriesMessage>{{"Dzielenie przez zero — sprawdź wpisane dane.", true}}));
    EXPECT_FALSE(run.Rows()[0].results[0]);
    EXPECT_EQ(run.Rows()[1].results[0], "1.00");
    EXPECT_EQ(run.Rows()[2].messages, (std::vector<SeriesMessage>{{"za duże x.", true}}));
    EXPECT_EQ(SeriesHeader(run), (std::vector<std::string>{"x", "y [m]", "Uwagi"}));
}

// The cycle's COP against the condensing temperature, one curve per
// evaporating temperature: each row is the press at both texts; the curves
// are the table's rows in order.
TEST(Series, SecondInputGivesAFamily) {
    const SeriesWindowCase& window = WindowNamed("Velmira4");
    for (char sep : {',', '.'}) {
        const SeriesPlan plan =
            MakeSeriesPlan("Edit2", {"20", "50", "10", false}, "Edit1", " -30; -20 ;;-10", sep);
        ASSERT_EQ(plan.familyValues, (std::vector<std::string>{"-30", "-20", "-10"}));
        SeriesRun run(window.make(), HeldAfterOpening(window, sep), plan, sep);
        run.Finish();
        ASSERT_EQ(run.Rows().size(), 12u);
        ExpectRowsArePresses(window, sep, run);
        const std::vector<std::string> header = SeriesHeader(run);
        EXPECT_EQ(header[0], "Temperatura skraplania [°C]");
        EXPECT_EQ(header[1], "Temperatura parowania [°C]");
        EXPECT_EQ(header.back(), "Uwagi");
        std::size_t cop = 0;
        for (std::size_t r = 0; r < run.Description().results.size(); ++r)
            if (run.Description().results[r].name == "Label42") cop = r;
        EXPECT_EQ(header[ResultColumn(run, cop)], "COP");
        const std::vector<SeriesCurve> curves = SeriesCurves(run, cop);
        ASSERT_EQ(curves.size(), 3u);
        for (std::size_t c = 0; c < 3; ++c) {
            EXPECT_EQ(curves[c].family, plan.familyValues[c]);
            ASSERT_EQ(curves[c].segments.size(), 1u);
            const auto& points = curves[c].segments[0];
            ASSERT_EQ(points.size(), 4u);
            for (std::size_t i = 0; i < 4; ++i) {
                const SeriesRow& row = run.Rows()[points[i].row];
                EXPECT_EQ(points[i].row, c * 4 + i);
                EXPECT_EQ(row.family, plan.familyValues[c]);
                EXPECT_EQ(points[i].x, 20.0 + 10.0 * static_cast<double>(i));
                EXPECT_EQ(points[i].y, static_cast<double>(ParseNumber(*row.results[cop], sep).value()));
            }
            // The COP falls as the condensing temperature rises.
            EXPECT_GT(points.front().y, points.back().y);
        }
        // At a given condensing temperature it rises with the evaporating one.
        EXPECT_LT(curves[0].segments[0][1].y, curves[2].segments[0][1].y);
    }
}

// The range of the varied input as typed: the texts of its points, and what
// is refused, with the message naming the field.
TEST(Series, RangeOfTheVariedInput) {
    struct Case {
        SeriesRangeText range;
        char sep;
        std::vector<std::string> values;  // the first ones, and the last
        std::size_t count;
        const char* refused;  // part of the message; null: accepted
    } cases[] = {
        {{"0", "1", "0,1"}, ',', {"0", "0,1", "0,2", "0,3", "0,4", "0,5", "0,6", "0,7", "0,8", "0,9", "1"}, 11, nullptr},
        {{"-1", "1", "0.5"}, '.', {"-1", "-0.5", "0", "0.5", "1"}, 5, nullptr},
        {{"-1", "0", "0.1"}, '.', {"-1", "-0.9", "-0.8"}, 11, nullptr},
        {{"0", "1", "0,3"}, ',', {"0", "0,3", "0,6", "0,9"}, 4, nullptr},
        {{"20", "50", "4", true}, ',', {"20", "30", "40", "50"}, 4, nullptr},
        {{"0", "1", "3", true}, '.', {"0", "0.5", "1"}, 3, nullptr},
        {{"5", "5", "1"}, ',', {"5"}, 1, nullptr},
        {{"1e-7", "5e-7", "1e-7"}, '.', {"1E-7", "2E-7", "3E-7", "4E-7", "5E-7"}, 5, nullptr},
        {{"1000000", "1000000.5", "0.1"}, '.', {"1000000", "1000000.1", "1000000.2"}, 6, nullptr},
        {{"0", "9999", "1"}, ',', {"0", "1"}, 10000, nullptr},
        {{"0", "1", "10000", true}, ',', {"0", "0,00010001", "0,00020002"}, 10000, nullptr},
        // Refused, naming the field and what it accepts.
        {{"abc", "1", "1"}, ',', {}, 0, "Pole „Od”: „abc” nie jest liczbą."},
        {{"0", "1.5", "1"}, ',', {}, 0, "Pole „Do”: „1.5” nie jest liczbą — wpisz 1,5."},
        {{"0", "1", ""}, ',', {}, 0, "Pole „Krok”: „” nie jest liczbą."},
        {{"5", "1", "1"}, ',', {}, 0, "Zakres serii: pole „Do” nie może być mniejsze od pola „Od” (5)."},
        {{"0", "1", "0"}, ',', {}, 0, "Zakres serii: pole „Krok” musi być większe od 0."},
        {{"0", "1", "-1"}, ',', {}, 0, "Zakres serii: pole „Krok” musi być większe od 0."},
        {{"0", "1", "1", true}, ',', {}, 0, "Zakres serii: pole „Liczba punktów” musi być liczbą całkowitą od 2 do 10\u00A0000."},
        {{"0", "1", "10001", true}, ',', {}, 0, "od 2 do 10\u00A0000"},
        {{"0", "1", "2,5", true}, ',', {}, 0, "Pole „Liczba punktów”: „2,5” nie jest liczbą całkowitą."},
        {{"0", "10000", "1"}, ',', {}, 0,
         "Za dużo punktów: seria może mieć najwyżej 10\u00A0000 punktów, a zakres 0 … 10000 z krokiem 1 daje ich 10\u00A0001"},
        {{"0", "1", "1e-300"}, '.', {}, 0, "daje ich ponad 1\u00A0000\u00A0000\u00A0000\u00A0000"},
        {{"-1e300", "1e300", "1e-4000"}, '.', {}, 0, "daje ich ponad"},
        {{"1e301", "1e302", "1"}, '.', {}, 0, "Zakres serii: pole „Od” musi mieć wartość od -1E+300 do 1E+300."},
        {{"0", "1", "1e-5000"}, '.', {}, 0, "pole „Krok” musi być większe od 0"},
        {{"0", "1e5000", "1"}, '.', {}, 0, "Pole „Do”: „1e5000” nie jest liczbą."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.range.from + " … " + c.range.to + " / " + c.range.step + (c.range.byCount ? " points" : ""));
        if (c.refused) {
            try {
                SeriesValues(c.range, c.sep);
                ADD_FAILURE() << "accepted";
            } catch (const SeriesInputError& e) {
                EXPECT_NE(std::string(e.what()).find(c.refused), std::string::npos) << e.what();
            }
            continue;
        }
        const std::vector<std::string> values = SeriesValues(c.range, c.sep);
        ASSERT_EQ(values.size(), c.count);
        for (std::size_t i = 0; i + 1 < c.values.size(); ++i) EXPECT_EQ(values[i], c.values[i]) << i;
        if (c.values.size() == c.count) {
            EXPECT_EQ(values.back(), c.values.back());
        }
        // Each text is the number a user types for it: it converts, rising.
        for (std::size_t i = 1; i < values.size(); ++i)
            EXPECT_LT(ParseNumber(values[i - 1], c.sep), ParseNumber(values[i], c.sep)) << values[i];
    }
    // The row at 0,1 steps converts exactly as the text "0,3" typed.
    const auto tenths = SeriesValues({"0", "1", "0,1"}, ',');
    EXPECT_EQ(ParseNumber(tenths[3], ',').value(), ParseNumber("0,3", ',').value());
}

TEST(Series, ValuesOfTheSecondInput) {
    struct Case {
        const char* text;
        char sep;
        std::vector<std::string> values;
        const char* refused;
    } cases[] = {
        {"-30; -20;-10", ',', {"-30", "-20", "-10"}, nullptr},
        {" 1,5 ;", ',', {"1,5"}, nullptr},
        {"1;2;3;4;5;6;7;8;9;10", '.', {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}, nullptr},
        {"", ',', {}, "Zakres serii: pole „Wartości parametru krzywych” jest puste: wpisz od 1 do 10 wartości"},
        {" ; ;", ',', {}, "jest puste"},
        {"1;2;3;4;5;6;7;8;9;10;11", '.', {}, "może mieć najwyżej 10 wartości (wpisano 11)"},
        {"1; a", ',', {}, "Pole „Wartości parametru krzywych”: „a” nie jest liczbą."},
        {"1,5", '.', {}, "„1,5” nie jest liczbą — wpisz 1.5."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        if (c.refused) {
            try {
                FamilyValues(c.text, c.sep);
                ADD_FAILURE() << "accepted";
            } catch (const SeriesInputError& e) {
                EXPECT_NE(std::string(e.what()).find(c.refused), std::string::npos) << e.what();
            }
        } else {
            EXPECT_EQ(FamilyValues(c.text, c.sep), c.values);
        }
    }
    // All curves together within the limit; the second input is another one.
    EXPECT_EQ(MakeSeriesPlan("Edit1", {"0", "999", "1"}, "Edit2", "1;2;3;4;5;6;7;8;9;10", '.').Rows(), 10000u);
    try {
        MakeSeriesPlan("Edit1", {"0", "1000", "1"}, "Edit2", "1;2;3;4;5;6;7;8;9;10", '.');
        ADD_FAILURE() << "accepted";
    } catch (const SeriesInputError& e) {
        EXPECT_NE(std::string(e.what()).find("10 krzywe po 1\u00A0001 punktów to 10\u00A0010"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("najwyżej 10\u00A0000 punktów"), std::string::npos) << e.what();
    }
    EXPECT_THROW(MakeSeriesPlan("Edit1", {"0", "1", "1"}, "Edit1", "1", '.'), SeriesInputError);
}

// How the table names the inputs and results: as the window shows them,
// on one line, a unit alone completed, a caption that stands twice with its
// group; what was held fixed, in the window's order.
TEST(Series, CaptionsAndHeldValues) {
    const WindowSpec problem1 = WindowNamed("Problem1").make();
    EXPECT_EQ(InputCaption(problem1, "Edit6"), "opór cieplny osadów po stronie wody chłodzącej [m²·K/W] × 10⁻⁴");
    EXPECT_EQ(ResultCaptions(problem1).back(), "całkowita długość rur wymiennika [m]");
    const WindowSpec thermo = WindowNamed("Velmira1").make();
    EXPECT_EQ(InputCaption(thermo, "Edit2"), "Ciśnienia [bar]");
    const std::vector<std::string> thermoResults = ResultCaptions(thermo);
    EXPECT_EQ(thermoResults[0], "Temperatura nasycenia [°C] (Własności termodynamiczne cieczy)");
    EXPECT_EQ(thermoResults[7], "Temperatura nasycenia [°C] (Własności termodynamiczne pary)");
    const WindowSpec cycle = WindowNamed("Velmira4").make();
    const std::vector<std::string> cycleResults = ResultCaptions(cycle);
    EXPECT_EQ(cycleResults[14], "Wydajność objętościowa sprężarki [m³/h]");
    EXPECT_EQ(std::set<std::string>(cycleResults.begin(), cycleResults.end()).size(), cycleResults.size());

    const HeldState held = HeldAfterOpening(WindowNamed("Velmira4"), ',');
    SeriesPlan plan;
    plan.varied = "Edit2";
    plan.family = "Edit1";
    const std::vector<HeldValue> values = HeldValues(cycle, held, plan);
    ASSERT_EQ(values.size(), 6u);
    EXPECT_EQ(values[0].caption, "Przegrzanie [°C]");
    EXPECT_EQ(values[0].text, "10");
    EXPECT_EQ(values[3].caption, "Stopień dostarczenia");
    EXPECT_EQ(values[3].text, "0,75");
    EXPECT_EQ(values[4].caption, "Sprawność izentropowa sprężania");
    EXPECT_EQ(values[4].text, "1");
    EXPECT_EQ(values[5].caption, "Model pary");
}

// A row's worked solution is the worked solution of the single press.
TEST(Series, RowSolutionIsThePressSolution) {
    for (const char* name : {"Problem1", "Problem8", "Velmira4"}) {
        SCOPED_TRACE(name);
        const SeriesWindowCase& window = WindowNamed(name);
        const HeldState held = HeldAfterOpening(window, ',');
        const std::string varied = window.make().inputs[0].name;
        SeriesRun run(window.make(), held, MakeSeriesPlan(varied, {"-1000", "1000", "3", true}, "", "", ','), ',');
        run.Finish();
        for (std::size_t row = 0; row < 3; ++row) {
            RecordingWindow single = WindowAt(window, ',', held, run.RowTexts(row));
            single.PressForSolution();
            const std::string expected = SolutionText(MakeSolutionPage(single, "P", "D"));
            EXPECT_EQ(SolutionText(MakeSolutionPage(run.Recorded(row), "P", "D")), expected) << row;
        }
    }
}

// The series runs in slices: at least one row each, the rows in order, as
// many as the budget allows.
TEST(Series, RunsInSlices) {
    const SeriesWindowCase& window = WindowNamed("Problem1");
    SeriesRun run(window.make(), HeldAfterOpening(window, ','),
                  MakeSeriesPlan("Edit6", {"0", "4", "100", true}, "", "", ','), ',');
    EXPECT_EQ(run.Total(), 100u);
    EXPECT_FALSE(run.Continue(std::chrono::nanoseconds(0)));
    EXPECT_EQ(run.Rows().size(), 1u);
    EXPECT_FALSE(run.Continue(std::chrono::nanoseconds(0)));
    EXPECT_EQ(run.Rows().size(), 2u);
    EXPECT_TRUE(run.Continue(std::chrono::hours(1)));
    EXPECT_TRUE(run.Finished());
    ASSERT_EQ(run.Rows().size(), 100u);
    for (std::size_t i = 0; i < 100; ++i) EXPECT_EQ(run.Rows()[i].varied, run.RowTexts(i)[0].second);
    EXPECT_TRUE(run.Continue(std::chrono::hours(1)));
    EXPECT_EQ(run.Rows().size(), 100u);
}

// A minimal CSV reader: the fields of each line, quotes undone.
std::vector<std::vector<std::string>> ReadCsv(const std::string& text, char separator, const std::string& lineEnd) {
    std::vector<std::vector<std::string>> lines;
    std::vector<std::string> fields;
    std::string field;
    bool quoted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted) {
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
                field += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == '"') {
            quoted = true;
        } else if (c == separator) {
            fields.push_back(field);
            field.clear();
        } else if (text.compare(i, lineEnd.size(), lineEnd) == 0) {
            fields.push_back(field);
            field.clear();
            lines.push_back(fields);
            fields.clear();
            i += lineEnd.size() - 1;
        } else {
            field += c;
        }
    }
    EXPECT_TRUE(field.empty() && fields.empty()) << "the text ends within a line";
    return lines;
}

// The CSV file read back: the byte-order mark, the locale's separators, the
// header, every cell as the table shows it, the values held fixed; the
// numbers convert back to the values the table stands for.
TEST(Series, CsvReadBackInBothLocales) {
    const SeriesWindowCase& window = WindowNamed("Velmira4");
    for (char sep : {',', '.'}) {
        SCOPED_TRACE(std::string("separator ") + sep);
        // t_k from -30 °C: the rows below t₀ are refused.
        SeriesRun run(window.make(), HeldAfterOpening(window, sep),
                      MakeSeriesPlan("Edit2", {"-30", "40", "10"}, "Edit3", sep == ',' ? "5; 10,5" : "5; 10.5", sep),
                      sep);
        run.Finish();
        const std::string csv = SeriesCsvText(run);
        ASSERT_EQ(csv.substr(0, 3), kUtf8ByteOrderMark);
        const char field = sep == ',' ? ';' : ',';
        const auto lines = ReadCsv(csv.substr(3), field, "\r\n");
        const std::vector<std::string> header = SeriesHeader(run);
        const std::vector<HeldValue> held = HeldValues(run.Description(), run.Held(), run.Plan());
        ASSERT_EQ(lines.size(), run.Rows().size() + 1);
        ASSERT_EQ(lines[0].size(), header.size() + held.size());
        for (std::size_t k = 0; k < header.size(); ++k) EXPECT_EQ(lines[0][k], header[k]);
        for (std::size_t k = 0; k < held.size(); ++k) EXPECT_EQ(lines[0][header.size() + k], held[k].caption);
        bool refused = false;
        for (std::size_t r = 0; r < run.Rows().size(); ++r) {
            ASSERT_EQ(lines[r + 1].size(), header.size() + held.size());
            for (std::size_t k = 0; k < header.size(); ++k) EXPECT_EQ(lines[r + 1][k], SeriesCell(run, r, k));
            for (std::size_t k = 0; k < held.size(); ++k) EXPECT_EQ(lines[r + 1][header.size() + k], held[k].text);
            refused = refused || !run.Rows()[r].messages.empty();
            EXPECT_EQ(ParseNumber(lines[r + 1][0], sep), ParseNumber(run.Rows()[r].varied, sep));
            for (std::size_t result = 0; result < run.Rows()[r].results.size(); ++result)
                if (const auto& shown = run.Rows()[r].results[result]) {
                    EXPECT_EQ(ParseNumber(lines[r + 1][ResultColumn(run, result)], sep), ParseNumber(*shown, sep));
                }
        }
        EXPECT_TRUE(refused);
        // The clipboard's text: the same, tab-separated.
        const auto tsv = ReadCsv(SeriesTsvText(run), '\t', "\n");
        EXPECT_EQ(tsv, lines);
    }
}

TEST(DelimitedText, FieldsQuotedWhenTheyMustBe) {
    EXPECT_EQ(DelimitedField("1,5", ';'), "1,5");
    EXPECT_EQ(DelimitedField("1,5", ','), "\"1,5\"");
    EXPECT_EQ(DelimitedField("a \"b\"", ';'), "\"a \"\"b\"\"\"");
    EXPECT_EQ(DelimitedField("a\nb", '\t'), "\"a\nb\"");
    EXPECT_EQ(DelimitedField("a\tb", '\t'), "\"a\tb\"");
    EXPECT_EQ(CsvFieldSeparator(','), ';');
    EXPECT_EQ(CsvFieldSeparator('.'), ',');
    std::string line;
    AppendDelimitedLine(line, 3, [](std::size_t k) { return std::string(k == 1 ? "x;y" : "z"); }, ';', "\r\n");
    EXPECT_EQ(line, "z;\"x;y\";z\r\n");
}

TEST(NumberText, GroupedDigits) {
    EXPECT_EQ(GroupedDigits(0), "0");
    EXPECT_EQ(GroupedDigits(999), "999");
    EXPECT_EQ(GroupedDigits(10000), "10\u00A0000");
    EXPECT_EQ(GroupedDigits(-1234567), "-1\u00A0234\u00A0567");
    EXPECT_EQ(GroupedDigits(std::numeric_limits<long long>::min()), "-9\u00A0223\u00A0372\u00A0036\u00A0854\u00A0775\u00A0808");
}

}  // namespace
}  // namespace r717::test
