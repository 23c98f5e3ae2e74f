// The single-stage cycle, on either vapour model
// (ammonia/vapour_model.h):
//   1  the vapour at the compressor inlet: the evaporating pressure p₀ and
//      T₁ = t₀ + superheat (the model's saturated vapour at t₀ without
//      superheat);
//   2s the end of isentropic compression to the condensing pressure p_k;
//   2  the end of the real compression: h₂ = h₁ + (h₂ₛ − h₁)/η with the
//      compressor's isentropic efficiency η, t₂ from the model at (p_k, h₂);
//      at η = 1 the isentropic end itself (the theoretical cycle);
//   3  the liquid before the expansion valve at t₃ = t_k − subcooling and
//      p_k (the saturated liquid at t_k without subcooling);
//   4  throttling keeps the enthalpy: h₄ = h₃; the quality x₄ against h′ and
//      r of the saturation tables at t₀.
// The saturation pressures p₀ and p_k come from the tables on both models.
#pragma once

#include <array>
#include <functional>

#include "ammonia/sat_properties.h"
#include "ammonia/vapour_model.h"
#include "common/real.h"
#include "common/working.h"

namespace r717::velmira {

struct CycleInputs {
    Real t0;             // evaporating temperature, °C
    Real tk;             // condensing temperature, °C
    Real superheat;      // K
    Real subcooling;     // K
    Real capacity;       // refrigerating capacity Q0, W
    Real deliveryRatio;  // λ of the compressor, 0 < λ ≤ 1
    Real efficiency = 1;  // isentropic efficiency η of the compressor, 0 < η ≤ 1
};

// The results in the order they are computed and shown.
enum class CycleQuantity {
    EvaporatingPressure,   // p0, Pa
    CondensingPressure,    // pk, Pa
    SuctionVolume,         // v1, m³/kg
    DischargeTemperature,  // t2 of the real compression, °C
    H1,                    // J/kg
    H2,
    H3,
    H4,
    Quality4,              // x4
    RefrigeratingEffect,   // q0 = h1 − h4, J/kg
    CondenserEffect,       // qk = h2 − h3, J/kg
    CompressionWork,       // l = h2 − h1, J/kg
    MassFlow,              // m = Q0/q0, kg/s
    VolumeFlow,            // V = m·v1/λ, m³/s
    VolumeFlowPerHour,     // V·3600, m³/h
    Power,                 // N = m·l, W
    CondenserDuty,         // Qk = m·qk, W
    Cop,                   // Q0/N
};
inline constexpr int kCycleQuantities = 18;

struct CycleResult {
    CycleInputs inputs;
    Real p0, pk;       // Pa
    Real T1;           // K
    Real t3;           // °C
    Real hLiquid0;     // saturated liquid at t0 from the tables, J/kg
    ammonia::VapourState suction;
    // The end of the isentropic compression (2s).
    ammonia::CompressionEnd isentropic;
    // The end of the real compression (2): at η = 1 the isentropic end; its
    // enthalpy is h₂ (values[H2]).
    ammonia::VapourState discharge;
    // False when the model's compression did not converge: nothing from
    // there on is computed.
    bool dischargeFound = false;
    // The results by CycleQuantity; `computed` of them, from the first.
    std::array<Real, kCycleQuantities> values{};
    int computed = 0;

    Real operator[](CycleQuantity q) const { return values[static_cast<std::size_t>(q)]; }
};

// Receives each result as soon as it is computed, in the order of
// CycleQuantity.
using CycleSink = std::function<void(CycleQuantity quantity, Real value)>;

// One cycle. The saturation pressures of t0 and tk, the suction state, the
// saturated-liquid enthalpy at t0 and the compression come first; when the
// compression does not converge the result says so and nothing else is
// computed. The results follow one by one, each handed to `sink`. Errors (a
// temperature outside the saturation tables, a state the model cannot give,
// q0 = 0 or N = 0) are raised where they occur: the results handed out
// before stay valid. The input checks are the caller's.
//
// With `rec`, the worked solution is recorded as the cycle is computed: the
// saturation properties looked up, the model's states with its source, the
// compression with the check s₂ₛ = s₁, each result with its formula, and
// the table of the states (with their entropy and specific volume).
CycleResult ComputeCycle(const CycleInputs& inputs, const ammonia::SatProperties& properties,
                         const ammonia::VapourModel& model, const CycleSink& sink = {}, Working* rec = nullptr);

}  // namespace r717::velmira
