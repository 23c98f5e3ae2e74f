// Every "formula with numbers = value" line of every calculation window's
// worked solution recomputed from the numbers it shows, at the defaults and
// at other inputs (the moved inputs of windows_expected.inc and the
// defaults scaled), with both vapour models where a window offers them: a
// line whose value differs from its numbers beyond what the rounding of the
// shown numbers allows, or whose numbers leave a symbol unfilled, fails.
// The evaluator here is the test's own: it knows the page's notation (· and
// / and ^, ² and ³, functions by name, the locale's separator), nothing of
// the program's formulas. R717_FORMULA_CHECK_VERBOSE=1 lists the lines it
// cannot compute and the presses that ended with a message.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "common/number_text.h"
#include "common/solution.h"
#include "common/working.h"
#include "kalvento/problems.h"
#include "velmira/windows.h"
#include "ammonia/sat_properties.h"
#include "tests/support/recording_window.h"
#include "tests/support/working_directory.h"
#include "tests/independent/window_cases.h"

namespace r717::test {
namespace {

#include "windows_expected.inc"

// A formula the evaluator cannot compute (a property function such as
// h(t, φ)): not checked, counted.
struct NotComputable : std::runtime_error {
    using std::runtime_error::runtime_error;
};
// A letter left where a number belongs: a fault of the page.
struct UnfilledSymbol : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The right-hand side of a line with the numbers put in, evaluated in long
// double; each number it reads is remembered with the half unit of its last
// shown digit, so that the line can be evaluated again with one number moved.
class Evaluator {
public:
    Evaluator(std::string text, char separator) : text_(std::move(text)), sep_(separator) {}

