// Inputs that put a computed quantity exactly on a boundary: the decimal
// text of the value, next to a first guess, for which `quantity` of the
// value read back from the text equals `target` exactly.
#pragma once

#include <charconv>
#include <cmath>
#include <functional>
#include <optional>
#include <string>

#include "common/number_text.h"

namespace r717::test {

// The shortest text that reads back as v.
inline std::string ShortestText(long double v) {
    char buf[64];
    auto end = std::to_chars(buf, buf + sizeof buf, v).ptr;
    return std::string(buf, end);
}

// For a quantity proportional to its input: searches the few hundred
// extended values around the input that should give `target` for one whose
// text, read back, gives quantity == target exactly. The text of the
// largest value below it with quantity < target comes in `below`.
inline std::optional<std::string> TextHitting(long double guess, long double target,
                                              const std::function<long double(long double)>& quantity,
                                              std::string* below = nullptr) {
    long double v = guess * (target / quantity(guess));
    guess = v;
    for (int i = 0; i < 300; ++i) v = std::nextafter(v, 0.0L);
    for (int i = 0; i < 600; ++i, v = std::nextafter(v, 2 * guess)) {
        std::string text = ShortestText(v);
        long double read = ParseNumber(text, '.').value();
        if (quantity(read) != target) continue;
        if (below) {
            long double lower = read;
            for (int j = 0; j < 300 && !(quantity(lower) < target); ++j) lower = std::nextafter(lower, 0.0L);
            if (!(quantity(lower) < target)) return std::nullopt;
            *below = ShortestText(lower);
        }
        return text;
    }
    return std::nullopt;
}

}  // namespace r717::test
