// Numbers as the user types and reads them: conversion of edit texts and
// fixed-point output of results, with the locale's decimal separator passed
// in by the caller (the windows take it from the system locale).
//
// Texts are UTF-8. The separator is a single character ("," or ".").
#pragma once

#include <string>
#include <string_view>

#include "common/real.h"

namespace r717 {

// How a value is shown: at most `precision` significant digits, `decimals`
// after the separator, or the decimals `decimalsOf` chooses for the shown
// value.
struct ValueFormat {
    int precision = 5;
    int decimals = 2;
    int (*decimalsOf)(Real shown) = nullptr;
};

// A text that is not a number.
class ConversionError : public CalcError {
public:
    explicit ConversionError(std::string_view text);
    // "'<text>' is not a valid <kind> value" ("integer", "floating point").
    ConversionError(std::string_view text, std::string_view kind);
    // The same error with the place of the text in front: "<where>: <text>".
    ConversionError(std::string_view where, const ConversionError& error);
    // A report whose whole text the caller wrote (a window's report, which
    // names the field the text was typed into).
    struct Report {
        std::string text;
    };
    explicit ConversionError(Report report);
};

// The text as a report quotes it: a NUL character, which would end the
// report there, shown as U+FFFD.
std::string QuotedText(std::string_view text);

// The report of a text typed into a field that is not a number:
// "Pole „caption”: „text” nie jest liczbą." (" całkowitą" for a whole
// number). When the text is a number written with the other decimal
// separator, the report shows it as it must be typed: " — wpisz 2,5.".
std::string NotANumberReport(const std::string& caption, const std::string& text, char separator, bool integer);

// Converts the whole text as a decimal number: optional blanks around it,
// optional sign, digits with at most one decimal separator (at least one
// digit), optional exponent "e"/"E" with optional sign and digits. No
// thousands separators. A text that does not convert, or whose value lies
// beyond the extended range, throws ConversionError. A value too small for
// the extended range reads as 0.
Real ParseNumber(std::string_view text, char decimalSeparator);

// Converts the whole text as a whole number: optional blanks around it,
// optional sign, decimal digits only, within the range of a 32-bit integer.
// Anything else throws ConversionError "'<text>' is not a valid integer value".
long ParseInteger(std::string_view text);

// Fixed-point text with at most `precision` significant digits and exactly
// `decimals` digits after the separator (rounded to whichever of the two
// limits is tighter; zeros fill the decimals). A negative value that rounds
// to zero is written without a minus sign. A value whose integer part has
// more than `precision` digits is written in scientific notation with
// `precision` significant digits, e.g. "1,2346E+9".
std::string FormatFixed(long double value, int precision, int decimals, char decimalSeparator);

// General notation with at most `digits` significant digits: fixed-point
// without trailing zeros while the exponent lies in -5 … digits-1,
// scientific otherwise ("1,234E-7").
std::string FormatGeneral(long double value, int digits, char decimalSeparator);

// Scientific notation with `digits` significant digits and at least one
// exponent digit: "1,2346E+9", "-5,0E-12".
std::string FormatScientific(long double value, int digits, char decimalSeparator);

// The same outputs computed from the exact decimal expansion of the value
// alone, as the functions above give them for every value (they decide most
// roundings in extended arithmetic first, far faster); for tests.
std::string FormatFixedExact(long double value, int precision, int decimals, char decimalSeparator);
std::string FormatGeneralExact(long double value, int digits, char decimalSeparator);
std::string FormatScientificExact(long double value, int digits, char decimalSeparator);

// A whole number as Polish text writes it, its digits in groups of three
// apart by a blank: "10 000", "-1 234 567".
std::string GroupedDigits(long long value);

}  // namespace r717
