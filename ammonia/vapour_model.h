// The vapour model: the one face of the two models of ammonia vapour that
// every calculation takes, the program's own model (ProgramModel,
// ammonia/program_model.h) and the reference equation of state
// (ReferenceModel, ammonia/reference_model.h). A calculation takes a
// VapourModel and calls it; which model it is never enters a calculation,
// only the texts that name it.
//
// Units: T in K, t in °C, p in Pa (bar where said), ρ in kg/m³, u and h in
// J/kg, s in J/(kg·K); u, h and s on the IIR reference (h′ = 200 kJ/kg,
// s′ = 1 kJ/(kg·K) for the saturated liquid at 0 °C).
//
// Every function that takes a Working records in it what the model does
// (its equations, iterations and the properties it looks up, each with the
// model's source); the values are those computed without it. A state the
// model cannot give throws CalcError with a Polish text.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "common/real.h"

namespace r717 {
class Working;
}

namespace r717::ammonia {

class SatProperties;

// A region of temperature (°C) and pressure (bar); the limits belong to it,
// but for a lower pressure limit marked exclusive.
struct ModelRange {
    long double tMin = 0, tMax = 0;  // °C
    long double pMin = 0, pMax = 0;  // bar
    bool pMinExclusive = false;
    bool Contains(Real t, Real bar) const;
    bool ContainsTemperature(Real t) const { return t >= tMin && t <= tMax; }
    bool ContainsPressure(Real bar) const;
};

// The phase of a single-phase state as its model decides it.
enum class Phase {
    Liquid,         // below the saturation temperature of its pressure
    Vapour,         // at or above it (or above the critical temperature below the critical pressure)
    Supercritical,  // at or above the critical temperature and pressure
};

// One single-phase state of a model.
struct VapourState {
    Real T;    // K
    Real p;    // Pa
    Real rho;  // kg/m³
    Real u;    // J/kg
    Real h;    // J/kg
    Real s;    // J/(kg·K)
    Phase phase = Phase::Vapour;
    // Given by a model that has them (the reference equation).
    std::optional<Real> cp, cv, w;  // J/(kg·K), J/(kg·K), m/s
    std::optional<Real> dpdrho;     // (∂p/∂ρ)_T [Pa·m³/kg]
    // Where the values come from, as a worked solution names it.
    const char* source = "";
};

// A value with the source a worked solution names for it.
struct Sourced {
    Real value;
    const char* source = "";
};

// How a worked solution names the two ends of a compression: the
// subscripts of its start and its end ("1", "2s").
struct CompressionNames {
    const char* from = "1";
    const char* to = "2s";
};

// The viscosity and thermal conductivity of a single-phase state, with the
// sources a worked solution names for them.
struct TransportProperties {
    Real eta;     // η [Pa·s]
    Real lambda;  // λ [W/(m·K)]
    // Beyond the range the correlations were fitted in (up to the pressure
    // viscosityMaxP, and to conductivityMaxT and conductivityMaxP; K, Pa):
    // their values extrapolated.
    bool viscosityExtrapolated = false;
    bool conductivityExtrapolated = false;
    Real viscosityMaxP, conductivityMaxT, conductivityMaxP;
    const char* viscositySource = "";
    const char* conductivitySource = "";
};

// The end of an isentropic compression.
struct CompressionEnd {
    // False when the model's solve did not converge: `state` is then the
    // last iterate's temperature and density only, and nothing else holds.
    bool found = false;
    VapourState state;
};

// The saturated liquid and vapour at one temperature.
struct SaturatedStates {
    Real t;        // °C
    Real p;        // Pa
    Real hLiquid;  // J/kg
    Real hVapour;
    Real sLiquid;  // J/(kg·K)
    Real sVapour;
    Real rhoLiquid;  // kg/m³
    Real rhoVapour;
    // Where the values come from, as a worked solution names it.
    const char* source = "";
    // The two phases as full states, from a model that has them (the
    // reference equation), for their transport properties.
    std::optional<VapourState> liquid, vapour;
};

// The temperatures (°C) of a model's saturation line, both belonging to it,
// as range messages write them.
struct TemperatureRange {
    long double tMin = 0, tMax = 0;
};

class VapourModel {
public:
    virtual ~VapourModel() = default;

