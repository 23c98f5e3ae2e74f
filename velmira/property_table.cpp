#include "velmira/property_table.h"

#include <algorithm>
#include <cmath>

#include "common/limits.h"
#include "common/number_text.h"
#include "common/units.h"
#include "ammonia/eos/eos.h"
#include "ammonia/program_model.h"
#include "velmira/saturated_windows.h"
#include "velmira/superheated_window.h"

namespace r717::velmira {

namespace {

// Steps finer than this many decimals add no digits to the key column.
constexpr int kMaxKeyDecimals = 6;

bool ByPressure(TableKind kind) { return kind == TableKind::SaturationByPressure; }

const char* KeyUnit(TableKind kind) { return ByPressure(kind) ? "bar" : "°C"; }

// The quantities the range messages name.
Quantity KeyQuantity(TableKind kind) {
    if (ByPressure(kind)) return {.name = "ciśnienie nasycenia", .gender = Gender::Neuter, .unit = "bar"};
    if (kind == TableKind::Superheated)
        return {.name = "temperatura", .gender = Gender::Feminine, .unit = "°C", .temperature = true};
    return {.name = "temperatura nasycenia", .gender = Gender::Feminine, .unit = "°C", .temperature = true};
}
const Quantity kPressure{.name = "ciśnienie", .gender = Gender::Neuter, .unit = "bar"};

struct Limits {
    long double low, high;
};

// The range of "Od" and "Do".
Limits KeyLimits(TableKind kind, VapourModel model) {
    switch (kind) {
        case TableKind::SaturationByTemperature:
            return {kThermoTMin, kThermoTMax};
        case TableKind::SaturationByPressure:
            return {kThermoPMin, kThermoPMax};
        case TableKind::Superheated:
            break;
    }
    if (model == VapourModel::Reference) return {ReferenceTMin(), ReferenceTMax()};
    return {kSuperheatedTMin, kSuperheatedTMax};
}

// "pole „Od [°C]”"
std::string FieldName(TableKind kind, TableField field) { return "pole „" + FieldCaption(kind, field) + "”"; }

[[noreturn]] void Refuse(const std::string& detail) { throw TableInputError(RangeMessage(kOutOfRange, detail)); }

// The typed text as a number; a text that is not one is refused naming the
// field, and a number typed with the other separator is shown as it must be
// typed.
Real ReadField(TableKind kind, TableField field, const std::string& text, char sep) {
    try {
        return ParseNumber(text, sep);
    } catch (const ConversionError&) {
    }
    throw TableInputError(NotANumberReport(FieldCaption(kind, field), text, sep, false));
}

// The decimals the step needs (0 … kMaxKeyDecimals): the fewest that write
// it exactly, to within rounding.
int StepDecimals(long double step) {
    long double scaled = step;
    for (int d = 0; d < kMaxKeyDecimals; ++d, scaled *= 10)
        if (std::fabs(scaled - std::nearbyint(scaled)) <= 1e-9L * std::max(1.0L, std::fabs(scaled))) return d;
    return kMaxKeyDecimals;
}

// The keys of the rows: from + i·step rounded to a fixed number of decimals,
// 12 significant digits of the largest magnitude of the range (more when
// the step is finer), so that the key is the decimal number the user would
// type for that row, as the conversion of that text gives it (an integer
// divided by an exact power of ten is rounded once, like the conversion),
// and a sum that should give 0 gives 0.
class RowKeys {
public:
    RowKeys(Real from, Real step, Real to) : from_(from), step_(step), to_(to) {
        long double scale = std::max({std::fabs(from.value()), std::fabs(to.value()), step.value()});
        int decimals = 12;
        for (; scale >= 10 && decimals > 0; scale /= 10) --decimals;
        for (; scale < 1 && decimals < kMaxDecimals; scale *= 10) ++decimals;
        // A step finer than the decimals still gives distinct keys.
        for (long double fine = step.value() * Power(decimals); fine < 1000 && decimals < kMaxDecimals; fine *= 10)
            ++decimals;
        power_ = Power(decimals);
    }
    Real operator()(int i) const {
        const Real exact = from_ + step_ * Real(i);
        const Real key = Real(std::nearbyint((exact * Real(power_)).value())) / Real(power_);
        return std::min(key, to_);
    }

private:
    // Within the tables' ranges (|key| ≤ 10^4, 12 significant digits) the
    // scaled key is an integer below 2^64, held exactly; the cap only meets
    // absurdly fine steps, and keeps the power of ten exact.
    static constexpr int kMaxDecimals = 18;
    static long double Power(int decimals) {
        long double power = 1;
        for (int d = 0; d < decimals; ++d) power *= 10;  // exact up to 10^27
        return power;
    }
    Real from_, step_, to_;
    long double power_ = 1;
};

// About six significant digits for a positive value of any size (the
// reference equation's volume and density, which span orders of magnitude).
int SixDigitDecimals(Real shown) {
    long double v = std::fabs(shown.value());
    int d = 5;
    while (d > 0 && v >= 10) {
        v /= 10;
        --d;
    }
    while (d < 9 && v > 0 && v < 1) {
        v *= 10;
        ++d;
    }
    return d;
}

// Columns of a table, with a cell writer for one row.
class TableBuilder {
public:
    explicit TableBuilder(PropertyTable& table) : table_(table) {}

