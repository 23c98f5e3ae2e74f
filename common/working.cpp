/*
 * Records what a calculation did as data, steps, tables, properties and notes, and turns its
 * formula notation into HTML or plain text. Start empties the record and switches it on; while it
 * is off the recording methods return at once, and Step, Value and Property still hand back the
 * value they were given. An active Step first has CheckFormula match braces with operands, then
 * stores the formula once in symbols (FormulaSymbols) and once in numbers (FormulaNumbers). Stored
 * texts stay in the notation; NotationHtml and NotationText convert them later through the shared
 * Render.
 */
#include "common/working.h"

#include <cmath>
#include <stdexcept>

#include "common/number_text.h"

namespace r717 {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// The length of the UTF-8 character that starts at text[i].
size_t CharLength(const std::string& text, size_t i) {
    const auto c = static_cast<unsigned char>(text[i]);
    size_t n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    // A character cut off by the end of the text is shortened to the bytes left, so callers that
    // advance by this length never step past the end.
    return i + n <= text.size() ? n : text.size() - i;
}

// Whether the character at text[i] continues a subscript or superscript: an
// ASCII letter or digit, a prime, or a letter outside ASCII other than the
// operators the formulas use.
bool IsWordCharacter(const std::string& text, size_t i) {
    const char c = text[i];
    if (IsAsciiLetter(c) || IsDigit(c) || c == '\'') return true;
    if (static_cast<unsigned char>(c) < 0x80) return false;
    const std::string ch = text.substr(i, CharLength(text, i));
    // In "α_w·x" the subscript ends at "·", while a Greek letter there would continue it. A new
    // operator outside ASCII that may directly follow a script has to be added here, or it is
    // drawn into the script.
    static const char* const kOperators[] = {"·", "−", "×", "√", "≤", "≥", "≈", "→", "…", "°", "²", "³", "⁻", "∑", "∆"};
    for (const char* op : kOperators)
        if (ch == op) return false;
    return true;
}

// The end of the sub- or superscript that starts at `start` (just after
// "_" or "^").
size_t ScriptEnd(const std::string& text, size_t start, bool superscript) {
    size_t i = start;
    // The minus is taken only as the first character, so "10^-4" is one superscript while in
    // "x^2-1" the script ends after "2".
    if (superscript && i < text.size() && text[i] == '-') ++i;
    while (i < text.size()) {
        // A point counts only between two digits: "q^0.6" keeps "0.6" whole, but the full stop
        // after "x^2." stays outside the superscript.
        if (superscript && text[i] == '.' && i > start && IsDigit(text[i - 1]) && i + 1 < text.size() &&
            IsDigit(text[i + 1])) {
            ++i;
            continue;
        }
        if (!IsWordCharacter(text, i)) break;
        i += CharLength(text, i);
    }
    return i;
}

// The position of the ")" that closes the "(" at `open`, or npos.
size_t ClosingParenthesis(const std::string& text, size_t open) {
    // The parenthesis at `open` itself raises the depth to 1, so inner pairs as in "^(t/(a + b))"
    // are passed over and the match is where the depth returns to 0.
    int depth = 0;
    for (size_t i = open; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size()) {
            ++i;
            continue;
        }
        if (text[i] == '(') ++depth;
        if (text[i] == ')' && --depth == 0) return i;
    }
    return std::string::npos;
}

// Writes the notation, escaping for HTML or not.
std::string Render(const std::string& text, char separator, bool html) {
    std::string out;
    // Copies text that holds no more marks. Neighbouring digits are looked up within the piece
    // alone, so a "." or "-" at its edge counts as having none on that side. In HTML a "-" before
    // a digit becomes a minus unless a digit precedes it: "-5" changes, "10-20" keeps its hyphen.
    auto put = [&](const std::string& piece) {
        for (size_t k = 0; k < piece.size(); ++k) {
            const char c = piece[k];
            if (c == '.' && k > 0 && k + 1 < piece.size() && IsDigit(piece[k - 1]) && IsDigit(piece[k + 1]))
                out += separator;
            else if (html && c == '<')
                out += "&lt;";
            else if (html && c == '>')
                out += "&gt;";
            else if (html && c == '&')
                out += "&amp;";
            else if (html && c == '-' && k + 1 < piece.size() && IsDigit(piece[k + 1]) &&
                     (k == 0 || !IsDigit(piece[k - 1])))
                out += "−";  // a minus sign, not a hyphen
            else
                out += c;
        }
    };
    size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        // Must come before the script tests, so that an escaped mark is written out and cannot
        // start a script. A backslash before another character is copied as it stands.
        if (c == '\\' && i + 1 < text.size() && (text[i + 1] == '_' || text[i + 1] == '^' || text[i + 1] == '\\')) {
            out += text[i + 1];
            i += 2;
            continue;
        }
        if (c == '^' && i + 1 < text.size() && text[i + 1] == '(') {
            // An unclosed "^(" or an empty "^()" falls through and is copied literally. Otherwise
            // the inner text is rendered recursively, which lets an exponent hold scripts of its
            // own.
            if (const size_t close = ClosingParenthesis(text, i + 1); close != std::string::npos && close > i + 2) {
                const std::string inner = Render(text.substr(i + 2, close - i - 2), separator, html);
                out += html ? "<sup>" + inner + "</sup>" : "^(" + inner + ")";
                i = close + 1;
                continue;
            }
        }
        if ((c == '_' || c == '^') && i + 1 < text.size()) {
            const size_t end = ScriptEnd(text, i + 1, c == '^');
            if (end > i + 1) {
                const std::string script = text.substr(i + 1, end - i - 1);
                if (html) {
                    out += c == '_' ? "<sub>" : "<sup>";
                    put(script);
                    out += c == '_' ? "</sub>" : "</sup>";
                } else {
                    out += c;
                    put(script);
                }
                i = end;
                continue;
            }
        }
        // Copy up to the next mark.
        size_t next = text.find_first_of("_^\\", i + 1);
        // The search starts one past i, so a mark that opened no script is copied as text and the
        // loop still advances.
        if (next == std::string::npos) next = text.size();
        put(text.substr(i, next - i));
        i = next;
    }
    return out;
}

}  // namespace

