/*
 * Evaluates ammonia states with the equation in eos and returns them through the VapourModel
 * interface. The eos functions do the solving; the code here converts °C and bar, chooses between
 * the liquid and the vapour side, and writes the worked solution. Results pass through FromState,
 * which carries c_p, c_v, w and (∂p/∂ρ)_T, or through FromPoint, which does not; Transport looks
 * at which of the two it was given and evaluates the equation again if needed. Callers of
 * ReferenceModel share one object whose only data is its range, so its methods need no order of
 * calls.
 */
#include "ammonia/reference_model.h"

#include <algorithm>
#include <string>

#include "ammonia/eos/eos.h"
#include "ammonia/eos/transport.h"
#include "common/limits.h"
#include "common/number_text.h"
#include "common/units.h"
#include "common/working.h"

namespace r717::ammonia {

// The limit passes through its printed text, so the bound used in comparisons is the number a
// reader sees, without the tail of digits left by subtracting the offset.
long double ReferenceTMin() { return ParseNumber(LimitNumber(eos::kMinTemperature - kKelvinOffset, '.'), '.').value(); }
long double ReferenceTMax() { return ParseNumber(LimitNumber(eos::kMaxTemperature - kKelvinOffset, '.'), '.').value(); }
// A plain conversion to bar; no offset is subtracted here that could leave a rounding tail.
long double ReferencePMax() { return eos::kMaxPressure * units::bar.fromBase; }
// Taking off 0.005 before rounding to two decimals rounds down: 132.409999 becomes 132.404999 and
// then 132.40. Plain rounding would give 132.41, which is already above the range.
long double ReferenceSaturationTMax() {
    // 132,409999 °C rounded down to hundredths, as a range message writes
    // it: the limit typed lies within the range.
    return ParseNumber(FormatFixed(eos::kMaxSaturationTemperature - kKelvinOffset - 0.005L, 30, 2, '.'), '.').value();
}

namespace {

// A temperature at a limit of the range, moved into the range when the
// conversion from °C put it a rounding outside.
Real WithinRange(Real T) {
    // Wide enough for the rounding of a conversion and far below any temperature difference that
    // matters. A temperature further outside is passed on unchanged, not silently moved.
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
    // WithinRange knows only the ends of the whole range, so the top of the saturation line needs
    // its own adjustment.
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
        // With every enumerator listed and no default, a compiler can warn when a region is added.
        // The return after the switch also gives a value for anything unlisted.
        case eos::Region::Supercritical:
            break;
    }
    return Phase::Supercritical;
}

// The inverse of PhaseOf. Transport needs it because a VapourState keeps the phase, while the
// transport equations ask for the region.
eos::Region RegionOf(Phase phase) {
    switch (phase) {
        case Phase::Liquid:
            return eos::Region::Liquid;
        case Phase::Vapour:
            return eos::Region::Vapour;
        case Phase::Supercritical:
            break;
    }
    return eos::Region::Supercritical;
}

namespace tc = eos::transport_coefficients;

// The terms of the viscosity as the worked solution shows them, SI.
void RecordViscosity(const eos::ViscosityTerms& v, Real T, Real rho, bool extrapolated, Working& rec) {
    // Nothing is computed in this function: the numbers come from the terms already evaluated, and
    // the formulas are text only. A change to the correlation in eos therefore has to be repeated
    // in these texts.
    rec.Assumption(std::string("Lepkość dynamiczna: η = η_0 + η_1·ρ_n + Δη (gaz rozrzedzony, człon początkowej "
                               "gęstości, człon resztkowy; współczynniki a_i, b_i, t_i, n_i, d_i z pracy) — ") +
                   kSourceViscosity + ".");
    if (extrapolated)
        rec.Assumption("Ciśnienie powyżej " + rec.Number(tc::kViscosityMaxPressure * 1e-6L) +
                       " MPa, do którego dopasowano korelację lepkości: wartość ekstrapolowana.");
    rec.Step("temperatura zredukowana", "T_r = {T}/{T_c}", {{"T", T}, {"T_c", Real(eos::kCriticalTemperature)}}, v.tr,
             "");
    rec.Step("gęstość zredukowana", "δ = {ρ}/{ρ_c}", {{"ρ", rho}, {"ρ_c", Real(eos::kCriticalDensity)}}, v.delta, "");
    rec.Step("temperatura zredukowana lepkości (ε/k: energia oddziaływania cząsteczek przez stałą Boltzmanna)",
             "T* = {T}/({ε/k})", {{"T", T}, {"ε/k", Real(tc::kEpsilonOverK)}}, v.reducedTemperature, "");
    rec.Step("całka zderzeń (ln Ω_η wielomianem stopnia 4 w ln T*)", "Ω_η = exp(Σ_i a_i·(ln {T*})^i)",
             {{"T*", v.reducedTemperature}}, v.collisionIntegral, "");
    // The factor 1000 turns the molar mass into g/mol, so 0.017 kg/mol enters the root as 17.
    rec.Step("lepkość gazu rozrzedzonego (M w kg/mol, σ: średnica zderzeniowa w nm)",
             "η_0 = {C}·10^-6·√(1000·{M}·{T})/({σ}^2·{Ω_η})",
             {{"C", Real(tc::kChapmanEnskog)},
              {"M", Real(eos::kMolarMass)},
              {"T", T},
              {"σ", Real(tc::kSigma)},
              {"Ω_η", v.collisionIntegral}},
             v.dilute, "Pa·s");
    // The factor 10^-9 turns σ from nanometres into metres, which makes N_A·σ³ a volume in m³/mol.
    rec.Step("drugi współczynnik wirialny lepkości (Rainwater–Friend)", "B_η = {N_A}·({σ}·10^-9)^3·Σ_i b_i·{T*}^t_i",
             {{"N_A", Real(tc::kAvogadro)}, {"σ", Real(tc::kSigma)}, {"T*", v.reducedTemperature}}, v.virial,
             "m³/mol");
    // Density over molar mass is in mol/m³ and cancels the m³/mol of B_η, so the product keeps the
    // unit of η_0.
    rec.Step("człon początkowej gęstości (η_1 = η_0·B_η, ρ_n = ρ/M gęstość molowa)", "η_1·ρ_n = {η_0}·{B_η}·{ρ}/{M}",
             {{"η_0", v.dilute}, {"B_η", v.virial}, {"ρ", rho}, {"M", Real(eos::kMolarMass)}}, v.initialDensity,
             "Pa·s");
    rec.Step("człon resztkowy lepkości", "Δη = 10^-6·Σ_i n_i·{T_r}^t_i·{δ}^d_i", {{"T_r", v.tr}, {"δ", v.delta}},
             v.residual, "Pa·s");
    rec.Step("lepkość dynamiczna", "η = {η_0} + {η_1·ρ_n} + {Δη}",
             {{"η_0", v.dilute}, {"η_1·ρ_n", v.initialDensity}, {"Δη", v.residual}}, v.total, "Pa·s");
}

// The terms of the thermal conductivity, with the parts of its critical
// enhancement, SI.
void RecordConductivity(const eos::ConductivityTerms& c, const eos::ViscosityTerms& v, Real T, Real rho,
                        bool extrapolated, Working& rec) {
    // The viscosity terms are passed in for T_r and δ, which both correlations share. Transport
    // records the viscosity first, so these symbols are already explained when they appear here.
    rec.Assumption(std::string("Współczynnik przewodzenia ciepła: λ = λ_0 + Δλ_r + Δλ_c (gaz rozrzedzony, człon "
                               "resztkowy, wzmocnienie krytyczne; współczynniki L_i, L′_i, B_1i, B_2i z pracy) — ") +
                   kSourceConductivity + ".");
    if (extrapolated)
        rec.Assumption("Stan powyżej " + rec.Number(tc::kConductivityMaxTemperature) + " K lub " +
                       rec.Number(tc::kConductivityMaxPressure * 1e-6L) +
                       " MPa, do których dopasowano korelację przewodzenia ciepła: wartość ekstrapolowana.");
    rec.Step("współczynnik przewodzenia ciepła gazu rozrzedzonego", "λ_0 = 10^-3·Σ_i L_i·{T_r}^i/Σ_i L′_i·{T_r}^i",
             {{"T_r", v.tr}}, c.dilute, "W/(m·K)");
    rec.Step("człon resztkowy przewodzenia ciepła", "Δλ_r = Σ_i (B_1i + B_2i·{T_r})·{δ}^i", {{"T_r", v.tr}, {"δ", v.delta}},
             c.residual, "W/(m·K)");
    const eos::CriticalEnhancement& e = c.enhancement;
    rec.Value("pochodna (∂ρ/∂p)_T w tym stanie (z równania referencyjnego)", "(∂ρ/∂p)_T", e.compressibility,
              "kg/(m³·Pa)");
    // Kept in a named string because the record takes a character pointer, and the text includes a
    // number formatted at run time.
    const std::string reference = "pochodna (∂ρ/∂p)_T przy temperaturze odniesienia T_ref = 1,5·T_c = " +
                                  rec.Number(eos::kEnhancementReferenceTemperature) +
                                  " K i tej samej gęstości (z równania referencyjnego)";
    rec.Value(reference.c_str(), "(∂ρ/∂p)_ref", e.compressibilityReference, "kg/(m³·Pa)");
    // Dimensionless: pressure times density over density squared cancels the kg/(m³·Pa) of the
    // derivatives. Both derivatives are taken at the same density, and the one at T_ref is scaled
    // by T_ref/T.
    rec.Step("nadmiar ściśliwości względem temperatury odniesienia",
             "Δχ = {p_c}·{ρ}/{ρ_c}^2·({(∂ρ/∂p)_T} − {T_ref}/{T}·{(∂ρ/∂p)_ref})",
             {{"p_c", Real(eos::kCriticalPressure)},
              {"ρ", rho},
              {"ρ_c", Real(eos::kCriticalDensity)},
              {"(∂ρ/∂p)_T", e.compressibility},
              {"T_ref", Real(eos::kEnhancementReferenceTemperature)},
              {"T", T},
              {"(∂ρ/∂p)_ref", e.compressibilityReference}},
             e.chi, "");
    // The branch follows the flag set with the terms. Without an enhancement only Δχ and the zero
    // Δλ_c are written, since a Δχ that is not positive gives no correlation length: a negative
    // base has no real value under a fractional power.
    if (!e.present) {
        rec.Assumption("Δχ = " + rec.Number(e.chi.value()) +
                       " ≤ 0: stan daleko od punktu krytycznego, bez wzmocnienia krytycznego (Δλ_c = 0).");
        rec.Value("wzmocnienie krytyczne", "Δλ_c", c.critical, "W/(m·K)");
    } else {
        // The constant holds the cutoff length itself, while the formulas use its reciprocal: a
        // length of 5e-10 m would give q_D = 2e9 1/m.
        const Real qD = 1 / Real(tc::kCutoffInverse);
        rec.Step("długość korelacji (ν, γ: wykładniki krytyczne)", "ξ = {ξ_0}·({Δχ}/{Γ})^({ν}/{γ})",
                 {{"ξ_0", Real(tc::kXi0)},
                  {"Δχ", e.chi},
                  {"Γ", Real(tc::kGamma0)},
                  {"ν", Real(tc::kExponentNu)},
                  {"γ", Real(tc::kExponentGamma)}},
                 e.xi, "m");
        // The product q_D·ξ is the only place where the correlation length enters Ω. The ratio
        // c_v/c_p shares the weight between the linear term and the arctangent.
        rec.Step("funkcja przejścia Ω (q_D: odwrotność długości odcięcia)",
                 "Ω = 2/π·(({c_p} − {c_v})/{c_p}·arctan({q_D}·{ξ}) + {c_v}/{c_p}·{q_D}·{ξ})",
                 {{"c_p", e.cp}, {"c_v", e.cv}, {"q_D", qD}, {"ξ", e.xi}}, e.omega, "");
        rec.Step("funkcja przejścia Ω_0", "Ω_0 = 2/π·(1 − exp(−1/(1/({q_D}·{ξ}) + ({q_D}·{ξ}·{ρ_c}/{ρ})^2/3)))",
                 {{"q_D", qD}, {"ξ", e.xi}, {"ρ_c", Real(eos::kCriticalDensity)}, {"ρ", rho}}, e.omega0, "");
        // The enhancement divides by a viscosity, so the conductivity depends on the viscosity
        // having been evaluated first. The value shown is the one stored with the enhancement
        // terms.
        rec.Step("wzmocnienie krytyczne (R_D: amplituda, k_B: stała Boltzmanna)",
                 "Δλ_c = {ρ}·{c_p}·{R_D}·{k_B}·{T}/(6π·{η}·{ξ})·({Ω} − {Ω_0})",
                 {{"ρ", rho},
                  {"c_p", e.cp},
                  {"R_D", Real(tc::kAmplitudeRD)},
                  {"k_B", Real(tc::kBoltzmann)},
                  {"T", T},
                  {"η", e.viscosity},
                  {"ξ", e.xi},
                  {"Ω", e.omega},
                  {"Ω_0", e.omega0}},
                 c.critical, "W/(m·K)");
    }
    // Holds in both branches above, as Δλ_c is zero when there is no enhancement.
    rec.Step("współczynnik przewodzenia ciepła", "λ = {λ_0} + {Δλ_r} + {Δλ_c}",
             {{"λ_0", c.dilute}, {"Δλ_r", c.residual}, {"Δλ_c", c.critical}}, c.total, "W/(m·K)");
}

// Has no state that changes after construction; its methods are const and hand results back by
// value.
class ReferenceEquation : public VapourModel {
public:
    const char* Id() const override { return "reference"; }
    const char* Caption() const override { return "równanie referencyjne (Gao i in. 2023)"; }
    const char* Source() const override { return kSourceReference; }
    const char* Genitive() const override { return "równania referencyjnego"; }
    const char* RangeHeading() const override { return kReferenceOutOfRange; }
    const ModelRange& Validity() const override { return range_; }
    // The same range as Validity: there is no zone where this model still evaluates but only
    // warns, unlike the program's own model, which can be evaluated beyond its validity.
    const ModelRange& Evaluable() const override { return range_; }
    bool CoversLiquid() const override { return true; }
    // Returns the highest temperature that SaturationAtT accepts, not eos::kCriticalTemperature,
    // so a temperature up to this value still has a saturation state to ask for.
    Real CriticalTemperature() const override { return eos::kMaxSaturationTemperature; }

