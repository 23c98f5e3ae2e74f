// Limits and messages that several problems share, each written once.
#pragma once

#include <string>

#include "common/limits.h"

namespace r717::kalvento {

// The bend ratio R/D the bend correlations cover (Problems 4 and 7), both
// ends included, and the message for a ratio outside it.
inline constexpr long double kMinBendRatio = 0.75L;
inline constexpr long double kMaxBendRatio = 2;
inline constexpr const char* kBendRatioOutOfRange = "Stosunek R/D poza zakresem";
// The message with the range of R/D, and the radii it allows at the inner
// diameter d [m]: "Stosunek R/D poza zakresem: stosunek promienia gięcia do
// średnicy wewnętrznej 0,75 … 2 (promień gięcia 15 … 40 mm)."
inline std::string BendRatioMessage(Real d, char separator) {
    const Quantity ratio{.name = "stosunek promienia gięcia do średnicy wewnętrznej", .gender = Gender::Masculine};
    const Quantity radius{.name = "promień gięcia", .gender = Gender::Masculine, .unit = "mm", .typed = units::mm};
    return RangeMessage(kBendRatioOutOfRange,
                        WithinText(ratio, kMinBendRatio, kMaxBendRatio, separator) + " (" +
                            WithinText(radius, (kMinBendRatio * d).value(), (kMaxBendRatio * d).value(), separator) +
                            ")");
}

// The message of an iteration that does not settle (Problems 6 and 8).
inline constexpr const char* kDiverging = "Proces iteracyjny jest rozbieżny";

}  // namespace r717::kalvento