void Working::Start(char decimalSeparator) {
    *this = Working();
    // Set after the reset, which also returns the step counter to 0 and would otherwise clear
    // these two.
    active_ = true;
    separator_ = decimalSeparator;
}

std::string Working::Number(long double value) const { return SolutionNumber(value, separator_); }

std::string SolutionNumber(long double value, char separator) {
    std::string text = FormatGeneral(value, 6, separator);
    // "1,234E-7" as "1,234·10^-7".
    if (const size_t e = text.find('E'); e != std::string::npos) {
        std::string exponent = text.substr(e + 1);
        if (!exponent.empty() && exponent[0] == '+') exponent.erase(0, 1);
        // "1,234E+7" becomes "1,234·10^7". The "^" matters later: Render raises the exponent, and
        // FormulaNumbers recognises by it a number that needs parentheses.
        text = text.substr(0, e) + "·10^" + exponent;
    }
    return text;
}

std::string Working::At(const char* symbol, Real value, const char* unit) const {
    if (!active_) return {};
    std::string text = std::string(symbol) + " = " + Number(value.value());
    if (unit && *unit) text += std::string(" ") + unit;
    return text;
}

void CheckFormula(const std::string& formula, std::initializer_list<Operand> operands) {
    std::vector<std::string> marked;
    for (size_t i = 0; i < formula.size();) {
        const size_t open = formula.find_first_of("{}", i);
        if (open == std::string::npos) break;
        // Looks for the next brace of either kind, so a nested "{a{b}" is caught: the brace found
        // is "{" and not "}". A stray "}" and an empty "{}" throw as well.
        const size_t close = formula.find_first_of("{}", open + 1);
        if (formula[open] != '{' || close == std::string::npos || formula[close] != '}' || close == open + 1)
            throw std::logic_error("nawiasy operandów niezrównoważone we wzorze „" + formula + "”");
        marked.push_back(formula.substr(open + 1, close - open - 1));
        i = close + 1;
    }
    // Matching is by exact symbol text in both directions. A symbol may be marked several times in
    // a formula and needs its value only once.
    for (const std::string& symbol : marked) {
        bool given = false;
        for (const Operand& operand : operands) given = given || symbol == operand.symbol;
        if (!given) throw std::logic_error("operand {" + symbol + "} bez wartości we wzorze „" + formula + "”");
    }
    for (const Operand& operand : operands) {
        bool used = false;
        for (const std::string& symbol : marked) used = used || symbol == operand.symbol;
        if (!used)
            throw std::logic_error(std::string("wartość operandu ") + operand.symbol + " nieużyta we wzorze „" +
                                   formula + "”");
    }
}

Real Working::Step(const char* what, const char* formula, std::initializer_list<Operand> operands, Real value,
                   const char* unit) {
    if (!active_) return value;
    // Runs only while recording, so a mismatched formula throws just then. It precedes the step
    // counter, so a rejected step uses up no number.
    CheckFormula(formula, operands);
    StepEntry step;
    step.number = ++steps_;
    step.what = what;
    step.formula = FormulaSymbols(formula);
    if (operands.size() > 0) step.substituted = FormulaNumbers(formula, operands, separator_);
    step.value = value.value();
    step.unit = unit ? unit : "";
    entries_.emplace_back(std::move(step));
    return value;
}

Real Working::Value(const char* what, const char* symbol, Real value, const char* unit) {
    // The symbol alone serves as the formula and there are no operands, so `substituted` stays
    // empty. A symbol in braces would fail CheckFormula.
    return Step(what, symbol, {}, value, unit);
}

Real Working::Property(const char* quantity, const std::string& at, Real value, const char* unit,
                       const char* source) {
    // The braces select the initializer_list overload; a plain `source` would make this function
    // call itself without end.
    return Property(quantity, at, value, unit, {source});
}

Real Working::Property(const char* quantity, const std::string& at, Real value, const char* unit,
                       std::initializer_list<const char*> sources) {
    if (!active_) return value;
    PropertyEntry entry{quantity, at, value.value(), unit ? unit : "", {}};
    for (const char* source : sources)
        if (source && *source) entry.sources.emplace_back(source);
    properties_.push_back(std::move(entry));
    return value;
}

