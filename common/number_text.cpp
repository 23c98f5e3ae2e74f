#include "common/number_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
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

Mantissa RoundSignificant(long double value, int digits) { return RoundDigits(ExactDigits(value), digits); }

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

std::string FormatScientific(long double value, int digits, char sep) {
    if (digits < 1) digits = 1;
    if (value == 0.0L) value = 0.0L;  // no "-0"
    Mantissa m = RoundSignificant(value, digits);
    std::string text = value < 0 ? "-" : "";
    text += m.digits.substr(0, 1);
    if (m.digits.size() > 1) text += sep + m.digits.substr(1);
    text += m.exponent < 0 ? "E-" : "E+";
    text += std::to_string(std::abs(m.exponent));
    return text;
}

std::string FormatFixed(long double value, int precision, int decimals, char sep) {
    if (precision < 1) precision = 1;
    if (decimals < 0) decimals = 0;
    if (!std::isfinite(value)) return std::isnan(value) ? "NAN" : (value < 0 ? "-INF" : "INF");
    if (value == 0.0L) return WithSeparator(FixedText({"0", 0}, decimals), sep);

    Mantissa exact = ExactDigits(value);
    // The integer part after rounding to `precision` significant digits
    // decides between fixed and scientific notation.
    if (RoundDigits(exact, precision).exponent + 1 > precision) return FormatScientific(value, precision, sep);
    // Round once, at whichever limit is tighter: the significant digits or
    // the decimals.
    int keep = std::min(precision, exact.exponent + 1 + decimals);
    Mantissa rounded = RoundDigits(exact, keep);
    std::string text = FixedText(rounded, decimals);
    bool zero = rounded.digits.find_first_not_of('0') == std::string::npos;
    if (value < 0 && !zero) text.insert(text.begin(), '-');
    return WithSeparator(text, sep);
}

std::string FormatGeneral(long double value, int digits, char sep) {
    if (digits < 1) digits = 1;
    if (value == 0.0L) return "0";
    if (!std::isfinite(value)) return std::isnan(value) ? "NAN" : (value < 0 ? "-INF" : "INF");
    Mantissa m = RoundSignificant(value, digits);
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
