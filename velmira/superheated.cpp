/*
 * Checks a temperature and pressure against a vapour model's range and phase, then computes the
 * state and collects its properties. A refusal travels as text in the result, so callers test the
 * message before reading anything else. Inputs stay in °C and bar through the checks and become
 * kelvin and pascals afterwards. What a model does not give remains an empty optional all the way
 * to the result.
 */
#include "velmira/superheated.h"

#include <algorithm>

#include "common/limits.h"
#include "common/units.h"

namespace r717::velmira {

namespace {

const Quantity kTemperature{"temperatura", Gender::Feminine, "°C", units::one, true};
const Quantity kPressure{"ciśnienie", Gender::Neuter, "bar"};

}  // namespace

std::string PressureRangeText(const ammonia::ModelRange& range, char sep) {
    // An excluded lower limit has to be put in words, since the usual "min … max" form reads as if
    // the limit itself were allowed.
    if (range.pMinExclusive)
        return "ciśnienie od " + LimitNumber(range.pMin, sep) + " (wyłącznie) do " + LimitNumber(range.pMax, sep) +
               " bar";
    return WithinText(kPressure, range.pMin, range.pMax, sep);
}

std::string SuperheatedRangeMessage(const ammonia::VapourModel& model, Real t, Real bar, char sep) {
    const ammonia::ModelRange& range = model.Validity();
    // Only one message is returned, so with both values outside the range the pressure is not
    // mentioned.
    if (!range.ContainsTemperature(t))
        return RangeMessage(model.RangeHeading(), WithinText(kTemperature, range.tMin, range.tMax, sep));
    if (!range.ContainsPressure(bar)) return RangeMessage(model.RangeHeading(), PressureRangeText(range, sep));
    return {};
}

int VolumeDecimals(const ammonia::VapourModel& model, Real volume, ammonia::Phase phase) {
    const int decimals = kSuperheatedShown.volume.decimals;
    // The program's model, and vapour from 0,01 m³/kg on: the format's.
    if (!model.CoversLiquid() || (phase == ammonia::Phase::Vapour && volume >= Real(0.01L))) return decimals;
    // 3 + the zeros between the separator and the first digit.
    int d = 3;
    // For 0,001603 three multiplications reach 1,603 and d goes from 3 to 6, which shows four
    // significant digits. Zero or a volume of 1 and more skips the loop, and d stops at 12.
    for (long double v = volume.value(); v > 0 && v < 1 && d < 12; v *= 10) ++d;
    return std::max(decimals, d);
}

FurtherProperties ComputeFurther(const ammonia::VapourModel& model, const ammonia::VapourState& state,
                                 const std::string& at, Working& rec) {
    FurtherProperties f;
    auto property = [&](const char* quantity, Real value, const char* unit, const char* source) {
        return rec.Property(quantity, at, value, unit, source);
    };
    if (state.cp) f.cp = property("ciepło właściwe c_p", *state.cp, "J/(kg·K)", state.source);
    if (state.cv) f.cv = property("ciepło właściwe c_v", *state.cv, "J/(kg·K)", state.source);
    // κ needs both heat capacities; with either missing it stays empty.
    if (f.cp && f.cv)
        f.kappa = rec.Step("stosunek ciepeł właściwych", "κ = {c_p}/{c_v}", {{"c_p", *f.cp}, {"c_v", *f.cv}},
                           *f.cp / *f.cv, "");
    if (state.w) f.w = property("prędkość dźwięku w", *state.w, "m/s", state.source);
    f.transport = model.Transport(state, rec);
    // Without transport properties η, ν, λ and Pr all stay empty. Past this line η and λ are set,
    // so they can be dereferenced below; c_p still needs its own test for Pr.
    if (!f.transport) return f;
    const ammonia::TransportProperties& transport = *f.transport;
    f.eta = property("lepkość dynamiczna η", transport.eta, "Pa·s", transport.viscositySource);
    f.lambda = property("współczynnik przewodzenia ciepła λ", transport.lambda, "W/(m·K)",
                        transport.conductivitySource);
    f.nu = rec.Step("lepkość kinematyczna", "ν = {η}/{ρ}", {{"η", *f.eta}, {"ρ", state.rho}}, *f.eta / state.rho,
                    "m²/s");
    if (f.cp)
        f.prandtl = rec.Step("liczba Prandtla", "Pr = {η}·{c_p}/{λ}", {{"η", *f.eta}, {"c_p", *f.cp}, {"λ", *f.lambda}},
                             *f.eta * *f.cp / *f.lambda, "");
    return f;
}

SuperheatedResult ComputeSuperheated(const ammonia::VapourModel& model, Real t, Real bar, char sep, Working& rec) {
    SuperheatedResult out;
    out.message = SuperheatedRangeMessage(model, t, bar, sep);
    if (!out.message.empty()) return out;
    // PhaseAt takes °C and bar, while StateTP below takes kelvin and pascals.
    if (model.PhaseAt(t, bar, rec) == ammonia::Phase::Liquid && !model.CoversLiquid()) {
        out.message = kNotSuperheated;
        return out;
    }
    // For 1 bar and 10 °C these two steps give 100000 Pa and 283,15 K.
    const Real p = rec.Step("ciśnienie bezwzględne", "p = {p_bar}·10^5", {{"p_bar", bar}}, bar * units::bar.toBase,
                            "Pa");
    const Real T = rec.Step("temperatura bezwzględna", "T = {t} + 273.15", {{"t", t}}, t + kKelvinOffset, "K");
    // The text is put together only when a record is kept. It may say the range was checked
    // because the function has returned by now otherwise.
    if (rec.Active()) {
        const ammonia::ModelRange& range = model.Validity();
        rec.Assumption(std::string("Obszar ważności (") + model.Caption() + "): " + LimitNumber(range.tMin, sep) +
                       " … " + LimitNumber(range.tMax, sep) + " °C, " + PressureRangeText(range, sep) +
                       " (sprawdzony).");
    }
    out.state = model.StateTP(T, p, rec);
    const std::string at = rec.At("t", t, "°C") + ", " + rec.At("p", bar, "bar");
    auto property = [&](const char* quantity, Real value, const char* unit) {
        return rec.Property(quantity, at, value, unit, out.state.source);
    };
    out.v = property("objętość właściwa v",
                     rec.Step("objętość właściwa", "v = 1/{ρ}", {{"ρ", out.state.rho}}, 1 / out.state.rho, "m³/kg"),
                     "m³/kg");
    // The returned values are not needed here: u, h and s are already in out.state, and the calls
    // only record them.
    property("energia wewnętrzna właściwa u", out.state.u, "J/kg");
    property("entalpia właściwa h", out.state.h, "J/kg");
    property("entropia właściwa s", out.state.s, "J/(kg·K)");
    out.further = ComputeFurther(model, out.state, at, rec);
    return out;
}

}  // namespace r717::velmira