    int Add(TableColumn column) {
        table_.columns.push_back(std::move(column));
        return table_.Columns() - 1;
    }
    void StartRows(int rows) {
        table_.rows = rows;
        table_.cells.assign(static_cast<std::size_t>(rows) * table_.columns.size(), TableCell{});
    }
    // The value times the unit's factor, as Show writes it.
    void Number(int row, int column, Real value, long double fromBase = 1) {
        if (fromBase != 1) value = value * Real(fromBase);
        CheckShowable(value);
        TableCell& cell = At(row, column);
        cell.kind = TableCell::Kind::Number;
        cell.number = value.value();
    }
    void Word(int row, int column, const char* word) {
        TableCell& cell = At(row, column);
        cell.kind = TableCell::Kind::Word;
        cell.word = word;
    }

private:
    TableCell& At(int row, int column) {
        return table_.cells[static_cast<std::size_t>(row) * table_.columns.size() + static_cast<std::size_t>(column)];
    }
    PropertyTable& table_;
};

void SaturationRows(PropertyTable& table, TableKind kind, Real from, Real step, Real to, int rows, int keyDecimals,
                    const ammonia::SatProperties& sat) {
    TableBuilder b(table);
    const bool byPressure = ByPressure(kind);
    // The key first: the temperature, or the pressure in the window's
    // decimals (3 below 10 bar, 2 above), more if the step has them.
    const TableColumn temperatureColumn{"Temperatura nasycenia", "°C", 7, byPressure ? 2 : std::max(2, keyDecimals)};
    const TableColumn pressureColumn{"Ciśnienie nasycenia", "bar", 7, byPressure ? keyDecimals : 0, PressureDecimals};
    const int first = b.Add(byPressure ? pressureColumn : temperatureColumn);
    const int second = b.Add(byPressure ? temperatureColumn : pressureColumn);
    const int temperature = byPressure ? second : first;
    const int pressure = byPressure ? first : second;
    // The thermodynamic window's results.
    const int liquidVolume = b.Add({"Objętość właściwa cieczy v′", "dm³/kg", 4, 3});
    const int liquidDensity = b.Add({"Gęstość cieczy ρ′", "kg/m³", 6, 2});
    const int liquidEnthalpy = b.Add({"Entalpia właściwa cieczy h′", "kJ/kg", 6, 2});
    const int liquidEntropy = b.Add({"Entropia właściwa cieczy s′", "kJ/(kg·K)", 5, 3});
    const int vapourVolume = b.Add({"Objętość właściwa pary v″", "dm³/kg", 5, 0, VapourVolumeDecimals});
    const int vapourDensity = b.Add({"Gęstość pary ρ″", "kg/m³", 5, 0, VapourDensityDecimals});
    const int vapourEnthalpy = b.Add({"Entalpia właściwa pary h″", "kJ/kg", 5, 1});
    const int vapourEntropy = b.Add({"Entropia właściwa pary s″", "kJ/(kg·K)", 5, 3});
    const int latentHeat = b.Add({"Entalpia parowania r", "kJ/kg", 6, 1});
    // The transport window's results.
    const int liquidCp = b.Add({"Ciepło właściwe cieczy cp′", "kJ/(kg·K)", 5, 3});
    const int liquidConductivity = b.Add({"Współcz. przewodzenia ciepła cieczy λ′", "W/(m·K)", 5, 3});
    const int liquidViscosity = b.Add({"Lepkość dynamiczna cieczy η′", "10⁻⁶ Pa·s", 5, 1});
    const int liquidKinViscosity = b.Add({"Lepkość kinematyczna cieczy ν′", "10⁻⁶ m²/s", 5, 3});
    const int liquidDiffusivity = b.Add({"Współcz. wyrównywania temp. cieczy a′", "10⁻⁶ m²/s", 5, 3});
    const int liquidPrandtl = b.Add({"Liczba Prandtla cieczy Pr′", "", 5, 3});
    const int surfaceTension = b.Add({"Napięcie powierzchniowe σ", "10⁻³ N/m", 5, 2});
    const int vapourCp = b.Add({"Ciepło właściwe pary cp″", "kJ/(kg·K)", 5, 3});
    const int vapourCv = b.Add({"Ciepło właściwe pary cv″", "kJ/(kg·K)", 5, 3});
    const int vapourCpCv = b.Add({"Stała Poissona pary", "", 5, 3});
    const int vapourExponent = b.Add({"Wykładnik izentropy pary", "", 5, 3});
    const int vapourSound = b.Add({"Prędkość dźwięku w parze", "m/s", 5, 1});
    const int vapourConductivity = b.Add({"Współcz. przewodzenia ciepła pary λ″", "10⁻³ W/(m·K)", 5, 3});
    const int vapourViscosity = b.Add({"Lepkość dynamiczna pary η″", "10⁻⁶ Pa·s", 5, 2});
    const int vapourKinViscosity = b.Add({"Lepkość kinematyczna pary ν″", "10⁻⁶ m²/s", 5, 3});
    const int vapourDiffusivity = b.Add({"Współcz. wyrównywania temp. pary a″", "10⁻⁶ m²/s", 5, 3});
    const int vapourPrandtl = b.Add({"Liczba Prandtla pary Pr″", "", 5, 3});
    b.StartRows(rows);

    const RowKeys keys(from, step, to);
    for (int i = 0; i < rows; ++i) {
        const Real key = keys(i);
        // The thermodynamic window: the temperature typed or computed from
        // the pressure typed; the pressure in pascals.
        Real t, p;
        if (byPressure) {
            t = sat.SatTemperature(key);
            p = key * Real(units::bar.toBase);
        } else {
            t = key;
            p = sat.SatPressure(t);
        }
        b.Number(i, temperature, t);
        b.Number(i, pressure, p, units::bar.fromBase);
        b.Number(i, liquidVolume, sat.LiquidVolume(t), units::dm3.fromBase);
        b.Number(i, liquidDensity, sat.LiquidDensity(t));
        b.Number(i, liquidEnthalpy, sat.LiquidEnthalpy(t), units::kJ.fromBase);
        b.Number(i, liquidEntropy, sat.LiquidEntropy(t), units::kJ.fromBase);
        b.Number(i, vapourVolume, sat.VapourVolume(t), units::dm3.fromBase);
        b.Number(i, vapourDensity, sat.VapourDensity(t));
        b.Number(i, vapourEnthalpy, sat.VapourEnthalpy(t), units::kJ.fromBase);
        b.Number(i, vapourEntropy, sat.VapourEntropy(t), units::kJ.fromBase);
        b.Number(i, latentHeat, sat.LatentHeat(t), units::kJ.fromBase);

        // The transport window works in double precision: its range is
        // compared, and its properties evaluated, at the double values.
        double td;
        const double keyd = static_cast<double>(key.value());
        if (byPressure) {
            if (keyd < kTransportPMin || keyd > kTransportPMax) continue;
            td = static_cast<double>(sat.SatTemperature(keyd).value());
        } else {
            if (keyd < kTransportTMin || keyd > kTransportTMax) continue;
            td = keyd;
        }
        const Real T = td;
        b.Number(i, liquidCp, sat.LiquidCp(T));
        b.Number(i, liquidConductivity, sat.LiquidConductivity(T));
        b.Number(i, liquidViscosity, sat.LiquidViscosity(T), units::micro.fromBase);
        b.Number(i, liquidKinViscosity, sat.LiquidKinViscosity(T), units::micro.fromBase);
        b.Number(i, liquidDiffusivity, sat.LiquidDiffusivity(T), units::micro.fromBase);
        b.Number(i, liquidPrandtl, sat.LiquidPrandtl(T), units::milli.fromBase);  // the function gives Pr / 1000
        b.Number(i, surfaceTension, sat.LiquidSurfaceTension(T), units::milli.fromBase);
        b.Number(i, vapourCp, sat.VapourCp(T), units::kJ.fromBase);
        b.Number(i, vapourCv, sat.VapourCv(T), units::kJ.fromBase);
        b.Number(i, vapourCpCv, sat.VapourCpCvRatio(T));
        b.Number(i, vapourExponent, sat.VapourIsentropicExponent(T));
        b.Number(i, vapourSound, sat.VapourSoundSpeed(T));
        b.Number(i, vapourConductivity, sat.VapourConductivity(T), units::milli.fromBase);
        b.Number(i, vapourViscosity, sat.VapourViscosity(T), units::micro.fromBase);
        b.Number(i, vapourKinViscosity, sat.VapourKinViscosity(T), units::micro.fromBase);
        // The function gives 10⁻³ m²/s.
        b.Number(i, vapourDiffusivity, sat.VapourDiffusivity(T), units::milli.fromBase);
        b.Number(i, vapourPrandtl, sat.VapourPrandtl(T));
    }
}

void ProgramVapourRows(PropertyTable& table, Real bar, Real from, Real step, Real to, int rows, int keyDecimals,
                       const ammonia::SatProperties& sat) {
    TableBuilder b(table);
    const int temperature = b.Add({"Temperatura", "°C", 7, std::max(2, keyDecimals)});
    // The superheated window's results.
    const int volume = b.Add({"Objętość właściwa v", "m³/kg", 6, 4});
    const int energy = b.Add({"Energia wewnętrzna u", "kJ/kg", 6, 1});
    const int enthalpy = b.Add({"Entalpia właściwa h", "kJ/kg", 6, 1});
    const int entropy = b.Add({"Entropia właściwa s", "kJ/(kg·K)", 6, 4});
    const int state = b.Add({"Stan", "", 0, 0, nullptr, true});
    b.StartRows(rows);
    // The window's rule: the saturation temperature as it would show it; a
    // temperature equal to it counts as superheated.
    const Real ts = RoundToPattern000(sat.SatTemperature(bar), '.');
    const Real p = bar * Real(units::bar.toBase);
    const RowKeys keys(from, step, to);
    for (int i = 0; i < rows; ++i) {
        const Real t = keys(i);
        b.Number(i, temperature, t);
        if (ts > t) {
            b.Word(i, state, kStateBelowSaturation);
            continue;
        }
        const Real T = t + kKelvinOffset;
        const Real rho = ammonia::SuperheatedDensity(T, p);
        b.Number(i, volume, 1 / rho);
        b.Number(i, energy, ammonia::SuperheatedEnergy(T, rho), units::kJ.fromBase);
        b.Number(i, enthalpy, ammonia::SuperheatedEnthalpy(T, p, rho), units::kJ.fromBase);
        b.Number(i, entropy, ammonia::SuperheatedEntropy(T, p, rho), units::kJ.fromBase);
        b.Word(i, state, kStateSuperheated);
    }
}

const char* RegionWord(eos::Region region) {
    switch (region) {
        case eos::Region::Liquid:
            return kStateLiquid;
        case eos::Region::Vapour:
            return kStateVapour;
        case eos::Region::Supercritical:
            break;
    }
    return kStateSupercritical;
}

void ReferenceRows(PropertyTable& table, Real bar, Real from, Real step, Real to, int rows, int keyDecimals) {
    TableBuilder b(table);
    const int temperature = b.Add({"Temperatura", "°C", 7, std::max(2, keyDecimals)});
    const int density = b.Add({"Gęstość ρ", "kg/m³", 7, 0, SixDigitDecimals});
    const int volume = b.Add({"Objętość właściwa v", "m³/kg", 7, 0, SixDigitDecimals});
    const int energy = b.Add({"Energia wewnętrzna u", "kJ/kg", 7, 2});
    const int enthalpy = b.Add({"Entalpia właściwa h", "kJ/kg", 7, 2});
    const int entropy = b.Add({"Entropia właściwa s", "kJ/(kg·K)", 7, 4});
    const int state = b.Add({"Stan", "", 0, 0, nullptr, true});
    b.StartRows(rows);
    const Real p = bar * Real(units::bar.toBase);
    const RowKeys keys(from, step, to);
    for (int i = 0; i < rows; ++i) {
        const Real t = keys(i);
        // The ends of the range in kelvin, after the conversion's rounding.
        const Real T = std::clamp(t + kKelvinOffset, Real(eos::kMinTemperature), Real(eos::kMaxTemperature));
        const eos::PointTP point = eos::PropertiesTP(T, p);
        b.Number(i, temperature, t);
        b.Number(i, density, point.rho);
        b.Number(i, volume, 1 / point.rho);
        b.Number(i, energy, point.u, units::kJ.fromBase);
        b.Number(i, enthalpy, point.h, units::kJ.fromBase);
        b.Number(i, entropy, point.s, units::kJ.fromBase);
        b.Word(i, state, RegionWord(point.region));
    }
}

// A field written as a CSV or TSV field: quoted when it holds the separator,
// a quote or a line break.
std::string Field(const std::string& text, char separator) {
    if (text.find_first_of(std::string{separator, '"', '\n', '\r'}) == std::string::npos) return text;
    std::string quoted = "\"";
    for (char c : text) {
        if (c == '"') quoted += '"';
        quoted += c;
    }
    return quoted + "\"";
}

std::vector<int> AllIndices(int count) {
    std::vector<int> all(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) all[static_cast<std::size_t>(i)] = i;
    return all;
}

// The row limit as the messages write it: digits in groups of three apart, as
// Polish text writes numbers ("10 000").
std::string MaxRowsText() {
    const std::string digits = std::to_string(kMaxTableRows);
    std::string text;
    for (size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) text.push_back(' ');
        text.push_back(digits[i]);
    }
    return text;
}

}  // namespace

