// Number input: any text either converts to a finite number or raises the
// conversion error; nothing else may escape, and a converted number must
// survive the fixed-point output.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "common/number_text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    for (char sep : {',', '.'}) {
        try {
            long double v = r717::ParseNumber(text, sep).value();
            if (!std::isfinite(v)) std::abort();
            std::string shown = r717::FormatFixed(v, 5, 2, sep);
            if (shown.find_first_of("nN") != std::string::npos) std::abort();
        } catch (const r717::ConversionError&) {
        }
    }
    return 0;
}
