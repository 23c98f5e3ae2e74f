#include "velmira/property_table.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <stdexcept>

#include "common/delimited_text.h"
#include "common/limits.h"
#include "common/number_text.h"
#include "common/units.h"
#include "common/working.h"
#include "velmira/saturated.h"
#include "velmira/superheated.h"

namespace r717::velmira {

namespace {

// Steps finer than this many decimals add no digits to the key column.
constexpr int kMaxKeyDecimals = 6;

bool ByPressure(TableKind kind) { return kind == TableKind::SaturationByPressure; }
// A table at one pressure on a vapour model.
bool AtPressure(TableKind kind) { return kind == TableKind::Superheated || kind == TableKind::Subcooled; }

const char* KeyUnit(TableKind kind) { return ByPressure(kind) ? "bar" : "°C"; }

// The quantities the range messages name.
Quantity KeyQuantity(TableKind kind) {
    if (ByPressure(kind)) return {.name = "ciśnienie nasycenia", .gender = Gender::Neuter, .unit = "bar"};
    if (AtPressure(kind))
        return {.name = "temperatura", .gender = Gender::Feminine, .unit = "°C", .temperature = true};
    return {.name = "temperatura nasycenia", .gender = Gender::Feminine, .unit = "°C", .temperature = true};
}
const Quantity kPressure{.name = "ciśnienie", .gender = Gender::Neuter, .unit = "bar"};

struct Limits {
    long double low, high;
};

// The range of "Od" and "Do".
Limits KeyLimits(TableKind kind, const ammonia::VapourModel* model) {
    switch (kind) {
        case TableKind::SaturationByTemperature:
            return {kThermoTMin, kThermoTMax};
        case TableKind::SaturationByPressure:
            return {kThermoPMin, kThermoPMax};
        case TableKind::Superheated:
        case TableKind::Subcooled:
            break;
    }
    return {model->Validity().tMin, model->Validity().tMax};
}

// A column of values shown in a window's format.
TableColumn Column(const char* caption, const char* unit, const ValueFormat& format) {
    return {caption, unit, format.precision, format.decimalsOf ? 0 : format.decimals, format.decimalsOf};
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

// The columns of a saturation table's transport properties.
struct TransportColumns {
    int liquidCp, liquidConductivity, liquidViscosity, liquidKinViscosity, liquidDiffusivity, liquidPrandtl;
    int vapourCp, vapourCv, vapourCpCv, vapourSound, vapourConductivity, vapourViscosity, vapourKinViscosity,
        vapourDiffusivity, vapourPrandtl;
};

// The transport columns of one saturation row from a model's own saturated
// liquid and vapour, in the units of the transport window's columns; the
// cells of what the model does not give stay empty, and so does the row
// where its saturation line does not reach.
void ModelTransportRow(TableBuilder& b, int row, const TransportColumns& c, const ammonia::VapourModel& model,
                       const std::optional<ammonia::SaturatedStates>& sat) {
    if (!sat || !sat->liquid || !sat->vapour) return;
    Working none;
    auto put = [&](int column, const std::optional<Real>& value, long double fromBase) {
        if (value) b.Number(row, column, *value, fromBase);
    };
    // a = λ/(ρ·c_p)
    auto diffusivity = [](const ammonia::VapourState& st, const FurtherProperties& f) -> std::optional<Real> {
        if (!f.lambda || !f.cp) return std::nullopt;
        return *f.lambda / (st.rho * *f.cp);
    };
    const FurtherProperties liquid = ComputeFurther(model, *sat->liquid, {}, none);
    put(c.liquidCp, liquid.cp, units::kJ.fromBase);
    put(c.liquidConductivity, liquid.lambda, 1);
    put(c.liquidViscosity, liquid.eta, units::micro.fromBase);
    put(c.liquidKinViscosity, liquid.nu, units::micro.fromBase);
    put(c.liquidDiffusivity, diffusivity(*sat->liquid, liquid), units::micro.fromBase);
    put(c.liquidPrandtl, liquid.prandtl, 1);
    const FurtherProperties vapour = ComputeFurther(model, *sat->vapour, {}, none);
    put(c.vapourCp, vapour.cp, units::kJ.fromBase);
    put(c.vapourCv, vapour.cv, units::kJ.fromBase);
    put(c.vapourCpCv, vapour.kappa, 1);
    put(c.vapourSound, vapour.w, 1);
    put(c.vapourConductivity, vapour.lambda, units::milli.fromBase);
    put(c.vapourViscosity, vapour.eta, units::micro.fromBase);
    put(c.vapourKinViscosity, vapour.nu, units::micro.fromBase);
    put(c.vapourDiffusivity, diffusivity(*sat->vapour, vapour), units::micro.fromBase);
    put(c.vapourPrandtl, vapour.prandtl, 1);
}

void SaturationRows(PropertyTable& table, TableKind kind, Real from, Real step, Real to, int rows, int keyDecimals,
                    const ammonia::SatProperties& sat, const ammonia::VapourModel* transportModel) {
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
    const ThermoFormats& th = kThermo;
    const int liquidVolume = b.Add(Column("Objętość właściwa cieczy v′", "dm³/kg", th.liquidVolume));
    const int liquidDensity = b.Add(Column("Gęstość cieczy ρ′", "kg/m³", th.liquidDensity));
    const int liquidEnthalpy = b.Add(Column("Entalpia właściwa cieczy h′", "kJ/kg", th.liquidEnthalpy));
    const int liquidEntropy = b.Add(Column("Entropia właściwa cieczy s′", "kJ/(kg·K)", th.liquidEntropy));
    const int vapourVolume = b.Add(Column("Objętość właściwa pary v″", "dm³/kg", th.vapourVolume));
    const int vapourDensity = b.Add(Column("Gęstość pary ρ″", "kg/m³", th.vapourDensity));
    const int vapourEnthalpy = b.Add(Column("Entalpia właściwa pary h″", "kJ/kg", th.vapourEnthalpy));
    const int vapourEntropy = b.Add(Column("Entropia właściwa pary s″", "kJ/(kg·K)", th.vapourEntropy));
    const int latentHeat = b.Add(Column("Entalpia parowania r", "kJ/kg", th.latentHeat));
    // The transport window's results.
    const TransportFormats& tr = kTransport;
    const int liquidCp = b.Add(Column("Ciepło właściwe cieczy cp′", "kJ/(kg·K)", tr.liquidCp));
    const int liquidConductivity =
        b.Add(Column("Współcz. przewodzenia ciepła cieczy λ′", "W/(m·K)", tr.liquidConductivity));
    const int liquidViscosity = b.Add(Column("Lepkość dynamiczna cieczy η′", "10⁻⁶ Pa·s", tr.liquidViscosity));
    const int liquidKinViscosity =
        b.Add(Column("Lepkość kinematyczna cieczy ν′", "10⁻⁶ m²/s", tr.liquidKinViscosity));
    const int liquidDiffusivity =
        b.Add(Column("Współcz. wyrównywania temp. cieczy a′", "10⁻⁶ m²/s", tr.liquidDiffusivity));
    const int liquidPrandtl = b.Add(Column("Liczba Prandtla cieczy Pr′", "", tr.liquidPrandtl));
    const int surfaceTension = b.Add(Column("Napięcie powierzchniowe σ", "10⁻³ N/m", tr.surfaceTension));
    const int vapourCp = b.Add(Column("Ciepło właściwe pary cp″", "kJ/(kg·K)", tr.vapourCp));
    const int vapourCv = b.Add(Column("Ciepło właściwe pary cv″", "kJ/(kg·K)", tr.vapourCv));
    const int vapourCpCv = b.Add(Column("Stała Poissona pary", "", tr.vapourCpCvRatio));
    const int vapourExponent = b.Add(Column("Wykładnik izentropy pary", "", tr.vapourExponent));
    const int vapourSound = b.Add(Column("Prędkość dźwięku w parze", "m/s", tr.vapourSoundSpeed));
    const int vapourConductivity =
        b.Add(Column("Współcz. przewodzenia ciepła pary λ″", "10⁻³ W/(m·K)", tr.vapourConductivity));
    const int vapourViscosity = b.Add(Column("Lepkość dynamiczna pary η″", "10⁻⁶ Pa·s", tr.vapourViscosity));
    const int vapourKinViscosity =
        b.Add(Column("Lepkość kinematyczna pary ν″", "10⁻⁶ m²/s", tr.vapourKinViscosity));
    const int vapourDiffusivity =
        b.Add(Column("Współcz. wyrównywania temp. pary a″", "10⁻⁶ m²/s", tr.vapourDiffusivity));
    const int vapourPrandtl = b.Add(Column("Liczba Prandtla pary Pr″", "", tr.vapourPrandtl));
    const TransportColumns modelColumns{liquidCp,           liquidConductivity, liquidViscosity, liquidKinViscosity,
                                        liquidDiffusivity,  liquidPrandtl,      vapourCp,        vapourCv,
                                        vapourCpCv,         vapourSound,        vapourConductivity,
                                        vapourViscosity,    vapourKinViscosity, vapourDiffusivity,
                                        vapourPrandtl};
    b.StartRows(rows);

    const RowKeys keys(from, step, to);
    Working none;
    for (int i = 0; i < rows; ++i) {
        const Real key = keys(i);
        // The thermodynamic window: the temperature typed or computed from
        // the pressure typed; the pressure in pascals.
        const SaturatedThermo th = byPressure ? SaturatedThermoAtP(sat, key, none) : SaturatedThermoAtT(sat, key, none);
        b.Number(i, temperature, th.t);
        b.Number(i, pressure, th.p, units::bar.fromBase);
        b.Number(i, liquidVolume, th.vLiquid, units::dm3.fromBase);
        b.Number(i, liquidDensity, th.rhoLiquid);
        b.Number(i, liquidEnthalpy, th.hLiquid, units::kJ.fromBase);
        b.Number(i, liquidEntropy, th.sLiquid, units::kJ.fromBase);
        b.Number(i, vapourVolume, th.vVapour, units::dm3.fromBase);
        b.Number(i, vapourDensity, th.rhoVapour);
        b.Number(i, vapourEnthalpy, th.hVapour, units::kJ.fromBase);
        b.Number(i, vapourEntropy, th.sVapour, units::kJ.fromBase);
        b.Number(i, latentHeat, th.latentHeat, units::kJ.fromBase);

        if (transportModel) {
            ModelTransportRow(b, i, modelColumns, *transportModel,
                              byPressure ? transportModel->SaturationAtP(key * units::bar.toBase)
                                         : transportModel->SaturationAtT(key));
            continue;
        }
        // The transport calculation works in double precision: its range is
        // compared, and its properties evaluated, at the double values.
        const double keyd = static_cast<double>(key.value());
        if (byPressure ? keyd < kTransportPMin || keyd > kTransportPMax
                       : keyd < kTransportTMin || keyd > kTransportTMax)
            continue;
        const SaturatedTransport tr =
            SaturatedTransportAt(sat, byPressure ? TransportTemperature(sat, keyd, none) : keyd, none);
        b.Number(i, liquidCp, tr.liquidCp);
        b.Number(i, liquidConductivity, tr.liquidConductivity);
        b.Number(i, liquidViscosity, tr.liquidViscosity, units::micro.fromBase);
        b.Number(i, liquidKinViscosity, tr.liquidKinViscosity, units::micro.fromBase);
        b.Number(i, liquidDiffusivity, tr.liquidDiffusivity, units::micro.fromBase);
        b.Number(i, liquidPrandtl, tr.liquidPrandtl, units::milli.fromBase);  // Pr / 1000
        b.Number(i, surfaceTension, tr.surfaceTension, units::milli.fromBase);
        b.Number(i, vapourCp, tr.vapourCp, units::kJ.fromBase);
        b.Number(i, vapourCv, tr.vapourCv, units::kJ.fromBase);
        b.Number(i, vapourCpCv, tr.vapourCpCvRatio);
        b.Number(i, vapourExponent, tr.vapourExponent);
        b.Number(i, vapourSound, tr.vapourSoundSpeed);
        b.Number(i, vapourConductivity, tr.vapourConductivity, units::milli.fromBase);
        b.Number(i, vapourViscosity, tr.vapourViscosity, units::micro.fromBase);
        b.Number(i, vapourKinViscosity, tr.vapourKinViscosity, units::micro.fromBase);
        b.Number(i, vapourDiffusivity, tr.vapourDiffusivity, units::milli.fromBase);  // 10⁻³ m²/s
        b.Number(i, vapourPrandtl, tr.vapourPrandtl);
    }
}

const char* PhaseWord(ammonia::Phase phase) {
    switch (phase) {
        case ammonia::Phase::Liquid:
            return kStateLiquid;
        case ammonia::Phase::Vapour:
            return kStateVapour;
        case ammonia::Phase::Supercritical:
            break;
    }
    return kStateSupercritical;
}

// The superheated or subcooled table at one pressure. A model without
// liquid: the superheated window's values (v, u, h, s in its format), a row
// below saturation with its state and no values. A model with liquid: the
// density too, six significant digits, every row's phase; in the subcooled
// table only the liquid rows have values. The columns of the further
// properties (c_p … Pr) that the model gives in some row follow s.
void VapourRows(PropertyTable& table, const ammonia::VapourModel& model, bool liquidOnly, Real bar, Real from,
                Real step, Real to, int rows, int keyDecimals) {
    const bool wide = model.CoversLiquid();
    if (liquidOnly && !wide) throw std::logic_error("tablica cieczy przechłodzonej na modelu bez cieczy");
    // The states first: which further columns the table has depends on them.
    struct Row {
        Real t;
        ammonia::Phase phase = ammonia::Phase::Vapour;
        bool computed = false;
        ammonia::VapourState state;
        FurtherProperties further;
    };
    std::vector<Row> states(static_cast<std::size_t>(rows));
    const Real p = bar * Real(units::bar.toBase);
    const RowKeys keys(from, step, to);
    Working none;
    for (int i = 0; i < rows; ++i) {
        Row& row = states[static_cast<std::size_t>(i)];
        row.t = keys(i);
        // A model with liquid decides the phase in its state; one without is
        // asked first.
        if (!wide) {
            row.phase = model.PhaseAt(row.t, bar, none);
            if (row.phase == ammonia::Phase::Liquid) continue;
        }
        row.state = model.StateTP(row.t + kKelvinOffset, p, none);
        if (wide) row.phase = row.state.phase;
        if (liquidOnly && row.phase != ammonia::Phase::Liquid) continue;
        row.computed = true;
        row.further = ComputeFurther(model, row.state, {}, none);
    }

    TableBuilder b(table);
    const int temperature = b.Add({"Temperatura", "°C", 7, std::max(2, keyDecimals)});
    const int density = wide ? b.Add({"Gęstość ρ", "kg/m³", 7, 0, SixDigitDecimals}) : -1;
    const int volume = b.Add(wide ? TableColumn{"Objętość właściwa v", "m³/kg", 7, 0, SixDigitDecimals}
                                  : Column("Objętość właściwa v", "m³/kg", kSuperheatedShown.volume));
    const int energy = b.Add(wide ? TableColumn{"Energia wewnętrzna u", "kJ/kg", 7, 2}
                                  : Column("Energia wewnętrzna u", "kJ/kg", kSuperheatedShown.energy));
    const int enthalpy = b.Add(wide ? TableColumn{"Entalpia właściwa h", "kJ/kg", 7, 2}
                                    : Column("Entalpia właściwa h", "kJ/kg", kSuperheatedShown.enthalpy));
    const int entropy = b.Add(wide ? TableColumn{"Entropia właściwa s", "kJ/(kg·K)", 7, 4}
                                   : Column("Entropia właściwa s", "kJ/(kg·K)", kSuperheatedShown.entropy));
    // The further properties: their member, column and unit factor.
    struct Further {
        std::optional<Real> FurtherProperties::*value;
        TableColumn column;
        long double fromBase;
        int index = -1;
    };
    Further further[] = {
        {&FurtherProperties::cp, {"Ciepło właściwe cp", "kJ/(kg·K)", 7, 4}, units::kJ.fromBase},
        {&FurtherProperties::cv, {"Ciepło właściwe cv", "kJ/(kg·K)", 7, 4}, units::kJ.fromBase},
        {&FurtherProperties::kappa, {"Stosunek κ = cp/cv", "", 7, 4}, 1},
        {&FurtherProperties::w, {"Prędkość dźwięku w", "m/s", 7, 2}, 1},
        {&FurtherProperties::eta, {"Lepkość dynamiczna η", "10⁻⁶ Pa·s", 7, 0, SixDigitDecimals},
         units::micro.fromBase},
        {&FurtherProperties::nu, {"Lepkość kinematyczna ν", "10⁻⁶ m²/s", 7, 0, SixDigitDecimals},
         units::micro.fromBase},
        {&FurtherProperties::lambda, {"Współcz. przewodzenia ciepła λ", "10⁻³ W/(m·K)", 7, 0, SixDigitDecimals},
         units::milli.fromBase},
        {&FurtherProperties::prandtl, {"Liczba Prandtla Pr", "", 7, 0, SixDigitDecimals}, 1},
    };
    for (Further& f : further) {
        const bool given = std::any_of(states.begin(), states.end(),
                                       [&](const Row& row) { return row.computed && (row.further.*f.value); });
        if (given) f.index = b.Add(f.column);
    }
    const int state = b.Add({"Stan", "", 0, 0, nullptr, true});
    b.StartRows(rows);
    for (int i = 0; i < rows; ++i) {
        const Row& row = states[static_cast<std::size_t>(i)];
        b.Number(i, temperature, row.t);
        if (!row.computed) {
            b.Word(i, state,
                   !wide                                           ? kStateBelowSaturation
                   : row.phase == ammonia::Phase::Supercritical ? kStateSupercritical
                                                                 : kStateAboveSaturation);
            continue;
        }
        const ammonia::VapourState& st = row.state;
        if (wide) b.Number(i, density, st.rho);
        b.Number(i, volume, 1 / st.rho);
        b.Number(i, energy, st.u, units::kJ.fromBase);
        b.Number(i, enthalpy, st.h, units::kJ.fromBase);
        b.Number(i, entropy, st.s, units::kJ.fromBase);
        for (const Further& f : further)
            if (f.index >= 0 && row.further.*f.value) b.Number(i, f.index, *(row.further.*f.value), f.fromBase);
        b.Word(i, state, wide ? PhaseWord(st.phase) : kStateSuperheated);
    }
}

std::vector<int> AllIndices(int count) {
    std::vector<int> all(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) all[static_cast<std::size_t>(i)] = i;
    return all;
}

// The row limit as the messages write it ("10 000").
std::string MaxRowsText() { return GroupedDigits(kMaxTableRows); }

}  // namespace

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

std::string RangeHint(TableKind kind, const ammonia::VapourModel* model, char sep) {
    const Limits key = KeyLimits(kind, model);
    const std::string range = LimitNumber(key.low, sep) + " \u2026 " + LimitNumber(key.high, sep) + " " + KeyUnit(kind);
    const std::string rows = "krok większy od 0, najwyżej " + MaxRowsText() + " wierszy";
    if (!AtPressure(kind)) return "Zakres: " + range + "; " + rows;
    const ammonia::ModelRange& valid = model->Validity();
    const std::string pressure =
        valid.pMinExclusive
            ? "od " + LimitNumber(valid.pMin, sep) + " (wyłącznie) do " + LimitNumber(valid.pMax, sep) + " bar"
            : LimitNumber(valid.pMin, sep) + " \u2026 " + LimitNumber(valid.pMax, sep) + " bar";
    const std::string liquid = kind == TableKind::Subcooled ? " (wartości poniżej temperatury nasycenia)" : "";
    return "Ciśnienie: " + pressure + "; temperatura: " + range + liquid + "; " + rows;
}

std::string HeaderText(const TableColumn& column) {
    return column.unit.empty() ? column.caption : column.caption + " [" + column.unit + "]";
}

PropertyTable MakePropertyTable(const TableInput& input, const ammonia::SatProperties& properties, char sep) {
    const TableKind kind = input.kind;
    const bool atPressure = AtPressure(kind);
    const bool modelTransport = !atPressure && input.transport == TransportSource::Reference;
    const ammonia::VapourModel* model = atPressure || modelTransport ? input.model.get() : nullptr;
    if ((atPressure || modelTransport) && !model) throw std::logic_error("tablica bez modelu pary");
    // Read in the order of the fields on the screen, then checked in the same order.
    Real bar;
    if (atPressure) bar = ReadField(kind, TableField::Pressure, input.pressure, sep);
    const Real from = ReadField(kind, TableField::From, input.from, sep);
    const Real to = ReadField(kind, TableField::To, input.to, sep);
    const Real step = ReadField(kind, TableField::Step, input.step, sep);

    if (atPressure && !model->Validity().ContainsPressure(bar)) {
        const ammonia::ModelRange& range = model->Validity();
        Refuse(FieldName(kind, TableField::Pressure) + " — " +
               (range.pMinExclusive ? "ciśnienie musi być większe od " + LimitNumber(range.pMin, sep) +
                                          " bar i nie większe od " + LimitNumber(range.pMax, sep) + " bar"
                                    : WithinText(kPressure, range.pMin, range.pMax, sep)));
    }
    const Limits key = KeyLimits(kind, atPressure ? model : nullptr);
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
    if (atPressure)
        VapourRows(table, *model, kind == TableKind::Subcooled, bar, from, step, to, rows, keyDecimals);
    else
        SaturationRows(table, kind, from, step, to, rows, keyDecimals, properties, model);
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
    AppendDelimitedLine(
        text, columns.size(),
        [&](std::size_t k) { return HeaderText(table.columns[static_cast<std::size_t>(columns[k])]); },
        fieldSeparator, lineEnd);
    for (int row : rows)
        AppendDelimitedLine(
            text, columns.size(), [&](std::size_t k) { return CellText(table, row, columns[k], sep); },
            fieldSeparator, lineEnd);
    return text;
}

std::string CsvText(const PropertyTable& table, char sep) {
    return kUtf8ByteOrderMark + DelimitedText(table, AllIndices(table.rows), AllIndices(table.Columns()),
                                              CsvFieldSeparator(sep), sep, kCsvLineEnd);
}

std::string TsvText(const PropertyTable& table, const std::vector<int>& rows, const std::vector<int>& columns,
                    char sep) {
    if (rows.empty() && columns.empty())
        return DelimitedText(table, AllIndices(table.rows), AllIndices(table.Columns()), '\t', sep, kTsvLineEnd);
    return DelimitedText(table, rows, columns, '\t', sep, kTsvLineEnd);
}

}  // namespace r717::velmira