// In °C as the range messages write them (-77,65 … 451,85), so that the
// limit shown is accepted when typed; the conversion to kelvin is clamped
// into the equation's range.
long double ReferenceTMin() { return ParseNumber(LimitNumber(eos::kMinTemperature - kKelvinOffset, '.'), '.').value(); }
long double ReferenceTMax() { return ParseNumber(LimitNumber(eos::kMaxTemperature - kKelvinOffset, '.'), '.').value(); }
long double ReferencePMax() { return eos::kMaxPressure * units::bar.fromBase; }

std::string FieldCaption(TableKind kind, TableField field) {
    switch (field) {
        case TableField::Pressure:
            return "Ciśnienie [bar]";
        case TableField::From:
            return std::string("Od [") + KeyUnit(kind) + "]";
        case TableField::To:
            return std::string("Do [") + KeyUnit(kind) + "]";
        case TableField::Step:
            break;
    }
    return std::string("Krok [") + KeyUnit(kind) + "]";
}

std::string RangeHint(TableKind kind, VapourModel model, char sep) {
    const Limits key = KeyLimits(kind, model);
    const std::string range = LimitNumber(key.low, sep) + " \u2026 " + LimitNumber(key.high, sep) + " " + KeyUnit(kind);
    const std::string rows = "krok większy od 0, najwyżej " + MaxRowsText() + " wierszy";
    if (kind != TableKind::Superheated) return "Zakres: " + range + "; " + rows;
    const std::string pressure =
        model == VapourModel::Reference
            ? "od 0 (wyłącznie) do " + LimitNumber(ReferencePMax(), sep) + " bar"
            : LimitNumber(kSuperheatedPMin, sep) + " \u2026 " + LimitNumber(kSuperheatedPMax, sep) + " bar";
    return "Ciśnienie: " + pressure + "; temperatura: " + range + "; " + rows;
}

