#include "tables/superheated_window.h"

#include "common/number_text.h"
#include "superheated/superheated.h"

namespace r717::tables {

Real RoundToPattern000(Real value, char sep) {
    // Three decimals; the significant digits never limit a temperature.
    return ParseNumber(FormatFixed(value.value(), 30, 3, sep), sep);
}

WindowSpec MakeSuperheatedWindow(const SatProperties& properties) {
    WindowSpec w;
    w.className = "TForm4";
    w.caption = "Własności pary przegrzanej";
    w.width = 534;
    w.height = 302;
    w.inputGroup = "Parametry";
    w.computeName = "Button1";
    w.exitName = "Button2";
    w.inputs = {
        {"Edit1", "Temperatura [°C]", "10"},
        {"Edit2", "Ciśnienie [bar]", "1"},
    };
    // The validity region, in bold red.
    w.notes = {
        {"", "Obliczenia są ważne w obszarze", true},
        {"", "zmienności parametrów pary przegrzanej:", true},
        {"", "p1 = 0.109bar", true},
        {"", "T1 = -60 °C", true},
        {"", "p2 = 100 bar", true},
        {"", "T2 = 170 °C", true},
    };
    w.resultGroup = "Własności";
    w.results = {
        {"Label4", "Objętość właściwa [m^3/kg]", 6, 4},
        {"Label6", "Energia wewnętrzna [kJ/kg]", 6, 1},
        {"Label8", "Entalpia właściwa [kJ/kg]", 6, 1},
        {"Label10", "Entropia właściwa [kJ/kg·K]", 6, 4},
    };
    const SatProperties* sat = &properties;
    w.onCompute = [sat](WindowAccess& win) {
        const Real t = win.Read("Edit1");  // °C
        Real p = win.Read("Edit2");        // bar
        if (t < kSuperheatedTMin || t > kSuperheatedTMax || p < kSuperheatedPMin || p > kSuperheatedPMax) {
            win.Message(kSuperheatedOutOfRange);
            return;
        }
        // The saturation temperature as the window would show it; a
        // temperature equal to it counts as superheated.
        const Real ts = RoundToPattern000(sat->SatTemperature(p), win.DecimalSeparator());
        if (ts > t) {
            win.Message(kNotSuperheated);
            return;
        }
        p = p * 100000;
        const Real T = t + 273.15L;
        const Real rho = SuperheatedDensity(T, p);
        win.Show("Label4", 1 / rho);
        win.Show("Label6", SuperheatedEnergy(T, rho) * 0.001L);
        win.Show("Label8", SuperheatedEnthalpy(T, p, rho) * 0.001L);
        win.Show("Label10", SuperheatedEntropy(T, p, rho) * 0.001L);
    };
    return w;
}

}  // namespace r717::tables
