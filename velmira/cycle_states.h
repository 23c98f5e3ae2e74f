// The pieces both cycles (velmira/cycle.h, velmira/two_stage.h) compute
// their states with, on any vapour model, each recorded in the worked
// solution under the state's own subscripts: the vapour a compressor takes
// in, a compression (isentropic, then with the compressor's isentropic
// efficiency), and a row of the table of states.
#pragma once

#include <initializer_list>
#include <optional>
#include <string>

#include "ammonia/vapour_model.h"
#include "common/limits.h"
#include "common/real.h"
#include "common/working.h"

namespace r717::velmira {

// The vapour at a compressor's inlet at T (K) and p (Pa), saturated when
// `saturated`: the model's state, its density, enthalpy and entropy recorded
// as the state's properties ("na ssaniu", subscript "1"), and v = 1/ρ as a
// step. `at` is the state as the record writes it ("T_1 = …, p_0 = …").
struct SuctionNames {
    const char* index;  // "1"
    const char* where;  // "na ssaniu sprężarki"
};
struct Suction {
    ammonia::VapourState state;
    Real v;  // m³/kg
};
Suction SuctionOf(const ammonia::VapourModel& model, Real T, Real p, bool saturated, const SuctionNames& names,
                  const std::string& at, Working& w);

// The subscripts and symbols of one compression: from state `from` to the
// pressure named `pressure`, the isentropic end `isentropic` and the real
// end `end` with the efficiency named `efficiency`.
struct CompressionSymbols {
    const char* from = "1";
    const char* isentropic = "2s";
    const char* end = "2";
    const char* pressure = "p_k";
    const char* efficiency = "η";
};

// One compression of a cycle.
struct CycleCompression {
    // The isentropic end; when its solve did not converge nothing else holds.
    ammonia::CompressionEnd isentropic;
    // The real end: h = h_from + (h_s − h_from)/η, its state from the model at
    // (p, h); at η = 1 exactly the isentropic end.
    ammonia::VapourState end;
    Real h;  // J/kg, the real end's enthalpy
    Real t;  // °C, its temperature
};

// Compresses `from` to p: the model's isentropic compression, the check
// s_s = s_from, then the real end. Errors of the model (a state it cannot
// give) are raised.
CycleCompression CompressInCycle(const ammonia::VapourModel& model, const ammonia::VapourState& from, Real p,
                                 Real efficiency, const CompressionSymbols& symbols, Working& w);

// A two-phase state at the saturation `sat` (its properties recorded under
// the subscript `satIndex`: "h′_m"), state `index`: its quality
// x = (h − h′)/(h″ − h′), and its entropy s = s′ + x·(s″ − s′) and specific
// volume v = v′ + x·(v″ − v′), these two computed only while the worked
// solution is recorded (for its table of states).
Real QualityAt(const ammonia::SaturatedStates& sat, Real h, const std::string& index, const std::string& satIndex,
               Working& w);
struct EntropyVolume {
    Real s;  // J/(kg·K)
    Real v;  // m³/kg
};
std::optional<EntropyVolume> TwoPhaseEntropyVolume(const ammonia::SaturatedStates& sat, Real x,
                                                   const std::string& index, const std::string& satIndex,
                                                   Working& w);

// One row of a table of states: p in Pa, t in °C, h in J/kg, s in
// J/(kg·K), v in m³/kg (written in bar, kJ/kg, kJ/(kg·K)); a value not
// given is "—".
void StateRow(Working& w, const std::string& state, Real p, Real t, Real h, std::optional<Real> s,
              std::optional<Real> v);

// The warning line of a cycle with vapour states outside the model's
// validity region ("na ssaniu (… °C, … bar)"); empty when every state lies
// within it.
struct WarnedState {
    const char* where;  // "na ssaniu", "za sprężarką"
    Real t;             // °C
    Real p;             // Pa
};
std::string OutsideModel(const ammonia::ModelRange& range, const WarnedState& state, char decimalSeparator);
std::string ModelWarning(const ammonia::ModelRange& range, std::initializer_list<WarnedState> states,
                         char decimalSeparator, const std::string& hint = {});

// The check that a compressor's suction temperature t₀ + superheat lies
// within the temperatures the model evaluates: the superheat at most the
// difference of the model's upper limit and t₀, with its range message
// naming the superheat's field; true (nothing to check) for a model without
// such a limit.
bool SuctionWithinModel(RangeChecks& check, const ammonia::VapourModel& model, Real superheat,
                        const InputId& superheatField, Real t0);

}  // namespace r717::velmira
