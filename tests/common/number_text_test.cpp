#include "common/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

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

// Most roundings are decided in extended arithmetic; the exact decimal
// expansion decides the rest. Both must give the same text for every value:
// random values over the magnitudes the windows show and far beyond, and
// values on and a few units of the last place beside the halves and the
// powers of ten where the arithmetic alone cannot decide.
TEST(FormatFixed, ArithmeticAndExactDigitsAgree) {
    std::mt19937_64 random(20261218);
    std::vector<long double> values;
    std::uniform_real_distribution<double> mantissa(1.0, 10.0);
    std::uniform_int_distribution<int> exponent(-40, 40);
    for (int i = 0; i < 3000; ++i)
        values.push_back(static_cast<long double>(mantissa(random)) * std::pow(10.0L, exponent(random)) *
                         (i % 3 == 0 ? -1 : 1));
    for (long double far : {1e-299L, 3.7e-250L, 1.5e120L, 9.999e299L, 1e-320L, 1e400L, 1e-4000L})
        values.push_back(far);
    // Decimal halves and powers of ten, and their neighbours.
    std::uniform_int_distribution<long long> whole(1, 999999);
    for (int i = 0; i < 500; ++i) {
        const int scale = exponent(random) / 4;
        const long double half = (static_cast<long double>(whole(random)) + 0.5L) * std::pow(10.0L, scale);
        const long double power = std::pow(10.0L, exponent(random));
        for (long double v : {half, power}) {
            long double below = v, above = v;
            for (int step = 0; step < 4; ++step) {
                below = std::nextafter(below, 0.0L);
                above = std::nextafter(above, 1e4000L);
                values.push_back(below);
                values.push_back(above);
            }
            values.push_back(v);
        }
    }
    for (long double v : {0.125L, 2.5L, 0.5L, 1.005L, 9.9999999999999999L, 99999.5L, 0.045L})
        values.push_back(v);
    int differences = 0;
    for (long double v : values)
        for (int precision : {1, 5, 10, 15})
            for (int decimals : {0, 2, 6}) {
                const std::string fast = FormatFixed(v, precision, decimals, ',');
                const std::string exact = FormatFixedExact(v, precision, decimals, ',');
                if (fast != exact && ++differences < 10)
                    ADD_FAILURE() << FormatScientificExact(v, 25, '.') << " " << precision << " " << decimals << ": "
                                  << fast << " != " << exact;
            }
    for (long double v : values)
        for (int digits : {1, 4, 12, 17}) {
            EXPECT_EQ(FormatGeneral(v, digits, '.'), FormatGeneralExact(v, digits, '.'));
            EXPECT_EQ(FormatScientific(v, digits, '.'), FormatScientificExact(v, digits, '.'));
        }
    EXPECT_EQ(differences, 0);
}

// Texts of up to 19 significant digits and small exponents are converted
// in extended arithmetic, the rest by the library: every text converts to
// the value nearest it, as the library's own conversion gives it.
TEST(ParseNumber, ArithmeticAndLibraryAgree) {
    std::mt19937_64 random(20261219);
    std::uniform_int_distribution<int> length(1, 24), digit(0, 9), point(0, 25), power(-40, 40), coin(0, 3);
    for (int i = 0; i < 200000; ++i) {
        std::string text = coin(random) == 0 ? "-" : "";
        const int n = length(random), at = point(random);
        for (int k = 0; k < n; ++k) {
            if (k == at && k > 0) text += '.';
            text += static_cast<char>('0' + digit(random));
        }
        if (coin(random) == 0) {
            text.push_back('e');
            text.append(std::to_string(power(random)));
        }
        const long double expected = std::strtold(text.c_str(), nullptr);  // the C locale's point
        const long double got = ParseNumber(text, '.').value();
        ASSERT_EQ(got, expected) << text;
        ASSERT_EQ(std::signbit(got), std::signbit(expected)) << text;
    }
    for (const char* text : {"0.1", "0.3", "1e27", "1e-27", "9999999999999999999", "18446744073709551615",
                             "0.0000000000000000000000000001", "123456789012345678.9", "5e-324", "-0", "0e-5"})
        EXPECT_EQ(ParseNumber(text, '.').value(), std::strtold(text, nullptr)) << text;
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
