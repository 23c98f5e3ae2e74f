#include "common/number_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

namespace r717 {

ConversionError::ConversionError(std::string_view text)
    : ConversionError(text, "floating point") {}

std::string QuotedText(std::string_view text) {
    std::string quoted;
    for (char c : text) {
        if (c == '\0')
            quoted += "\uFFFD";
        else
            quoted += c;
    }
    return quoted;
}

std::string NotANumberReport(const std::string& caption, const std::string& text, char separator, bool integer) {
    std::string report =
        "Pole „" + caption + "”: „" + QuotedText(text) + "” nie jest liczbą" + (integer ? " całkowitą" : "");
    const char other = separator == ',' ? '.' : ',';
    if (!integer && text.find(other) != std::string::npos) {
        std::string retyped = text;
        for (char& c : retyped)
            if (c == other) c = separator;
        try {
            ParseNumber(retyped, separator);
            const size_t first = retyped.find_first_not_of(" \t");
            const size_t last = retyped.find_last_not_of(" \t");
            report += " — wpisz " + retyped.substr(first, last - first + 1);
        } catch (const ConversionError&) {
        }
    }
    return report + ".";
}

namespace {
std::string NotAValue(std::string_view text, std::string_view kind) {
    std::string message(1, '\'');  // not "'" + …: a false -Wrestrict of GCC 12
    message += QuotedText(text);
    message.append("' is not a valid ").append(kind).append(" value");
    return message;
}
}  // namespace

ConversionError::ConversionError(std::string_view text, std::string_view kind)
    : CalcError(NotAValue(text, kind)) {}

ConversionError::ConversionError(std::string_view where, const ConversionError& error)
    : CalcError(std::string(where) + ": " + error.what()) {}

ConversionError::ConversionError(Report report) : CalcError(report.text) {}

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Digits of `value` rounded to `digits` significant digits, with the decimal
// exponent of the first digit: 1234.5 with 3 → ("123", 3).
struct Mantissa {
    std::string digits;
    int exponent;
};

// The C library's printf follows the process locale; to_chars does not.
std::string ToChars(long double value, std::chars_format format, int precision) {
    char buf[200];
    auto result = std::to_chars(buf, buf + sizeof buf, value, format, precision);
    return std::string(buf, result.ptr);
}

// The exact decimal digits of |value| (enough of them to decide any
// rounding of an extended value) and the exponent of the first one.
Mantissa ExactDigits(long double value) {
    std::string text = ToChars(std::fabs(value), std::chars_format::scientific, 80);
    Mantissa m;
    size_t p = 0;
    for (; p < text.size() && text[p] != 'e'; ++p)
        if (IsDigit(text[p])) m.digits += text[p];
    m.exponent = p < text.size() ? std::atoi(text.c_str() + p + 1) : 0;
    return m;
}

// |value| rounded half away from zero to `keep` significant digits (keep may
// be 0 or negative: the value then rounds to zero or to one unit of the
// digit position 10^(exponent+1-keep)). The result's digits are exactly
// max(keep, 1) long unless it is zero (digits "0").
Mantissa RoundDigits(const Mantissa& exact, int keep) {
    if (keep < 0) return {"0", exact.exponent + 1 - keep};
    bool up = static_cast<size_t>(keep) < exact.digits.size() && exact.digits[static_cast<size_t>(keep)] >= '5';
    Mantissa m{exact.digits.substr(0, static_cast<size_t>(keep)), exact.exponent};
    if (keep == 0) {
        if (!up) return {"0", exact.exponent + 1};
        return {"1", exact.exponent + 1};
    }
    if (up) {
        int i = keep - 1;
        while (i >= 0 && m.digits[static_cast<size_t>(i)] == '9') m.digits[static_cast<size_t>(i--)] = '0';
        if (i < 0) {
            m.digits.insert(m.digits.begin(), '1');
            m.digits.pop_back();
            ++m.exponent;
        } else {
            ++m.digits[static_cast<size_t>(i)];
        }
    }
    return m;
}

// 10^0 … 10^27, each exact in extended precision.
long double PowerOfTen(int k) {
    static const auto powers = [] {
        std::array<long double, 28> p{};
        p[0] = 1;
        for (std::size_t i = 1; i < p.size(); ++i) p[i] = p[i - 1] * 10;
        return p;
    }();
    return powers[static_cast<std::size_t>(k)];
}

// The digits of one value, rounded half away from zero at the positions its
// output asks for. The exact decimal expansion (ExactDigits) decides every
// rounding, but writing it costs microseconds; a rounding is first done in
// extended arithmetic (the value scaled by a power of ten, one or two
// roundings of about 10^-19 relative), which decides it unless the scaled
// value lies within a few units of its last place of a half (or the value
// of a power of ten): only then are the exact digits written. Both give the
// same digits for every value (tests/common/number_text_test.cpp compares
// them); `exactOnly` skips the arithmetic.
class Digits {
public:
    Digits(long double value, bool exactOnly) : magnitude_(std::fabs(value)), exactOnly_(exactOnly) {}

