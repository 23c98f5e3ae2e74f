// The worked solution of one press of a calculation window: what the
// handler, and the core it calls, computed, recorded step by step as it
// computes. A window's handler reaches it through WindowAccess::Record();
// the record is inactive (it keeps nothing and costs next to nothing) unless
// the frame starts it for a press of "Rozwiązanie". The values recorded are
// the values computed: a step is written where its value is computed, with
// the formula that computes it, never by a second copy of the calculation.
//
// Notation of symbols and formulas (plain text, UTF-8):
//   "_" starts a subscript and "^" a superscript; either runs over the
//   letters, digits and primes that follow ("α_p", "d_z", "q^0.6", "10^-4":
//   a superscript may start with a minus and hold a decimal point);
//   "^(" starts a superscript that runs to its matching ")" ("Pr^(1/3)",
//   "10^(t/(a·t + b))"), the parentheses not shown;
//   a "\" before "_" or "^" shows that mark as it is (a file name:
//   Literal("r717_ol.dat"));
//   "{d_z}" in a formula marks an operand: in the formula it stands as the
//   symbol, in the formula with the numbers put in as the operand's value;
//   a "." between digits is shown as the locale's decimal separator.
// Every text of the record is written in this notation (what a step
// computes, table titles, headers and cells, properties, assumptions),
// except the messages, which are shown as the window showed them.
// Values are in the unit the calculation uses (SI unless said otherwise);
// the unit of a step or property is written as plain text ("W/(m²·K)").
#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <variant>
#include <vector>

#include "common/real.h"

namespace r717 {

// Sources of property values, as the solution names them (those of ammonia
// with the ammonia property library).
inline constexpr const char* kSourceWater = "tablice własności wody programu (interpolacja funkcjami sklejanymi)";
inline constexpr const char* kSourceAir = "tablice własności suchego powietrza programu";

// A quantity put into a formula: its symbol as the formula writes it in
// braces, and its value in the unit the calculation uses.
struct Operand {
    const char* symbol;
    Real value;
};

class Working {
public:
    // An input the handler read: the value in the unit the calculation uses
    // (the page takes its caption and text from the window).
    struct Datum {
        std::string name;  // the edit box's object name
        long double value = 0;
        std::string unit;
    };
    // One numbered step of the calculation.
    struct StepEntry {
        int number = 0;
        std::string what;         // "średnica wewnętrzna rury"
        std::string formula;      // "d_w = d_z − 2·s"
        std::string substituted;  // "d_w = 0,02 − 2·0,0025" (empty without operands)
        long double value = 0;
        std::string unit;
    };
    // A table of an iteration or of states: text cells in the locale's
    // number format.
    struct TableEntry {
        std::string title;
        std::vector<std::string> header;
        std::vector<std::vector<std::string>> rows;
    };
    // A message box or error report the press ended with (shown in red).
    struct MessageEntry {
        std::string text;
        bool error = false;
    };
    // Where a picture of the window stands among the steps that use it.
    struct PictureEntry {
        std::string name;  // the picture's object name
    };
    using Entry = std::variant<StepEntry, TableEntry, MessageEntry, PictureEntry>;
    // A property value looked up.
    struct PropertyEntry {
        std::string quantity;  // "ciśnienie nasycenia p_0"
        std::string at;        // "t = -10 °C"
        long double value = 0;
        std::string unit;
        // The sources it comes from, each as a whole citation (a page lists
        // each citation once and refers to it by number).
        std::vector<std::string> sources;
    };

    // Starts recording a press: clears what an earlier press recorded.
    void Start(char decimalSeparator);
    // Stops recording; what was recorded stays readable.
    void Stop() { active_ = false; }
    bool Active() const { return active_; }

