/*
 * Builds the two windows for saturated ammonia, one with thermodynamic and one with transport
 * properties. Both share an input group in which either the temperature or the pressure is typed
 * and the other box is read-only. On compute the typed value is checked against its range, the
 * other one is derived from it and written to its box, and all properties are then evaluated at
 * the temperature. Pressure mode therefore differs only in how that temperature is found. The
 * handlers refer to the properties passed in, which must outlive the window.
 */
#include "tables/saturated_windows.h"

#include <string>

#include "common/limits.h"
#include "common/number_text.h"

namespace r717::tables {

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
    // Copied into the handlers, so the ids stay usable after the building function has returned.
    SaturationEdits edits;
    // The only button whose state is queried: if it is not checked, the compute handlers take the
    // pressure as the input.
    ChoiceId byTemperature;
};

// The window (again) has the focus: back to temperature mode, the pressure
// box read-only.
void SelectTemperatureMode(WindowAccess& win, const SaturationInputs& in) {
    // The button and the read-only flags must change together. Otherwise the compute handler would
    // read the box that the user cannot edit.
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

// The fields the range messages name.
const Quantity kSatTemperature{"temperatura nasycenia", Gender::Feminine, "°C", units::one, true};
// Checked in bar, just as typed, and not in pascals.
const Quantity kSatPressure{"ciśnienie nasycenia", Gender::Neuter, "bar"};

// The input group shared by both windows: a radio button beside each edit
// box, the range hints in red below them.
SaturationInputs AddInputs(WindowSpec& w, const char* temperatureDefault, long double tMin, long double tMax,
                           long double pMin, long double pMax) {
    w.inputGroup = "Wpisz wartość";
    w.computeName = "Button2";
    w.computeCaption = "OK";
    w.exitName = "Button1";
    w.fontPixels = 13;
    // Each edit box has its radio button in place of a caption.
    const SaturationEdits edits{w.Input("Edit1", "", temperatureDefault), w.Input("Edit2", "", "0", units::bar)};
    // Ties each edit box to its radio button by object name, so these names must match the ones
    // set on the two choices below.
    w.choiceCaptions = {{"Edit1", "RadioButton1"}, {"Edit2", "RadioButton2"}};
    ChoiceField byTemperature, byPressure;
    byTemperature.name = "RadioButton1";
    byTemperature.caption = "Temperatury [°C]";
    // Agrees with the TemperatureMode call at creation; the button and the boxes start in the same
    // mode.
    byTemperature.checked = true;
    // The ids are captured by value because edits is a local that is gone by the time of a click.
    byTemperature.onClick = [edits](WindowAccess& win) { TemperatureMode(win, edits); };
    byPressure.name = "RadioButton2";
    byPressure.caption = "Ciśnienia [bar]";
    byPressure.onClick = [edits](WindowAccess& win) { PressureMode(win, edits); };
    const SaturationInputs in{edits, w.Choice(byTemperature)};
    // Its id is not kept, since pressure mode is recognised by the other button being off.
    w.Choice(byPressure);
    // The hints are written again at creation, with the locale's separator.
    w.notes = {
        {"Label15", RangeHint(kTemperatureHint, tMin, tMax, '.'), true},
        {"Label16", RangeHint(kPressureHint, pMin, pMax, '.'), true},
    };
    // Applies the read-only flags for the first time; until then only the radio button shows the
    // mode.
    w.onCreate = [edits, tMin, tMax, pMin, pMax](WindowAccess& win) {
        TemperatureMode(win, edits);
        win.SetText("Label15", RangeHint(kTemperatureHint, tMin, tMax, win.DecimalSeparator()));
        win.SetText("Label16", RangeHint(kPressureHint, pMin, pMax, win.DecimalSeparator()));
    };
    return in;
}

}  // namespace

// Takes the volume in dm³/kg, the unit of the label, and drops decimals as the number grows. A
// limit itself belongs to the finer step: 1500 gets none, 1000 gets one, 250 gets one, 10 gets
// three.
int VapourVolumeDecimals(Real v) {
    if (v > 1000) return 0;
    if (v > 100) return 1;
    if (v > 10) return 2;
    return 3;
}

// Runs the same way for a density in kg/m³, but here a limit belongs to the coarser step: 8.5 gets
// three decimals, 10 gets two and 100 gets one.
int VapourDensityDecimals(Real rho) {
    if (rho < 10) return 3;
    if (rho < 100) return 2;
    return 1;
}