    // The decimal exponent of the value's first digit.
    int Exponent() {
        if (const std::optional<int> e = FastExponent()) return *e;
        return Exact().exponent;
    }
    // The digits rounded to `keep` significant digits (RoundDigits).
    Mantissa Rounded(int keep) {
        if (std::optional<Mantissa> m = FastRounded(keep)) return std::move(*m);
        return RoundDigits(Exact(), keep);
    }

private:
    // The arithmetic's error bound, relative: about five units of the last
    // place of an extended value (one or two roundings, a power of ten
    // beyond 10^27 from powl within one unit).
    static constexpr long double kError = 5e-19L;
    static long double Power(int k) { return PowerOfTen(k); }
    // magnitude × 10^k.
    long double Scaled(int k) const {
        if (k >= 0) return k <= 27 ? magnitude_ * Power(k) : magnitude_ * std::pow(10.0L, k);
        return -k <= 27 ? magnitude_ / Power(-k) : magnitude_ * std::pow(10.0L, k);
    }
    bool Arithmetic() const { return !exactOnly_ && magnitude_ >= 1e-300L && magnitude_ <= 1e300L; }

    std::optional<int> FastExponent() {
        if (fastExponentTried_) return fastExponent_;
        fastExponentTried_ = true;
        if (!Arithmetic()) return std::nullopt;
        int e = static_cast<int>(std::floor(std::log10(magnitude_)));
        for (int tries = 0; tries < 3; ++tries) {
            const long double s = Scaled(-e);  // within [1, 10) for the right e
            if (s < 1) {
                --e;
            } else if (s >= 10) {
                ++e;
            } else {
                // Within the error of a power of ten the exact digits decide.
                if (s - 1 > s * kError && 10 - s > 10 * kError) fastExponent_ = e;
                break;
            }
        }
        return fastExponent_;
    }

    std::optional<Mantissa> FastRounded(int keep) {
        if (keep > 17) return std::nullopt;
        const std::optional<int> e = FastExponent();
        if (!e) return std::nullopt;
        if (keep < 0) return Mantissa{"0", *e + 1 - keep};
        if (keep == 0) {
            const long double s = Scaled(-*e);
            if (std::fabs(s - 5) <= 10 * kError) return std::nullopt;
            return Mantissa{s >= 5 ? "1" : "0", *e + 1};
        }
        const long double s = Scaled(keep - 1 - *e);  // within [10^(keep-1), 10^keep)
        if (s < Power(keep - 1) || s >= Power(keep)) return std::nullopt;
        const long double whole = std::floor(s);
        const long double fraction = s - whole;
        if (std::fabs(fraction - 0.5L) <= s * kError) return std::nullopt;
        const auto n = static_cast<unsigned long long>(whole) + (fraction > 0.5L ? 1 : 0);
        Mantissa m{std::to_string(n), *e};
        if (m.digits.size() > static_cast<std::size_t>(keep)) {  // rounded up to 10^keep
            m.digits.pop_back();
            ++m.exponent;
        }
        return m;
    }

    const Mantissa& Exact() {
        if (!exact_) exact_ = ExactDigits(magnitude_);
        return *exact_;
    }