    long double Value(int moved = -1, long double by = 0) {
        pos_ = 0;
        index_ = 0;
        moved_ = moved;
        by_ = by;
        const long double v = Sum();
        Skip();
        if (pos_ != text_.size()) throw NotComputable("left over: " + text_.substr(pos_));
        return v;
    }
    const std::vector<long double>& HalfUnits() const { return halfUnits_; }

private:
    bool Starts(const char* s) const { return text_.compare(pos_, std::char_traits<char>::length(s), s) == 0; }
    bool Take(const char* s) {
        Skip();
        if (!Starts(s)) return false;
        pos_ += std::char_traits<char>::length(s);
        return true;
    }
    void Skip() {
        while (pos_ < text_.size() && text_[pos_] == ' ') ++pos_;
    }
    long double Sum() {
        long double v = Product();
        for (;;) {
            if (Take("+"))
                v += Product();
            else if (Take("−") || Take("-"))
                v -= Product();
            else
                return v;
        }
    }
    long double Product() {
        long double v = Unary();
        for (;;) {
            if (Take("·") || Take("×") || Take("*"))
                v *= Unary();
            else if (Take("/"))
                v /= Unary();
            else
                return v;
        }
    }
    long double Unary() {
        if (Take("−") || Take("-")) return -Unary();
        if (Take("+")) return Unary();
        return Power();
    }
    long double Power() {
        long double base = Postfix();
        Skip();
        if (Take("^")) {
            long double exponent;
            if (Take("(")) {
                exponent = Sum();
                Expect(")");
            } else {
                bool negative = Take("-") || Take("−");
                exponent = Number();
                if (negative) exponent = -exponent;
            }
            return std::pow(base, exponent);
        }
        return base;
    }
    long double Postfix() {
        long double v = Primary();
        for (;;) {
            if (Starts("²")) {
                pos_ += std::string("²").size();
                v *= v;
            } else if (Starts("³")) {
                pos_ += std::string("³").size();
                v = v * v * v;
            } else {
                return v;
            }
        }
    }
    void Expect(const char* s) {
        if (!Take(s)) throw NotComputable(std::string("expected ") + s + " at " + text_.substr(pos_));
    }
    bool IsDigit(size_t at) const { return at < text_.size() && text_[at] >= '0' && text_[at] <= '9'; }
    long double Number() {
        Skip();
        const size_t start = pos_;
        while (IsDigit(pos_)) ++pos_;
        int decimals = 0;
        if (pos_ < text_.size() && text_[pos_] == sep_ && IsDigit(pos_ + 1)) {
            ++pos_;
            while (IsDigit(pos_)) {
                ++pos_;
                ++decimals;
            }
        }
        if (pos_ == start) throw NotComputable("no number at " + text_.substr(start));
        std::string digits = text_.substr(start, pos_ - start);
        for (char& c : digits)
            if (c == sep_) c = '.';
        long double v = std::stold(digits);
        // The page writes 6 significant digits, trailing zeros left out:
        // "0,02" stands for 0,0200000.
        long double half = 0.5L * std::pow(10.0L, -decimals);
        if (v != 0) half = std::min(half, 0.5L * std::pow(10.0L, std::floor(std::log10(v)) - 5));
        // A power of ten written after it: "1,23·10^-7".
        if (Starts("·10^")) {
            size_t at = pos_ + std::string("·10^").size();
            bool negative = false;
            if (text_.compare(at, 1, "-") == 0) {
                negative = true;
                ++at;
            } else if (text_.compare(at, std::string("−").size(), "−") == 0) {
                negative = true;
                at += std::string("−").size();
            }
            if (IsDigit(at)) {
                size_t end = at;
                while (IsDigit(end)) ++end;
                const long double scale = std::pow(10.0L, (negative ? -1 : 1) * std::stold(text_.substr(at, end - at)));
                v *= scale;
                half *= scale;
                pos_ = end;
            }
        }
        const size_t index = index_++;
        if (halfUnits_.size() < index_) halfUnits_.push_back(half);
        if (static_cast<int>(index) == moved_) v += by_;
        return v;
    }
    std::vector<long double> Arguments() {
        Expect("(");
        std::vector<long double> args{Sum()};
        while (Take(";") || Take(", ")) args.push_back(Sum());
        Expect(")");
        return args;
    }
    long double Primary() {
        Skip();
        if (pos_ >= text_.size()) throw NotComputable("ends early");
        if (Take("(")) {
            const long double v = Sum();
            Expect(")");
            return v;
        }
        if (Take("[")) {
            const long double v = Sum();
            Expect("]");
            return v;
        }
        if (Take("|")) {
            const long double v = Sum();
            Expect("|");
            return std::fabs(v);
        }
        if (Take("π")) return 3.14159265358979323846264338327950288L;
        if (Take("√")) return std::sqrt(Postfix());
        if (IsDigit(pos_)) return Number();
        // A name: a function, or a symbol left unfilled.
        size_t end = pos_;
        while (end < text_.size() && (std::isalpha(static_cast<unsigned char>(text_[end])) || text_[end] == '_' ||
                                      static_cast<unsigned char>(text_[end]) >= 0x80) &&
               text_.compare(end, std::string("·").size(), "·") != 0 &&
               text_.compare(end, std::string("−").size(), "−") != 0 &&
               text_.compare(end, std::string("²").size(), "²") != 0 &&
               text_.compare(end, std::string("³").size(), "³") != 0)
            ++end;
        const std::string name = text_.substr(pos_, end - pos_);
        if (name.empty()) throw NotComputable("unexpected " + text_.substr(pos_));
        pos_ = end;
        static const std::map<std::string, long double (*)(long double)> one = {
            {"ln", [](long double x) { return std::log(x); }},    {"log", [](long double x) { return std::log10(x); }},
            {"exp", [](long double x) { return std::exp(x); }},   {"sqrt", [](long double x) { return std::sqrt(x); }},
            {"E", [](long double x) { return std::trunc(x); }},   {"arctg", [](long double x) { return std::atan(x); }},
            {"sin", [](long double x) { return std::sin(x); }},   {"cos", [](long double x) { return std::cos(x); }},
            {"tg", [](long double x) { return std::tan(x); }},    {"abs", [](long double x) { return std::fabs(x); }},
        };
        Skip();
        if (const auto f = one.find(name); f != one.end()) {
            if (Starts("(")) {
                const std::vector<long double> args = Arguments();
                if (args.size() != 1) throw NotComputable(name + " with " + std::to_string(args.size()) + " arguments");
                return f->second(args[0]);
            }
            return f->second(Power());  // "ln 263,15"
        }
        if (name == "min" || name == "max" || name == "zaokr") {
            const std::vector<long double> args = Arguments();
            if (args.size() != 2) throw NotComputable(name + " needs two arguments");
            if (name == "min") return std::min(args[0], args[1]);
            if (name == "max") return std::max(args[0], args[1]);
            return std::round(args[0] / args[1]) * args[1];
        }
        if (Starts("(")) throw NotComputable("function " + name);
        // A sum over a table of published coefficients (Σ_i a_i·x^i): the
        // page names the table, its terms are not on the page.
        if (name.rfind("Σ", 0) == 0) throw NotComputable("sum over coefficients " + name);
        throw UnfilledSymbol(name);
    }

