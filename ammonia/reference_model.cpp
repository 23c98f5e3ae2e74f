#include "ammonia/reference_model.h"

#include <algorithm>
#include <string>

#include "ammonia/eos/eos.h"
#include "common/limits.h"
#include "common/number_text.h"
#include "common/units.h"
#include "common/working.h"

namespace r717::ammonia {

long double ReferenceTMin() { return ParseNumber(LimitNumber(eos::kMinTemperature - kKelvinOffset, '.'), '.').value(); }
long double ReferenceTMax() { return ParseNumber(LimitNumber(eos::kMaxTemperature - kKelvinOffset, '.'), '.').value(); }
long double ReferencePMax() { return eos::kMaxPressure * units::bar.fromBase; }
long double ReferenceSaturationTMax() {
    // 132,409999 °C rounded down to hundredths, as a range message writes
    // it: the limit typed lies within the range.
    return ParseNumber(FormatFixed(eos::kMaxSaturationTemperature - kKelvinOffset - 0.005L, 30, 2, '.'), '.').value();
}

namespace {

// A temperature at a limit of the range, moved into the range when the
// conversion from °C put it a rounding outside.
Real WithinRange(Real T) {
    constexpr long double kRounding = 1e-9L;  // K
    if (T < eos::kMinTemperature && T > eos::kMinTemperature - kRounding) return eos::kMinTemperature;
    if (T > eos::kMaxTemperature && T < eos::kMaxTemperature + kRounding) return eos::kMaxTemperature;
    return T;
}
Real Kelvin(Real t) { return WithinRange(t + kKelvinOffset); }
// A saturation temperature in kelvin, moved onto the top of the saturation
// range when the conversion from °C put it a rounding above it (the
// highest temperature typed as the range messages write it).
Real SaturationKelvin(Real t) {
    constexpr long double kRounding = 1e-9L;  // K
    const Real T = Kelvin(t);
    if (T > eos::kMaxSaturationTemperature && T < eos::kMaxSaturationTemperature + kRounding)
        return eos::kMaxSaturationTemperature;
    return T;
}

Phase PhaseOf(eos::Region region) {
    switch (region) {
        case eos::Region::Liquid:
            return Phase::Liquid;
        case eos::Region::Vapour:
            return Phase::Vapour;
        case eos::Region::Supercritical:
            break;
    }
    return Phase::Supercritical;
}

class ReferenceEquation : public VapourModel {
public:
    const char* Id() const override { return "reference"; }
    const char* Caption() const override { return "równanie referencyjne (Gao i in. 2023)"; }
    const char* Source() const override { return kSourceReference; }
    const char* Genitive() const override { return "równania referencyjnego"; }
    const char* RangeHeading() const override { return kReferenceOutOfRange; }
    const ModelRange& Validity() const override { return range_; }
    const ModelRange& Evaluable() const override { return range_; }
    bool CoversLiquid() const override { return true; }
    Real CriticalTemperature() const override { return eos::kMaxSaturationTemperature; }

    Phase PhaseAt(Real t, Real bar, Working& rec) const override {
        const Phase phase = PhaseOf(eos::RegionTP(Kelvin(t), bar * units::bar.toBase));
        if (rec.Active()) {
            switch (phase) {
                case Phase::Liquid:
                    rec.Assumption("Przy tym ciśnieniu stan leży po stronie cieczy linii nasycenia równania "
                                   "referencyjnego.");
                    break;
                case Phase::Vapour:
                    rec.Assumption("Para: ciśnienie nie większe od ciśnienia nasycenia równania referencyjnego w tej "
                                   "temperaturze.");
                    break;
                case Phase::Supercritical:
                    rec.Assumption("Stan nadkrytyczny (T ≥ T_c i p ≥ p_c równania referencyjnego).");
                    break;
            }
        }
        return phase;
    }

    VapourState StateTP(Real T, Real p, Working& rec) const override {
        T = WithinRange(T);
        const eos::PhaseState solved = eos::PhaseStateTP(T, p);
        rec.Property("gęstość ρ (z równania stanu przy T, p)",
                     rec.At("T", T, "K") + ", " + rec.At("p", p * units::bar.fromBase, "bar"), solved.state.rho,
                     "kg/m³", kSourceReference);
        VapourState state = FromState(solved.state);
        state.p = p;
        state.phase = PhaseOf(solved.region);
        return state;
    }

    VapourState SuctionState(Real T, Real p, bool saturated, Working& /*rec*/) const override {
        if (!saturated) {
            const eos::PointTP pt = eos::PropertiesTP(T, p);
            if (pt.region != eos::Region::Liquid) return FromPoint(T, p, pt);
        }
        // On the saturation line (or so close to it that (T, p) lands on its
        // liquid side): the equation's saturated vapour at T.
        VapourState state = FromState(eos::StateTRho(T, eos::SaturationAtT(T).rhoVapour));
        state.phase = Phase::Vapour;
        return state;
    }