std::string HeaderText(const TableColumn& column) {
    return column.unit.empty() ? column.caption : column.caption + " [" + column.unit + "]";
}

PropertyTable MakePropertyTable(const TableInput& input, const ammonia::SatProperties& properties, char sep) {
    const TableKind kind = input.kind;
    const bool superheated = kind == TableKind::Superheated;
    const bool reference = superheated && input.model == VapourModel::Reference;
    // Read in the order of the fields on the screen, then checked in the same order.
    Real bar;
    if (superheated) bar = ReadField(kind, TableField::Pressure, input.pressure, sep);
    const Real from = ReadField(kind, TableField::From, input.from, sep);
    const Real to = ReadField(kind, TableField::To, input.to, sep);
    const Real step = ReadField(kind, TableField::Step, input.step, sep);

    if (reference) {
        if (!(bar > 0 && bar <= ReferencePMax()))
            Refuse(FieldName(kind, TableField::Pressure) + " — ciśnienie musi być większe od 0 bar i nie większe od " +
                   LimitNumber(ReferencePMax(), sep) + " bar");
    } else if (superheated && !(bar >= kSuperheatedPMin && bar <= kSuperheatedPMax)) {
        Refuse(FieldName(kind, TableField::Pressure) + " — " +
               WithinText(kPressure, kSuperheatedPMin, kSuperheatedPMax, sep));
    }
    const Limits key = KeyLimits(kind, input.model);
    const Quantity quantity = KeyQuantity(kind);
    for (auto [field, value] : {std::pair{TableField::From, from}, std::pair{TableField::To, to}})
        if (!(value >= key.low && value <= key.high))
            Refuse(FieldName(kind, field) + " — " + WithinText(quantity, key.low, key.high, sep));
    if (to < from)
        Refuse(FieldName(kind, TableField::To) + " nie może być mniejsze od pola „" +
               FieldCaption(kind, TableField::From) + "” (" + LimitNumber(from.value(), sep) + " " + KeyUnit(kind) +
               ")");
    if (!(step > 0)) Refuse(FieldName(kind, TableField::Step) + " musi być większe od 0 " + KeyUnit(kind));
    // Compared without dividing, so that a tiny step cannot overflow; the
    // tolerance keeps the last row of a range that the step divides.
    constexpr long double kTolerance = 1e-9L;
    const Real span = to - from;
    if (step < span && span > step * Real(kMaxTableRows - 1) * Real(1 + kTolerance)) {
        const long double least = (span / Real(kMaxTableRows - 1)).value();
        throw TableInputError(RangeMessage(
            "Za dużo wierszy",
            FieldName(kind, TableField::Step) + " przy zakresie " + LimitNumber(from.value(), sep) + " \u2026 " +
                LimitNumber(to.value(), sep) + " " + KeyUnit(kind) + " nie może być mniejsze od " +
                LimitNumber(least, sep) + " " + KeyUnit(kind) + " (tablica ma najwyżej " + MaxRowsText() +
                " wierszy)"));
    }
    const int rows = static_cast<int>(std::floor((span / step).value() + kTolerance)) + 1;
    const int keyDecimals = StepDecimals(step.value());

    PropertyTable table;
    if (!superheated)
        SaturationRows(table, kind, from, step, to, rows, keyDecimals, properties);
    else if (reference)
        ReferenceRows(table, bar, from, step, to, rows, keyDecimals);
    else
        ProgramVapourRows(table, bar, from, step, to, rows, keyDecimals, properties);
    return table;
}

