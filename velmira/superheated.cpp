#include "velmira/superheated.h"

#include "common/limits.h"
#include "common/units.h"

namespace r717::velmira {

namespace {

const Quantity kTemperature{"temperatura", Gender::Feminine, "°C", units::one, true};
const Quantity kPressure{"ciśnienie", Gender::Neuter, "bar"};

}  // namespace

std::string PressureRangeText(const ammonia::ModelRange& range, char sep) {
    if (range.pMinExclusive)
        return "ciśnienie od " + LimitNumber(range.pMin, sep) + " (wyłącznie) do " + LimitNumber(range.pMax, sep) +
               " bar";
    return WithinText(kPressure, range.pMin, range.pMax, sep);
}

std::string SuperheatedRangeMessage(const ammonia::VapourModel& model, Real t, Real bar, char sep) {
    const ammonia::ModelRange& range = model.Validity();
    if (!range.ContainsTemperature(t))
        return RangeMessage(model.RangeHeading(), WithinText(kTemperature, range.tMin, range.tMax, sep));
    if (!range.ContainsPressure(bar)) return RangeMessage(model.RangeHeading(), PressureRangeText(range, sep));
    return {};
}

std::string NotSuperheatedMessage(const ammonia::VapourModel& model, Real t, Real bar, char sep) {
    std::string text = kNotSuperheated;
    std::string figures;
    if (const auto at = model.SaturationAtT(t))
        figures += "w temperaturze " + FormatGeneral(t.value(), 6, sep) + " °C ciśnienie nasycenia wynosi " +
                   FormatGeneral((at->p * units::bar.fromBase).value(), 5, sep) + " bar";
    if (const auto at = model.SaturationAtP(bar * units::bar.toBase))
        figures += std::string(figures.empty() ? "" : ", a ") + "przy ciśnieniu " + FormatGeneral(bar.value(), 6, sep) +
                   " bar temperatura nasycenia wynosi " + FormatGeneral(at->t.value(), 5, sep) + " °C";
    if (!figures.empty()) text += ": " + figures + " (stan po stronie cieczy)";
    return text;
}

SuperheatedResult ComputeSuperheated(const ammonia::VapourModel& model, Real t, Real bar, char sep, Working& rec) {
    SuperheatedResult out;
    out.message = SuperheatedRangeMessage(model, t, bar, sep);
    if (!out.message.empty()) return out;
    if (model.PhaseAt(t, bar, rec) == ammonia::Phase::Liquid) {
        out.message = NotSuperheatedMessage(model, t, bar, sep);
        return out;
    }
    const Real p = rec.Step("ciśnienie bezwzględne", "p = {p_bar}·10^5", {{"p_bar", bar}}, bar * units::bar.toBase,
                            "Pa");
    const Real T = rec.Step("temperatura bezwzględna", "T = {t} + 273.15", {{"t", t}}, t + kKelvinOffset, "K");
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
    property("energia wewnętrzna właściwa u", out.state.u, "J/kg");
    property("entalpia właściwa h", out.state.h, "J/kg");
    property("entropia właściwa s", out.state.s, "J/(kg·K)");
    if (out.state.cp) property("ciepło właściwe c_p", *out.state.cp, "J/(kg·K)");
    if (out.state.w) property("prędkość dźwięku w", *out.state.w, "m/s");
    return out;
}

}  // namespace r717::velmira
