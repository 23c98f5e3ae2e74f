/*
 * Turns the four saturation tables into natural cubic splines and evaluates them on request. The
 * constructor copies the tables, notes for each whether its rows are complete, then builds one
 * curve per row of kColumns; the named property functions pick their curve by its Column index.
 * Tables that cannot serve still get a curve, marked unusable, and the error appears only when a
 * lookup reaches it. Loading builds a whole new object and assigns it over the old one, so curves
 * and tables stay in step.
 */
#include "ammonia/sat_properties.h"

#include <algorithm>
#include <stdexcept>

#include "common/table_range.h"

namespace r717::ammonia {

namespace {

// The columns read by the one-column property functions: table, key
// column, value column, scale.
struct ColumnUse {
    int table, keyColumn, valueColumn;
    // Multiplies the value column only; the key stays in the table's own unit, so x must be given
    // in that unit.
    long double scale;
};

// Each name is the index of its row in kColumns and, after construction, of its curve in curves_.
// Both lists must keep the same order: a row moved in only one of them makes a property read
// another column without any error.
enum Column : int {
    kSatPressure,
    kSatTemperature,
    kLiquidVolume,
    kLiquidEnthalpy,
    kLiquidEntropy,
    kVapourVolume,
    kVapourEnthalpy,
    kVapourEntropy,
    kLiquidCp,
    kLiquidConductivity,
    kLiquidViscosity,
    kLiquidKinViscosity,
    kLiquidDiffusivity,
    kLiquidSurfaceTension,
    kVapourCp,
    kVapourCv,
    kVapourCpCvRatio,
    kVapourIsentropicExponent,
    kVapourSoundSpeed,
    kVapourConductivity,
    kVapourViscosity,
    kVapourKinViscosity,
    kVapourDiffusivity,
    kVapourPrandtl,
    kColumnCount
};

constexpr ColumnUse kColumns[kColumnCount] = {
    {1, 1, 2, 100000.0L},  // SatPressure: bar → Pa
    {1, 2, 1, 1.0L},       // SatTemperature: keyed by the pressure in bar
    {1, 1, 3, 0.001L},     // LiquidVolume: dm³/kg → m³/kg
    {1, 1, 4, 1000.0L},    // LiquidEnthalpy: kJ/kg → J/kg
    {1, 1, 5, 1000.0L},    // LiquidEntropy
    {2, 1, 3, 0.001L},     // VapourVolume
    {2, 1, 4, 1000.0L},    // VapourEnthalpy
    {2, 1, 5, 1000.0L},    // VapourEntropy
    {3, 1, 2, 1.0L},       // LiquidCp: kept in kJ/(kg·K)
    {3, 1, 3, 1.0L},       // LiquidConductivity
    {3, 1, 4, 1e-6L},      // LiquidViscosity
    {3, 1, 5, 1e-6L},      // LiquidKinViscosity
    {3, 1, 6, 1e-6L},      // LiquidDiffusivity
    {3, 1, 8, 0.001L},     // LiquidSurfaceTension
    {4, 1, 2, 1000.0L},    // VapourCp
    {4, 1, 3, 1000.0L},    // VapourCv
    {4, 1, 4, 1.0L},       // VapourCpCvRatio
    {4, 1, 5, 1.0L},       // VapourIsentropicExponent
    {4, 1, 6, 1.0L},       // VapourSoundSpeed
    {4, 1, 7, 0.001L},     // VapourConductivity
    {4, 1, 8, 1e-6L},      // VapourViscosity
    {4, 1, 9, 1e-6L},      // VapourKinViscosity
    {4, 1, 10, 0.001L},    // VapourDiffusivity: 10⁻⁶ → 10⁻³ m²/s
    {4, 1, 11, 1.0L},      // VapourPrandtl
};

void CheckColumn(int table, int column) {
    if (column < 1 || column > SatTables::Columns(table))
        throw std::out_of_range("column " + std::to_string(column) + " of saturation table " + std::to_string(table));
}

}  // namespace

SatProperties::SatProperties() : SatProperties(SatTables()) {}

// The order matters: IncompleteRows reads tables_, and Build reads incomplete_ to mark its curve,
// so the curves come last.
SatProperties::SatProperties(const SatTables& tables, char decimalSeparator)
    : tables_(tables), separator_(decimalSeparator) {
    for (int table = 1; table <= SatTables::kTables; ++table)
        incomplete_[static_cast<std::size_t>(table - 1)] = IncompleteRows(table);
    curves_.reserve(kColumnCount);
    for (const ColumnUse& use : kColumns) curves_.push_back(Build(use.table, use.keyColumn, use.valueColumn, use.scale));
}

void SatProperties::Load(const std::string& directory, char decimalSeparator) {
    SatTables tables;
    try {
        // Tables are read in order and the first failure stops the reading. If r717_l.dat is
        // missing, tables 1 and 2 stay usable, while 3 and 4 remain unloaded and their lookups
        // throw.
        LoadSatTables(tables, directory, decimalSeparator);
    } catch (...) {
        *this = SatProperties(tables, decimalSeparator);
        throw;
    }
    *this = SatProperties(tables, decimalSeparator);
    // Files that were read without an error but cannot serve the lookups
    // (cut short, empty, rows out of order): the first is reported here,
    // once, and the lookups in its table raise the same error.
    for (const Curve& curve : curves_)
        if (!Usable(curve)) ThrowUnusable(curve);
}

// Row numbers in the messages count data rows, not lines of the file, since empty lines take no
// row. A file with 30 data rows is reported as lacking row 31. Rows after kLookupRows are not
// examined.
std::string SatProperties::IncompleteRows(int table) const {
    const std::string file = SatTables::FileName(table);
    const int columns = SatTables::Columns(table);
    bool anyField = false;
    for (int row = 1; row <= kLookupRows; ++row) anyField = anyField || tables_.Fields(table, row) > 0;
    if (!anyField) return "Plik danych " + file + " jest pusty";
    for (int row = 1; row <= kLookupRows; ++row) {
        const int fields = tables_.Fields(table, row);
        if (fields == 0)
            return "Niepełny plik danych " + file + ": brak wiersza danych " + std::to_string(row) + " (potrzeba " +
                   std::to_string(kLookupRows) + " wierszy)";
        if (fields < columns)
            return "Niepełny plik danych " + file + ": wiersz danych " + std::to_string(row) + " ma tylko " +
                   std::to_string(fields) + " z " + std::to_string(columns) + " pól";
    }
    // The empty string is the mark of a complete table that Build tests for.
    return {};
}

SatProperties::Curve SatProperties::Build(int table, int keyColumn, int valueColumn, long double scale) const {
    CheckColumn(table, keyColumn);
    CheckColumn(table, valueColumn);
    Curve curve;
    curve.table = table;
    curve.keyColumn = keyColumn;
    curve.valueColumn = valueColumn;
    curve.scale = scale;
    curve.loaded = tables_.Loaded(table);
    curve.complete = incomplete_[static_cast<std::size_t>(table - 1)].empty();

    // Scaled values are needed only to compute the pieces, so they are not kept in the curve.
    long double y[kLookupRows];
    for (int k = 0; k < kLookupRows; ++k) {
        curve.x[k] = tables_.Cell(table, keyColumn, k + 1);
        y[k] = tables_.Cell(table, valueColumn, k + 1) * scale;
    }
    curve.ascending = true;
    // The negated comparison also rejects equal keys and NaN. Equal keys would give an interval of
    // zero width, by which the spline would divide.
    for (int k = 1; k < kLookupRows; ++k)
        if (!(curve.x[k - 1] < curve.x[k])) curve.ascending = false;
    if (!Usable(curve)) return curve;  // every lookup throws

    // The steps of CubicSpline, run once: the pieces are those it would
    // build for any x.
    long double m[kLookupRows];
    // 42 knots give 41 intervals, hence kLookupRows - 1 here and as the number of pieces. The
    // moments depend on all the knots, so they must be complete before the first piece is formed.
    NaturalSplineMoments(kLookupRows - 1, curve.x, y, m);
    for (int i = 0; i < kLookupRows - 1; ++i) curve.piece[i] = SplinePieceAt(curve.x, y, m, i);
    return curve;
}

// Call only for a curve that fails Usable: the last throw blames the key order simply because the
// other two causes are ruled out. An unread file is tested first, as its rows may be missing for
// that very reason.
void SatProperties::ThrowUnusable(const Curve& curve) const {
    const char* file = SatTables::FileName(curve.table);
    if (!curve.loaded)
        throw DataFileError(std::string("Nie wczytano pliku danych ") + file +
                                ": własności z tej tablicy są niedostępne",
                            file);
    if (!curve.complete) throw DataFileError(incomplete_[static_cast<std::size_t>(curve.table - 1)], file);
    throw DataFileError(std::string("Błędne dane w pliku ") + file + ": kolumna " + std::to_string(curve.keyColumn) +
                            " nie rośnie w wierszach 1\u2013" + std::to_string(kLookupRows),
                        file);
}

Real SatProperties::Evaluate(const Curve& curve, Real x) const {
    if (!Usable(curve)) [[unlikely]]
        ThrowUnusable(curve);
    const long double v = x.value();
    const long double* first = curve.x;
    const long double* last = curve.x + kLookupRows;
    // Both end keys are accepted and nothing is extrapolated. The first and last keys are the
    // limits because a usable curve has ascending keys.
    if (v < first[0] || v > last[-1]) [[unlikely]] {
        if (curve.keyColumn == 1)
            throw TableRangeError("Temperatura", first[0], last[-1], "\u00B0C", separator_);
        if (curve.table == 1 && curve.keyColumn == 2)
            throw TableRangeError("Ciśnienie", first[0], last[-1], "bar", separator_);
        // Reached only through SatLookup with another key column, whose quantity and unit are not
        // known here.
        throw TableRangeError("Argument", first[0], last[-1], "", separator_);
    }
    // The first interval with x[i] ≤ v ≤ x[i+1]; at an interior knot the
    // one to its left.
    const int i = static_cast<int>(std::lower_bound(first + 1, last, v) - (first + 1));
    // A piece is a cubic in the distance from its left knot, not in v itself.
    return Real(curve.piece[i].At(v - curve.x[i]));
}

// A prebuilt curve is used only if the scale matches exactly too. Any other combination builds a
// whole spline for this one call and discards it, so repeated lookups of that kind are costly.
Real SatProperties::SatLookup(int table, int keyColumn, int valueColumn, Real x, Real scale) const {
    for (const Curve& curve : curves_)
        if (curve.table == table && curve.keyColumn == keyColumn && curve.valueColumn == valueColumn &&
            curve.scale == scale.value())
            return Evaluate(curve, x);
    return Evaluate(Build(table, keyColumn, valueColumn, scale.value()), x);
}

Real SatProperties::SatPressure(Real t) const { return At(kSatPressure, t); }
// A separate spline with the axes swapped, so between table rows it is not the exact inverse of
// SatPressure. Its argument is in bar while SatPressure returns Pa: divide by 100000 before
// passing one to the other.
Real SatProperties::SatTemperature(Real pBar) const { return At(kSatTemperature, pBar); }
Real SatProperties::LiquidVolume(Real t) const { return At(kLiquidVolume, t); }
Real SatProperties::LiquidDensity(Real t) const { return 1 / LiquidVolume(t); }
Real SatProperties::LiquidEnthalpy(Real t) const { return At(kLiquidEnthalpy, t); }
Real SatProperties::LiquidEntropy(Real t) const { return At(kLiquidEntropy, t); }
Real SatProperties::VapourVolume(Real t) const { return At(kVapourVolume, t); }
Real SatProperties::VapourDensity(Real t) const { return 1 / VapourVolume(t); }
Real SatProperties::VapourEnthalpy(Real t) const { return At(kVapourEnthalpy, t); }
Real SatProperties::VapourEntropy(Real t) const { return At(kVapourEntropy, t); }
// Needs tables 1 and 2 both usable, and t within the range of each.
Real SatProperties::LatentHeat(Real t) const { return VapourEnthalpy(t) - LiquidEnthalpy(t); }
Real SatProperties::LiquidCp(Real t) const { return At(kLiquidCp, t); }
Real SatProperties::LiquidConductivity(Real t) const { return At(kLiquidConductivity, t); }
Real SatProperties::LiquidViscosity(Real t) const { return At(kLiquidViscosity, t); }
Real SatProperties::LiquidKinViscosity(Real t) const { return At(kLiquidKinViscosity, t); }
Real SatProperties::LiquidDiffusivity(Real t) const { return At(kLiquidDiffusivity, t); }
// LiquidCp in kJ makes the result come out in 10⁻³ m²/s: 0.6 / (600 · 5) = 0.0002, which is 2·10⁻⁷
// m²/s. Rescaling LiquidCp would change this and LiquidPrandtl.
Real SatProperties::LiquidDiffusivityCalc(Real t) const {
    return LiquidConductivity(t) / (LiquidDensity(t) * LiquidCp(t));
}
Real SatProperties::LiquidPrandtl(Real t) const { return LiquidKinViscosity(t) / LiquidDiffusivityCalc(t); }
Real SatProperties::LiquidSurfaceTension(Real t) const { return At(kLiquidSurfaceTension, t); }
Real SatProperties::VapourCp(Real t) const { return At(kVapourCp, t); }
Real SatProperties::VapourCv(Real t) const { return At(kVapourCv, t); }
Real SatProperties::VapourCpCvRatio(Real t) const { return At(kVapourCpCvRatio, t); }
Real SatProperties::VapourIsentropicExponent(Real t) const { return At(kVapourIsentropicExponent, t); }
Real SatProperties::VapourSoundSpeed(Real t) const { return At(kVapourSoundSpeed, t); }
Real SatProperties::VapourConductivity(Real t) const { return At(kVapourConductivity, t); }
Real SatProperties::VapourViscosity(Real t) const { return At(kVapourViscosity, t); }
Real SatProperties::VapourKinViscosity(Real t) const { return At(kVapourKinViscosity, t); }
// Not in the unit of LiquidDiffusivity: a table entry of 20 gives 0.02 here and 0.00002 there.
Real SatProperties::VapourDiffusivity(Real t) const { return At(kVapourDiffusivity, t); }
Real SatProperties::VapourPrandtl(Real t) const { return At(kVapourPrandtl, t); }

}  // namespace r717::ammonia
