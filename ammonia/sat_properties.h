// Properties of saturated ammonia, interpolated over the saturation tables.
//
//   SatProperties()                      nothing loaded: every lookup throws
//   SatProperties(tables, sep)           built from a store (copied)
//   Load(directory, sep)                 reads the four data files and
//                                        rebuilds; a load error is rethrown
//                                        after the rebuild; after a load
//                                        without one, the first table whose
//                                        lookups would all fail (see Errors
//                                        of a lookup) throws that error
//   SatLookup(table, key, value, x, s)   natural cubic spline over rows
//                                        1 … 42 of the value column (times s)
//                                        against the key column, at x
//   SatPressure(t) … VapourPrandtl(t)    one property at the saturation
//                                        temperature t in °C (SatTemperature:
//                                        at the pressure in bar)
//
// Units: SI, except LiquidCp in kJ/(kg·K), LiquidDiffusivityCalc and
// VapourDiffusivity in 10⁻³ m²/s, and LiquidPrandtl, which is the Prandtl
// number divided by 1000.
//
// Ownership: there is no global store. The window that needs the properties
// owns a SatProperties (the main window of VELMIRA for the whole run, the
// Problem 7 window of KALVENTO while it is open) and passes it by reference
// to the code that computes. Its creation handler calls Load(".", the
// locale's separator); the load error, if any, ends the handler and is
// reported once, and the object then holds whatever was read.
//
// Construction computes, once, the spline of every column the property
// functions read (a few microseconds); a lookup is a range check, a binary
// search and one cubic. The values are those of a fresh CubicSpline call on
// the same 42 points, bit for bit.
//
// Errors of a lookup (all CalcError):
//   - the table's data file was not read completely: DataFileError
//     "Nie wczytano pliku danych r717_ov.dat: …";
//   - a row of 1 … 42 is missing or has fewer fields than the table has
//     columns (a file cut short or empty): DataFileError "Niepełny plik
//     danych r717_ov.dat: …" or "Plik danych r717_ov.dat jest pusty";
//   - the key column does not strictly increase over rows 1 … 42 (too few
//     rows, or rows out of order): DataFileError;
//   - x outside the key column's range over rows 1 … 42: TableRangeError,
//     e.g. "Temperatura poza zakresem tablic: -48 … 116 °C" or, for
//     SatTemperature, "Ciśnienie poza zakresem tablic: … bar";
//   - a division by zero in the computed functions: ArithmeticError.
// A table or column number outside the store throws std::out_of_range.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "common/real.h"
#include "ammonia/sat_tables.h"
#include "common/spline.h"

namespace r717::ammonia {

// The sources of the saturation properties, as a worked solution cites
// them: the tables, interpolated, and the publications their columns come
// from (data/reference/README.md). A property cites the tables and each
// publication its value rests on.
inline constexpr const char* kSourceSaturationTables =
    "tablice nasycenia programu (pliki danych r717_ol.dat, r717_ov.dat, r717_l.dat, r717_v.dat), obliczone z "
    "równań podanych w źródłach; interpolacja naturalną funkcją sklejaną trzeciego stopnia";
inline constexpr const char* kSourceGao2023 =
    "K. Gao, J. Wu, I. H. Bell, A. H. Harvey, E. W. Lemmon, „A Reference Equation of State with an Associating "
    "Term for the Thermodynamic Properties of Ammonia”, J. Phys. Chem. Ref. Data 52, 013102 (2023); stan "
    "odniesienia IIR: h′ = 200 kJ/kg, s′ = 1 kJ/(kg·K) dla cieczy nasyconej w 0 °C";
inline constexpr const char* kSourceFenghour1995 =
    "A. Fenghour, W. A. Wakeham, V. Vesovic, J. T. R. Watson, J. Millat, E. Vogel, „The Viscosity of Ammonia”, "
    "J. Phys. Chem. Ref. Data 24, 1649 (1995); gęstość z równania stanu Gao i in. (2023)";
inline constexpr const char* kSourceTufeu1984 =
    "R. Tufeu, D. Y. Ivanov, Y. Garrabos, B. Le Neindre, „Thermal Conductivity of Ammonia in a Large Temperature "
    "and Pressure Range Including the Critical Region”, Ber. Bunsenges. Phys. Chem. 88, 422 (1984), ze wzmocnieniem "
    "krytycznym; gęstość z równania stanu Gao i in. (2023)";
inline constexpr const char* kSourceMulero2012 =
    "A. Mulero, I. Cachadiña, M. I. Parra, „Recommended Correlations for the Surface Tension of Common Fluids”, "
    "J. Phys. Chem. Ref. Data 41, 043105 (2012)";

// The source of the saturation properties as one citation (the cycle's
// states).
inline constexpr const char* kSourceSaturation =
    "tablice nasycenia programu, z referencyjnego równania stanu amoniaku (Gao i in., J. Phys. Chem. Ref. Data 52, "
    "013102, 2023); stan odniesienia IIR: h′ = 200 kJ/kg, s′ = 1 kJ/(kg·K) dla cieczy nasyconej w 0 °C; "
    "interpolacja funkcjami sklejanymi trzeciego stopnia";

class SatProperties {
public:
    // Rows of each table the lookups read: 1 … kLookupRows.
    static constexpr int kLookupRows = 42;