    // A step: what is computed, its formula with the operands in braces,
    // and the value computed (returned, so that the step can stand where
    // the value is computed).
    Real Step(const char* what, const char* formula, std::initializer_list<Operand> operands, Real value,
              const char* unit);
    // A value taken without a formula of its own (a chosen correlation's
    // constant, a value carried over): a step with formula "symbol = value".
    Real Value(const char* what, const char* symbol, Real value, const char* unit);
    // A property looked up: `at` is the state ("t = -10 °C"; see At); the
    // source it comes from, or several (a correlation evaluated on the
    // density of an equation of state, both interpolated in a table).
    Real Property(const char* quantity, const std::string& at, Real value, const char* unit, const char* source);
    Real Property(const char* quantity, const std::string& at, Real value, const char* unit,
                  std::initializer_list<const char*> sources);
    // Starts a table; Row adds one row of numbers (a whole number is written
    // without decimals; the rest with 6 significant digits) or of texts.
    void Table(std::string title, std::vector<std::string> header);
    void Row(std::initializer_list<long double> values);
    void Row(std::vector<std::string> cells);
    // An assumption or range of validity the calculation relied on, or a
    // choice it made ("Re = 12 500 > 10 000: przepływ burzliwy").
    void Assumption(std::string text);
    // A check a reader can repeat ("k = 627,6 < α_a = 944,6"), with its
    // figures: `text` is called only while recording, and a check whose
    // figures meet an arithmetic fault (an overflow at extreme inputs) is
    // left out, so that recording never ends a press that "Ok" completes.
    void Check(const std::function<std::string()>& text);
    // A message the window showed, or the report of an error that ended the
    // press.
    void Message(std::string text, bool error);
    // A picture of the window stands here, beside the steps that follow
    // (a picture no step places stands before the first step).
    void Picture(std::string name);
    // A result label the press wrote with a number (WindowAccess::Show and
    // ShowFixed record it): the page lists as results only these.
    void Shown(std::string result);
    // An input read (WindowAccess::Read records it).
    void Read(Datum datum);

    // "t = -10 °C": a state for Property, in the locale's number format;
    // empty while nothing is recorded (Property then keeps nothing either).
    std::string At(const char* symbol, Real value, const char* unit) const;
    // A number as the solution writes it (SolutionNumber).
    std::string Number(long double value) const;

    char DecimalSeparator() const { return separator_; }
    const std::vector<Datum>& Data() const { return data_; }
    const std::vector<Entry>& Entries() const { return entries_; }
    const std::vector<PropertyEntry>& Properties() const { return properties_; }
    const std::vector<std::string>& Assumptions() const { return assumptions_; }
    const std::vector<std::string>& ShownResults() const { return shown_; }

private:
    bool active_ = false;
    char separator_ = ',';
    int steps_ = 0;
    std::vector<Datum> data_;
    std::vector<Entry> entries_;
    std::vector<PropertyEntry> properties_;
    std::vector<std::string> assumptions_;
    std::vector<std::string> shown_;
};

// Checks a step's formula against its operands: balanced, non-empty braces,
// each marked symbol given a value and each value marked in the formula.
// A mismatch is a fault of the program (std::logic_error): a worked
// solution never shows an unfilled symbol.
void CheckFormula(const std::string& formula, std::initializer_list<Operand> operands);

// The formula in symbols: the braces of the operands removed.
std::string FormulaSymbols(const std::string& formula);
// The formula with each operand's value put in its braces (a negative value
// or one with a power of ten in parentheses), numbers in the locale's format.
std::string FormulaNumbers(const std::string& formula, std::initializer_list<Operand> operands, char separator);
// A symbol or formula in HTML: subscripts and superscripts as <sub>/<sup>,
// "<", ">" and "&" escaped, "." between digits as the separator.
std::string NotationHtml(const std::string& text, char separator);
// The same in plain text: subscripts and superscripts kept as "_" and "^"
// ("^(…)" with its parentheses), "." between digits as the separator.
std::string NotationText(const std::string& text, char separator);
// A text to be shown as it is within the notation (a file name): its "_",
// "^" and "\" marked so that none starts a script.
std::string Literal(const std::string& text);

// A number as the solution writes it: 6 significant digits, a power of ten
// as "1,234·10^-7".
std::string SolutionNumber(long double value, char separator);

// The record to write to: `rec`, or, for a computation done without one, a
// record never started, which keeps nothing.
Working& Recording(Working* rec);

}  // namespace r717
