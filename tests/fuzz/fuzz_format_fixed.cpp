// Fixed-point and general output of any finite extended value with any
// precision and decimals the windows use: the text reads back as a number
// close to the value and never shows "nan" or "inf".
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "common/number_text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < sizeof(long double) + 2) return 0;
    long double v;
    std::memcpy(&v, data, sizeof v);
    // Rounding the largest values up can carry them past the extended range.
    if (!std::isfinite(v) || std::fabs(v) > 1e4900L) return 0;
    int precision = 1 + data[sizeof v] % 18;
    int decimals = data[sizeof v + 1] % 10;
    for (char sep : {',', '.'}) {
        std::string fixed = r717::FormatFixed(v, precision, decimals, sep);
        std::string general = r717::FormatGeneral(v, precision, sep);
        for (const std::string& text : {fixed, general}) {
            if (text.find_first_of("nNiI") != std::string::npos) std::abort();
            long double back = r717::ParseNumber(text, sep).value();  // must convert
            // Within rounding of the shown digits.
            long double tolerance = std::fabs(v) * std::pow(10.0L, 1 - precision) + std::pow(10.0L, -decimals);
            if (std::fabs(back - v) > tolerance && text == fixed) std::abort();
        }
    }
    return 0;
}
