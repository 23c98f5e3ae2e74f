#include "velmira/superheated_window.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "ammonia/program_model.h"
#include "common/limits.h"
#include "common/number_text.h"
#include "velmira/superheated.h"
#include "velmira/vapour_model.h"

namespace r717::velmira {

namespace {

// The notes on the limits of the validity region of the program's model:
// object name and text.
std::array<std::pair<std::string, std::string>, 4> ValidityLimits(char sep) {
    return {{
        {"Label11", "p1 = " + LimitNumber(ammonia::kSuperheatedPMin, sep) + " bar"},
        {"Label12", "T1 = " + LimitNumber(ammonia::kSuperheatedTMin, sep) + " °C"},
        {"Label13", "p2 = " + LimitNumber(ammonia::kSuperheatedPMax, sep) + " bar"},
        {"Label14", "T2 = " + LimitNumber(ammonia::kSuperheatedTMax, sep) + " °C"},
    }};
}

}  // namespace

WindowSpec MakeSuperheatedWindow(const ammonia::SatProperties& properties) {
    WindowSpec w;
    w.className = "TForm4";
    w.id = "velmira.superheated";
    w.caption = "Własności pary przegrzanej";
    w.width = 534;
    w.height = 302;
    w.inputGroup = "Parametry";
    w.computeName = "Button1";
    w.exitName = "Button2";
    const auto temperature = w.Input("Edit1", "Temperatura [°C]", "10");
    const auto pressure = w.Input("Edit2", "Ciśnienie bezwzględne [bar]", "1");
    const auto model = std::make_shared<ModelChoice>(w, properties);
    // The validity region, in bold red; the limits are written again at
    // creation, with the locale's separator.
    w.Note({.text = "Obliczenia są ważne w obszarze", .warning = true});
    w.Note({.text = "zmienności parametrów pary przegrzanej:", .warning = true});
    std::vector<NoteId> limitNotes;
    for (const auto& [name, text] : ValidityLimits('.'))
        limitNotes.push_back(w.Note({.name = name, .text = text, .warning = true}));
    w.onCreate = [limitNotes](WindowAccess& win) {
        const auto limits = ValidityLimits(win.DecimalSeparator());
        for (std::size_t i = 0; i < limits.size(); ++i) win.SetText(limitNotes[i], limits[i].second);
    };
    w.resultGroup = "Własności";
    const SuperheatedFormats& f = kSuperheatedShown;
    const auto volume = w.Result("Label4", "Objętość właściwa [m³/kg]", f.volume.precision, f.volume.decimals);
    const auto energy =
        w.Result("Label6", "Energia wewnętrzna [kJ/kg]", f.energy.precision, f.energy.decimals, units::kJ);
    const auto enthalpy =
        w.Result("Label8", "Entalpia właściwa [kJ/kg]", f.enthalpy.precision, f.enthalpy.decimals, units::kJ);
    const auto entropy =
        w.Result("Label10", "Entropia właściwa [kJ/(kg·K)]", f.entropy.precision, f.entropy.decimals, units::kJ);
    const NoteId referenceNote = w.Note({.name = kReferenceNote, .inResults = true, .lines = 1});
    w.onCompute = [=](WindowAccess& win) {
        const Real t = win.Read(temperature);  // °C
        const Real bar = win.Read(pressure);
        const char sep = win.DecimalSeparator();
        const SuperheatedResult r = ComputeSuperheated(model->Chosen(win), t, bar, sep, win.Record());
        if (!r.message.empty()) {
            win.Message(r.message);
            return;
        }
        win.Show(volume, r.v);
        win.Show(energy, r.state.u);
        win.Show(enthalpy, r.state.h);
        win.Show(entropy, r.state.s);
        // The note of c_p and w goes with the results of a model that gives
        // them; it is cleared after one that does not.
        if (r.state.cp && r.state.w)
            win.SetText(referenceNote, "c_p = " + FormatFixed((*r.state.cp * units::kJ.fromBase).value(), 6, 4, sep) +
                                           " kJ/(kg·K), w = " + FormatFixed(r.state.w->value(), 6, 1, sep) + " m/s");
        else if (!win.Text(referenceNote).empty())
            win.SetText(referenceNote, "");
    };
    return w;
}

}  // namespace r717::velmira
