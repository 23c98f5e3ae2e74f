/*
 * Builds the descriptions of two windows that show ammonia's saturation properties, thermodynamic
 * and transport, from either a typed temperature or a typed pressure. A shared helper declares the
 * edit boxes, their radio buttons and the range hints; each window function then declares its
 * result labels and stores handlers that run later. On compute, a handler reads the box the radio
 * button selects, refuses a value outside the limits, calculates the state, writes the matching
 * value into the other box and fills the labels. The mode lives in both the radio button and the
 * read-only flags, which have to change together.
 */
#include "velmira/saturated_windows.h"

#include <string>

#include "common/limits.h"
#include "common/number_text.h"
#include "velmira/saturated.h"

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
    // Both flags are set because the call may come from either mode. Setting only this one after
    // pressure mode would leave both boxes read-only.
    win.SetReadOnly(edits.pressure, true);
    win.SetReadOnly(edits.temperature, false);
}

// Pressure mode: the pressure is typed, the temperature box receives the
// computed temperature.
void PressureMode(WindowAccess& win, const SaturationEdits& edits) {
    // Only the flags change here; the temperature box keeps its old text until the next
    // calculation overwrites it.
    win.SetReadOnly(edits.pressure, false);
    win.SetReadOnly(edits.temperature, true);
}

// The input group shared by both windows: the edits, and the radio button
// that selects temperature mode.
struct SaturationInputs {
    SaturationEdits edits;
    // Checked means temperature mode, unchecked means pressure mode; the compute handlers ask no
    // other button.
    ChoiceId byTemperature;
};

// The window (again) has the focus: back to temperature mode, the pressure
// box read-only.
void SelectTemperatureMode(WindowAccess& win, const SaturationInputs& in) {
    // The flags are set explicitly below, so they do not depend on whether SetChecked also runs
    // the button's click handler.
    win.SetChecked(in.byTemperature, true);
    TemperatureMode(win, in.edits);
}

// A range hint: "<what> <min> … <max>", the numbers as the range checks
// hold them, with the decimal separator given.
std::string RangeHint(const char* what, long double min, long double max, char separator) {
    // The chain starts with a std::string because two char pointers cannot be added.
    return std::string(what) + " " + LimitNumber(min, separator) + " \u2026 " + LimitNumber(max, separator);
}

// The unit stands in the heading, so the two limits follow as bare numbers. Each hint is built
// twice from its heading, which is why the headings are constants.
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
    // The button starts checked to agree with the TemperatureMode call in onCreate. Its click
    // handler copies the edits, since this local is gone by the time a click arrives.
    const SaturationInputs in{
        .edits = edits,
        .byTemperature = w.Choice({.name = "RadioButton1",
                                   .caption = "Temperatury [°C]",
                                   .checked = true,
                                   .onClick = [edits](WindowAccess& win) { TemperatureMode(win, edits); }}),
    };
    // This id is needed only for the caption pairing below; it is not returned to the window
    // functions.
    const ChoiceId byPressure = w.Choice({.name = "RadioButton2",
                                          .caption = "Ciśnienia [bar]",
                                          .onClick = [edits](WindowAccess& win) { PressureMode(win, edits); }});
    // The pairing goes by object name, Edit1 with RadioButton1 and Edit2 with RadioButton2. The
    // names are taken from the ids, so a renamed control is followed here.
    w.choiceCaptions = {{edits.temperature.name, in.byTemperature.name}, {edits.pressure.name, byPressure.name}};
    // The hints are written again at creation, with the locale's separator.
    const NoteId temperatureHint =
        w.Note({.name = "Label15", .text = RangeHint(kTemperatureHint, tMin, tMax, '.'), .warning = true});
    const NoteId pressureHint =
        w.Note({.name = "Label16", .text = RangeHint(kPressureHint, pMin, pMax, '.'), .warning = true});
    // The flags and the locale's separator need an existing window, so they wait for creation. The
    // limits are copied in, as the parameters are gone by then.
    w.onCreate = [edits, temperatureHint, pressureHint, tMin, tMax, pMin, pMax](WindowAccess& win) {
        TemperatureMode(win, edits);
        win.SetText(temperatureHint, RangeHint(kTemperatureHint, tMin, tMax, win.DecimalSeparator()));
        win.SetText(pressureHint, RangeHint(kPressureHint, pMin, pMax, win.DecimalSeparator()));
    };
    return in;
}

}  // namespace