void Working::Table(std::string title, std::vector<std::string> header) {
    if (!active_) return;
    entries_.emplace_back(TableEntry{std::move(title), std::move(header), {}});
}

void Working::Row(std::initializer_list<long double> values) {
    if (!active_) return;
    std::vector<std::string> cells;
    // Whole numbers below 1e9 in size skip Number and its rounding to six significant digits;
    // fractions, larger values, infinities and NaN go through it.
    for (long double v : values)
        cells.push_back(std::isfinite(v) && v == std::trunc(v) && std::fabs(v) < 1e9L
                            ? FormatFixed(v, 10, 0, separator_)
                            : Number(v));
    Row(std::move(cells));
}

void Working::Row(std::vector<std::string> cells) {
    if (!active_) return;
    // Rows go to the last entry only. If a step, message or picture was recorded since the table
    // began, the row opens a new table without title or header.
    if (entries_.empty() || !std::holds_alternative<TableEntry>(entries_.back()))
        entries_.emplace_back(TableEntry{});
    std::get<TableEntry>(entries_.back()).rows.push_back(std::move(cells));
}

void Working::Assumption(std::string text) {
    if (!active_) return;
    assumptions_.push_back(std::move(text));
}

void Working::Check(const std::function<std::string()>& text) {
    if (!active_) return;
    std::string checked;
    try {
        // Built in a local first, so a fault halfway leaves no partial text in the assumptions.
        // Exceptions other than ArithmeticError pass on to the caller.
        checked = text();
    } catch (const ArithmeticError&) {
        return;
    }
    assumptions_.push_back(std::move(checked));
}

void Working::Message(std::string text, bool error) {
    if (!active_) return;
    entries_.emplace_back(MessageEntry{std::move(text), error});
}

void Working::Picture(std::string name) {
    if (!active_) return;
    entries_.emplace_back(PictureEntry{std::move(name)});
}

void Working::Shown(std::string result) {
    if (!active_) return;
    // A repeated name is dropped, so the list keeps the order in which results were first shown.
    for (const std::string& name : shown_)
        if (name == result) return;
    shown_.push_back(std::move(result));
}

Working& Recording(Working* rec) {
    // One object shared by every call without a record. It keeps nothing because it is inactive,
    // so Start must not be called on the returned reference: later callers would then record into
    // it.
    static Working none;
    return rec ? *rec : none;
}

void Working::Read(Datum datum) {
    if (!active_) return;
    // A field read twice in one press is listed once.
    for (Datum& d : data_)
        if (d.name == datum.name) {
            // The later reading replaces the earlier one but keeps its place in the list.
            d = std::move(datum);
            return;
        }
    data_.push_back(std::move(datum));
}

std::string FormulaSymbols(const std::string& formula) {
    std::string out;
    for (char c : formula)
        if (c != '{' && c != '}') out += c;
    return out;
}

// With d_z = 0.02 and s = 0.0025, "d_w = {d_z} − 2·{s}" gives "d_w = 0,02 − 2·0,0025" for a comma
// separator. Constants written in the formula keep their "." until Render replaces it.
std::string FormulaNumbers(const std::string& formula, std::initializer_list<Operand> operands, char separator) {
    std::string out;
    size_t i = 0;
    while (i < formula.size()) {
        const size_t open = formula.find('{', i);
        if (open == std::string::npos) {
            out += formula.substr(i);
            break;
        }
        const size_t close = formula.find('}', open);
        if (close == std::string::npos) {
            out += formula.substr(i);
            break;
        }
        out += formula.substr(i, open - i);
        const std::string symbol = formula.substr(open + 1, close - open - 1);
        bool found = false;
        for (const Operand& operand : operands)
            if (symbol == operand.symbol) {
                // A negative number or one with a power of ten in
                // parentheses: "(−5)", "(1,2·10^7)".
                const std::string number = SolutionNumber(operand.value.value(), separator);
                // Without the parentheses "{t}^2" at t = -5 would read "-5^2", and a power of ten
                // would run into the exponent that follows it.
                if (number[0] == '-' || number.find('^') != std::string::npos)
                    ((out += '(') += number) += ')';
                else
                    out += number;
                found = true;
                break;
            }
        // Step has already ruled this out through CheckFormula; for a direct caller the symbol
        // stays, without its braces.
        if (!found) out += symbol;
        i = close + 1;
    }
    return out;
}

std::string NotationHtml(const std::string& text, char separator) { return Render(text, separator, true); }

std::string Literal(const std::string& text) {
    std::string out;
    for (char c : text) {
        // "r717_ol.dat" becomes "r717\_ol.dat", and Render drops the backslash again. The
        // backslash is escaped too, so one already in the text is not taken for an escape.
        if (c == '_' || c == '^' || c == '\\') out += '\\';
        out += c;
    }
    return out;
}
std::string NotationText(const std::string& text, char separator) { return Render(text, separator, false); }

}  // namespace r717