    long double magnitude_;
    bool exactOnly_;
    bool fastExponentTried_ = false;
    std::optional<int> fastExponent_;
    std::optional<Mantissa> exact_;
};

// Plain decimal text of a rounded mantissa with exactly `decimals` digits
// after the point (no sign).
std::string FixedText(const Mantissa& m, int decimals) {
    bool zero = m.digits.find_first_not_of('0') == std::string::npos;
    std::string integer, fraction;
    for (int pos = std::max(m.exponent, 0); pos >= -decimals; --pos) {
        int index = m.exponent - pos;  // index of the digit of weight 10^pos
        char digit = (!zero && index >= 0 && static_cast<size_t>(index) < m.digits.size())
                         ? m.digits[static_cast<size_t>(index)] : '0';
        (pos >= 0 ? integer : fraction) += digit;
    }
    return decimals > 0 ? integer + "." + fraction : integer;
}

// Decimal exponent of the first significant digit of a canonical number
// text ("0.00012e-3" → -7); a text of zeros gives a very small exponent.
long DecimalExponent(const std::string& canonical) {
    size_t point = canonical.find('.');
    size_t mark = canonical.find('e');
    size_t mantissaEnd = mark == std::string::npos ? canonical.size() : mark;
    long integerDigits = 0;
    for (size_t i = 0; i < mantissaEnd && i < point; ++i)
        if (IsDigit(canonical[i])) ++integerDigits;
    long first = -100000;
    long index = 0;  // digit index within the mantissa
    for (size_t i = 0; i < mantissaEnd; ++i) {
        if (!IsDigit(canonical[i])) continue;
        if (canonical[i] != '0') {
            first = integerDigits - 1 - index;
            break;
        }
        ++index;
    }
    long exponent = 0;
    if (mark != std::string::npos) {
        size_t i = mark + 1;
        bool negative = canonical[i] == '-';
        if (canonical[i] == '-' || canonical[i] == '+') ++i;
        for (; i < canonical.size(); ++i) exponent = std::min(exponent * 10 + (canonical[i] - '0'), 1000000L);
        if (negative) exponent = -exponent;
    }
    return first + exponent;
}

// A canonical number text without sign ("12.5e-3") of at most 19
// significant digits and a decimal exponent of at most 27 either way: its
// digits as a whole number M and the exponent q are exact in extended
// precision, and M·10^q (or M/10^-q) rounds once, to the value nearest the
// text, as the library's conversion gives it. Other texts: none.
std::optional<long double> ExactlyConverted(const char* first, const char* last) {
    unsigned long long digits = 0;
    int significant = 0, exponent = 0;
    bool fraction = false;
    const char* p = first;
    for (; p < last && *p != 'e'; ++p) {
        if (*p == '.') {
            fraction = true;
            continue;
        }
        if (significant == 0 && *p == '0') {
            if (fraction) --exponent;
            continue;
        }
        if (++significant > 19) return std::nullopt;
        digits = digits * 10 + static_cast<unsigned>(*p - '0');
        if (fraction) --exponent;
    }
    if (p < last) {  // the exponent's text
        ++p;
        bool negative = false;
        if (p < last && (*p == '-' || *p == '+')) negative = *p++ == '-';
        int written = 0;
        for (; p < last; ++p) {
            written = written * 10 + (*p - '0');
            if (written > 1000) return std::nullopt;
        }
        exponent += negative ? -written : written;
    }
    if (digits == 0) return 0.0L;
    if (exponent > 27 || exponent < -27) return std::nullopt;
    const auto m = static_cast<long double>(digits);
    return exponent >= 0 ? m * PowerOfTen(exponent) : m / PowerOfTen(-exponent);
}

std::string WithSeparator(std::string text, char sep) {
    for (char& c : text)
        if (c == '.') c = sep;
    return text;
}

}  // namespace

Real ParseNumber(std::string_view text, char sep) {
    size_t b = 0, e = text.size();
    while (b < e && IsBlank(text[b])) ++b;
    while (e > b && IsBlank(text[e - 1])) --e;
    std::string canonical;  // the number with "." as decimal point
    size_t i = b;
    if (i < e && (text[i] == '+' || text[i] == '-')) {
        if (text[i] == '-') canonical += '-';
        ++i;
    }
    int mantissaDigits = 0;
    bool separatorSeen = false;
    for (; i < e; ++i) {
        char c = text[i];
        if (IsDigit(c)) {
            canonical += c;
            ++mantissaDigits;
        } else if (c == sep && !separatorSeen) {
            canonical += '.';
            separatorSeen = true;
        } else {
            break;
        }
    }
    bool ok = mantissaDigits > 0;
    if (ok && i < e && (text[i] == 'e' || text[i] == 'E')) {
        canonical += 'e';
        ++i;
        if (i < e && (text[i] == '+' || text[i] == '-')) canonical += text[i++];
        int exponentDigits = 0;
        for (; i < e && IsDigit(text[i]); ++i, ++exponentDigits) canonical += text[i];
        ok = exponentDigits > 0;
    }
    if (!ok || i != e) throw ConversionError(text);

    const char* first = canonical.data();
    const char* last = first + canonical.size();
    long double v = 0.0L;
    if (*first == '-') ++first;  // from_chars takes no '+', and the sign is applied below
    if (const std::optional<long double> exact = ExactlyConverted(first, last)) {
        v = canonical[0] == '-' ? -*exact : *exact;
        return Real(v);
    }
    auto [ptr, ec] = std::from_chars(first, last, v);
    if (ec == std::errc::result_out_of_range) {
        // Too large is an error; too small underflows to zero.
        if (DecimalExponent(std::string(first, last)) >= 0) throw ConversionError(text);
        v = 0.0L;
    } else if (ec != std::errc() || ptr != last) {
        throw ConversionError(text);
    }
    if (canonical[0] == '-') v = -v;
    if (!std::isfinite(v)) throw ConversionError(text);
    return Real(v);
}

