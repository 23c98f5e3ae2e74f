// The worked solution of a press: the notation of formulas, the record the
// handlers write, and the document of every calculation window.
#include <gtest/gtest.h>

#include <stdexcept>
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
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NotationHtml(c.text, c.separator), c.html) << c.text;
        EXPECT_EQ(NotationText(c.text, c.separator), c.plain) << c.text;
    }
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
            EXPECT_TRUE(Contains(html, "<td>" + solved.Text(in.name) + "</td>")) << in.name;
        }
        for (const ResultField& r : d.results) {
            const std::string shown = solved.Text(r.name);
            EXPECT_TRUE(Contains(html, "<b>" + shown + "</b></td>")) << r.name << " " << shown;
        }
        EXPECT_FALSE(page.working.Data().empty());
        EXPECT_FALSE(page.working.Entries().empty()) << "no step recorded";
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

}  // namespace
}  // namespace r717::test
