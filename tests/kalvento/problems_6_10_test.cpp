// The worked solutions of Problems 6 to 10: the intermediate values of the
// worked examples appear with their formulas, the iterations stand as
// tables with a row for every step they ran, and a press that ends with a
// message shows the steps computed before it, then the message.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "common/solution.h"
#include "kalvento/problems.h"
#include "tests/support/working_directory.h"
#include "tests/support/recording_window.h"

namespace r717::test {
namespace {

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

using Typed = std::vector<std::pair<const char*, const char*>>;

// Problem `number` (1 … 10) with its inputs typed and, if given, a radio
// button clicked; Problem 7 loads its tables from the data folder.
RecordingWindow Window(int number, const Typed& typed, const char* click = nullptr, char separator = ',') {
    RecordingWindow win(CreatedInDataFolder(kalvento::MakeProblem(number - 1)), separator);
    for (const auto& [edit, text] : typed) win.Type(edit, text);
    if (click) win.Click(click);
    return win;
}

std::string Solution(RecordingWindow& win) { return SolutionText(MakeSolutionPage(win, "KALVENTO", "-")); }

std::vector<const Working::TableEntry*> Tables(const Working& record) {
    std::vector<const Working::TableEntry*> tables;
    for (const Working::Entry& entry : record.Entries())
        if (const auto* table = std::get_if<Working::TableEntry>(&entry)) tables.push_back(table);
    return tables;
}

// The intermediate values of the worked examples, with the numbers put in;
// the press computes what "Ok" computes.
TEST(SolutionSteps6To10, WorkedExamplesShowTheirIntermediates) {
    struct Case {
        const char* name;
        int problem;
        Typed typed;
        const char* click;
        char separator;
        std::vector<const char*> expected;
    } cases[] = {
        {"P6 default", 6, {}, nullptr, ',',
         {"R = 0,0000546965 + 0,00048 = 0,000534696 m²·K/W", "q_0 = min((5·37,72/2)^(5/3), 5/(2·0,000534696)) = "
          "1953,68 W/m²", "k = 3137,97/5 = 627,594 W/(m²·K)", "α_a = 37,72·3137,97^0,4 = 944,564 W/(m²·K)",
          "k = 1/(1/944,564 + 0,000534696) = 627,594 W/(m²·K)", "k < α_a = 944,564 W/(m²·K)"}},
        {"P6 point separator", 6, {}, nullptr, '.', {"R = 0.0000546965 + 0.00048 = 0.000534696 m²·K/W"}},
        {"P7 default", 7, {}, nullptr, ',',
         {"C = 0,037·(-30)² − 5,195·(-30) + 739,2 = 928,35\n", "Δt = 928,35·0,015·(0,25/7,5)^0,5 = 2,54239 K",
          "ζ = 1,5^-1,96716·(0,18724·1,5 + 0,23813) = 0,233754", "B_b = 1 + 0,82·(180/(360·1,5))² = 1,09111",
          "gęstość pary nasyconej ρ_v przy t_0 = -30 °C: ", "Re_l = 9244,8 ≥ 940: ciecz burzliwie"}},
        // G·d/μ_l below 940: the liquid's laminar branch of the ratio Y.
        {"P7 laminar liquid", 7, {{"Edit6", "10"}}, nullptr, ',',
         {"< 940: ciecz laminarnie, Re_v = ", "≥ 940: para burzliwie.", "Y = ψ·g_v²·256/Re_l\n"}},
        // The ratio replaced by 4 after its message: the steps go on with 4.
        {"P7 circulation below 3.5", 7, {{"Edit2", "3"}}, nullptr, ',',
         {"Komunikat: Za mała wartość wielokrotności cyrkulacji\n", "x = 1/4 = 0,25\n"}},
        {"P8 staggered", 8, {}, nullptr, ',',
         {"c_z = (0,1·5)^0,12 = 0,920188", "(1 − 0,02/0,04)^-0,14293 = 0,235781", "t_m = ((-12) + (-7))·0,5 = -9,5 °C",
          "Układ rur przestawny."}},
        {"P8 in-line", 8, {}, "RadioButton1", ',', {"·0,229416^0,06456 = 0,48348\n", "Układ rur szeregowy."}},
        {"P8 ten rows", 8, {{"Edit4", "10"}}, nullptr, ',', {"c_z = 1\n"}},
        {"P9 default", 9, {}, nullptr, ',',
         {"d_l = 0,02·2 + 0,03 = 0,07 m", "gęstość wody ρ_w przy t_p = 3 °C: 999,92 kg/m³",
          "ciepło właściwe wody c_w przy t_p = 3 °C: 4215,5 J/(kg·K)", "·3600·25) = 0,440254 h",
          "·25200) = 1,40403 h", "τ = 0,440254 + 1,40403 = 1,84428 h"}},
        {"P9 no ice", 9, {{"Edit1", "0"}}, nullptr, ',', {"d_l = 0·2 + 0,03 = 0,03 m", "·25200) = 0 h\n"}},
        {"P10 default", 10, {}, nullptr, ',',
         {"h_s = 0,0302181·(2500 + 1,93·32) + 1,006·32 = 109,603 kJ/kg", "1,006·25 = 60,3827 kJ/kg",
          "K_1 = (60,3827 − 109,603)/(0,0138262 − 0,0302181) = 3002,76 kJ/kg", "t_2 = 28,6572 °C",
          "= 4,94815 K", "h_2 = h(28,6572, 0,9) = 85,719 kJ/kg", "= 35,0391 kJ/kg",
          "ξ = 35,0391/(|4,94815|·1,0) = 7,08124", "t_1 = 25 °C < t_w = 32 °C: powietrze się ogrzewa"}},
        {"P10 air cooled", 10, {{"Edit4", "22"}}, nullptr, ',',
         {"t_1 = 25 °C > t_w = 22 °C: powietrze się ochładza", "[22,01; 25]", "= 1,30996\n"}},
    };
    for (const Case& c : cases) {
        RecordingWindow ok = Window(c.problem, c.typed, c.click, c.separator);
        ok.Press();
        RecordingWindow win = Window(c.problem, c.typed, c.click, c.separator);
        win.PressForSolution();
        EXPECT_EQ(ok.TakeWrites(), win.TakeWrites()) << c.name;
        const std::string text = Solution(win);
        for (const char* part : c.expected) EXPECT_TRUE(Contains(text, part)) << c.name << ": " << part << "\n" << text;
    }
}

// The iteration of Problems 6, 8 and 10 as one table: a row for every step
// it ran, numbered from 1, each as wide as the header, with the step or
// change of the worked example in its last or given column.
TEST(SolutionSteps6To10, IterationTablesHoldEveryStep) {
    struct Case {
        const char* name;
        int problem;
        Typed typed;
        const char* click;
        size_t column;
        std::vector<const char*> cells;  // that column of every row
    } cases[] = {
        {"P6 heat flux", 6, {}, nullptr, 5, {"1117,39", "66,7478", "0,157308", "8,56387·10^-7", "0"}},
        {"P8 staggered", 8, {}, nullptr, 11, {"0,525729", "0,00126464", "3,05574·10^-6"}},
        {"P8 in-line", 8, {}, "RadioButton1", 11, {"0,102177", "0,0000975579"}},
        {"P10 bisection", 10, {}, nullptr, 5,
         {"3,5", "1,75", "0,875", "0,4375", "0,21875", "0,109375", "0,0546875", "0,0273438", "0,0136719",
          "0,00683594"}},
    };
    for (const Case& c : cases) {
        RecordingWindow win = Window(c.problem, c.typed, c.click);
        win.PressForSolution();
        const auto tables = Tables(win.Record());
        ASSERT_EQ(tables.size(), 1u) << c.name;
        const Working::TableEntry& table = *tables[0];
        ASSERT_EQ(table.rows.size(), c.cells.size()) << c.name;
        for (size_t i = 0; i < table.rows.size(); ++i) {
            ASSERT_EQ(table.rows[i].size(), table.header.size()) << c.name << " row " << i;
            EXPECT_EQ(table.rows[i][0], std::to_string(i + 1)) << c.name;
            EXPECT_EQ(table.rows[i][c.column], c.cells[i]) << c.name << " row " << i;
        }
    }
    // The midpoint the bisection ended on is the outlet temperature.
    RecordingWindow win = Window(10, {});
    win.PressForSolution();
    EXPECT_EQ(Tables(win.Record())[0]->rows.back()[1], "28,6572");
}

// A step of Problem 6's iteration larger than the smallest before it: the
// message stands after that step's row, the table goes on below it under
// the same header, and the rows are numbered on without a gap.
TEST(SolutionSteps6To10, GrowingHeatFluxStepSplitsTheTableAroundItsMessage) {
    RecordingWindow win = Window(6, {{"Edit2", "99999990"}});
    win.PressForSolution();
    const auto reports = win.Take();
    ASSERT_EQ(reports.size(), 1u) << reports.back().text;
    EXPECT_EQ(reports[0].text, "Proces iteracyjny jest rozbieżny");
    const auto& entries = win.Record().Entries();
    size_t message = entries.size();
    for (size_t i = 0; i < entries.size(); ++i)
        if (std::holds_alternative<Working::MessageEntry>(entries[i])) message = i;
    ASSERT_GT(message, 0u);
    ASSERT_LT(message + 1, entries.size());
    const auto* before = std::get_if<Working::TableEntry>(&entries[message - 1]);
    const auto* after = std::get_if<Working::TableEntry>(&entries[message + 1]);
    ASSERT_NE(before, nullptr);
    ASSERT_NE(after, nullptr);
    EXPECT_EQ(before->header, after->header);
    EXPECT_TRUE(Contains(after->title, "ciąg dalszy"));
    ASSERT_FALSE(after->rows.empty());
    EXPECT_EQ(after->rows.front()[0], std::to_string(before->rows.size() + 1));
    // The iteration went on to its end: the results follow the table.
    EXPECT_TRUE(Contains(Solution(win), "k = "));
}

// A press that ends with a message: the steps computed before it are
// recorded, the message is the last entry, and nothing after it.
TEST(SolutionSteps6To10, MessageEndsTheSteps) {
    struct Case {
        const char* name;
        int problem;
        Typed typed;
        const char* message;     // the message begins so
        const char* lastStep;    // the formula of the step before it begins so
        const char* notReached;  // a formula the press did not reach
    } cases[] = {
        {"P7 bend ratio", 7, {{"Edit7", "10"}}, "Stosunek R/D poza zakresem", "k = R/d", "ζ ="},
        {"P8 mean air outside the table", 8, {{"Edit8", "300"}, {"Edit9", "290"}}, "Zmienna poza zakresem",
         "t_m = (t_w + t_1)·0.5", "Re ="},
        {"P9 tube surface above 0 °C", 9, {{"Edit6", "1"}}, "Zmienna poza zakresem", "W = {c_w}·{m}", "τ_1 ="},
        {"P10 water below the wet bulb", 10, {{"Edit4", "20"}},
         "Temperatura wody niższa od temperatury termometru mokrego", "h_1 = ", "K_1 ="},
        {"P10 equal temperatures", 10, {{"Edit4", "25"}}, "Jednakowe wartości temperatury", "h_1 = ", "K_1 ="},
    };
    for (const Case& c : cases) {
        RecordingWindow win = Window(c.problem, c.typed);
        win.PressForSolution();
        const auto reports = win.Take();
        ASSERT_EQ(reports.size(), 1u) << c.name << ": " << (reports.empty() ? "" : reports.back().text);
        const auto& entries = win.Record().Entries();
        ASSERT_GE(entries.size(), 2u) << c.name;
        const auto* message = std::get_if<Working::MessageEntry>(&entries.back());
        ASSERT_NE(message, nullptr) << c.name;
        EXPECT_FALSE(message->error) << c.name;
        EXPECT_EQ(message->text.rfind(c.message, 0), 0u) << c.name << ": " << message->text;
        const auto* step = std::get_if<Working::StepEntry>(&entries[entries.size() - 2]);
        ASSERT_NE(step, nullptr) << c.name;
        const std::string symbols = FormulaSymbols(c.lastStep);
        EXPECT_EQ(step->formula.rfind(symbols, 0), 0u) << c.name << ": " << step->formula;
        for (const Working::Entry& entry : entries) {
            if (const auto* s = std::get_if<Working::StepEntry>(&entry)) {
                EXPECT_NE(s->formula.rfind(c.notReached, 0), 0u) << c.name << ": " << s->formula;
            }
        }
    }
}

}  // namespace
}  // namespace r717::test