    // Takes °C and bar and leaves the decision to the region found by eos. The texts only explain
    // that decision, so without an active record the phase is the same.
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
        // The caller has already converted from °C, so a temperature typed at a limit may arrive a
        // rounding outside the range.
        T = WithinRange(T);
        const eos::PhaseState solved = eos::PhaseStateTP(T, p);
        rec.Property("gęstość ρ (z równania stanu przy T, p)",
                     rec.At("T", T, "K") + ", " + rec.At("p", p * units::bar.fromBase, "bar"), solved.state.rho,
                     "kg/m³", kSourceReference);
        VapourState state = FromState(solved.state);
        // FromState brings the pressure computed back from the solved density, which can differ
        // from p in the last digits. The requested pressure is put back, and the phase, which
        // FromState leaves unset, comes from the solved region.
        state.p = p;
        state.phase = PhaseOf(solved.region);
        return state;
    }

    // On the saturation line temperature and pressure do not settle which phase is meant, so the
    // flag decides and the solve in (T, p) is skipped. The record is not used here.
    VapourState SuctionState(Real T, Real p, bool saturated, Working& /*rec*/) const override {
        if (!saturated) {
            const eos::PointTP pt = eos::PropertiesTP(T, p);
            // Anything but liquid is accepted, so a supercritical suction state is returned as it
            // is.
            if (pt.region != eos::Region::Liquid) return FromPoint(T, p, pt);
        }
        // On the saturation line (or so close to it that (T, p) lands on its
        // liquid side): the equation's saturated vapour at T.
        VapourState state = FromState(eos::StateTRho(T, eos::SaturationAtT(T).rhoVapour));
        // The pressure in this state is the one the equation gives at the saturated density, not
        // the argument p.
        state.phase = Phase::Vapour;
        return state;
    }

