#include "velmira/saturated_windows.h"

#include <string>

#include "common/limits.h"
#include "common/number_text.h"

namespace r717::velmira {

namespace {

// The two edit boxes shared by both windows.
struct SaturationEdits {
    InputId temperature;  // °C
    InputId pressure;     // bar
};

// Temperature mode: the temperature is typed, the pressure box only
// receives the computed pressure.
void TemperatureMode(WindowAccess& win, const SaturationEdits& edits) {
    win.SetReadOnly(edits.pressure, true);
    win.SetReadOnly(edits.temperature, false);
}

// Pressure mode: the pressure is typed, the temperature box receives the
// computed temperature.
void PressureMode(WindowAccess& win, const SaturationEdits& edits) {
    win.SetReadOnly(edits.pressure, false);
    win.SetReadOnly(edits.temperature, true);
}

// The input group shared by both windows: the edits, and the radio button
// that selects temperature mode.
struct SaturationInputs {
    SaturationEdits edits;
    ChoiceId byTemperature;
};

// The window (again) has the focus: back to temperature mode, the pressure
// box read-only.
void SelectTemperatureMode(WindowAccess& win, const SaturationInputs& in) {
    win.SetChecked(in.byTemperature, true);
    TemperatureMode(win, in.edits);
}

// A range hint: "<what> <min> … <max>", the numbers as the range checks
// hold them, with the decimal separator given.
std::string RangeHint(const char* what, long double min, long double max, char separator) {
    return std::string(what) + " " + LimitNumber(min, separator) + " \u2026 " + LimitNumber(max, separator);
}

constexpr const char* kTemperatureHint = "Zakres temperatur [°C]";
constexpr const char* kPressureHint = "Zakres ciśnień bezwzględnych [bar]";

// The input group shared by both windows: a radio button beside each edit
// box, the range hints in red below them.
SaturationInputs AddInputs(WindowSpec& w, const char* temperatureDefault, long double tMin, long double tMax,
                           long double pMin, long double pMax) {
    w.inputGroup = "Wpisz wartość";
    w.computeName = "Button2";
    w.computeCaption = "OK";
    w.exitName = "Button1";
    w.fontPixels = 13;
    // Each edit box has its radio button in place of a caption, whose unit
    // the range messages write. Both are read as typed (ReadRaw): the
    // pressure in bar.
    const SaturationEdits edits{
        .temperature = w.Input(
            {.name = "Edit1",
             .defaultText = temperatureDefault,
             .range = {.text = "temperatura nasycenia", .gender = Gender::Feminine, .temperature = true}}),
        .pressure = w.Input({.name = "Edit2",
                             .defaultText = "0",
                             .range = {.text = "ciśnienie nasycenia", .gender = Gender::Neuter}}),
    };
    const SaturationInputs in{
        .edits = edits,
        .byTemperature = w.Choice({.name = "RadioButton1",
                                   .caption = "Temperatury [°C]",
                                   .checked = true,
                                   .onClick = [edits](WindowAccess& win) { TemperatureMode(win, edits); }}),
    };
    const ChoiceId byPressure = w.Choice({.name = "RadioButton2",
                                          .caption = "Ciśnienia [bar]",
                                          .onClick = [edits](WindowAccess& win) { PressureMode(win, edits); }});
    w.choiceCaptions = {{edits.temperature.name, in.byTemperature.name}, {edits.pressure.name, byPressure.name}};
    // The hints are written again at creation, with the locale's separator.
    const NoteId temperatureHint =
        w.Note({.name = "Label15", .text = RangeHint(kTemperatureHint, tMin, tMax, '.'), .warning = true});
    const NoteId pressureHint =
        w.Note({.name = "Label16", .text = RangeHint(kPressureHint, pMin, pMax, '.'), .warning = true});
    w.onCreate = [edits, temperatureHint, pressureHint, tMin, tMax, pMin, pMax](WindowAccess& win) {
        TemperatureMode(win, edits);
        win.SetText(temperatureHint, RangeHint(kTemperatureHint, tMin, tMax, win.DecimalSeparator()));
        win.SetText(pressureHint, RangeHint(kPressureHint, pMin, pMax, win.DecimalSeparator()));
    };
    return in;
}

// The assumption on the interpolation: the spline over rows 1 … 42 of the
// table, between its first and last temperature.
void RecordInterpolation(Working& rec, const ammonia::SatProperties& properties, int table, const char* what) {
    if (!rec.Active()) return;
    const ammonia::SatTables& tables = properties.Tables();
    rec.Assumption(std::string(what) + " interpolowane naturalną funkcją sklejaną trzeciego stopnia w tablicy " +
                   ammonia::SatTables::FileName(table) + " (" + std::to_string(ammonia::SatProperties::kLookupRows) +
                   " węzły, od " + rec.Number(tables.Cell(table, 1, 1)) + " do " +
                   rec.Number(tables.Cell(table, 1, ammonia::SatProperties::kLookupRows)) +
                   " °C); każda własność na linii nasycenia przy tej samej temperaturze t.");
}

}  // namespace

int VapourVolumeDecimals(Real v) {
    if (v > 1000) return 0;
    if (v > 100) return 1;
    if (v > 10) return 2;
    return 3;
}

int VapourDensityDecimals(Real rho) {
    if (rho < 10) return 3;
    if (rho < 100) return 2;
    return 1;
}

int PressureDecimals(Real bar) { return bar < 10 ? 3 : 2; }

WindowSpec MakeSaturatedThermoWindow(const ammonia::SatProperties& properties) {
    WindowSpec w;
    w.className = "TForm5";
    w.caption = "Własności termodynamiczne w stanie nasycenia";
    w.width = 585;
    w.height = 391;
    const SaturationInputs in = AddInputs(w, "0", kThermoTMin, kThermoTMax, kThermoPMin, kThermoPMax);

    w.resultGroups = {{.caption = "Własności termodynamiczne cieczy", .count = 7},
                      {.caption = "Własności termodynamiczne pary", .count = 7}};
    // Results with value-dependent decimals are written with ShowFixed; the
    // decimals here are those of their usual range.
    const auto liquidTemperature = w.Result("Label4", "Temperatura nasycenia [°C]", 5, 1);
    const auto liquidPressure = w.Result("Label2", "Ciśnienie nasycenia [bar]", 5, 3, units::bar);
    const auto liquidVolume = w.Result("Label6", "Objętość właściwa [dm³/kg]", 4, 3, units::dm3);
    const auto liquidDensity = w.Result("Label8", "Gęstość [kg/m³]", 6, 2);
    const auto liquidEnthalpy = w.Result("Label10", "Entalpia właściwa [kJ/kg]", 6, 2, units::kJ);
    const auto liquidLatentHeat = w.Result("Label14", "Entalpia parowania [kJ/kg]", 6, 1, units::kJ);
    const auto liquidEntropy = w.Result("Label12", "Entropia właściwa [kJ/(kg·K)]", 5, 3, units::kJ);
    const auto vapourTemperature = w.Result("Label18", "Temperatura nasycenia [°C]", 5, 1);
    const auto vapourPressure = w.Result("Label20", "Ciśnienie nasycenia [bar]", 5, 3, units::bar);
    const auto vapourVolume = w.Result("Label22", "Objętość właściwa [dm³/kg]", 5, 1, units::dm3);
    const auto vapourDensity = w.Result("Label24", "Gęstość [kg/m³]", 5, 3);
    const auto vapourEnthalpy = w.Result("Label26", "Entalpia właściwa [kJ/kg]", 5, 1, units::kJ);
    const auto vapourLatentHeat = w.Result("Label28", "Entalpia parowania [kJ/kg]", 6, 1, units::kJ);
    const auto vapourEntropy = w.Result("Label30", "Entropia właściwa [kJ/(kg·K)]", 5, 3, units::kJ);

    w.onActivate = [in](WindowAccess& win) { SelectTemperatureMode(win, in); };
    w.onCompute = [=, &properties](WindowAccess& win) {
        const InputId& temperature = in.edits.temperature;
        const InputId& pressure = in.edits.pressure;
        Working& rec = win.Record();
        Real t;  // °C
        Real p;  // Pa
        if (win.IsChecked(in.byTemperature)) {
            t = win.ReadRaw(temperature);
            if (!RangeChecks(win).Within(t, temperature, kThermoTMin, kThermoTMax)) return;
            p = rec.Property("ciśnienie nasycenia p_s", rec.At("t", t, "°C"), properties.SatPressure(t), "Pa",
                             kSourceSaturation);
            win.ShowFixed(pressure, p * units::bar.fromBase, 5, 3);
        } else {
            const Real bar = win.ReadRaw(pressure);
            if (!RangeChecks(win).Within(bar, pressure, kThermoPMin, kThermoPMax)) return;
            t = rec.Property("temperatura nasycenia t_s", rec.At("p_s", bar, "bar"),
                             properties.SatTemperature(bar), "°C", kSourceSaturation);
            win.ShowFixed(temperature, t, 4, 2);
            p = rec.Step("ciśnienie nasycenia w paskalach", "p_s = {p_bar}·10^5", {{"p_bar", bar}},
                         bar * units::bar.toBase, "Pa");
            if (rec.Active())
                rec.Assumption(std::string("Temperatura nasycenia interpolowana w tablicy ") + ammonia::SatTables::FileName(1) +
                               " jako funkcja ciśnienia; w etykietach ciśnienia stoi ciśnienie wpisane.");
        }
        const std::string at = rec.At("t", t, "°C");
        // In pressure mode the pressure shown is the one typed in (through
        // pascals and back).
        const int pressureDecimals = PressureDecimals(p * units::bar.fromBase);
        win.ShowFixed(liquidPressure, p, 5, pressureDecimals);
        win.Show(liquidTemperature, t);
        const Real vLiquid =
            rec.Property("objętość właściwa cieczy nasyconej v′", at, properties.LiquidVolume(t), "m³/kg",
                         kSourceSaturation);
        win.Show(liquidVolume, vLiquid);
        win.Show(liquidDensity, rec.Step("gęstość cieczy nasyconej", "ρ′ = 1/{v′}", {{"v′", vLiquid}},
                                         1 / vLiquid, "kg/m³"));
        const Real hLiquid = rec.Property("entalpia właściwa cieczy nasyconej h′", at, properties.LiquidEnthalpy(t),
                                          "J/kg", kSourceSaturation);
        win.Show(liquidEnthalpy, hLiquid);
        win.Show(liquidEntropy, rec.Property("entropia właściwa cieczy nasyconej s′", at,
                                             properties.LiquidEntropy(t), "J/(kg·K)", kSourceSaturation));
        const Real hVapour = rec.Property("entalpia właściwa pary nasyconej suchej h″", at,
                                          properties.VapourEnthalpy(t), "J/kg", kSourceSaturation);
        const Real latent = rec.Step("entalpia (ciepło) parowania", "r = {h″} − {h′}",
                                     {{"h″", hVapour}, {"h′", hLiquid}}, hVapour - hLiquid, "J/kg");
        win.Show(liquidLatentHeat, latent);
        win.Show(vapourTemperature, t);
        win.ShowFixed(vapourPressure, p, 5, pressureDecimals);
        const Real v = rec.Property("objętość właściwa pary nasyconej suchej v″", at, properties.VapourVolume(t),
                                    "m³/kg", kSourceSaturation);
        win.ShowFixed(vapourVolume, v, 5, VapourVolumeDecimals(v * units::dm3.fromBase));
        const Real rho = rec.Step("gęstość pary nasyconej suchej", "ρ″ = 1/{v″}", {{"v″", v}}, 1 / v, "kg/m³");
        win.ShowFixed(vapourDensity, rho, 5, VapourDensityDecimals(rho));
        win.Show(vapourEnthalpy, hVapour);
        win.Show(vapourLatentHeat, latent);
        win.Show(vapourEntropy, rec.Property("entropia właściwa pary nasyconej suchej s″", at,
                                             properties.VapourEntropy(t), "J/(kg·K)", kSourceSaturation));
        RecordInterpolation(rec, properties, 1, "Własności cieczy nasyconej");
        RecordInterpolation(rec, properties, 2, "Własności pary nasyconej suchej");
    };
    return w;
}

WindowSpec MakeSaturatedTransportWindow(const ammonia::SatProperties& properties) {
    WindowSpec w;
    w.className = "TForm7";
    w.caption = "Własności termokinetyczne w stanie nasycenia";
    w.width = 714;
    w.height = 472;
    const SaturationInputs in =
        AddInputs(w, "10", kTransportTMin, kTransportTMax, kTransportPMin, kTransportPMax);

    w.resultGroups = {{.caption = "Własności cieczy", .count = 8}, {.caption = "Własności pary", .count = 11}};
    const auto liquidTemperature = w.Result("Label2", "Temperatura [°C]", 5, 2);
    const auto liquidCp = w.Result("Label4", "Ciepło właściwe Cp [kJ/(kg·K)]", 5, 3);  // already kJ/(kg·K)
    const auto liquidConductivity = w.Result("Label6", "Współcz. przewodzenia ciepła [W/(m·K)]", 5, 3);
    const auto liquidViscosity = w.Result("Label8", "Lepkość dynamiczna [10⁻⁶ Pa·s]", 5, 1, units::micro);
    const auto liquidKinViscosity = w.Result("Label10", "Lepkość kinematyczna [10⁻⁶ m²/s]", 5, 3, units::micro);
    const auto liquidDiffusivity =
        w.Result("Label12", "Współcz. wyrównywania temp. [10⁻⁶ m²/s]", 5, 3, units::micro);
    // The function gives Pr / 1000.
    const auto liquidPrandtl = w.Result("Label14", "Liczba Prandtla", 5, 3, units::milli);
    const auto liquidSurfaceTension = w.Result("Label18", "Napięcie powierzchniowe [10⁻³ N/m]", 5, 2, units::milli);
    const auto vapourTemperature = w.Result("Label20", "Temperatura [°C]", 5, 2);
    const auto vapourCp = w.Result("Label22", "Ciepło właściwe Cp [kJ/(kg·K)]", 5, 3, units::kJ);
    const auto vapourCv = w.Result("Label24", "Ciepło właściwe Cv [kJ/(kg·K)]", 5, 3, units::kJ);
    const auto vapourCpCvRatio = w.Result("Label36", "Stała Poissona", 5, 3);
    const auto vapourIsentropicExponent = w.Result("Label38", "Wykładnik izentropy", 5, 3);
    const auto vapourSoundSpeed = w.Result("Label40", "Prędkość dźwięku [m/s]", 5, 1);
    const auto vapourConductivity =
        w.Result("Label26", "Współcz. przewodzenia ciepła [10⁻³ W/(m·K)]", 5, 3, units::milli);
    const auto vapourViscosity = w.Result("Label28", "Lepkość dynamiczna [10⁻⁶ Pa·s]", 5, 2, units::micro);
    const auto vapourKinViscosity = w.Result("Label30", "Lepkość kinematyczna [10⁻⁶ m²/s]", 5, 3, units::micro);
    // The function gives 10⁻³ m²/s.
    const auto vapourDiffusivity =
        w.Result("Label32", "Współcz. wyrównywania temp. [10⁻⁶ m²/s]", 5, 3, units::milli);
    const auto vapourPrandtl = w.Result("Label34", "Liczba Prandtla", 5, 3);

    w.onActivate = [in](WindowAccess& win) {
        SelectTemperatureMode(win, in);
        win.SetText(in.edits.pressure, std::string("6") + win.DecimalSeparator() + "163");
    };
    // This window works in double precision: the temperature and pressure
    // are held as doubles, the properties are evaluated at the double t.
    w.onCompute = [=, &properties](WindowAccess& win) {
        const InputId& temperature = in.edits.temperature;
        const InputId& pressure = in.edits.pressure;
        const char sep = win.DecimalSeparator();
        Working& rec = win.Record();
        double t;  // °C
        if (win.IsChecked(in.byTemperature)) {
            t = static_cast<double>(win.ReadRaw(temperature).value());
            // Compared as doubles: an infinite t is refused, not converted.
            if (t < kTransportTMin || t > kTransportTMax) {
                RangeChecks(win).FailWithin(temperature, kTransportTMin, kTransportTMax);
                return;
            }
            const double p = static_cast<double>(rec.Property("ciśnienie nasycenia p_s", rec.At("t", t, "°C"),
                                                              properties.SatPressure(t), "Pa", kSourceSaturation)
                                                     .value());  // Pa
            win.SetText(pressure, FormatGeneral(static_cast<long double>(p) * units::bar.fromBase, 4, sep));
        } else {
            const double bar = static_cast<double>(win.ReadRaw(pressure).value());
            if (bar < kTransportPMin || bar > kTransportPMax) {
                RangeChecks(win).FailWithin(pressure, kTransportPMin, kTransportPMax);
                return;
            }
            t = static_cast<double>(rec.Property("temperatura nasycenia t_s",
                                                 rec.At("p_s", bar, "bar"),
                                                 properties.SatTemperature(bar), "°C", kSourceSaturation)
                                        .value());
            win.SetText(temperature, FormatGeneral(t, 4, sep));
        }
        // The pressure is shown in no label; every value is at t.
        const Real T = t;
        const std::string at = rec.At("t", T, "°C");
        auto property = [&rec, &at](const char* quantity, Real value, const char* unit) {
            return rec.Property(quantity, at, value, unit, kSourceSaturation);
        };
        win.Show(liquidTemperature, T);
        const Real cpLiquid = property("ciepło właściwe cieczy c_p′", properties.LiquidCp(T), "kJ/(kg·K)");
        win.Show(liquidCp, cpLiquid);
        const Real lambdaLiquid =
            property("współczynnik przewodzenia ciepła cieczy λ′", properties.LiquidConductivity(T), "W/(m·K)");
        win.Show(liquidConductivity, lambdaLiquid);
        win.Show(liquidViscosity, property("lepkość dynamiczna cieczy η′", properties.LiquidViscosity(T), "Pa·s"));
        const Real nuLiquid = property("lepkość kinematyczna cieczy ν′", properties.LiquidKinViscosity(T), "m²/s");
        win.Show(liquidKinViscosity, nuLiquid);
        win.Show(liquidDiffusivity,
                 property("współczynnik wyrównywania temperatury cieczy a′", properties.LiquidDiffusivity(T), "m²/s"));
        // The Prandtl number as LiquidPrandtl computes it: ν over the
        // diffusivity λ/(ρ·c_p) with c_p in kJ/(kg·K).
        const Real vLiquid = property("objętość właściwa cieczy v′", properties.LiquidVolume(T), "m³/kg");
        const Real rhoLiquid = rec.Step("gęstość cieczy", "ρ′ = 1/{v′}", {{"v′", vLiquid}}, 1 / vLiquid, "kg/m³");
        const Real diffusivity =
            rec.Step("współczynnik wyrównywania temperatury cieczy obliczony (c_p′ w kJ/(kg·K): wynik w 10⁻³ m²/s)",
                     "a′_obl = {λ′}/({ρ′}·{c_p′})", {{"λ′", lambdaLiquid}, {"ρ′", rhoLiquid}, {"c_p′", cpLiquid}},
                     lambdaLiquid / (rhoLiquid * cpLiquid), "10⁻³ m²/s");
        const Real prandtl = rec.Step("liczba Prandtla cieczy podzielona przez 1000", "Pr′/1000 = {ν′}/{a′_obl}",
                                      {{"ν′", nuLiquid}, {"a′_obl", diffusivity}}, nuLiquid / diffusivity, "");
        rec.Step("liczba Prandtla cieczy", "Pr′ = 1000·{Pr′/1000}", {{"Pr′/1000", prandtl}}, prandtl * 1000, "");
        win.Show(liquidPrandtl, prandtl);
        win.Show(liquidSurfaceTension,
                 property("napięcie powierzchniowe cieczy σ", properties.LiquidSurfaceTension(T), "N/m"));
        win.Show(vapourTemperature, T);
        win.Show(vapourCp, property("ciepło właściwe pary c_p″", properties.VapourCp(T), "J/(kg·K)"));
        win.Show(vapourCv, property("ciepło właściwe pary c_v″", properties.VapourCv(T), "J/(kg·K)"));
        win.Show(vapourCpCvRatio,
                 property("stała Poissona pary κ = c_p″/c_v″", properties.VapourCpCvRatio(T), ""));
        win.Show(vapourIsentropicExponent,
                 property("wykładnik izentropy pary", properties.VapourIsentropicExponent(T), ""));
        win.Show(vapourSoundSpeed, property("prędkość dźwięku w parze w", properties.VapourSoundSpeed(T), "m/s"));
        win.Show(vapourConductivity,
                 property("współczynnik przewodzenia ciepła pary λ″", properties.VapourConductivity(T), "W/(m·K)"));
        win.Show(vapourViscosity, property("lepkość dynamiczna pary η″", properties.VapourViscosity(T), "Pa·s"));
        win.Show(vapourKinViscosity,
                 property("lepkość kinematyczna pary ν″", properties.VapourKinViscosity(T), "m²/s"));
        win.Show(vapourDiffusivity, property("współczynnik wyrównywania temperatury pary a″",
                                             properties.VapourDiffusivity(T), "10⁻³ m²/s"));
        win.Show(vapourPrandtl, property("liczba Prandtla pary Pr″", properties.VapourPrandtl(T), ""));
        RecordInterpolation(rec, properties, 3, "Własności cieczy nasyconej");
        RecordInterpolation(rec, properties, 4, "Własności pary nasyconej suchej");
        if (rec.Active())
            rec.Assumption("Okno liczy w podwójnej precyzji: temperatura t przechowywana jako liczba podwójnej "
                           "precyzji; ciśnienie nie wchodzi do obliczenia własności.");
    };
    return w;
}

}  // namespace r717::velmira