// Expects bar, not pascals: 9.99 is shown with three decimals, 10 with two.
int PressureDecimals(Real bar) { return bar < 10 ? 3 : 2; }

// Window of the thermodynamic properties. The liquid and vapour columns repeat temperature,
// pressure and latent heat, which are the same for both phases.
WindowSpec MakeSaturatedThermoWindow(const SatProperties& properties) {
    WindowSpec w;
    w.className = "TForm5";
    w.caption = "Własności termodynamiczne w stanie nasycenia";
    w.width = 585;
    w.height = 391;
    const SaturationInputs in = AddInputs(w, "0", kThermoTMin, kThermoTMax, kThermoPMin, kThermoPMax);

    // The counts follow the order of the Result calls below, seven for the liquid and then seven
    // for the vapour. A label added or moved between the groups needs its count changed too.
    w.resultGroups = {{"Własności termodynamiczne cieczy", 7}, {"Własności termodynamiczne pary", 7}};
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

    // Runs each time the window is activated, so a pressure mode chosen earlier does not survive
    // leaving the window and coming back.
    w.onActivate = [in](WindowAccess& win) { SelectTemperatureMode(win, in); };
    // The ids are copied, while the properties are held by reference.
    w.onCompute = [=, &properties](WindowAccess& win) {
        const InputId& temperature = in.edits.temperature;
        const InputId& pressure = in.edits.pressure;
        Real t;  // °C
        Real p;  // Pa
        if (win.IsChecked(in.byTemperature)) {
            // The raw reading stays in the unit of the box, which is what the range check and
            // SatPressure expect.
            t = win.ReadRaw(temperature);
            if (!RangeChecks(win).Within(t, kSatTemperature, kThermoTMin, kThermoTMax)) return;
            p = properties.SatPressure(t);
            // An edit box gets its number already in bar, so the pascals are converted here: 615
            // 000 Pa becomes 6.15.
            win.ShowFixed(pressure, p * units::bar.fromBase, 5, 3);
        } else {
            // Raw again, therefore in bar; no conversion has taken place yet.
            const Real bar = win.ReadRaw(pressure);
            if (!RangeChecks(win).Within(bar, kSatPressure, kThermoPMin, kThermoPMax)) return;
            // SatTemperature takes bar, whereas SatPressure returns pascals. For a typed 2 it is
            // called with 2, and p below becomes 200 000.
            t = properties.SatTemperature(bar);
            win.ShowFixed(temperature, t, 4, 2);
            p = bar * units::bar.toBase;
        }
        // In pressure mode the pressure shown is the one typed in (through
        // pascals and back).
        const int pressureDecimals = PressureDecimals(p * units::bar.fromBase);
        // A result label converts by its own unit, so p goes in as pascals here, unlike in the
        // edit box above. The liquid and vapour labels share one number of decimals and so always
        // agree.
        win.ShowFixed(liquidPressure, p, 5, pressureDecimals);
        win.Show(liquidTemperature, t);
        win.Show(liquidVolume, properties.LiquidVolume(t));
        win.Show(liquidDensity, properties.LiquidDensity(t));
        win.Show(liquidEnthalpy, properties.LiquidEnthalpy(t));
        win.Show(liquidEntropy, properties.LiquidEntropy(t));
        win.Show(liquidLatentHeat, properties.LatentHeat(t));
        win.Show(vapourTemperature, t);
        win.ShowFixed(vapourPressure, p, 5, pressureDecimals);
        const Real v = properties.VapourVolume(t);  // m³/kg
        // The value is passed in m³/kg, but its decimals are chosen from the dm³ figure that will
        // be seen: 0.25 m³/kg is 250 dm³/kg and gets one decimal. Choosing from 0.25 itself would
        // give three.
        win.ShowFixed(vapourVolume, v, 5, VapourVolumeDecimals(v * units::dm3.fromBase));
        const Real rho = properties.VapourDensity(t);
        // No conversion is needed, as the label shows kg/m³ directly: a density of 4 gets three
        // decimals.
        win.ShowFixed(vapourDensity, rho, 5, VapourDensityDecimals(rho));
        win.Show(vapourEnthalpy, properties.VapourEnthalpy(t));
        win.Show(vapourLatentHeat, properties.LatentHeat(t));
        win.Show(vapourEntropy, properties.VapourEntropy(t));
    };
    return w;
}

