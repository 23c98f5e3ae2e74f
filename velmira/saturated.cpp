/*
 * Computes the state of saturated ammonia at one temperature or pressure, passing each value
 * through the Working, which hands it back for the result struct. The two thermodynamic entry
 * points differ only in which of t and p they look up; both end in ThermoAt. The transport
 * calculation starts from a temperature held as a double, so a caller that has a pressure converts
 * it with TransportTemperature first. Property and Step run whether or not a record is kept,
 * because their return values are the results; only the assumption texts are skipped when it is
 * inactive.
 */
#include "velmira/saturated.h"

#include <string>

#include "common/units.h"

namespace r717::velmira {

namespace {

// The assumption on the interpolation: the spline over rows 1 … 42 of the
// table, between its first and last temperature.
void RecordInterpolation(Working& rec, const ammonia::SatProperties& properties, int table, const char* what) {
    // Leaves before the table cells are read and the sentence is built, work that serves only the
    // record.
    if (!rec.Active()) return;
    const ammonia::SatTables& tables = properties.Tables();
    // The noun form "węzły" is fixed text that agrees with 42; another row count may need another
    // form, as in "45 węzłów". Column 1 supplies both ends of the range, so it must hold the
    // temperatures.
    rec.Assumption(std::string(what) + " interpolowane naturalną funkcją sklejaną trzeciego stopnia w tablicy " +
                   Literal(ammonia::SatTables::FileName(table)) + " (" + std::to_string(ammonia::SatProperties::kLookupRows) +
                   " węzły, od " + rec.Number(tables.Cell(table, 1, 1)) + " do " +
                   rec.Number(tables.Cell(table, 1, ammonia::SatProperties::kLookupRows)) +
                   " °C); każda własność na linii nasycenia przy tej samej temperaturze t.");
}

// Every property at t, p known.
SaturatedThermo ThermoAt(const ammonia::SatProperties& properties, Real t, Real p, Working& rec) {
    // Expects p in pascals already settled by the caller and neither recomputes it nor compares it
    // with t. The remaining values are looked up at t alone, so a p that does not belong to t
    // would go unnoticed.
    SaturatedThermo out;
    out.t = t;
    out.p = p;
    const std::string at = rec.At("t", t, "°C");
    auto property = [&](const char* quantity, Real value, const char* unit) {
        return rec.Property(quantity, at, value, unit, {ammonia::kSourceSaturationTables, ammonia::kSourceGao2023});
    };
    out.vLiquid = property("objętość właściwa cieczy nasyconej v′", properties.LiquidVolume(t), "m³/kg");
    // Density is the reciprocal of the volume just stored, not a lookup of its own, so the two
    // shown values agree: 0.0016 m³/kg gives 625 kg/m³. The volume has to be filled in first.
    out.rhoLiquid =
        rec.Step("gęstość cieczy nasyconej", "ρ′ = 1/{v′}", {{"v′", out.vLiquid}}, 1 / out.vLiquid, "kg/m³");
    out.hLiquid = property("entalpia właściwa cieczy nasyconej h′", properties.LiquidEnthalpy(t), "J/kg");
    out.sLiquid = property("entropia właściwa cieczy nasyconej s′", properties.LiquidEntropy(t), "J/(kg·K)");
    out.hVapour = property("entalpia właściwa pary nasyconej suchej h″", properties.VapourEnthalpy(t), "J/kg");
    // Needs both enthalpies, which is why it follows h″. For 1 600 000 and 300 000 J/kg it gives 1
    // 300 000 J/kg.
    out.latentHeat = rec.Step("entalpia (ciepło) parowania", "r = {h″} − {h′}",
                              {{"h″", out.hVapour}, {"h′", out.hLiquid}}, out.hVapour - out.hLiquid, "J/kg");
    out.vVapour = property("objętość właściwa pary nasyconej suchej v″", properties.VapourVolume(t), "m³/kg");
    out.rhoVapour =
        rec.Step("gęstość pary nasyconej suchej", "ρ″ = 1/{v″}", {{"v″", out.vVapour}}, 1 / out.vVapour, "kg/m³");
    out.sVapour = property("entropia właściwa pary nasyconej suchej s″", properties.VapourEntropy(t), "J/(kg·K)");
    // The thermodynamic values cite table 1 for the liquid and table 2 for the vapour; the
    // transport values cite 3 and 4.
    RecordInterpolation(rec, properties, 1, "Własności cieczy nasyconej");
    RecordInterpolation(rec, properties, 2, "Własności pary nasyconej suchej");
    return out;
}

}  // namespace

// Expects dm³/kg, while SaturatedThermo holds m³/kg, so convert first: 0.1 m³/kg is 100 dm³/kg and
// gets 2 decimals, but a bare 0.1 would get 3. The limits are strict, so exactly 10, 100 and 1000
// keep the finer format of the range below.
int VapourVolumeDecimals(Real v) {
    if (v > 1000) return 0;
    if (v > 100) return 1;
    if (v > 10) return 2;
    return 3;
}

// Here a limit belongs to the range above it, unlike the volume's: exactly 10 gets 2 decimals and
// exactly 100 gets 1.
int VapourDensityDecimals(Real rho) {
    if (rho < 10) return 3;
    if (rho < 100) return 2;
    return 1;
}

// Takes bar, not the pascals of SaturatedThermo: 9.999 gets 3 decimals, 10 gets 2.
int PressureDecimals(Real bar) { return bar < 10 ? 3 : 2; }

// Looks up the pressure first, already in pascals, then leaves the rest to ThermoAt.
SaturatedThermo SaturatedThermoAtT(const ammonia::SatProperties& properties, Real t, Working& rec) {
    const Real p = rec.Property("ciśnienie nasycenia p_s", rec.At("t", t, "°C"), properties.SatPressure(t), "Pa",
                                {ammonia::kSourceSaturationTables, ammonia::kSourceGao2023});
    return ThermoAt(properties, t, p, rec);
}

// SatTemperature takes bar, whereas SatPressure returns pascals, so the typed pressure goes in
// unconverted here.
SaturatedThermo SaturatedThermoAtP(const ammonia::SatProperties& properties, Real bar, Working& rec) {
    const Real t = rec.Property("temperatura nasycenia t_s", rec.At("p_s", bar, "bar"), properties.SatTemperature(bar),
                                "°C", {ammonia::kSourceSaturationTables, ammonia::kSourceGao2023});
    // Converted from the input rather than looked up again at t, since interpolating there and
    // back need not return the same number. 10 bar becomes 1 000 000 Pa.
    const Real p = rec.Step("ciśnienie nasycenia w paskalach", "p_s = {p_bar}·10^5", {{"p_bar", bar}},
                            bar * units::bar.toBase, "Pa");
    // Recorded here because ThermoAt's own assumptions cover only properties as functions of t,
    // not this lookup from pressure to temperature.
    if (rec.Active())
        rec.Assumption(std::string("Temperatura nasycenia interpolowana w tablicy ") +
                       Literal(ammonia::SatTables::FileName(1)) + " jako funkcja ciśnienia.");
    return ThermoAt(properties, t, p, rec);
}

// The cast drops whatever precision Real has beyond a double, keeping the transport side in
// double. The result is in pascals, although TransportTemperature takes bar.
double TransportPressure(const ammonia::SatProperties& properties, double t, Working& rec) {
    return static_cast<double>(rec.Property("ciśnienie nasycenia p_s", rec.At("t", t, "°C"), properties.SatPressure(t),
                                            "Pa", {ammonia::kSourceSaturationTables, ammonia::kSourceGao2023})
                                   .value());
}

// Narrowed to a double so that the result can go straight to SaturatedTransportAt, which then
// works at the same temperature as for a typed one.
double TransportTemperature(const ammonia::SatProperties& properties, double bar, Working& rec) {
    return static_cast<double>(rec.Property("temperatura nasycenia t_s", rec.At("p_s", bar, "bar"),
                                            properties.SatTemperature(bar), "°C",
                                            {ammonia::kSourceSaturationTables, ammonia::kSourceGao2023})
                                   .value());
}

SaturatedTransport SaturatedTransportAt(const ammonia::SatProperties& properties, double t, Working& rec) {
    SaturatedTransport out;
    out.t = t;
    // Widening adds no digits: a double 0.1 stays the double nearest to 0.1, and the lookups below
    // use that value.
    const Real T = t;
    const std::string at = rec.At("t", T, "°C");
    // Each property cites the tables and the publications its value rests
    // on: the equation of state for c_p, c_v, w and the density, the
    // viscosity and conductivity correlations (evaluated on the equation's
    // density), the surface-tension correlation.
    using namespace ammonia;
    const char* const tables = kSourceSaturationTables;
    auto eos = [&](const char* quantity, Real value, const char* unit) {
        return rec.Property(quantity, at, value, unit, {tables, kSourceGao2023});
    };
    out.liquidCp = eos("ciepło właściwe cieczy c_p′", properties.LiquidCp(T), "kJ/(kg·K)");
    out.liquidConductivity = rec.Property("współczynnik przewodzenia ciepła cieczy λ′", at,
                                          properties.LiquidConductivity(T), "W/(m·K)", {tables, kSourceTufeu1984});
    out.liquidViscosity = rec.Property("lepkość dynamiczna cieczy η′", at, properties.LiquidViscosity(T), "Pa·s",
                                       {tables, kSourceFenghour1995});
    // Read from SatProperties, not divided here; the formula in the caption only tells the reader
    // what the quantity means. The same holds for the diffusivities and for the vapour's ratio and
    // Prandtl number.
    out.liquidKinViscosity = rec.Property("lepkość kinematyczna cieczy ν′ = η′/ρ′", at,
                                          properties.LiquidKinViscosity(T), "m²/s",
                                          {tables, kSourceFenghour1995, kSourceGao2023});
    out.liquidDiffusivity = rec.Property("współczynnik wyrównywania temperatury cieczy a′ = λ′/(ρ′·c_p′)", at,
                                         properties.LiquidDiffusivity(T), "m²/s",
                                         {tables, kSourceTufeu1984, kSourceGao2023});
    // The Prandtl number as LiquidPrandtl computes it: ν over the diffusivity
    // λ/(ρ·c_p) with c_p in kJ/(kg·K).
    const Real vLiquid = eos("objętość właściwa cieczy v′", properties.LiquidVolume(T), "m³/kg");
    // The density serves only the Prandtl steps and is not returned.
    const Real rhoLiquid = rec.Step("gęstość cieczy", "ρ′ = 1/{v′}", {{"v′", vLiquid}}, 1 / vLiquid, "kg/m³");
    // Not the same number as out.liquidDiffusivity, which is in m²/s. With λ′ = 0.5, ρ′ = 625 and
    // c_p′ = 4 kJ/(kg·K) this gives 0.0002, meaning 2·10⁻⁷ m²/s.
    const Real diffusivity =
        rec.Step("współczynnik wyrównywania temperatury cieczy obliczony (c_p′ w kJ/(kg·K): wynik w 10⁻³ m²/s)",
                 "a′_obl = {λ′}/({ρ′}·{c_p′})",
                 {{"λ′", out.liquidConductivity}, {"ρ′", rhoLiquid}, {"c_p′", out.liquidCp}},
                 out.liquidConductivity / (rhoLiquid * out.liquidCp), "10⁻³ m²/s");
    // Keeps the factor left by the kilojoules: ν′ = 3·10⁻⁷ over 0.0002 gives 0.0015 for a Prandtl
    // number of 1.5.
    out.liquidPrandtl = rec.Step("liczba Prandtla cieczy podzielona przez 1000", "Pr′/1000 = {ν′}/{a′_obl}",
                                 {{"ν′", out.liquidKinViscosity}, {"a′_obl", diffusivity}},
                                 out.liquidKinViscosity / diffusivity, "");
    // The product goes only to the record and is discarded here; the field stays divided by 1000,
    // so whoever shows it must multiply.
    rec.Step("liczba Prandtla cieczy", "Pr′ = 1000·{Pr′/1000}", {{"Pr′/1000", out.liquidPrandtl}},
             out.liquidPrandtl * 1000, "");
    out.surfaceTension = rec.Property("napięcie powierzchniowe cieczy σ", at, properties.LiquidSurfaceTension(T),
                                      "N/m", {tables, kSourceMulero2012});
    // In J/(kg·K), unlike the liquid's c_p′ in kJ/(kg·K); the two fields cannot share a
    // conversion.
    out.vapourCp = eos("ciepło właściwe pary c_p″", properties.VapourCp(T), "J/(kg·K)");
    out.vapourCv = eos("ciepło właściwe pary c_v″", properties.VapourCv(T), "J/(kg·K)");
    out.vapourCpCvRatio = eos("stała Poissona pary κ = c_p″/c_v″", properties.VapourCpCvRatio(T), "");
    out.vapourExponent = eos("wykładnik izentropy pary", properties.VapourIsentropicExponent(T), "");
    out.vapourSoundSpeed = eos("prędkość dźwięku w parze w", properties.VapourSoundSpeed(T), "m/s");
    out.vapourConductivity = rec.Property("współczynnik przewodzenia ciepła pary λ″", at,
                                          properties.VapourConductivity(T), "W/(m·K)", {tables, kSourceTufeu1984});
    out.vapourViscosity = rec.Property("lepkość dynamiczna pary η″", at, properties.VapourViscosity(T), "Pa·s",
                                       {tables, kSourceFenghour1995});
    out.vapourKinViscosity = rec.Property("lepkość kinematyczna pary ν″ = η″/ρ″", at,
                                          properties.VapourKinViscosity(T), "m²/s",
                                          {tables, kSourceFenghour1995, kSourceGao2023});
    // In 10⁻³ m²/s, while the liquid's field is in m²/s; treating both alike would be wrong by a
    // factor of 1000.
    out.vapourDiffusivity = rec.Property("współczynnik wyrównywania temperatury pary a″ = λ″/(ρ″·c_p″)", at,
                                         properties.VapourDiffusivity(T), "10⁻³ m²/s",
                                         {tables, kSourceTufeu1984, kSourceGao2023});
    // Carries no factor of 1000, unlike the liquid's: with c_p″ in J/(kg·K), 10⁻⁵ · 3000 / 0.025
    // is 1.2 directly.
    out.vapourPrandtl = rec.Property("liczba Prandtla pary Pr″ = η″·c_p″/λ″", at, properties.VapourPrandtl(T), "",
                                     {tables, kSourceFenghour1995, kSourceTufeu1984, kSourceGao2023});
    RecordInterpolation(rec, properties, 3, "Własności cieczy nasyconej");
    RecordInterpolation(rec, properties, 4, "Własności pary nasyconej suchej");
    return out;
}

}  // namespace r717::velmira