    SatProperties();
    explicit SatProperties(const SatTables& tables, char decimalSeparator = '.');

    // Reads the four data files of `directory` (LoadSatTables) and rebuilds
    // this object from what was read, then rethrows the load error, if any.
    void Load(const std::string& directory = ".", char decimalSeparator = '.');

    const SatTables& Tables() const { return tables_; }

    Real SatLookup(int table, int keyColumn, int valueColumn, Real x, Real scale) const;

    Real SatPressure(Real t) const;             // Pa
    Real SatTemperature(Real pBar) const;       // °C, from the pressure in bar
    Real LiquidVolume(Real t) const;            // m³/kg
    Real LiquidDensity(Real t) const;           // kg/m³
    Real LiquidEnthalpy(Real t) const;          // J/kg
    Real LiquidEntropy(Real t) const;           // J/(kg·K)
    Real VapourVolume(Real t) const;            // m³/kg
    Real VapourDensity(Real t) const;           // kg/m³
    Real VapourEnthalpy(Real t) const;          // J/kg
    Real VapourEntropy(Real t) const;           // J/(kg·K)
    Real LatentHeat(Real t) const;              // J/kg
    Real LiquidCp(Real t) const;                // kJ/(kg·K)
    Real LiquidConductivity(Real t) const;      // W/(m·K)
    Real LiquidViscosity(Real t) const;         // Pa·s
    Real LiquidKinViscosity(Real t) const;      // m²/s
    Real LiquidDiffusivity(Real t) const;       // m²/s, from the table
    Real LiquidDiffusivityCalc(Real t) const;   // 10⁻³ m²/s, λ/(ρ·cp)
    Real LiquidPrandtl(Real t) const;           // Prandtl number / 1000
    Real LiquidSurfaceTension(Real t) const;    // N/m
    Real VapourCp(Real t) const;                // J/(kg·K)
    Real VapourCv(Real t) const;                // J/(kg·K)
    Real VapourCpCvRatio(Real t) const;         // —
    Real VapourIsentropicExponent(Real t) const;  // —
    Real VapourSoundSpeed(Real t) const;        // m/s
    Real VapourConductivity(Real t) const;      // W/(m·K)
    Real VapourViscosity(Real t) const;         // Pa·s
    Real VapourKinViscosity(Real t) const;      // m²/s
    Real VapourDiffusivity(Real t) const;       // 10⁻³ m²/s
    Real VapourPrandtl(Real t) const;           // —

private:
    // The spline of one column against its key over rows 1 … 42.
    struct Curve {
        int table = 0, keyColumn = 0, valueColumn = 0;
        long double scale = 1;
        bool loaded = false;     // the table's file was read completely
        bool complete = false;   // rows 1 … 42 of the table hold every column
        bool ascending = false;  // the keys strictly increase
        long double x[kLookupRows] = {};
        SplinePiece piece[kLookupRows - 1] = {};
    };

    Curve Build(int table, int keyColumn, int valueColumn, long double scale) const;
    Real Evaluate(const Curve& curve, Real x) const;
    static bool Usable(const Curve& curve) { return curve.loaded && curve.complete && curve.ascending; }
    [[noreturn]] void ThrowUnusable(const Curve& curve) const;
    // Why rows 1 … 42 of the table do not hold every column, or empty.
    std::string IncompleteRows(int table) const;
    Real At(int curve, Real x) const { return Evaluate(curves_[static_cast<std::size_t>(curve)], x); }

    SatTables tables_;
    char separator_ = '.';
    std::array<std::string, SatTables::kTables> incomplete_;  // IncompleteRows of each table
    std::vector<Curve> curves_;  // one per column read by a property function
};

}  // namespace r717::ammonia
