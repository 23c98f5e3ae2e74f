// The superheated-vapour window's calculation: the properties of ammonia
// vapour at a temperature and pressure on a vapour model. Plain C++; the
// window (velmira/superheated_window.h) and the tables window's superheated
// table call it.
#pragma once

#include <string>

#include "ammonia/vapour_model.h"
#include "common/number_text.h"
#include "common/real.h"
#include "common/working.h"

namespace r717::velmira {

// The message of a state below the saturation line begins so.
inline constexpr const char* kNotSuperheated = "To nie jest para przegrzana";
// The whole message, with the figures the model's decision rests on: the
// saturation pressure at t (°C) and the saturation temperature at p (bar)
// where the model has them: "To nie jest para przegrzana: w temperaturze
// 10 °C ciśnienie nasycenia wynosi 6,1505 bar, a przy ciśnieniu 7 bar
// temperatura nasycenia wynosi 13,8 °C (stan po stronie cieczy)".
std::string NotSuperheatedMessage(const ammonia::VapourModel& model, Real t, Real bar, char decimalSeparator);

// The range message of a temperature (°C) and pressure (bar) outside the
// model's validity region, naming the field ("Zmienna poza zakresem:
// temperatura -60 … 170 °C."); empty inside it. The temperature is checked
// first.
std::string SuperheatedRangeMessage(const ammonia::VapourModel& model, Real t, Real bar, char decimalSeparator);
// The pressure part of it, "ciśnienie 0,109 … 100 bar" or "ciśnienie od 0
// (wyłącznie) do 10000 bar".
std::string PressureRangeText(const ammonia::ModelRange& range, char decimalSeparator);

// The formats of the values the window shows.
struct SuperheatedFormats {
    ValueFormat volume{6, 4};
    ValueFormat energy{6, 1};
    ValueFormat enthalpy{6, 1};
    ValueFormat entropy{6, 4};
};
inline constexpr SuperheatedFormats kSuperheatedShown;

struct SuperheatedResult {
    // Empty when computed; else the message the window shows (a range
    // message, or NotSuperheatedMessage), and nothing else holds.
    std::string message;
    ammonia::VapourState state;
    Real v;  // m³/kg
};

// The state at t (°C) and p (bar) as typed: the range checked, the phase
// decided by the model (liquid: NotSuperheatedMessage), then v, u, h, s (and c_p,
// w where the model gives them), recorded in `rec` with the model's source.
SuperheatedResult ComputeSuperheated(const ammonia::VapourModel& model, Real t, Real bar, char decimalSeparator,
                                     Working& rec);

}  // namespace r717::velmira
