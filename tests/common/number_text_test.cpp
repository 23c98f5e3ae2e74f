#include "common/number_text.h"

#include <gtest/gtest.h>

#include <string>

namespace r717 {
namespace {

struct FixedCase {
    long double value;
    int precision;
    int decimals;
    const char* point;  // expected text with "." as separator
};

// The worked examples of the fixed-point output, and a few neighbours.
const FixedCase kFixedCases[] = {
    {6.72043L, 5, 2, "6.72"},
    {1282.44L, 5, 1, "1282.4"},
    {12345.678L, 5, 2, "12346.00"},
    {101644.3L, 6, 0, "101644"},
    {0.01766L, 6, 3, "0.018"},
    {0.0012345L, 5, 2, "0.00"},
    {-3.14159L, 5, 2, "-3.14"},
    {-0.001L, 5, 2, "0.00"},  // a negative value that rounds to zero has no sign
    {0.0L, 5, 1, "0.0"},
    {-0.0L, 5, 1, "0.0"},
    {9.99996L, 5, 4, "10.0000"},
    {99999.6L, 5, 1, "1.0000E+5"},
    {123456.0L, 5, 1, "1.2346E+5"},
    {-123456.0L, 5, 1, "-1.2346E+5"},
    {1e300L, 5, 2, "1.0000E+300"},
    {0.5L, 3, 0, "1"},
    {2.5L, 3, 0, "3"},
    {18.7163L, 5, 2, "18.72"},
    {0.125L, 5, 2, "0.13"},  // halves round away from zero
    {-0.125L, 5, 2, "-0.13"},
    {0.0049L, 5, 2, "0.00"},
    {0.0051L, 5, 2, "0.01"},
};

TEST(FormatFixed, WorkedExamplesInPointAndCommaLocales) {
    for (const auto& c : kFixedCases) {
        std::string comma = c.point;
        for (char& ch : comma)
            if (ch == '.') ch = ',';
        EXPECT_EQ(FormatFixed(c.value, c.precision, c.decimals, '.'), c.point) << static_cast<double>(c.value);
        EXPECT_EQ(FormatFixed(c.value, c.precision, c.decimals, ','), comma) << static_cast<double>(c.value);
    }
}

TEST(FormatGeneral, FourSignificantDigits) {
    EXPECT_EQ(FormatGeneral(6.16312L, 4, ','), "6,163");
    EXPECT_EQ(FormatGeneral(84.6212L, 4, '.'), "84.62");
    EXPECT_EQ(FormatGeneral(0.5L, 4, '.'), "0.5");
    EXPECT_EQ(FormatGeneral(1234.4L, 4, '.'), "1234");
    EXPECT_EQ(FormatGeneral(12345.0L, 4, '.'), "1.235E+4");
    EXPECT_EQ(FormatGeneral(-0.000012345L, 4, '.'), "-0.00001235");  // fixed down to 1E-5
    EXPECT_EQ(FormatGeneral(-0.0000012346L, 4, '.'), "-1.235E-6");
    EXPECT_EQ(FormatGeneral(0.0L, 4, '.'), "0");
}

struct ParseCase {
    const char* text;
    char separator;
    long double value;
};

TEST(ParseNumber, AcceptsTheLocaleFormat) {
    const ParseCase cases[] = {
        {"2,5", ',', 2.5L},   {"2.5", '.', 2.5L},   {"-3", ',', -3.0L},   {"+4", '.', 4.0L},
        {" 7 ", '.', 7.0L},   {"1e3", '.', 1000.0L}, {"1,5E-2", ',', 0.015L}, {",5", ',', 0.5L},
        {"5.", '.', 5.0L},    {"1e-5000", '.', 0.0L}, {"0", ',', 0.0L},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ParseNumber(c.text, c.separator).value(), c.value) << c.text;
}

TEST(ParseNumber, RejectsTextsThatAreNotNumbers) {
    const char* bad[] = {"",    " ",   "abc", "1,2,3", "1e",  "--1", "nan",  "inf", "1e5000",
                         "-1e5000", "0x10", "1.2.3", "1 2", "e5",  "+",   "1e+", "½",   "1'000"};
    for (char sep : {',', '.'})
        for (const char* text : bad)
            EXPECT_THROW(ParseNumber(text, sep), ConversionError) << text << " with " << sep;
    // The other locale's separator is not a number.
    EXPECT_THROW(ParseNumber("2.5", ','), ConversionError);
    EXPECT_THROW(ParseNumber("2,5", '.'), ConversionError);
}

TEST(ParseNumber, ErrorTextNamesTheInput) {
    try {
        ParseNumber("abc", ',');
        FAIL();
    } catch (const ConversionError& e) {
        EXPECT_STREQ(e.what(), "'abc' is not a valid floating point value");
    }
}

// A NUL character would cut the report's text short after the quote.
TEST(ParseNumber, ErrorTextKeepsWhatFollowsANulCharacter) {
    using namespace std::string_literals;
    for (auto parse : {+[](std::string_view t) { ParseNumber(t, '.'); }, +[](std::string_view t) { ParseInteger(t); }}) {
        try {
            parse("1\0" "2"s);
            FAIL();
        } catch (const ConversionError& e) {
            const std::string text = e.what();
            EXPECT_EQ(text.find('\0'), std::string::npos);
            EXPECT_EQ(text.substr(0, 7), "'1\uFFFD" "2'") << text;
            EXPECT_NE(text.find("' is not a valid "), std::string::npos) << text;
        }
    }
}

TEST(ParseInteger, WholeNumbersOnly) {
    EXPECT_EQ(ParseInteger("8"), 8);
    EXPECT_EQ(ParseInteger(" -12 "), -12);
    EXPECT_EQ(ParseInteger("+0"), 0);
    EXPECT_EQ(ParseInteger("2147483647"), 2147483647L);
    EXPECT_EQ(ParseInteger("-2147483648"), -2147483648L);
    for (const char* bad : {"", " ", "-", "8.5", "8,5", "1e2", "abc", "2147483648", "-2147483649",
                            "99999999999999999999", "1 2", "0x10"})
        EXPECT_THROW(ParseInteger(bad), ConversionError) << bad;
    try {
        ParseInteger("8,5");
        FAIL();
    } catch (const ConversionError& e) {
        EXPECT_STREQ(e.what(), "'8,5' is not a valid integer value");
    }
}

TEST(ParseNumber, LongDigitStringIsRejectedOrReadWithoutCrash) {
    std::string digits(10000, '9');
    EXPECT_THROW(ParseNumber(digits, '.'), ConversionError);
    std::string small = "0." + std::string(10000, '0') + "1";
    EXPECT_EQ(ParseNumber(small, '.').value(), 0.0L);
}

}  // namespace
}  // namespace r717