// A result declared in its format (the decimals of a value-dependent format
// are those of its usual range; the handler writes it with ShowFixed).
ResultId FormattedResult(WindowSpec& w, std::string name, std::string caption, const ValueFormat& format, int decimals,
                         Unit unit = units::one) {
    // The precision is still the format's; only the decimals come from the caller.
    return w.Result(std::move(name), std::move(caption), format.precision, decimals, unit);
}
// For a format whose decimals do not depend on the value. The fifth argument selects the overload:
// a number such as 3 goes to the one above, a Unit or nothing comes here.
ResultId FormattedResult(WindowSpec& w, std::string name, std::string caption, const ValueFormat& format,
                         Unit unit = units::one) {
    return FormattedResult(w, std::move(name), std::move(caption), format, format.decimals, unit);
}

// Computes nothing itself: it returns a description whose handlers hold copies of the ids and a
// reference to the properties.
WindowSpec MakeSaturatedThermoWindow(const ammonia::SatProperties& properties) {
    WindowSpec w;
    w.className = "TForm5";
    w.id = "velmira.saturated_thermo";
    w.caption = "Własności termodynamiczne w stanie nasycenia";
    w.width = 585;
    w.height = 391;
    // These limits only feed the hints. The compute handler names the same constants again for its
    // checks, so a changed limit has to be changed in both places.
    const SaturationInputs in = AddInputs(w, "0", kThermoTMin, kThermoTMax, kThermoPMin, kThermoPMax);

    // The groups hold counts, not ids, so they rely on the order of the declarations below: seven
    // liquid results, then seven vapour results. A result added to either phase needs its count
    // raised too.
    w.resultGroups = {{.caption = "Własności termodynamiczne cieczy", .count = 7},
                      {.caption = "Własności termodynamiczne pary", .count = 7}};
    // Results with value-dependent decimals are written with ShowFixed; the
    // decimals here are those of their usual range.
    const ThermoFormats& f = kThermo;
    const auto liquidTemperature = FormattedResult(w, "Label4", "Temperatura nasycenia [°C]", f.temperature);
    const auto liquidPressure = FormattedResult(w, "Label2", "Ciśnienie nasycenia [bar]", f.pressure, 3, units::bar);
    // The caption and the Unit argument have to agree. Values arrive in base units: 0,0016 m³/kg
    // appears here as 1,6 dm³/kg, and 1000 J/kg appears on an enthalpy label as 1 kJ/kg.
    const auto liquidVolume = FormattedResult(w, "Label6", "Objętość właściwa [dm³/kg]", f.liquidVolume, units::dm3);
    const auto liquidDensity = FormattedResult(w, "Label8", "Gęstość [kg/m³]", f.liquidDensity);
    const auto liquidEnthalpy = FormattedResult(w, "Label10", "Entalpia właściwa [kJ/kg]", f.liquidEnthalpy, units::kJ);
    const auto liquidLatentHeat = FormattedResult(w, "Label14", "Entalpia parowania [kJ/kg]", f.latentHeat, units::kJ);
    const auto liquidEntropy =
        FormattedResult(w, "Label12", "Entropia właściwa [kJ/(kg·K)]", f.liquidEntropy, units::kJ);
    const auto vapourTemperature = FormattedResult(w, "Label18", "Temperatura nasycenia [°C]", f.temperature);
    const auto vapourPressure = FormattedResult(w, "Label20", "Ciśnienie nasycenia [bar]", f.pressure, 3, units::bar);
    const auto vapourVolume =
        FormattedResult(w, "Label22", "Objętość właściwa [dm³/kg]", f.vapourVolume, 1, units::dm3);
    const auto vapourDensity = FormattedResult(w, "Label24", "Gęstość [kg/m³]", f.vapourDensity, 3);
    const auto vapourEnthalpy =
        FormattedResult(w, "Label26", "Entalpia właściwa [kJ/kg]", f.vapourEnthalpy, units::kJ);
    const auto vapourLatentHeat = FormattedResult(w, "Label28", "Entalpia parowania [kJ/kg]", f.latentHeat, units::kJ);
    const auto vapourEntropy =
        FormattedResult(w, "Label30", "Entropia właściwa [kJ/(kg·K)]", f.vapourEntropy, units::kJ);

    w.onActivate = [in](WindowAccess& win) { SelectTemperatureMode(win, in); };
    // The ids are copied because the handler runs after this function has returned; the properties
    // stay a reference to the caller's object.
    w.onCompute = [=, &properties](WindowAccess& win) {
        const InputId& temperature = in.edits.temperature;
        const InputId& pressure = in.edits.pressure;
        SaturatedThermo th;
        if (win.IsChecked(in.byTemperature)) {
            const Real t = win.ReadRaw(temperature);
            // Nothing has been written at this point, so a refused value leaves the other box and
            // the labels as they were.
            if (!RangeChecks(win).Within(t, temperature, kThermoTMin, kThermoTMax)) return;
            th = SaturatedThermoAtT(properties, t, win.Record());
            // An edit box carries no unit, so the pascals are converted to bar by hand here. The
            // result labels below were declared with units::bar and take th.p as it is.
            win.ShowFixed(pressure, th.p * units::bar.fromBase, 5, 3);
        } else {
            const Real bar = win.ReadRaw(pressure);
            if (!RangeChecks(win).Within(bar, pressure, kThermoPMin, kThermoPMax)) return;
            // The pressure goes in as typed, in bar, although the th.p that comes back is in
            // pascals.
            th = SaturatedThermoAtP(properties, bar, win.Record());
            win.ShowFixed(temperature, th.t, 4, 2);
        }
        // In pressure mode the pressure shown is the one typed in (through
        // pascals and back).
        const int pressureDecimals = f.pressure.decimalsOf(th.p * units::bar.fromBase);
        win.ShowFixed(liquidPressure, th.p, f.pressure.precision, pressureDecimals);
        win.Show(liquidTemperature, th.t);
        win.Show(liquidVolume, th.vLiquid);
        win.Show(liquidDensity, th.rhoLiquid);
        win.Show(liquidEnthalpy, th.hLiquid);
        win.Show(liquidEntropy, th.sLiquid);
        win.Show(liquidLatentHeat, th.latentHeat);
        // Temperature, pressure and latent heat belong to the saturation state as a whole, so the
        // vapour group repeats the liquid group's values. Volume, density, enthalpy and entropy
        // have a separate field for each phase.
        win.Show(vapourTemperature, th.t);
        win.ShowFixed(vapourPressure, th.p, f.pressure.precision, pressureDecimals);
        // As with the pressure, decimalsOf gets the displayed number in dm³/kg, while ShowFixed
        // gets the base value and leaves the scaling to the label.
        win.ShowFixed(vapourVolume, th.vVapour, f.vapourVolume.precision,
                      f.vapourVolume.decimalsOf(th.vVapour * units::dm3.fromBase));
        // The density label has no scaling unit, so the same number serves for choosing the
        // decimals and for display.
        win.ShowFixed(vapourDensity, th.rhoVapour, f.vapourDensity.precision,
                      f.vapourDensity.decimalsOf(th.rhoVapour));
        win.Show(vapourEnthalpy, th.hVapour);
        win.Show(vapourLatentHeat, th.latentHeat);
        win.Show(vapourEntropy, th.sVapour);
    };
    return w;
}