// Window of the transport properties, with the same input group but its own ranges and a default
// of 10 °C. Unlike the thermodynamic window it formats every result with the fixed settings given
// at registration.
WindowSpec MakeSaturatedTransportWindow(const SatProperties& properties) {
    WindowSpec w;
    w.className = "TForm7";
    w.caption = "Własności termokinetyczne w stanie nasycenia";
    w.width = 714;
    w.height = 472;
    const SaturationInputs in =
        AddInputs(w, "10", kTransportTMin, kTransportTMax, kTransportPMin, kTransportPMax);

    // Eight liquid labels and then eleven vapour labels, in the order of the Result calls below.
    w.resultGroups = {{"Własności cieczy", 8}, {"Własności pary", 11}};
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
    // Scaled by 1000, unlike the liquid Cp above: the vapour function gives J/(kg·K), the liquid
    // one kJ/(kg·K).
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

    // On top of the return to temperature mode, every activation overwrites the pressure box with
    // a fixed text. It is not calculated, and a pressure left from an earlier run is lost.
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
        double t;  // °C
        if (win.IsChecked(in.byTemperature)) {
            t = static_cast<double>(win.ReadRaw(temperature).value());
            // Compared as doubles: an infinite t is refused, not converted.
            if (t < kTransportTMin || t > kTransportTMax) {
                // The range test is done by hand above, so the message is put together here with
                // the same limits.
                RangeChecks(win).Fail(WithinText(kSatTemperature, kTransportTMin, kTransportTMax, sep));
                return;
            }
            const double p = static_cast<double>(properties.SatPressure(t).value());  // Pa
            // Converted to bar in long double before formatting; only the text in the box is
            // shortened.
            win.SetText(pressure, FormatGeneral(static_cast<long double>(p) * units::bar.fromBase, 4, sep));
        } else {
            const double bar = static_cast<double>(win.ReadRaw(pressure).value());
            // The limits are in bar, like the typed value.
            if (bar < kTransportPMin || bar > kTransportPMax) {
                RangeChecks(win).Fail(WithinText(kSatPressure, kTransportPMin, kTransportPMax, sep));
                return;
            }
            // Narrowed to double, so both modes hand on a temperature of the same precision.
            t = static_cast<double>(properties.SatTemperature(bar).value());
            // The box gets a rounded text, but t keeps its full value, and the properties below
            // are evaluated at that.
            win.SetText(temperature, FormatGeneral(t, 4, sep));
        }
        // The pressure is shown in no label; every value is at t.
        const Real T = t;
        win.Show(liquidTemperature, T);
        win.Show(liquidCp, properties.LiquidCp(T));
        win.Show(liquidConductivity, properties.LiquidConductivity(T));
        win.Show(liquidViscosity, properties.LiquidViscosity(T));
        win.Show(liquidKinViscosity, properties.LiquidKinViscosity(T));
        win.Show(liquidDiffusivity, properties.LiquidDiffusivity(T));
        // The milli unit of the label undoes the division by 1000: a returned 0.0015 is displayed
        // as 1.5.
        win.Show(liquidPrandtl, properties.LiquidPrandtl(T));
        win.Show(liquidSurfaceTension, properties.LiquidSurfaceTension(T));
        win.Show(vapourTemperature, T);
        win.Show(vapourCp, properties.VapourCp(T));
        win.Show(vapourCv, properties.VapourCv(T));
        win.Show(vapourCpCvRatio, properties.VapourCpCvRatio(T));
        win.Show(vapourIsentropicExponent, properties.VapourIsentropicExponent(T));
        win.Show(vapourSoundSpeed, properties.VapourSoundSpeed(T));
        win.Show(vapourConductivity, properties.VapourConductivity(T));
        win.Show(vapourViscosity, properties.VapourViscosity(T));
        win.Show(vapourKinViscosity, properties.VapourKinViscosity(T));
        // A returned 0.005 means 0.005·10⁻³ m²/s, which is 5·10⁻⁶ m²/s; the milli unit makes the
        // label read 5.
        win.Show(vapourDiffusivity, properties.VapourDiffusivity(T));
        win.Show(vapourPrandtl, properties.VapourPrandtl(T));
    };
    return w;
}

}  // namespace r717::tables