    // Either returns with found set or throws: a failed solve arrives as an exception and not as
    // found = false, so callers have to handle both.
    CompressionEnd Compress(const VapourState& from, Real p, const CompressionNames& names,
                            Working& rec) const override {
        const std::string start = names.from, to = names.to;
        if (rec.Active())
            rec.Assumption("Sprężanie izentropowe " + start + " → " + to +
                           " w równaniu referencyjnym: temperatura na końcu sprężania z równania przy ciśnieniu "
                           "końcowym i entropii s_" + start +
                           " stanu początkowego (metoda Newtona od temperatury końca sprężania izentropowego gazu "
                           "doskonałego; gdyby nie była zbieżna — metoda Newtona z przedziałem).");
        // The ideal gas's end of the compression, T·(p/p_1)^0.24 (ammonia's
        // κ ≈ 1.31), starts the solve.
        Real T;
        try {
            // The estimate needs a positive pressure ratio; without one, TemperaturePS is called
            // without a starting temperature. From 300 K at a ratio of 4 the estimate is
            // 300·4^0.24, about 418 K. The exponent is (κ − 1)/κ = 0.31/1.31, rounded.
            const bool estimable = from.p > 0 && p > 0;
            T = estimable ? eos::TemperaturePS(p, from.s, from.T * PowerStrict(p / from.p, 0.24L))
                          : eos::TemperaturePS(p, from.s);
        } catch (const CalcError& error) {
            // Above the entropy at the top of the range: hotter than the range.
            if (std::string(error.what()).starts_with(eos::kEntropyOutOfRange)) throw CalcError(kCompressionOutOfRange);
            // Only a message that begins with kEntropyOutOfRange is turned into the one about
            // compression. Any other error goes on with its own type and text.
            throw;
        }
        CompressionEnd end;
        end.found = true;
        // The state is evaluated at the temperature found, so its entropy equals from.s only to
        // the tolerance of the solve.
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

    // Solves at (T, p) for subcooled liquid. When the caller says saturated, or the point does not
    // land on the liquid side, the saturated liquid at T is used and p has no further effect.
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
        // The choice has to stay the same as in LiquidEnthalpy; otherwise the enthalpy of this
        // state and the one returned there would differ for the same arguments.
        if (!saturated) {
            const eos::PointTP pt = eos::PropertiesTP(T, p);
            if (pt.region == eos::Region::Liquid) return FromPoint(T, p, pt);
        }
        // As with the saturated suction vapour, the pressure here comes from the equation at the
        // saturated density.
        VapourState state = FromState(eos::StateTRho(T, eos::SaturationAtT(T).rhoLiquid));
        state.phase = Phase::Liquid;
        return state;
    }