// Follows the same plan as the thermodynamic window, but every result here has the fixed decimals
// of its format, so the handler writes them all with Show.
WindowSpec MakeSaturatedTransportWindow(const ammonia::SatProperties& properties) {
    WindowSpec w;
    w.className = "TForm7";
    w.id = "velmira.saturated_transport";
    w.caption = "Własności termokinetyczne w stanie nasycenia";
    w.width = 714;
    w.height = 472;
    const SaturationInputs in =
        AddInputs(w, "10", kTransportTMin, kTransportTMax, kTransportPMin, kTransportPMax);

    // The counts follow the declarations below, eight liquid results and then eleven vapour
    // results, and have to be kept in step with them.
    w.resultGroups = {{.caption = "Własności cieczy", .count = 8}, {.caption = "Własności pary", .count = 11}};
    const TransportFormats& f = kTransport;
    const auto liquidTemperature = FormattedResult(w, "Label2", "Temperatura [°C]", f.temperature);
    const auto liquidCp = FormattedResult(w, "Label4", "Ciepło właściwe Cp [kJ/(kg·K)]", f.liquidCp);  // kJ/(kg·K)
    const auto liquidConductivity =
        FormattedResult(w, "Label6", "Współcz. przewodzenia ciepła [W/(m·K)]", f.liquidConductivity);
    // With units::micro a viscosity of 0,00015 Pa·s appears as 150, to be read with the 10⁻⁶ in
    // the caption.
    const auto liquidViscosity =
        FormattedResult(w, "Label8", "Lepkość dynamiczna [10⁻⁶ Pa·s]", f.liquidViscosity, units::micro);
    const auto liquidKinViscosity =
        FormattedResult(w, "Label10", "Lepkość kinematyczna [10⁻⁶ m²/s]", f.liquidKinViscosity, units::micro);
    const auto liquidDiffusivity =
        FormattedResult(w, "Label12", "Współcz. wyrównywania temp. [10⁻⁶ m²/s]", f.liquidDiffusivity, units::micro);
    // The calculation gives Pr / 1000.
    const auto liquidPrandtl = FormattedResult(w, "Label14", "Liczba Prandtla", f.liquidPrandtl, units::milli);
    const auto liquidSurfaceTension =
        FormattedResult(w, "Label18", "Napięcie powierzchniowe [10⁻³ N/m]", f.surfaceTension, units::milli);
    const auto vapourTemperature = FormattedResult(w, "Label20", "Temperatura [°C]", f.temperature);
    // Scaled from J to kJ for display, unlike liquidCp, which is declared without a unit and shown
    // as calculated.
    const auto vapourCp = FormattedResult(w, "Label22", "Ciepło właściwe Cp [kJ/(kg·K)]", f.vapourCp, units::kJ);
    const auto vapourCv = FormattedResult(w, "Label24", "Ciepło właściwe Cv [kJ/(kg·K)]", f.vapourCv, units::kJ);
    const auto vapourCpCvRatio = FormattedResult(w, "Label36", "Stała Poissona", f.vapourCpCvRatio);
    const auto vapourIsentropicExponent = FormattedResult(w, "Label38", "Wykładnik izentropy", f.vapourExponent);
    const auto vapourSoundSpeed = FormattedResult(w, "Label40", "Prędkość dźwięku [m/s]", f.vapourSoundSpeed);
    const auto vapourConductivity = FormattedResult(w, "Label26", "Współcz. przewodzenia ciepła [10⁻³ W/(m·K)]",
                                                    f.vapourConductivity, units::milli);
    const auto vapourViscosity =
        FormattedResult(w, "Label28", "Lepkość dynamiczna [10⁻⁶ Pa·s]", f.vapourViscosity, units::micro);
    const auto vapourKinViscosity =
        FormattedResult(w, "Label30", "Lepkość kinematyczna [10⁻⁶ m²/s]", f.vapourKinViscosity, units::micro);
    // The calculation gives 10⁻³ m²/s.
    const auto vapourDiffusivity =
        FormattedResult(w, "Label32", "Współcz. wyrównywania temp. [10⁻⁶ m²/s]", f.vapourDiffusivity, units::milli);
    const auto vapourPrandtl = FormattedResult(w, "Label34", "Liczba Prandtla", f.vapourPrandtl);

    w.onActivate = [in](WindowAccess& win) {
        SelectTemperatureMode(win, in);
        // With a decimal comma this writes 6,163. The box is read-only in this mode and the
        // handler does not read it, so the text is no input to a calculation until pressure mode
        // is chosen.
        win.SetText(in.edits.pressure, std::string("6") + win.DecimalSeparator() + "163");
    };
    // The calculation works in double precision: the temperature and
    // pressure are held as doubles, the properties are evaluated at the
    // double t.
    w.onCompute = [=, &properties](WindowAccess& win) {
        const InputId& temperature = in.edits.temperature;
        const InputId& pressure = in.edits.pressure;
        const char sep = win.DecimalSeparator();
        Working& rec = win.Record();
        double t;  // °C
        if (win.IsChecked(in.byTemperature)) {
            // Rounded to double once, so the limit check, the calculation and the temperature
            // labels all use the same number.
            t = static_cast<double>(win.ReadRaw(temperature).value());
            // Compared as doubles: an infinite t is refused, not converted.
            if (t < kTransportTMin || t > kTransportTMax) {
                // The comparison above has already decided, so FailWithin gets the box and its
                // limits but not the value. The return keeps the earlier results on display.
                RangeChecks(win).FailWithin(temperature, kTransportTMin, kTransportTMax);
                return;
            }
            const double p = TransportPressure(properties, t, rec);  // Pa
            // p is in pascals: 615000 Pa gives 6,15 bar. It is widened before the multiplication,
            // so the scaling itself is not rounded to double.
            win.SetText(pressure, FormatGeneral(static_cast<long double>(p) * units::bar.fromBase, 4, sep));
        } else {
            const double bar = static_cast<double>(win.ReadRaw(pressure).value());
            if (bar < kTransportPMin || bar > kTransportPMax) {
                RangeChecks(win).FailWithin(pressure, kTransportPMin, kTransportPMax);
                return;
            }
            // Takes bar and gives °C, whereas TransportPressure above gives pascals. Both branches
            // leave t set, and the rest of the handler depends only on it.
            t = TransportTemperature(properties, bar, rec);
            win.SetText(temperature, FormatGeneral(t, 4, sep));
        }
        // The pressure is shown in no label; every value is at t.
        const SaturatedTransport tr = SaturatedTransportAt(properties, t, rec);
        // In pressure mode this is the calculated t itself, not the formatted text of the
        // temperature box read back.
        win.Show(liquidTemperature, Real(t));
        win.Show(liquidCp, tr.liquidCp);
        win.Show(liquidConductivity, tr.liquidConductivity);
        win.Show(liquidViscosity, tr.liquidViscosity);
        win.Show(liquidKinViscosity, tr.liquidKinViscosity);
        win.Show(liquidDiffusivity, tr.liquidDiffusivity);
        win.Show(liquidPrandtl, tr.liquidPrandtl);
        win.Show(liquidSurfaceTension, tr.surfaceTension);
        win.Show(vapourTemperature, Real(t));
        win.Show(vapourCp, tr.vapourCp);
        win.Show(vapourCv, tr.vapourCv);
        win.Show(vapourCpCvRatio, tr.vapourCpCvRatio);
        win.Show(vapourIsentropicExponent, tr.vapourExponent);
        win.Show(vapourSoundSpeed, tr.vapourSoundSpeed);
        win.Show(vapourConductivity, tr.vapourConductivity);
        win.Show(vapourViscosity, tr.vapourViscosity);
        win.Show(vapourKinViscosity, tr.vapourKinViscosity);
        win.Show(vapourDiffusivity, tr.vapourDiffusivity);
        win.Show(vapourPrandtl, tr.vapourPrandtl);
    };
    return w;
}

}  // namespace r717::velmira
