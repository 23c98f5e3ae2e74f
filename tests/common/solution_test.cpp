// The worked solution of a press: the notation of formulas, the record the
// handlers write, and the document of every calculation window.
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <utility>
#include <vector>
#include <string>

#include "common/solution.h"
#include "kalvento/problems.h"
#include "velmira/windows.h"
#include "tests/support/working_directory.h"
#include "tests/support/recording_window.h"
#include "tests/velmira/velmira_data.h"

namespace r717::test {
namespace {

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

TEST(SolutionNotation, ScriptsSeparatorsAndEscapes) {
    struct Case {
        const char* text;
        char separator;
        const char* html;
        const char* plain;
    } cases[] = {
        {"d_w = d_z − 2·s", ',', "d<sub>w</sub> = d<sub>z</sub> − 2·s", "d_w = d_z − 2·s"},
        {"α = 37.72·q^0.6", ',', "α = 37,72·q<sup>0,6</sup>", "α = 37,72·q^0,6"},
        {"α = 37.72·q^0.6", '.', "α = 37.72·q<sup>0.6</sup>", "α = 37.72·q^0.6"},
        {"Re < 2300 & Pr > 0.6", ',', "Re &lt; 2300 &amp; Pr &gt; 0,6", "Re < 2300 & Pr > 0,6"},
        {"1,5·10^-4", ',', "1,5·10<sup>−4</sup>", "1,5·10^-4"},
        {"Δt_m'", ',', "Δt<sub>m'</sub>", "Δt_m'"},
        {"λ_ścianki/d", ',', "λ<sub>ścianki</sub>/d", "λ_ścianki/d"},
        {"t = -10 °C", ',', "t = −10 °C", "t = -10 °C"},
        {"a_", ',', "a_", "a_"},
        // A superheated group in parentheses: the parentheses go, what they
        // hold is set as a superscript, scripts within it included.
        {"Pr^(1/3)·Re^0.6", ',', "Pr<sup>1/3</sup>·Re<sup>0,6</sup>", "Pr^(1/3)·Re^0,6"},
        {"10^(t/(0.5·t_w + 2))", ',', "10<sup>t/(0,5·t<sub>w</sub> + 2)</sup>", "10^(t/(0,5·t_w + 2))"},
        {"(a)^(", ',', "(a)^(", "(a)^("},
        // A marked "_" is a character, not a subscript.
        {"plik r717\\_ol.dat", ',', "plik r717_ol.dat", "plik r717_ol.dat"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NotationHtml(c.text, c.separator), c.html) << c.text;
        EXPECT_EQ(NotationText(c.text, c.separator), c.plain) << c.text;
    }
    EXPECT_EQ(Literal("r717_ol.dat"), "r717\\_ol.dat");
    EXPECT_EQ(NotationHtml(Literal("a_b^c\\d"), '.'), "a_b^c\\d");
}

TEST(SolutionNotation, OperandsPutInTheirBraces) {
    const std::string formula = "k_l = π/({R_λ} + {x})";
    EXPECT_EQ(FormulaSymbols(formula), "k_l = π/(R_λ + x)");
    EXPECT_EQ(FormulaNumbers(formula, {{"R_λ", Real(0.0025L)}, {"x", Real(-3)}}, ','), "k_l = π/(0,0025 + (-3))");
    EXPECT_EQ(FormulaNumbers("π = {p}/{p_c}", {{"p", Real(190026)}, {"p_c", Real(1.1298e7L)}}, ','),
              "π = 190026/(1,1298·10^7)");
    // An operand the list does not give stays a symbol.
    EXPECT_EQ(FormulaNumbers("a = {b}", {}, ','), "a = b");
    EXPECT_EQ(FormulaNumbers("a = {b", {{"b", Real(1)}}, ','), "a = {b");
}

// A step's formula and its operands must match: an unfilled symbol, a value
// given for no symbol or a brace left open is a fault of the program, caught
// where the step is recorded.
TEST(SolutionRecord, FormulaAndOperandsMustMatch) {
    struct Case {
        const char* formula;
        bool fault;
    };
    for (const Case& c : {Case{"d_w = {d_z} − 2·{s}", false}, Case{"L = 20", false}, Case{"d_w = {d_z} − 2·{t}", true},
                          Case{"d_w = {d_z} − 2·s", true}, Case{"d_w = {d_z − 2·{s}", true},
                          Case{"d_w = {d_z} − 2·{s", true}, Case{"d_w = {} + {d_z} + {s}", true}}) {
        Working w;
        w.Start(',');
        if (c.fault)
            EXPECT_THROW(w.Step("średnica", c.formula, {{"d_z", 0.02L}, {"s", 0.0025L}}, 0.015L, "m"),
                         std::logic_error)
                << c.formula;
        else if (std::string(c.formula).find('{') == std::string::npos)
            EXPECT_NO_THROW(w.Step("długość", c.formula, {}, 20, "m")) << c.formula;
        else
            EXPECT_NO_THROW(w.Step("średnica", c.formula, {{"d_z", 0.02L}, {"s", 0.0025L}}, 0.015L, "m")) << c.formula;
    }
    // Nothing recorded, nothing checked: the press without a record costs no check.
    Working idle;
    EXPECT_NO_THROW(idle.Step("x", "{a}", {}, 1, ""));
}

TEST(SolutionRecord, InactiveRecordKeepsNothingAndReturnsTheValue) {
    Working record;
    EXPECT_EQ(record.Step("x", "x = {a}", {{"a", Real(2)}}, Real(4), "m").value(), 4);
    record.Table("t", {"a"});
    record.Row({1.0L});
    record.Message("m", false);
    EXPECT_TRUE(record.Entries().empty());
    record.Start('.');
    record.Step("x", "x = {a}+1", {{"a", Real(2)}}, Real(3), "m");
    record.Row({2.0L, 0.5L, 1e-9L});
    ASSERT_EQ(record.Entries().size(), 2u);
    const auto& table = std::get<Working::TableEntry>(record.Entries()[1]);
    EXPECT_EQ(table.rows[0], (std::vector<std::string>{"2", "0.5", "1·10^-9"}));
    // A new press starts afresh.
    record.Start(',');
    EXPECT_TRUE(record.Entries().empty());
}

// Every calculation window of both programs, with its default inputs.
struct WindowCase {
    const char* name;
    WindowSpec (*make)();
};

WindowSpec Velmira(int i) { return velmira::CalcWindowAt(i).make(DataProperties()); }

const WindowCase kWindows[] = {
    {"Problem1", [] { return kalvento::MakeProblem(0); }},  {"Problem2", [] { return kalvento::MakeProblem(1); }},
    {"Problem3", [] { return kalvento::MakeProblem(2); }},  {"Problem4", [] { return kalvento::MakeProblem(3); }},
    {"Problem5", [] { return kalvento::MakeProblem(4); }},  {"Problem6", [] { return kalvento::MakeProblem(5); }},
    {"Problem7", [] { return CreatedInDataFolder(kalvento::MakeProblem(6)); }},  {"Problem8", [] { return kalvento::MakeProblem(7); }},
    {"Problem9", [] { return kalvento::MakeProblem(8); }},  {"Problem10", [] { return kalvento::MakeProblem(9); }},
    {"SaturatedThermo", [] { return Velmira(0); }},       {"SaturatedTransport", [] { return Velmira(1); }},
    {"Superheated", [] { return Velmira(2); }},           {"Cycle", [] { return Velmira(3); }},
};

class EveryWindow : public ::testing::TestWithParam<WindowCase> {};

// "Rozwiązanie" with the default inputs: it computes as "Ok" does, every
// result in the solution is the label's text, every input appears with its
// text, and the press recorded its steps.
TEST_P(EveryWindow, SolutionHoldsInputsStepsAndTheLabels) {
    for (char separator : {',', '.'}) {
        RecordingWindow ok(GetParam().make(), separator);
        ok.Press();
        RecordingWindow solved(GetParam().make(), separator);
        solved.PressForSolution();
        EXPECT_EQ(ok.TakeWrites(), solved.TakeWrites());
        EXPECT_TRUE(solved.Take().empty());
        const SolutionPage page = MakeSolutionPage(solved, "PROGRAM 1.0", "16.12.2026, 12:00");
        const std::string html = SolutionHtml(page);
        const std::string text = SolutionText(page);
        const WindowSpec& d = solved.Description();
        EXPECT_TRUE(Contains(html, d.caption));
        for (const InputField& in : d.inputs) {
            EXPECT_TRUE(Contains(text, solved.Text(in.name))) << in.name;
            std::string cell = ">";
            cell += solved.Text(in.name);
            cell += "</td>";
            EXPECT_TRUE(Contains(html, cell)) << in.name;
        }
        for (const ResultField& r : d.results) {
            const std::string shown = solved.Text(r.name);
            if (shown == "—") continue;  // not given by the chosen model: no result
            EXPECT_TRUE(Contains(html, "<b>" + shown + "</b></td>")) << r.name << " " << shown;
        }
        EXPECT_FALSE(page.working.Data().empty());
        EXPECT_FALSE(page.working.Entries().empty()) << "no step recorded";
        // Every symbol typeset: no script mark reaches the page but within a
        // file name (r717_ol.dat).
        std::string marks = html;
        for (size_t at; (at = marks.find("r717_")) != std::string::npos;) marks.erase(at, 5);
        for (const char mark : {'_', '^'}) {
            const size_t at = marks.find(mark);
            EXPECT_EQ(at, std::string::npos) << marks.substr(at == std::string::npos ? 0 : (at > 60 ? at - 60 : 0), 120);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, EveryWindow, ::testing::ValuesIn(kWindows),
                         [](const auto& info) { return std::string(info.param.name); });

// Problem 1's steps: the inner diameter and the resistances in series with
// the numbers of the default press put in.
TEST(SolutionSteps, Problem1) {
    RecordingWindow win(kalvento::MakeProblem(0), ',');
    win.PressForSolution();
    const std::string text = SolutionText(MakeSolutionPage(win, "KALVENTO", "-"));
    EXPECT_TRUE(Contains(text, "d_w = 0,02 − 2·0,0025 = 0,015 m")) << text;
    EXPECT_TRUE(Contains(text, "k_l = π/(")) << text;
    EXPECT_TRUE(Contains(text, "(0,02 m)")) << text;  // 20 mm in the calculation's unit
    EXPECT_TRUE(Contains(text, "L = 20000/(")) << text;
}

// A press that ends with a message: the steps before it, then the message.
TEST(SolutionSteps, MessageEndsTheRecord) {
    RecordingWindow win(kalvento::MakeProblem(0), ',');
    win.Type("Edit2", "10");  // wall thicker than the radius
    win.PressForSolution();
    ASSERT_EQ(win.Take().size(), 1u);
    const Working& record = win.Record();
    ASSERT_FALSE(record.Entries().empty());
    const auto* message = std::get_if<Working::MessageEntry>(&record.Entries().back());
    ASSERT_NE(message, nullptr);
    EXPECT_FALSE(message->error);
    EXPECT_TRUE(Contains(SolutionHtml(MakeSolutionPage(win, "K", "-")), "color:#aa0000"));
}

// An error report ends the record as an error.
TEST(SolutionSteps, ErrorEndsTheRecord) {
    RecordingWindow win(kalvento::MakeProblem(0), ',');
    win.Type("Edit3", "abc");
    win.PressForSolution();
    const auto reports = win.Take();
    ASSERT_EQ(reports.size(), 1u);
    const auto* error = std::get_if<Working::MessageEntry>(&win.Record().Entries().back());
    ASSERT_NE(error, nullptr);
    EXPECT_TRUE(error->error);
    EXPECT_EQ(error->text, reports[0].text);
    // The inputs read before the error are listed with their values.
    EXPECT_EQ(win.Record().Data().size(), 2u);
}

// A press that ended with a message or an error writes no result: its page
// says there are no results for these data and why, and lists none of the
// numbers an earlier press left in the labels; a press that stopped half-way
// lists only the results it wrote. Before any press the labels' "0" are no
// results either.
TEST(SolutionResults, ARefusedPressListsNoEarlierResult) {
    struct Case {
        const char* name;
        WindowSpec (*make)();
        std::vector<std::pair<const char*, const char*>> typed;
        bool pressFirst;          // the defaults pressed before: labels hold numbers
        size_t written;           // results the refused press wrote
        const char* why;          // part of the reason the page gives
    };
    const Case cases[] = {
        {"Problem1 wall", [] { return kalvento::MakeProblem(0); }, {{"Edit2", "10"}}, true, 0,
         "Zmienna poza zakresem: grubość ścianki"},
        {"Problem1 not a number", [] { return kalvento::MakeProblem(0); }, {{"Edit3", "abc"}}, true, 0,
         "nie jest liczbą"},
        {"Problem1 before any press", [] { return kalvento::MakeProblem(0); }, {{"Edit2", "10"}}, false, 0,
         "Zmienna poza zakresem: grubość ścianki"},
        {"Cycle t_k", [] { return Velmira(3); }, {{"Edit2", "-20"}}, true, 0, ""},
        // Not turbulent: the velocity and Re are written, the rest is not.
        {"Problem5 laminar", [] { return kalvento::MakeProblem(4); }, {{"Edit1", "1"}}, true, 2,
         "To nie jest przepływ turbulentny"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingWindow win(c.make(), ',');
        win.Open();
        if (c.pressFirst) {
            win.Press();
            ASSERT_TRUE(win.Take().empty());
        }
        for (const auto& [edit, text] : c.typed) win.Type(edit, text);
        win.PressForSolution();
        ASSERT_EQ(win.Take().size(), 1u);
        const SolutionPage page = MakeSolutionPage(win, "P", "-");
        EXPECT_EQ(page.results.size(), c.written);
        const std::string text = SolutionText(page);
        const std::string html = SolutionHtml(page);
        const size_t at = text.find("\nWyniki\n");
        ASSERT_NE(at, std::string::npos) << text;
        const size_t end = text.find("\n\n", at + 1);
        std::string results = text.substr(at, end == std::string::npos ? std::string::npos : end - at);
        while (!results.empty() && results.back() == '\n') results.pop_back();
        if (c.written == 0) {
            EXPECT_TRUE(Contains(results, "Brak wyników dla tych danych: ")) << results;
            EXPECT_TRUE(Contains(html, "<b>Brak wyników dla tych danych</b>")) << html;
            // "Wyniki" holds that one line and nothing else.
            EXPECT_EQ(results.find("\n  Brak wyników dla tych danych: "), std::string("\nWyniki").size())
                << results;
            EXPECT_EQ(std::count(results.begin(), results.end(), '\n'), 2) << results;
            EXPECT_TRUE(Contains(results, c.why)) << results;
        } else {
            EXPECT_TRUE(Contains(results, std::string("Pozostałych wyników nie obliczono: ") + c.why)) << results;
        }
        // The earlier press's numbers stand in no result line.
        const auto& fields = win.Description().results;
        for (size_t i = 0; i < fields.size(); ++i) {
            const bool written = std::any_of(page.results.begin(), page.results.end(), [&](const SolutionPage::Shown& r) {
                return r.caption == OneLineText(fields[i].caption);
            });
            if (!written) {
                EXPECT_FALSE(Contains(results, OneLineText(fields[i].caption) + ": ")) << fields[i].name;
            }
        }
    }
}

}  // namespace
}  // namespace r717::test