    std::optional<TransportProperties> Transport(const VapourState& state, Working& rec) const override {
        // The state as the equation evaluated it, or evaluated again at its
        // temperature and density when it came without c_p, c_v, w and
        // (∂p/∂ρ)_T (the inverse solves).
        eos::State st;
        // All four optional values are needed. If even one is absent, the whole state is evaluated
        // again, so values from two evaluations are never mixed.
        if (state.cp && state.cv && state.w && state.dpdrho) {
            st.T = state.T;
            st.rho = state.rho;
            st.p = state.p;
            st.u = state.u;
            st.h = state.h;
            st.s = state.s;
            st.cv = *state.cv;
            st.cp = *state.cp;
            st.w = *state.w;
            st.dpdrho = *state.dpdrho;
        } else {
            // Temperature and density fix the state without another solve for the density. The
            // temperature is moved into the range first, because it may have been converted from
            // °C.
            st = eos::StateTRho(WithinRange(state.T), state.rho);
        }
        // The phase is taken from the state as given and not determined again, so the caller must
        // have it right. The pressure is also the state's own, even when st was evaluated again.
        const eos::Transport t = eos::TransportOfState(st, RegionOf(state.phase), state.p);
        if (rec.Active()) {
            // The record gets the temperature and density from st, which are the values the
            // correlations used, also when the temperature was moved onto a limit.
            RecordViscosity(t.viscosity, st.T, st.rho, t.viscosityExtrapolated, rec);
            RecordConductivity(t.conductivity, t.viscosity, st.T, st.rho, t.conductivityExtrapolated, rec);
        }
        TransportProperties out;
        out.eta = t.eta;
        out.lambda = t.lambda;
        out.viscosityExtrapolated = t.viscosityExtrapolated;
        out.conductivityExtrapolated = t.conductivityExtrapolated;
        // The limits go out with every result, whether or not a value was extrapolated, so a
        // caller can name them in its own message. Pressures stay in pascals and the temperature
        // in kelvin.
        out.viscosityMaxP = tc::kViscosityMaxPressure;
        out.conductivityMaxT = tc::kConductivityMaxTemperature;
        out.conductivityMaxP = tc::kConductivityMaxPressure;
        out.viscositySource = kSourceViscosity;
        out.conductivitySource = kSourceConductivity;
        return out;
    }