std::string CellText(const PropertyTable& table, int row, int column, char sep) {
    const TableCell& cell = table.Cell(row, column);
    switch (cell.kind) {
        case TableCell::Kind::Empty:
            return {};
        case TableCell::Kind::Word:
            return cell.word;
        case TableCell::Kind::Number:
            break;
    }
    const TableColumn& c = table.columns[static_cast<std::size_t>(column)];
    const int decimals = c.decimalsOf ? std::max(c.decimals, c.decimalsOf(cell.number)) : c.decimals;
    return FormatFixed(cell.number, c.precision, decimals, sep);
}

std::string DelimitedText(const PropertyTable& table, const std::vector<int>& rows, const std::vector<int>& columns,
                          char fieldSeparator, char sep, const char* lineEnd) {
    std::string text;
    auto line = [&](auto&& fieldAt) {
        for (std::size_t k = 0; k < columns.size(); ++k) {
            if (k > 0) text += fieldSeparator;
            text += Field(fieldAt(columns[k]), fieldSeparator);
        }
        text += lineEnd;
    };
    line([&](int column) { return HeaderText(table.columns[static_cast<std::size_t>(column)]); });
    for (int row : rows) line([&](int column) { return CellText(table, row, column, sep); });
    return text;
}

char CsvFieldSeparator(char decimalSeparator) { return decimalSeparator == ',' ? ';' : ','; }

std::string CsvText(const PropertyTable& table, char sep) {
    return "\xEF\xBB\xBF" + DelimitedText(table, AllIndices(table.rows), AllIndices(table.Columns()),
                                          CsvFieldSeparator(sep), sep, "\r\n");
}

std::string TsvText(const PropertyTable& table, const std::vector<int>& rows, const std::vector<int>& columns,
                    char sep) {
    if (rows.empty() && columns.empty())
        return DelimitedText(table, AllIndices(table.rows), AllIndices(table.Columns()), '\t', sep, "\n");
    return DelimitedText(table, rows, columns, '\t', sep, "\n");
}

}  // namespace r717::velmira