long ParseInteger(std::string_view text) {
    size_t b = 0, e = text.size();
    while (b < e && IsBlank(text[b])) ++b;
    while (e > b && IsBlank(text[e - 1])) --e;
    size_t i = b;
    bool negative = false;
    if (i < e && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    if (i == e) throw ConversionError(text, "integer");
    long long value = 0;
    for (; i < e; ++i) {
        if (!IsDigit(text[i])) throw ConversionError(text, "integer");
        value = value * 10 + (text[i] - '0');
        if (value > 2147483648LL) throw ConversionError(text, "integer");
    }
    if (negative) value = -value;
    if (value > 2147483647LL) throw ConversionError(text, "integer");
    return static_cast<long>(value);
}

namespace {

std::string Scientific(long double value, int digits, char sep, bool exactOnly) {
    if (digits < 1) digits = 1;
    if (value == 0.0L) value = 0.0L;  // no "-0"
    Mantissa m = Digits(value, exactOnly).Rounded(digits);
    std::string text = value < 0 ? "-" : "";
    text += m.digits.substr(0, 1);
    if (m.digits.size() > 1) text += sep + m.digits.substr(1);
    text += m.exponent < 0 ? "E-" : "E+";
    text += std::to_string(std::abs(m.exponent));
    return text;
}

std::string Fixed(long double value, int precision, int decimals, char sep, bool exactOnly) {
    if (precision < 1) precision = 1;
    if (decimals < 0) decimals = 0;
    if (!std::isfinite(value)) return std::isnan(value) ? "NAN" : (value < 0 ? "-INF" : "INF");
    if (value == 0.0L) return WithSeparator(FixedText({"0", 0}, decimals), sep);

    Digits digits(value, exactOnly);
    // The integer part after rounding to `precision` significant digits
    // decides between fixed and scientific notation.
    if (digits.Rounded(precision).exponent + 1 > precision) return Scientific(value, precision, sep, exactOnly);
    // Round once, at whichever limit is tighter: the significant digits or
    // the decimals.
    int keep = std::min(precision, digits.Exponent() + 1 + decimals);
    Mantissa rounded = digits.Rounded(keep);
    std::string text = FixedText(rounded, decimals);
    bool zero = rounded.digits.find_first_not_of('0') == std::string::npos;
    if (value < 0 && !zero) text.insert(text.begin(), '-');
    return WithSeparator(text, sep);
}

std::string General(long double value, int digits, char sep, bool exactOnly) {
    if (digits < 1) digits = 1;
    if (value == 0.0L) return "0";
    if (!std::isfinite(value)) return std::isnan(value) ? "NAN" : (value < 0 ? "-INF" : "INF");
    Mantissa m = Digits(value, exactOnly).Rounded(digits);
    while (m.digits.size() > 1 && m.digits.back() == '0') m.digits.pop_back();
    std::string text = value < 0 ? "-" : "";
    if (m.exponent < -5 || m.exponent >= digits) {
        text += m.digits.substr(0, 1);
        if (m.digits.size() > 1) text += sep + m.digits.substr(1);
        text += m.exponent < 0 ? "E-" : "E+";
        return text + std::to_string(std::abs(m.exponent));
    }
    int decimals = std::max(0, static_cast<int>(m.digits.size()) - 1 - m.exponent);
    return WithSeparator(text + FixedText(m, decimals), sep);
}

}  // namespace

std::string FormatScientific(long double value, int digits, char sep) { return Scientific(value, digits, sep, false); }
std::string FormatFixed(long double value, int precision, int decimals, char sep) {
    return Fixed(value, precision, decimals, sep, false);
}
std::string FormatGeneral(long double value, int digits, char sep) { return General(value, digits, sep, false); }

std::string FormatScientificExact(long double value, int digits, char sep) { return Scientific(value, digits, sep, true); }
std::string FormatFixedExact(long double value, int precision, int decimals, char sep) {
    return Fixed(value, precision, decimals, sep, true);
}
std::string FormatGeneralExact(long double value, int digits, char sep) { return General(value, digits, sep, true); }

std::string GroupedDigits(long long value) {
    const std::string digits = std::to_string(value < 0 ? -(value + 1) + 1ULL : static_cast<unsigned long long>(value));
    std::string text = value < 0 ? "-" : "";
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) text.push_back(' ');
        text.push_back(digits[i]);
    }
    return text;
}

}  // namespace r717
