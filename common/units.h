// Units and constants that the windows share: each written once.
//
// A Unit says how a number the user types or reads relates to the number the
// calculation works with (SI unless a quantity's comment says otherwise):
//   calculation value = typed value × toBase
//   shown value       = calculation value × fromBase
// Both factors are stored, as literals, so that a conversion is one
// multiplication either way (no division, which could differ in the last
// bit).
#pragma once

namespace r717 {

struct Unit {
    long double toBase = 1;
    long double fromBase = 1;
};

namespace units {
inline constexpr Unit one{1, 1};
inline constexpr Unit milli{0.001L, 1000};      // mm → m, kg/m³·10⁻³ …
inline constexpr Unit kilo{1000, 0.001L};       // kW → W, kJ → J
inline constexpr Unit mega{1000000, 0.000001L};
inline constexpr Unit micro{0.000001L, 1000000};  // 10⁻⁶ Pa·s, 10⁻⁶ m²/s
inline constexpr Unit tenToMinus4{0.0001L, 10000};  // "x 10^-4"
inline constexpr Unit bar{100000, 0.00001L};     // bar ↔ Pa
inline constexpr Unit percent{0.01L, 100};       // % ↔ fraction
// The common names of these factors.
inline constexpr Unit mm = milli;
inline constexpr Unit kW = kilo;
inline constexpr Unit kJ = kilo;            // kJ/kg ↔ J/kg, kJ/(kg·K) ↔ J/(kg·K)
inline constexpr Unit dm3 = milli;          // dm³/kg ↔ m³/kg
}  // namespace units

// 0 °C in kelvin.
inline constexpr long double kKelvinOffset = 273.15L;

// The range message of the windows that name no quantity.
inline constexpr const char* kOutOfRange = "Zmienna poza zakresem";

}  // namespace r717