    // The choice as a stable word ("program", "reference"): names the model
    // in the windows' choices and in files, never decides a calculation.
    virtual const char* Id() const = 0;
    // Its name as the choice shows it ("model programu").
    virtual const char* Caption() const = 0;
    // As a worked solution names the source of a property.
    virtual const char* Source() const = 0;
    // Its name in the genitive, as a message names a limit of it
    // ("równania referencyjnego").
    virtual const char* Genitive() const = 0;
    // The heading of the range messages of a window computing with it.
    virtual const char* RangeHeading() const = 0;

    // Where its values hold: the property windows refuse a state outside,
    // and the cycle warns of one.
    virtual const ModelRange& Validity() const = 0;
    // Where it can be evaluated at all: a cycle whose suction lies beyond it
    // is refused. Wider than Validity for a model that extrapolates; an
    // infinite limit: none.
    virtual const ModelRange& Evaluable() const = 0;
    // Whether it gives states of the liquid (a model without liquid is asked
    // for vapour only: PhaseAt says where it has none).
    virtual bool CoversLiquid() const = 0;
    // The highest temperature of its two-phase region [K]: above it a
    // pressure has one fluid phase.
    virtual Real CriticalTemperature() const = 0;

    // The phase of the state at t (°C) and p (bar), as typed, as the model
    // decides it; recorded.
    virtual Phase PhaseAt(Real t, Real bar, Working& rec) const = 0;
    // The state at (T, p) in the phase the model decides (a model without
    // liquid computes its vapour there too: ask PhaseAt first).
    virtual VapourState StateTP(Real T, Real p, Working& rec) const = 0;
    // The vapour a compressor takes in at (T, p), as the model's compression
    // starts from it; with `saturated`, the saturated vapour at T (p its
    // saturation pressure).
    virtual VapourState SuctionState(Real T, Real p, bool saturated, Working& rec) const = 0;
    // Isentropic compression of `from` to the pressure p. The record names
    // the end state's values with the subscripts given (its method, its
    // iterations and the end state's temperature, density, enthalpy and
    // entropy).
    virtual CompressionEnd Compress(const VapourState& from, Real p, const CompressionNames& names,
                                    Working& rec) const = 0;
    // The enthalpy of the liquid at t (°C) and p (Pa); with `saturated`, of
    // the saturated liquid at t.
    virtual Sourced LiquidEnthalpy(Real t, Real p, bool saturated) const = 0;
    // The same liquid's state: T, p, ρ, h (as LiquidEnthalpy gives it) and s.
    virtual VapourState LiquidState(Real t, Real p, bool saturated) const = 0;
    // The viscosity and thermal conductivity of a single-phase state of this
    // model (as StateTP, StatePS or StatePH give it), each term of them
    // recorded with its source; nothing from a model without them.
    virtual std::optional<TransportProperties> Transport(const VapourState& state, Working& rec) const = 0;
    // The single-phase state at (p, s) and at (p, h) within Evaluable; throws
    // where the model has none (a two-phase value, beyond its range).
    virtual VapourState StatePS(Real p, Real s) const = 0;
    virtual VapourState StatePH(Real p, Real h) const = 0;
    // The saturated phases at a temperature (°C) and at a pressure (Pa);
    // nothing outside the model's saturation range.
    virtual std::optional<SaturatedStates> SaturationAtT(Real t) const = 0;
    virtual std::optional<SaturatedStates> SaturationAtP(Real p) const = 0;
    // The temperatures SaturationAtT takes (the range messages of a cycle's
    // temperatures); nothing when the model cannot say (its data missing:
    // the lookups then report why).
    virtual std::optional<TemperatureRange> SaturationRange() const = 0;
};

using VapourModelPtr = std::shared_ptr<const VapourModel>;

// The two models. The program's model reads the saturation properties it
// needs (its saturation line, the liquid) from `properties`, which must
// outlive it.
VapourModelPtr MakeProgramModel(const SatProperties& properties);
// The program model's source, as its Source() gives it.
const char* ProgramModelSource();
VapourModelPtr ReferenceModel();

// The model of a choice's word (Id), or nothing.
VapourModelPtr ModelById(const std::string& id, const SatProperties& properties);

}  // namespace r717::ammonia