    std::string text_;
    char sep_;
    size_t pos_ = 0;
    size_t index_ = 0;
    int moved_ = -1;
    long double by_ = 0;
    std::vector<long double> halfUnits_;
};

// The half unit of the last digit of a number as the page shows it.
long double HalfUnitShown(long double value, char sep) {
    const std::string shown = SolutionNumber(value, sep);
    Evaluator e(shown, sep);
    e.Value();
    return e.HalfUnits().empty() ? 0 : e.HalfUnits()[0];
}

struct Tally {
    int checked = 0;
    int notComputable = 0;
};

// Checks every step of one press's record.
void CheckRecord(const Working& record, char sep, Tally& tally, const std::string& where) {
    for (const Working::Entry& entry : record.Entries()) {
        const auto* step = std::get_if<Working::StepEntry>(&entry);
        if (!step || step->substituted.empty()) continue;
        // The line as the page shows it (a formula's own constants written
        // with the locale's separator too).
        const std::string shownLine = NotationText(step->substituted, sep);
        const size_t eq = shownLine.find(" = ");
        if (eq == std::string::npos) continue;
        const std::string line = shownLine + " = " + SolutionNumber(step->value, sep);
        SCOPED_TRACE(where + ": step " + std::to_string(step->number) + " " + line);
        Evaluator e(shownLine.substr(eq + 3), sep);
        long double value;
        try {
            value = e.Value();
        } catch (const UnfilledSymbol& symbol) {
            ADD_FAILURE() << "symbol left unfilled: " << symbol.what();
            continue;
        } catch (const NotComputable& why) {
            if (std::getenv("R717_FORMULA_CHECK_VERBOSE")) std::cout << where << ": " << line << " — " << why.what() << "\n";
            ++tally.notComputable;
            continue;
        }
        // The spread that rounding the shown numbers allows: each moved by
        // its half unit, the changes added, twice over for what the first
        // order misses; then the rounding of the value shown.
        long double spread = 0;
        for (size_t i = 0; i < e.HalfUnits().size(); ++i) {
            const long double up = e.Value(static_cast<int>(i), e.HalfUnits()[i]);
            const long double down = e.Value(static_cast<int>(i), -e.HalfUnits()[i]);
            spread += std::max(std::fabs(up - value), std::fabs(down - value));
        }
        const long double shown = Evaluator(SolutionNumber(step->value, sep), sep).Value();
        const long double allowed = 2 * spread + HalfUnitShown(step->value, sep) + 1e-12L * std::fabs(shown);
        ++tally.checked;
        EXPECT_LE(std::fabs(value - shown), allowed) << "recomputed " << static_cast<double>(value);
    }
}

// The text of a number scaled, in the locale's format.
std::optional<std::string> Scaled(const std::string& text, long double factor, char sep) {
    std::string plain = text;
    for (char& c : plain)
        if (c == sep) c = '.';
    try {
        size_t used = 0;
        const long double v = std::stold(plain, &used);
        if (used != plain.size() || v == 0) return std::nullopt;  // a zero is set by the window
        // A whole number stays whole (a count of bends or rows).
        const bool whole = text.find(sep) == std::string::npos;
        return FormatGeneral(whole ? (v > 0 ? std::max(1.0L, std::round(v * factor)) : std::round(v * factor)) : v * factor, 6, sep);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// One press with the worked solution recorded: true when it completed (no
// message), its steps checked.
bool PressAndCheck(const std::string& id, char sep, const std::vector<std::pair<std::string, std::string>>& typed,
                   const std::vector<std::string>& clicked, Tally& tally, const std::string& where) {
    std::optional<WorkingDirectory> data;
    if (id == "P7") data.emplace(SourceDataFolder());
    RecordingWindow w(MakeWindow(id), sep);
    w.Open();
    for (const std::string& radio : clicked) w.Click(radio);
    for (const auto& [edit, text] : typed) w.Type(edit, text);
    w.PressForSolution();
    const std::vector<RecordingWindow::Report> reports = w.Take();
    const bool completed = reports.empty();
    if (!completed && std::getenv("R717_FORMULA_CHECK_VERBOSE")) std::cout << where << ": " << reports[0].text << "\n";
    CheckRecord(w.Record(), sep, tally, where);
    return completed;
}

TEST(FormulaCheck, EveryLineOfEveryWindowRecomputesFromItsNumbers) {
    std::vector<std::string> ids;
    for (int i = 1; i <= kalvento::kProblemCount; ++i) ids.push_back("P" + std::to_string(i));
    for (int i = 1; i <= velmira::kCalcWindowCount; ++i) ids.push_back("V" + std::to_string(i));
    Tally tally;
    for (const std::string& id : ids) {
        SCOPED_TRACE(id);
        // The vapour models of the windows that offer a choice.
        std::vector<std::vector<std::string>> models = {{}};
        if (id == "V3" || id == "V4") models.push_back({"ModelReference"});
        for (const auto& model : models) {
            const std::string modelName = model.empty() ? "" : " (równanie referencyjne)";
            for (char sep : {',', '.'})
                EXPECT_TRUE(PressAndCheck(id, sep, {}, model, tally, id + " defaults" + modelName)) << "defaults refused";
            int others = 0;
            for (const WindowCase& c : kWindowCases) {
                if (c.window != id) continue;
                std::vector<std::string> clicked = model;
                clicked.insert(clicked.end(), c.clicked.begin(), c.clicked.end());
                others += PressAndCheck(id, c.separator, c.typed, clicked, tally, id + " moved" + modelName) ? 1 : 0;
            }
            // The defaults scaled: every edit box's number at once.
            const WindowSpec description = MakeWindow(id);
            for (long double factor : {0.9L, 1.1L, 0.8L, 1.25L, 0.95L, 1.05L}) {
                if (others >= 4) break;
                std::vector<std::pair<std::string, std::string>> typed;
                for (const InputField& in : description.inputs)
                    if (auto text = Scaled(in.defaultText, factor, '.')) typed.emplace_back(in.name, *text);
                others += PressAndCheck(id, '.', typed, model, tally,
                                        id + " scaled by " + std::to_string(static_cast<double>(factor)) + modelName)
                              ? 1
                              : 0;
            }
            EXPECT_GE(others, 3) << "fewer than three other inputs computed";
        }
    }
    // The lines are checked, not passed over.
    EXPECT_GT(tally.checked, 500);
    EXPECT_LT(tally.notComputable, tally.checked / 10);
    std::cout << "lines recomputed: " << tally.checked << ", not computable: " << tally.notComputable << "\n";
}

// The evaluator itself: the notation of the pages, and a wrong value or a
// symbol left unfilled caught.
TEST(FormulaCheck, TheEvaluatorReadsThePagesNotation) {
    struct Case {
        const char* text;
        char sep;
        long double value;
    } cases[] = {
        {"0,02 − 2·0,0025", ',', 0.015L},
        {"4·0,00397222/(π·0,05²)", ',', 2.023037L},
        {"0,3162/101641^0,25", ',', 0.017709L},
        {"(5·37,72/2)^(5/3)", ',', 0},
        {"min((5·37,72/2)^(5/3), 5/(2·0,000534696))", ',', 1953.68L},
        {"1,36292·10^-7·2", ',', 2.72584e-7L},
        {"zaokr((-33,5765); 0,001)", ',', -33.577L},
        {"E(100·0,25)", ',', 25},
        {"|(-3)|·ln 2", ',', 2.0794415L},
        {"1,42/[log(101641/0,01)]²", ',', 0.0289212L},
    };
    for (const Case& c : cases) {
        Evaluator e(c.text, c.sep);
        if (c.value != 0) {
            EXPECT_NEAR(static_cast<double>(e.Value()), static_cast<double>(c.value), 1e-5 * std::fabs(static_cast<double>(c.value)))
                << c.text;
        } else {
            EXPECT_NO_THROW(e.Value()) << c.text;
        }
    }
    EXPECT_THROW(Evaluator("2·d_w", ',').Value(), UnfilledSymbol);
    EXPECT_THROW(Evaluator("h(28,6572, 0,9)", ',').Value(), NotComputable);
    // A wrong value is caught: 0,02 − 2·0,0025 is not 0,016.
    Working w;
    w.Start(',');
    w.Step("średnica", "d_w = {d_z} − 2·{s}", {{"d_z", 0.02L}, {"s", 0.0025L}}, 0.016L, "m");
    Tally tally;
    EXPECT_NONFATAL_FAILURE(CheckRecord(w, ',', tally, "wrong"), "recomputed");
}

}  // namespace
}  // namespace r717::test
