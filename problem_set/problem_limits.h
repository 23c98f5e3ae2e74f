// Limits and messages that several problems share, each written once.
#pragma once

namespace r717::problems {

// The bend ratio R/D the bend correlations cover (Problems 4 and 7), both
// ends included, and the message for a ratio outside it.
inline constexpr long double kMinBendRatio = 0.75L;
inline constexpr long double kMaxBendRatio = 2;
inline constexpr const char* kBendRatioOutOfRange = "Stosunek R/D poza zakresem";

// The message of an iteration that does not settle (Problems 6 and 8).
inline constexpr const char* kDiverging = "Proces iteracyjny jest rozbiezny";

}  // namespace r717::problems