    // Unlike Compress, this has no starting state from which to estimate the temperature. The
    // result comes from FromPoint, so Transport evaluates it again.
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
        // Written as a negation so that NaN also gives an empty result. The top is tested after
        // SaturationKelvin, so the highest temperature shown in the range messages still passes.
        if (!(T >= eos::kMinTemperature && T <= eos::kMaxSaturationTemperature)) return std::nullopt;
        try {
            const eos::Saturation sat = eos::SaturationAtT(T);
            const eos::State liquid = eos::StateTRho(T, sat.rhoLiquid), vapour = eos::StateTRho(T, sat.rhoVapour);
            // The temperature reported is the argument in °C, not the adjusted kelvin value
            // converted back, so callers get back what they asked for.
            SaturatedStates states{t,         sat.p,         liquid.h,      vapour.h,        liquid.s,
                                   vapour.s,  sat.rhoLiquid, sat.rhoVapour, kSourceReference};
            states.liquid = FromState(liquid);
            // Both phases get the one equilibrium pressure. The pressures computed back from the
            // two densities could differ from it, and from each other, in the last digits.
            states.liquid->p = sat.p;
            states.liquid->phase = Phase::Liquid;
            states.vapour = FromState(vapour);
            states.vapour->p = sat.p;
            return states;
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
            // A pressure below that of the lowest temperature has no saturation state within the
            // range, and the bisection would only run into its lower end.
            if (eos::AncillarySaturationPressure(low) > p) return std::nullopt;
            // The width ends the loop well before the cap: a bracket of 200 K falls below 1e-9 K
            // after 38 halvings.
            for (int i = 0; i < 100 && high - low > 1e-9L; ++i) {
                const Real mid = (low + high) / 2;
                if (eos::AncillarySaturationPressure(mid) < p)
                    low = mid;
                else
                    high = mid;
            }
            // SaturationAtT takes °C, hence the offset. Its result supplies the equilibrium
            // pressure, entropies and densities for the correction below.
            const std::optional<SaturatedStates> first = SaturationAtT((low + high) / 2 - kKelvinOffset);
            if (!first) return first;
            // Entropy difference over volume difference, in Pa/K: 4000 J/(kg·K) with densities of
            // 5 and 625 kg/m³ gives 4000/(0.2 − 0.0016), about 20160 Pa/K.
            const Real slope = (first->sVapour - first->sLiquid) / (1 / first->rhoVapour - 1 / first->rhoLiquid);
            // If the equilibrium pressure is too high, the temperature goes down: 20 Pa too much
            // at 20000 Pa/K lowers it by 0.001 K.
            const Real t = first->t - (first->p - p) / slope;
            // Near the critical point the step may leave the range: the
            // first estimate stands there.
            if (!(SaturationKelvin(t) >= eos::kMinTemperature && SaturationKelvin(t) <= eos::kMaxSaturationTemperature))
                return first;
            // All properties are evaluated again at the corrected temperature. The pressure
            // returned is the equilibrium pressure there, which may differ slightly from p.
            const std::optional<SaturatedStates> refined = SaturationAtT(t);
            return refined ? refined : first;
        } catch (const CalcError&) {
            return std::nullopt;
        }
    }

    std::optional<TemperatureRange> SaturationRange() const override {
        // The upper end is the one rounded down, so a temperature typed at the limit shown still
        // has a saturation state.
        return TemperatureRange{ReferenceTMin(), ReferenceSaturationTMax()};
    }

private:
    // Copies everything the equation evaluated, including the four values that Transport needs.
    // The phase is not part of eos::State, so callers that know it set it afterwards.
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
        state.dpdrho = st.dpdrho;
        state.source = kSourceReference;
        return state;
    }
    // Temperature and pressure are the caller's own values. The four optional values are left
    // unset, which is the sign for Transport to evaluate the state again.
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

    // In °C and bar, like the range of the program's model, and computed once when the object is
    // made.
    ModelRange range_{ReferenceTMin(), ReferenceTMax(), 0, ReferencePMax(), true};
};

}  // namespace

// The object is made on the first call, and the language guarantees that this happens once even
// with several threads. Later calls return a pointer to the same object.
VapourModelPtr ReferenceModel() {
    static const VapourModelPtr model = std::make_shared<ReferenceEquation>();
    return model;
}

}  // namespace r717::ammonia
