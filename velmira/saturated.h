// The calculations of the two windows of saturated ammonia, thermodynamic
// and transport properties, by saturation temperature or pressure, with the
// formats their values are shown in: the windows
// (velmira/saturated_windows.h) and the tables window's saturation tables
// call them. Plain C++; every property from the saturation tables
// (SatProperties), recorded in the Working given.
#pragma once

#include "ammonia/sat_properties.h"
#include "common/number_text.h"
#include "common/real.h"
#include "common/working.h"

namespace r717::velmira {

// Input ranges of the thermodynamic properties (°C, bar); the ends are
// accepted.
inline constexpr long double kThermoTMin = -70, kThermoTMax = 132;
inline constexpr long double kThermoPMin = 0.109L, kThermoPMax = 112.98L;
// Input ranges of the transport properties (°C, bar); the ends are accepted.
// Their calculation works in double precision: its ranges are doubles.
inline constexpr double kTransportTMin = -48, kTransportTMax = 116;
inline constexpr double kTransportPMin = 0.459, kTransportPMax = 84.621;

// Decimals of the vapour's specific volume [dm³/kg] and density [kg/m³], and
// of a saturation pressure [bar], as the thermodynamic values are shown.
int VapourVolumeDecimals(Real volume);
int VapourDensityDecimals(Real density);
int PressureDecimals(Real bar);

// The formats of the thermodynamic values.
struct ThermoFormats {
    ValueFormat temperature{5, 1};
    ValueFormat pressure{5, 3, PressureDecimals};
    ValueFormat liquidVolume{4, 3};
    ValueFormat liquidDensity{6, 2};
    ValueFormat liquidEnthalpy{6, 2};
    ValueFormat liquidEntropy{5, 3};
    ValueFormat vapourVolume{5, 1, VapourVolumeDecimals};
    ValueFormat vapourDensity{5, 3, VapourDensityDecimals};
    ValueFormat vapourEnthalpy{5, 1};
    ValueFormat vapourEntropy{5, 3};
    ValueFormat latentHeat{6, 1};
};
inline constexpr ThermoFormats kThermo;

// The formats of the transport values.
struct TransportFormats {
    ValueFormat temperature{5, 2};
    ValueFormat liquidCp{5, 3};
    ValueFormat liquidConductivity{5, 3};
    ValueFormat liquidViscosity{5, 1};
    ValueFormat liquidKinViscosity{5, 3};
    ValueFormat liquidDiffusivity{5, 3};
    ValueFormat liquidPrandtl{5, 3};
    ValueFormat surfaceTension{5, 2};
    ValueFormat vapourCp{5, 3};
    ValueFormat vapourCv{5, 3};
    ValueFormat vapourCpCvRatio{5, 3};
    ValueFormat vapourExponent{5, 3};
    ValueFormat vapourSoundSpeed{5, 1};
    ValueFormat vapourConductivity{5, 3};
    ValueFormat vapourViscosity{5, 2};
    ValueFormat vapourKinViscosity{5, 3};
    ValueFormat vapourDiffusivity{5, 3};
    ValueFormat vapourPrandtl{5, 3};
};
inline constexpr TransportFormats kTransport;

// The thermodynamic properties of the saturated liquid and vapour (SI).
struct SaturatedThermo {
    Real t;  // °C
    Real p;  // Pa
    Real vLiquid, rhoLiquid, hLiquid, sLiquid;
    Real vVapour, rhoVapour, hVapour, sVapour;
    Real latentHeat;
};
// At the saturation temperature t (°C), and at the saturation pressure given
// in bar (the pressure is then the one given, through pascals). No range
// check: the callers check the ranges above.
SaturatedThermo SaturatedThermoAtT(const ammonia::SatProperties& properties, Real t, Working& rec);
SaturatedThermo SaturatedThermoAtP(const ammonia::SatProperties& properties, Real bar, Working& rec);

// The transport properties at the saturation temperature t held as a double,
// in the units of the property functions (SatProperties): c_p′ in
// kJ/(kg·K), the Prandtl number of the liquid divided by 1000, the vapour's
// diffusivity in 10⁻³ m²/s, the rest SI.
struct SaturatedTransport {
    double t = 0;  // °C
    Real liquidCp, liquidConductivity, liquidViscosity, liquidKinViscosity, liquidDiffusivity, liquidPrandtl;
    Real surfaceTension;
    Real vapourCp, vapourCv, vapourCpCvRatio, vapourExponent, vapourSoundSpeed, vapourConductivity,
        vapourViscosity, vapourKinViscosity, vapourDiffusivity, vapourPrandtl;
};
SaturatedTransport SaturatedTransportAt(const ammonia::SatProperties& properties, double t, Working& rec);
// The saturation temperature of a pressure (bar) as the transport
// calculation holds it: a double; recorded.
double TransportTemperature(const ammonia::SatProperties& properties, double bar, Working& rec);
// The saturation pressure of a temperature (°C) as a double [Pa]; recorded.
double TransportPressure(const ammonia::SatProperties& properties, double t, Working& rec);

}  // namespace r717::velmira
