// The superheated-vapour window's calculation: the properties of ammonia
// vapour at a temperature and pressure on a vapour model. Plain C++; the
// window (velmira/superheated_window.h) and the tables window's superheated
// table call it.
#pragma once

#include <optional>
#include <string>

#include "ammonia/vapour_model.h"
#include "common/number_text.h"
#include "common/real.h"
#include "common/working.h"

namespace r717::velmira {

// The message of a state below the saturation line.
inline constexpr const char* kNotSuperheated = "To nie jest para przegrzana";

// The range message of a temperature (°C) and pressure (bar) outside the
// model's validity region, naming the field ("Zmienna poza zakresem:
// temperatura -60 … 170 °C."); empty inside it. The temperature is checked
// first.
std::string SuperheatedRangeMessage(const ammonia::VapourModel& model, Real t, Real bar, char decimalSeparator);
// The pressure part of it, "ciśnienie 0,109 … 100 bar" or "ciśnienie od 0
// (wyłącznie) do 10000 bar".
std::string PressureRangeText(const ammonia::ModelRange& range, char decimalSeparator);

// The formats of the values the window shows: v, u, h, s on every model;
// c_p, c_v, κ, w, η, ν, λ and Pr where the model gives them (η in
// 10⁻⁶ Pa·s, ν in 10⁻⁶ m²/s, λ in 10⁻³ W/(m·K), as the transport window
// writes them).
struct SuperheatedFormats {
    ValueFormat volume{6, 4};
    ValueFormat energy{6, 1};
    ValueFormat enthalpy{6, 1};
    ValueFormat entropy{6, 4};
    ValueFormat cp{6, 4};
    ValueFormat cv{6, 4};
    ValueFormat kappa{6, 4};
    ValueFormat soundSpeed{6, 1};
    ValueFormat viscosity{6, 3};
    ValueFormat kinematicViscosity{6, 4};
    ValueFormat conductivity{6, 3};
    ValueFormat prandtl{6, 4};
};
inline constexpr SuperheatedFormats kSuperheatedShown;
// The decimals of the specific volume: those of its format on a model
// without liquid (the program's) and for vapour of 0,01 m³/kg or more; on a
// model with liquid four significant digits for a liquid or supercritical
// state (0,001603 m³/kg) and for the denser vapour near the critical point.
int VolumeDecimals(const ammonia::VapourModel& model, Real volume, ammonia::Phase phase);

// The caloric and transport properties of a state beyond v, u, h and s,
// each where the model gives it: c_p, c_v and w of the model's state,
// κ = c_p/c_v, η and λ of its transport properties, ν = η/ρ and
// Pr = η·c_p/λ.
struct FurtherProperties {
    std::optional<Real> cp, cv, kappa, w;  // J/(kg·K), J/(kg·K), –, m/s
    std::optional<Real> eta, nu, lambda, prandtl;  // Pa·s, m²/s, W/(m·K), –
    // The model's transport properties, with the limits of their
    // correlations.
    std::optional<ammonia::TransportProperties> transport;
};
// Of a state of `model` at (T, p); `at` names the state in the record
// ("t = 10 °C, p = 1 bar"), where each value is recorded with its source.
FurtherProperties ComputeFurther(const ammonia::VapourModel& model, const ammonia::VapourState& state,
                                 const std::string& at, Working& rec);

struct SuperheatedResult {
    // Empty when computed; else the message the window shows (a range
    // message, or kNotSuperheated), and nothing else holds.
    std::string message;
    ammonia::VapourState state;  // its phase as the model decides it
    Real v;  // m³/kg
    FurtherProperties further;
};

// The state at t (°C) and p (bar) as typed: the range checked, the phase
// decided by the model (liquid on a model without liquid: kNotSuperheated;
// a model with liquid computes it), then v, u, h, s and the further
// properties the model gives, recorded in `rec` with the model's sources.
SuperheatedResult ComputeSuperheated(const ammonia::VapourModel& model, Real t, Real bar, char decimalSeparator,
                                     Working& rec);

}  // namespace r717::velmira
