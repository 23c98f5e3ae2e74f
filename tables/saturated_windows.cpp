#include "tables/saturated_windows.h"

#include <string>

#include "common/number_text.h"

namespace r717::tables {

namespace {

// Temperature mode: the temperature is typed, the pressure box only
// receives the computed pressure.
void TemperatureMode(WindowAccess& win) {
    win.SetReadOnly("Edit2", true);
    win.SetReadOnly("Edit1", false);
}

// Pressure mode: the pressure is typed, the temperature box receives the
// computed temperature.
void PressureMode(WindowAccess& win) {
    win.SetReadOnly("Edit2", false);
    win.SetReadOnly("Edit1", true);
}

// The window (again) has the focus: back to temperature mode, the pressure
// box read-only.
void SelectTemperatureMode(WindowAccess& win) {
    win.SetChecked("RadioButton1", true);
    TemperatureMode(win);
}

// The input group shared by both windows: a radio button beside each edit
// box, the range hints in red below them.
void AddInputs(WindowSpec& w, const char* temperatureDefault, const char* temperatureRange,
               const char* pressureRange) {
    w.inputGroup = "Wpisz wartość";
    w.computeName = "Button2";
    w.computeCaption = "OK";
    w.exitName = "Button1";
    w.fontPixels = 13;
    // Each edit box has its radio button in place of a caption.
    InputField temperature, pressure;
    temperature.name = "Edit1";
    temperature.defaultText = temperatureDefault;
    pressure.name = "Edit2";
    pressure.defaultText = "0";
    w.inputs = {temperature, pressure};
    w.choiceCaptions = {{"Edit1", "RadioButton1"}, {"Edit2", "RadioButton2"}};
    ChoiceField byTemperature, byPressure;
    byTemperature.name = "RadioButton1";
    byTemperature.caption = "Temperatury [°C]";
    byTemperature.checked = true;
    byTemperature.onClick = TemperatureMode;
    byPressure.name = "RadioButton2";
    byPressure.caption = "Ciśnienia [bar]";
    byPressure.onClick = PressureMode;
    w.choices = {byTemperature, byPressure};
    w.notes = {
        {"Label15", temperatureRange, true},
        {"Label16", pressureRange, true},
    };
    w.onCreate = TemperatureMode;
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

WindowSpec MakeSaturatedThermoWindow(const SatProperties& properties) {
    WindowSpec w;
    w.className = "TForm5";
    w.caption = "Własności termodynamiczne w stanie nasycenia";
    w.width = 585;
    w.height = 391;
    AddInputs(w, "0", "Zakres temperatur [°C] -70 : 132", "Zakres ciśnień [bar] 0.109 : 112.98");

    w.resultGroups = {{"Własności termodynamiczne cieczy", 7}, {"Własności termodynamiczne pary", 7}};
    // Labels with value-dependent decimals are written with ShowFixed; the
    // decimals here are those of their usual range.
    w.results = {
        {"Label4", "Temperatura nasycenia [°C]", 5, 1},
        {"Label2", "Ciśnienie nasycenia [bar]", 5, 3},
        {"Label6", "Objętość właściwa [dm^3/kg]", 4, 3},
        {"Label8", "Gęstość [kg/m^3]", 6, 2},
        {"Label10", "Entalpia właściwa [kJ/kg]", 6, 2},
        {"Label14", "Entalpia parowania [kJ/kg]", 6, 1},
        {"Label12", "Entropia właściwa [kJ/kg·K]", 5, 3},
        {"Label18", "Temperatura nasycenia [°C]", 5, 1},
        {"Label20", "Ciśnienie nasycenia [bar]", 5, 3},
        {"Label22", "Objętość właściwa [dm^3/kg]", 5, 1},
        {"Label24", "Gęstość [kg/m^3]", 5, 3},
        {"Label26", "Entalpia właściwa [kJ/kg]", 5, 1},
        {"Label28", "Entalpia parowania [kJ/kg]", 6, 1},
        {"Label30", "Entropia właściwa kJ/kg·K]", 5, 3},
    };
    w.onActivate = SelectTemperatureMode;
    w.onCompute = [&properties](WindowAccess& win) {
        Real t;  // °C
        Real p;  // Pa
        if (win.IsChecked("RadioButton1")) {
            t = win.ReadRaw("Edit1");
            if (t < kThermoTMin || t > kThermoTMax) {
                win.Message(kOutOfRange);
                return;
            }
            p = properties.SatPressure(t);
            win.ShowFixed("Edit2", p * 0.00001L, 5, 3);
        } else {
            Real bar = win.ReadRaw("Edit2");
            if (bar < kThermoPMin || bar > kThermoPMax) {
                win.Message(kOutOfRange);
                return;
            }
            t = properties.SatTemperature(bar);
            win.ShowFixed("Edit1", t, 4, 2);
            p = bar * 100000;
        }
        // In pressure mode the pressure shown is the one typed in.
        const Real bar = p * 0.00001L;
        win.ShowFixed("Label2", bar, 5, PressureDecimals(bar));
        win.Show("Label4", t);
        win.Show("Label6", properties.LiquidVolume(t) * 1000);
        win.Show("Label8", properties.LiquidDensity(t));
        win.Show("Label10", properties.LiquidEnthalpy(t) * 0.001L);
        win.Show("Label12", properties.LiquidEntropy(t) * 0.001L);
        win.Show("Label14", properties.LatentHeat(t) * 0.001L);
        win.Show("Label18", t);
        win.ShowFixed("Label20", bar, 5, PressureDecimals(bar));
        const Real v = properties.VapourVolume(t) * 1000;
        win.ShowFixed("Label22", v, 5, VapourVolumeDecimals(v));
        const Real rho = properties.VapourDensity(t);
        win.ShowFixed("Label24", rho, 5, VapourDensityDecimals(rho));
        win.Show("Label26", properties.VapourEnthalpy(t) * 0.001L);
        win.Show("Label28", properties.LatentHeat(t) * 0.001L);
        win.Show("Label30", properties.VapourEntropy(t) * 0.001L);
    };
    return w;
}

WindowSpec MakeSaturatedTransportWindow(const SatProperties& properties) {
    WindowSpec w;
    w.className = "TForm7";
    w.caption = "Własności termokinetyczne w stanie nasycenia";
    w.width = 714;
    w.height = 472;
    AddInputs(w, "10", "Zakres temperatur [°C] -48 : 116", "Zakres ciśnień [bar] 0.459 : 84.621");

    w.resultGroups = {{"Własności cieczy", 8}, {"Własności pary", 11}};
    w.results = {
        {"Label2", "Temperatura [°C]", 5, 2},
        {"Label4", "Ciepło właściwe Cp [kJ/kg·K]", 5, 3},
        {"Label6", "Współcz. przewodzenia ciepła [W/m·K]", 5, 3},
        {"Label8", "Lepkość dynamiczna [Pa·s·10e6]", 5, 1},
        {"Label10", "Lepkość kinematyczna [m^2/s·10e6]", 5, 3},
        {"Label12", "Współcz. wyrównywania temp. [m^2/s·10e-6]", 5, 3},
        {"Label14", "Liczba Prandtla", 5, 3},
        {"Label18", "Napięcie powierzchniowe [N/m·10e-3]", 5, 2},
        {"Label20", "Temperatura [°C]", 5, 2},
        {"Label22", "Ciepło właściwe Cp [kJ/kg·K]", 5, 3},
        {"Label24", "Ciepło właściwe Cv [kJ/kg·K]", 5, 3},
        {"Label36", "Stała Poissona", 5, 3},
        {"Label38", "Wykładnik izentropy", 5, 3},
        {"Label40", "Prędkość dźwięku [m/s]", 5, 1},
        {"Label26", "Współcz. przewodzenia ciepła [W/m·K·10e3]", 5, 3},
        {"Label28", "Lepkość dynamiczna [Pa·s·10e6]", 5, 2},
        {"Label30", "Lepkość kinematyczna [m^2/s·10e6]", 5, 3},
        {"Label32", "Współcz. wyrównywania temp. [m^2/s·10e6]", 5, 3},
        {"Label34", "Liczba Prandtla", 5, 3},
    };
    w.onActivate = [](WindowAccess& win) {
        SelectTemperatureMode(win);
        win.SetText("Edit2", std::string("6") + win.DecimalSeparator() + "163");
    };
    // This window works in double precision: the temperature and pressure
    // are held as doubles, the properties are evaluated at the double t.
    w.onCompute = [&properties](WindowAccess& win) {
        const char sep = win.DecimalSeparator();
        double t;  // °C
        if (win.IsChecked("RadioButton1")) {
            t = static_cast<double>(win.ReadRaw("Edit1").value());
            if (t < kTransportTMin || t > kTransportTMax) {
                win.Message(kOutOfRange);
                return;
            }
            const double p = static_cast<double>(properties.SatPressure(t).value());  // Pa
            win.SetText("Edit2", FormatGeneral(static_cast<long double>(p) * 0.00001L, 4, sep));
        } else {
            const double bar = static_cast<double>(win.ReadRaw("Edit2").value());
            if (bar < kTransportPMin || bar > kTransportPMax) {
                win.Message(kOutOfRange);
                return;
            }
            t = static_cast<double>(properties.SatTemperature(bar).value());
            win.SetText("Edit1", FormatGeneral(t, 4, sep));
        }
        // The pressure is shown in no label; every value is at t.
        const Real T = t;
        win.Show("Label2", T);
        win.Show("Label4", properties.LiquidCp(T));  // already kJ/(kg·K)
        win.Show("Label6", properties.LiquidConductivity(T));
        win.Show("Label8", properties.LiquidViscosity(T) * 1000000);
        win.Show("Label10", properties.LiquidKinViscosity(T) * 1000000);
        win.Show("Label12", properties.LiquidDiffusivity(T) * 1000000);
        win.Show("Label14", properties.LiquidPrandtl(T) * 1000);  // the function gives Pr / 1000
        win.Show("Label18", properties.LiquidSurfaceTension(T) * 1000);
        win.Show("Label20", T);
        win.Show("Label22", properties.VapourCp(T) * 0.001L);
        win.Show("Label24", properties.VapourCv(T) * 0.001L);
        win.Show("Label36", properties.VapourCpCvRatio(T));
        win.Show("Label38", properties.VapourIsentropicExponent(T));
        win.Show("Label40", properties.VapourSoundSpeed(T));
        win.Show("Label26", properties.VapourConductivity(T) * 1000);
        win.Show("Label28", properties.VapourViscosity(T) * 1000000);
        win.Show("Label30", properties.VapourKinViscosity(T) * 1000000);
        win.Show("Label32", properties.VapourDiffusivity(T) * 1000);  // the function gives 10⁻³ m²/s
        win.Show("Label34", properties.VapourPrandtl(T));
    };
    return w;
}

}  // namespace r717::tables
