// The two-stage compression cycle with an open flash intercooler (full
// intercooling; the liquid to the evaporator leaves the intercooler
// saturated), on either vapour model (ammonia/vapour_model.h):
//   1  low-stage suction at p₀ and T₁ = t₀ + superheat (the model's
//      saturated vapour without superheat);
//   2  low-stage discharge at p_m: h₂ = h₁ + (h₂ₛ − h₁)/η_LP, s₂ₛ = s₁;
//   3  saturated vapour at p_m, the high stage's suction;
//   4  high-stage discharge at p_k: h₄ = h₃ + (h₄ₛ − h₃)/η_HP, s₄ₛ = s₃;
//   5  liquid leaving the condenser at t_k − subcooling and p_k (the
//      saturated liquid without subcooling);
//   6  after the first throttle, at p_m: h₆ = h₅;
//   7  saturated liquid at p_m;
//   8  after the second throttle, at p₀: h₈ = h₇.
// The intermediate pressure is the geometric mean √(p₀·p_k) or the
// saturation pressure of a typed intermediate temperature. Saturation
// states (p₀, p_m, p_k, t_m, the saturated liquid and vapour) come from the
// model's saturation line: the tables on the program's model, the
// equation's own phase equilibrium on the reference equation. The mass
// flows follow from Q₀ and the intercooler's balance
//   ṁ_HP·h₆ + ṁ_LP·h₂ = ṁ_HP·h₃ + ṁ_LP·h₇.
// For comparison the single-stage cycle between the same t₀, t_k,
// superheat and subcooling with η = η_LP and λ = λ_LP (velmira/cycle.h, as
// the single-stage window computes it).
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>

#include "ammonia/sat_properties.h"
#include "ammonia/vapour_model.h"
#include "common/real.h"
#include "common/working.h"

namespace r717::velmira {

struct TwoStageInputs {
    Real t0;          // evaporating temperature, °C
    Real tk;          // condensing temperature, °C
    Real superheat;   // at the low-stage suction, K
    Real subcooling;  // K
    Real capacity;    // refrigerating capacity Q₀, W
    // The intermediate temperature typed (°C); none: p_m = √(p₀·p_k).
    std::optional<Real> intermediate;
    Real etaLP = 1, etaHP = 1;           // isentropic efficiencies, 0 < η ≤ 1
    Real lambdaLP = 0.75L, lambdaHP = 0.75L;  // delivery ratios, 0 < λ ≤ 1
};

// The results in the order they are computed.
enum class TwoStageQuantity {
    P0,        // Pa
    Pk,        // Pa
    Pm,        // Pa
    Tm,        // °C
    H1,        // J/kg
    H2,
    T2,        // °C, low-stage discharge
    H3,
    H4,
    T4,        // °C, high-stage discharge
    H5,
    H6,
    H7,
    H8,
    MassLP,    // kg/s
    MassHP,
    PowerLP,   // W
    PowerHP,
    Qk,        // condenser duty, W
    VolumeLP,  // m³/h displaced by the low-stage compressor
    VolumeHP,
    Cop,
    CopSingle,  // the single-stage cycle's
    Gain,       // (COP/COP_single − 1)·100, %
};
inline constexpr int kTwoStageQuantities = 24;

struct TwoStageResult {
    TwoStageInputs inputs;
    // The states of the saturation line at t₀, t_m and t_k.
    ammonia::SaturatedStates at0, atm, atk;
    ammonia::VapourState state1, state3;
    ammonia::VapourState state2, state4;  // the real discharge states
    ammonia::CompressionEnd isentropic2, isentropic4;
    ammonia::VapourState liquid5;
    Real T1;      // K
    Real x6, x8;  // qualities after the throttles
    // False when a compression solve of the model did not converge: the
    // result says at which (`unresolved`: 2 or 4) and nothing after it is
    // computed.
    bool dischargesFound = false;
    int unresolved = 0;
    // The single-stage comparison: its discharge temperature (°C), and why
    // it could not be computed (its COP and the gain are then left out).
    std::optional<Real> singleDischarge;
    std::string singleFailure;
    // The results by TwoStageQuantity; `computed` of them, from the first.
    std::array<Real, kTwoStageQuantities> values{};
    int computed = 0;

    Real operator[](TwoStageQuantity q) const { return values[static_cast<std::size_t>(q)]; }
};

// Receives each result as soon as it is computed, in the order of
// TwoStageQuantity.
using TwoStageSink = std::function<void(TwoStageQuantity quantity, Real value)>;

// The text of a single-stage comparison the model's compression did not
// resolve.
inline constexpr const char* kSingleNotResolved =
    "nie udało się wyznaczyć stanu pary za sprężarką obiegu jednostopniowego (układ równań nie został rozwiązany)";

// The intermediate temperature (°C) of the inputs as the cycle takes it:
// the one typed, or the saturation temperature of √(p₀·p_k) on the model's
// saturation line; nothing where the line does not reach.
std::optional<Real> IntermediateTemperature(const TwoStageInputs& inputs, const ammonia::VapourModel& model);

// One two-stage cycle. A temperature outside the model's saturation line, a
// state the model cannot give or a division by zero raise their errors
// where they occur (the results handed out before stay valid); a
// compression that does not converge ends the cycle (dischargesFound
// false). The input checks are the caller's. The single-stage comparison
// does not end the cycle: when its compression fails, `singleFailure` says
// why and CopSingle and Gain are not computed.
//
// With `rec`, the worked solution is recorded as the cycle is computed:
// each saturation property and model state with its source, the
// compressions with their checks, the intercooler's balance, each result
// with its formula, the energy balance of the plant, the comparison with
// the single-stage cycle and the table of the states.
TwoStageResult ComputeTwoStage(const TwoStageInputs& inputs, const ammonia::SatProperties& properties,
                               const ammonia::VapourModel& model, const TwoStageSink& sink = {},
                               Working* rec = nullptr);

}  // namespace r717::velmira