    CompressionEnd Compress(const VapourState& from, Real p, const CompressionNames& names,
                            Working& rec) const override {
        const std::string start = names.from, to = names.to;
        if (rec.Active())
            rec.Assumption("Sprężanie izentropowe " + start + " → " + to +
                           " w równaniu referencyjnym: temperatura na końcu sprężania z równania przy ciśnieniu "
                           "końcowym i entropii s_" + start + " stanu początkowego (metoda Newtona z przedziałem).");
        Real T;
        try {
            T = eos::TemperaturePS(p, from.s);
        } catch (const CalcError& error) {
            // Above the entropy at the top of the range: hotter than the range.
            if (std::string(error.what()).starts_with(eos::kEntropyOutOfRange)) throw CalcError(kCompressionOutOfRange);
            throw;
        }
        CompressionEnd end;
        end.found = true;
        end.state = FromPoint(T, p, eos::PropertiesTP(T, p));
        if (rec.Active()) {
            const std::string at = rec.At("p", p * units::bar.fromBase, "bar") + ", s = s_" + start;
            const std::string TName = "temperatura T_" + to, rhoName = "gęstość ρ_" + to,
                              hName = "entalpia właściwa h_" + to, sName = "entropia właściwa s_" + to;
            rec.Property(TName.c_str(), at, end.state.T, "K", kSourceReference);
            rec.Property(rhoName.c_str(), at, end.state.rho, "kg/m³", kSourceReference);
            rec.Property(hName.c_str(), at, end.state.h, "J/kg", kSourceReference);
            rec.Property(sName.c_str(), at, end.state.s, "J/(kg·K)", kSourceReference);
        }
        return end;
    }

    Sourced LiquidEnthalpy(Real t, Real p, bool saturated) const override {
        const Real T = t + kKelvinOffset;
        if (!saturated) {
            const eos::PointTP pt = eos::PropertiesTP(T, p);
            if (pt.region == eos::Region::Liquid) return {pt.h, kSourceReference};
        }
        return {eos::StateTRho(T, eos::SaturationAtT(T).rhoLiquid).h, kSourceReference};
    }

    VapourState LiquidState(Real t, Real p, bool saturated) const override {
        // The same states as LiquidEnthalpy.
        const Real T = t + kKelvinOffset;
        if (!saturated) {
            const eos::PointTP pt = eos::PropertiesTP(T, p);
            if (pt.region == eos::Region::Liquid) return FromPoint(T, p, pt);
        }
        VapourState state = FromState(eos::StateTRho(T, eos::SaturationAtT(T).rhoLiquid));
        state.phase = Phase::Liquid;
        return state;
    }

    VapourState StatePS(Real p, Real s) const override {
        const Real T = eos::TemperaturePS(p, s);
        return FromPoint(T, p, eos::PropertiesTP(T, p));
    }
    VapourState StatePH(Real p, Real h) const override {
        const Real T = eos::TemperaturePH(p, h);
        return FromPoint(T, p, eos::PropertiesTP(T, p));
    }

    std::optional<SaturatedStates> SaturationAtT(Real t) const override {
        const Real T = SaturationKelvin(t);
        if (!(T >= eos::kMinTemperature && T <= eos::kMaxSaturationTemperature)) return std::nullopt;
        try {
            const eos::Saturation sat = eos::SaturationAtT(T);
            const eos::State liquid = eos::StateTRho(T, sat.rhoLiquid), vapour = eos::StateTRho(T, sat.rhoVapour);
            return SaturatedStates{t,         sat.p,         liquid.h,      vapour.h,        liquid.s,
                                   vapour.s,  sat.rhoLiquid, sat.rhoVapour, kSourceReference};
        } catch (const CalcError&) {
            return std::nullopt;
        }
    }

    std::optional<SaturatedStates> SaturationAtP(Real p) const override {
        // The saturation temperature of the pressure, bisected on the
        // ancillary pressure (within a few 1e-6 of the equilibrium), then
        // one Newton step on the equilibrium pressure with the slope of the
        // Clausius–Clapeyron equation, dp/dT = (s″ − s′)/(v″ − v′): the
        // phases in equilibrium there.
        if (!(p > 0 && p < eos::kCriticalPressure)) return std::nullopt;
        try {
            Real low = eos::kMinTemperature, high = eos::kMaxSaturationTemperature;
            if (eos::AncillarySaturationPressure(low) > p) return std::nullopt;
            for (int i = 0; i < 100 && high - low > 1e-9L; ++i) {
                const Real mid = (low + high) / 2;
                if (eos::AncillarySaturationPressure(mid) < p)
                    low = mid;
                else
                    high = mid;
            }
            const std::optional<SaturatedStates> first = SaturationAtT((low + high) / 2 - kKelvinOffset);
            if (!first) return first;
            const Real slope = (first->sVapour - first->sLiquid) / (1 / first->rhoVapour - 1 / first->rhoLiquid);
            const Real t = first->t - (first->p - p) / slope;
            // Near the critical point the step may leave the range: the
            // first estimate stands there.
            if (!(SaturationKelvin(t) >= eos::kMinTemperature && SaturationKelvin(t) <= eos::kMaxSaturationTemperature))
                return first;
            const std::optional<SaturatedStates> refined = SaturationAtT(t);
            return refined ? refined : first;
        } catch (const CalcError&) {
            return std::nullopt;
        }
    }

    std::optional<TemperatureRange> SaturationRange() const override {
        return TemperatureRange{ReferenceTMin(), ReferenceSaturationTMax()};
    }

private:
    VapourState FromState(const eos::State& st) const {
        VapourState state;
        state.T = st.T;
        state.p = st.p;
        state.rho = st.rho;
        state.u = st.u;
        state.h = st.h;
        state.s = st.s;
        state.cp = st.cp;
        state.cv = st.cv;
        state.w = st.w;
        state.source = kSourceReference;
        return state;
    }
    VapourState FromPoint(Real T, Real p, const eos::PointTP& pt) const {
        VapourState state;
        state.T = T;
        state.p = p;
        state.rho = pt.rho;
        state.u = pt.u;
        state.h = pt.h;
        state.s = pt.s;
        state.phase = PhaseOf(pt.region);
        state.source = kSourceReference;
        return state;
    }

    ModelRange range_{ReferenceTMin(), ReferenceTMax(), 0, ReferencePMax(), true};
};

}  // namespace

VapourModelPtr ReferenceModel() {
    static const VapourModelPtr model = std::make_shared<ReferenceEquation>();
    return model;
}

}  // namespace r717::ammonia
