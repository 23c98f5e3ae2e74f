// The saturated thermodynamic properties window (TForm5) through its
// handlers, with the data files of the source tree.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "velmira/saturated.h"
#include "velmira/saturated_windows.h"
#include "tests/support/recording_window.h"
#include "tests/velmira/velmira_data.h"

namespace r717::test {
namespace {

// Drives the window the way a user would and reads back what it shows. A test opens its own
// window, picks a mode, types into the edit box of that mode and presses "OK", then compares
// labels, edit boxes and messages with data rows, literal texts or an earlier snapshot. No window
// passes from one test to another, but within a test the mode, the texts and the last results
// carry over between steps. Reading the messages with Take also empties them, so a later check
// sees only what came after. The labels listed here run from the liquid's (Label2 to Label14) to
// the vapour's (Label18 to Label30).
const char* const kLabels[] = {"Label2",  "Label4",  "Label6",  "Label8",  "Label10", "Label12", "Label14",
                               "Label18", "Label20", "Label22", "Label24", "Label26", "Label28", "Label30"};

// The window as it opens: created, then activated.
RecordingWindow Open(char separator, const ammonia::SatProperties& properties = DataProperties()) {
    // The separator governs both directions: how typed numbers are read and how results and hints
    // are written.
    RecordingWindow w(velmira::MakeSaturatedThermoWindow(properties), separator);
    w.Open();
    return w;
}

// A snapshot in the order of kLabels, so two snapshots can be compared as a whole. The edit boxes
// are not part of it; tests that need them unchanged check them separately.
std::vector<std::string> Labels(RecordingWindow& w) {
    std::vector<std::string> texts;
    for (const char* name : kLabels) texts.push_back(w.Text(name));
    return texts;
}

// Switches to pressure mode as the user does, types the pressure and presses "OK".
void ComputeAtPressure(RecordingWindow& w, const std::string& bar) {
    // The mode decides which box "OK" reads, so the click has to come before the press. Repeating
    // it while already in pressure mode does no harm, which lets loops call this again and again.
    w.Click("RadioButton2");
    w.Type("Edit2", bar);
    w.Press();
}

// Does not click RadioButton1: the window must already be in temperature mode, or "OK" would
// compute from Edit2 instead.
void ComputeAtTemperature(RecordingWindow& w, const std::string& t) {
    w.Type("Edit1", t);
    w.Press();
}

// A temperature as a user types it.
std::string Typed(long double t) { return FormatGeneral(static_cast<double>(t), 6, '.'); }

// The decimals of a fixed-point text with a point.
std::size_t DecimalsOf(const std::string& text) {
    // "11.67" has 5 characters with the point at index 2, so 5 - 2 - 1 = 2 decimals. A text
    // without a point counts as 0, so this suits only windows opened with '.'.
    const std::size_t point = text.find('.');
    return point == std::string::npos ? 0 : text.size() - point - 1;
}

TEST(ThermoWindow, OpensInTemperatureModeWithItsControls) {
    RecordingWindow w = Open('.');
    EXPECT_TRUE(w.IsChecked("RadioButton1"));
    EXPECT_FALSE(w.IsChecked("RadioButton2"));
    EXPECT_EQ(w.Text("RadioButton1"), "Temperatury [°C]");
    EXPECT_EQ(w.Text("RadioButton2"), "Ciśnienia [bar]");
    EXPECT_FALSE(w.IsReadOnly("Edit1"));
    EXPECT_TRUE(w.IsReadOnly("Edit2"));
    EXPECT_EQ(w.Text("Edit1"), "0");
    EXPECT_EQ(w.Text("Edit2"), "0");
    EXPECT_EQ(w.Text("Button2"), "OK");
    EXPECT_EQ(w.Text("Button1"), "Wyjście");
    // The hints show the limits of the range checks, with the locale's
    // separator.
    EXPECT_EQ(w.Text("Label15"), "Zakres temperatur [°C] -70 … 132");
    EXPECT_EQ(w.Text("Label16"), "Zakres ciśnień bezwzględnych [bar] 0.109 … 112.98");
    EXPECT_EQ(Open(',').Text("Label16"), "Zakres ciśnień bezwzględnych [bar] 0,109 … 112,98");
    // These zeros are the baseline that RangeLimits uses to tell a computed label from an
    // untouched one.
    for (const char* label : kLabels) EXPECT_EQ(w.Text(label), "0") << label;
    EXPECT_TRUE(w.Take().empty());
}

// A temperature of a row of r717_ol.dat shows that row's cells; one of
// r717_ov.dat the vapour's cells. A wrong column or scale shows elsewhere.
TEST(ThermoWindow, TemperaturesOfTheFilesShowTheirCells) {
    RecordingWindow w = Open('.');
    // DataRowAt looks up a row by its temperature, so a value added here must be a row of the
    // liquid file.
    for (long double t : {-70.0L, -35.5L, 8.95L, 24.5L, 32.75L, 111.55L, 131.95L}) {
        auto row = DataRowAt("r717_ol.dat", t);  // t, p [bar], v' [dm³/kg], h' [kJ/kg], s' [kJ/(kg·K)]
        ComputeAtTemperature(w, Typed(t));
        SCOPED_TRACE(double(t));
        EXPECT_TRUE(Shows(w.Text("Edit2"), row[1], 5, 3));
        EXPECT_TRUE(Shows(w.Text("Label2"), row[1], 5, row[1] < 10 ? 3 : 2));
        EXPECT_TRUE(Shows(w.Text("Label4"), t, 5, 1));
        EXPECT_TRUE(Shows(w.Text("Label6"), row[2], 4, 3));
        // The file holds the volume in dm³/kg and the label shows the density in kg/m³, hence 1000
        // / v: 1.6 dm³/kg would give 625 kg/m³.
        EXPECT_TRUE(Shows(w.Text("Label8"), 1000 / row[2], 6, 2));
        EXPECT_TRUE(Shows(w.Text("Label10"), row[3], 6, 2));
        EXPECT_TRUE(Shows(w.Text("Label12"), row[4], 5, 3));
        // Liquid and vapour in equilibrium share temperature, pressure and heat of evaporation, so
        // the vapour's labels must repeat the liquid's texts exactly.
        EXPECT_EQ(w.Text("Label18"), w.Text("Label4"));
        EXPECT_EQ(w.Text("Label20"), w.Text("Label2"));
        EXPECT_EQ(w.Text("Label28"), w.Text("Label14"));
    }
    for (long double t : {-70.0L, -32.25L, 40.1L, 111.2L}) {
        auto row = DataRowAt("r717_ov.dat", t);  // t, —, v'' [dm³/kg], h'' [kJ/kg], s'' [kJ/(kg·K)]
        ComputeAtTemperature(w, Typed(t));
        SCOPED_TRACE(double(t));
        EXPECT_TRUE(Shows(w.Text("Label18"), t, 5, 1));
        // The decimals come from the window's own helper functions, so this checks the value but
        // not the choice of decimals. VapourDecimalsSwitchAt10And100And1000 pins that choice with
        // literal texts.
        EXPECT_TRUE(Shows(w.Text("Label22"), row[2], 5, velmira::VapourVolumeDecimals(row[2])));
        EXPECT_TRUE(Shows(w.Text("Label24"), 1000 / row[2], 5, velmira::VapourDensityDecimals(1000 / row[2])));
        EXPECT_TRUE(Shows(w.Text("Label26"), row[3], 5, 1));
        EXPECT_TRUE(Shows(w.Text("Label30"), row[4], 5, 3));
    }
    // −70 °C is a row of both files: the enthalpy of evaporation is h'' − h'.
    ComputeAtTemperature(w, "-70");
    auto liquid = DataRowAt("r717_ol.dat", -70), vapour = DataRowAt("r717_ov.dat", -70);
    EXPECT_TRUE(Shows(w.Text("Label14"), vapour[3] - liquid[3], 6, 1));
    EXPECT_TRUE(Shows(w.Text("Label28"), vapour[3] - liquid[3], 6, 1));
    EXPECT_TRUE(w.Take().empty());
}

// The counterpart edit box first, then the labels, liquid before vapour.
TEST(ThermoWindow, WritesTheCounterpartThenTheLabelsInOrder) {
    for (bool pressure : {false, true}) {
        SCOPED_TRACE(pressure ? "pressure mode" : "temperature mode");
        RecordingWindow w = Open('.');
        // Drops the writes made while opening. The click and the typing that follow are not
        // expected in the list either, only what the computation writes.
        w.TakeWrites();
        if (pressure)
            ComputeAtPressure(w, "5");
        else
            ComputeAtTemperature(w, "5");
        std::vector<std::string> written;
        for (const auto& [control, text] : w.TakeWrites()) written.push_back(control);
        std::vector<std::string> expected = {pressure ? "Edit1" : "Edit2"};
        for (const char* label : {"Label2", "Label4", "Label6", "Label8", "Label10", "Label12", "Label14", "Label18",
                                  "Label20", "Label22", "Label24", "Label26", "Label28", "Label30"})
            expected.push_back(label);
        // Full equality also rules out a control written twice and a write back into the box the
        // user typed in.
        EXPECT_EQ(written, expected);
    }
}

TEST(ThermoWindow, PressureOfARowGivesItsTemperature) {
    RecordingWindow w = Open('.');
    for (long double t : {-45.85L, 24.5L, 102.75L}) {
        auto row = DataRowAt("r717_ol.dat", t);
        // Twelve digits keep the cell's pressure as it is; a coarser text could shift the
        // temperature computed from it.
        const std::string typed = FormatGeneral(static_cast<double>(row[1]), 12, '.');
        ComputeAtPressure(w, typed);
        SCOPED_TRACE(double(t));
        EXPECT_TRUE(Shows(w.Text("Edit1"), t, 4, 2));
        EXPECT_EQ(w.Text("Edit2"), typed) << "the pressure typed stays";
        EXPECT_TRUE(Shows(w.Text("Label4"), t, 5, 1));
        EXPECT_TRUE(Shows(w.Text("Label2"), row[1], 5, row[1] < 10 ? 3 : 2));
        EXPECT_TRUE(Shows(w.Text("Label10"), row[3], 6, 2));
        // An accepted pressure leaves the window in pressure mode, unlike a rejected one.
        EXPECT_TRUE(w.IsReadOnly("Edit1"));
        EXPECT_FALSE(w.IsReadOnly("Edit2"));
    }
    EXPECT_TRUE(w.Take().empty());
}

// The range ends are computed, values just outside them give the message.
// After it the window is back in temperature mode with the texts kept.
TEST(ThermoWindow, RangeLimits) {
    struct Case {
        bool pressure;
        const char* text;
        bool accepted;
    };
    // The limits themselves are accepted, and 0.0001 °C beyond them is not. -1e300 and 0 bar are
    // readable numbers, so they must give the range message and not the conversion error.
    const Case cases[] = {
        {false, "-70", true},    {false, "132", true},     {false, "-70.0001", false}, {false, "132.0001", false},
        {true, "0.109", true},   {true, "112.98", true},   {true, "0.10899", false},   {true, "112.9801", false},
        {false, "-1e300", false}, {true, "0", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // A fresh window for each case, so that labels still at "0" prove that nothing was
        // computed.
        RecordingWindow w = Open('.');
        if (c.pressure)
            ComputeAtPressure(w, c.text);
        else
            ComputeAtTemperature(w, c.text);
        auto seen = w.Take();
        if (c.accepted) {
            EXPECT_TRUE(seen.empty());
            EXPECT_NE(w.Text("Label4"), "0");
            EXPECT_NE(w.Text(c.pressure ? "Edit1" : "Edit2"), "0");
            EXPECT_EQ(w.IsReadOnly("Edit1"), c.pressure);
            continue;
        }
        ASSERT_EQ(seen.size(), 1u);
        EXPECT_EQ(seen[0].text, c.pressure ? "Zmienna poza zakresem: ciśnienie nasycenia 0.109 … 112.98 bar."
                                           : "Zmienna poza zakresem: temperatura nasycenia -70 … 132 °C.");
        // A range message is not flagged as an error; a text that cannot be read as a number is,
        // as BadTextsChangeNothing checks.
        EXPECT_FALSE(seen[0].error);
        for (const char* label : kLabels) EXPECT_EQ(w.Text(label), "0") << label;
        EXPECT_EQ(w.Text(c.pressure ? "Edit2" : "Edit1"), c.text) << "the rejected text stays";
        EXPECT_EQ(w.Text(c.pressure ? "Edit1" : "Edit2"), "0");
        // For the temperature cases the mode never changed; the pressure cases are the ones that
        // show the switch back.
        EXPECT_TRUE(w.IsChecked("RadioButton1"));
        EXPECT_FALSE(w.IsReadOnly("Edit1"));
        EXPECT_TRUE(w.IsReadOnly("Edit2"));
    }
}

TEST(ThermoWindow, RejectedPressureKeepsTheResultsOfTheLastComputation) {
    RecordingWindow w = Open('.');
    ComputeAtTemperature(w, "-10");
    const auto before = Labels(w);
    // Kept apart from the label snapshot because typing the rejected pressure replaces this text.
    const std::string pressure = w.Text("Edit2");
    ComputeAtPressure(w, "200");
    ASSERT_EQ(w.Take().size(), 1u);
    EXPECT_EQ(Labels(w), before);
    EXPECT_EQ(w.Text("Edit1"), "-10");
    EXPECT_EQ(w.Text("Edit2"), "200");
    EXPECT_TRUE(w.IsReadOnly("Edit2"));
    // Back in temperature mode: "OK" computes from Edit1 and overwrites Edit2.
    w.Press();
    EXPECT_TRUE(w.Take().empty());
    EXPECT_EQ(w.Text("Edit2"), pressure);
    EXPECT_EQ(Labels(w), before);
}

// Edit2 always gets three decimals; the labels three below 10 bar, two from 10 bar.
TEST(ThermoWindow, PressureDecimals) {
    RecordingWindow w = Open('.');
    ComputeAtTemperature(w, "20");  // about 8.6 bar
    const std::string shown = w.Text("Edit2");
    EXPECT_EQ(DecimalsOf(shown), 3u) << shown;
    EXPECT_EQ(w.Text("Label2"), shown);
    EXPECT_EQ(w.Text("Label20"), shown);

    ComputeAtTemperature(w, "30");  // about 11.7 bar
    // SatPressure gives pascals, and the factor turns them into bar.
    const long double bar = DataProperties().SatPressure(30).value() * 0.00001L;
    EXPECT_EQ(w.Text("Edit2"), FormatFixed(bar, 5, 3, '.'));
    EXPECT_EQ(w.Text("Label2"), FormatFixed(bar, 5, 2, '.'));
    EXPECT_EQ(w.Text("Label20"), w.Text("Label2"));

    // The decimals follow the value before rounding: 9.9999 is below 10, so it gets three decimals
    // and rounds to "10.000", while 10 itself gives "10.00".
    const std::pair<const char*, const char*> typed[] = {
        {"10", "10.00"}, {"9.999", "9.999"}, {"9.9999", "10.000"}, {"0.109", "0.109"}, {"112.98", "112.98"}};
    for (auto [bar, label] : typed) {
        ComputeAtPressure(w, bar);
        EXPECT_EQ(w.Text("Label2"), label) << bar;
        EXPECT_EQ(w.Text("Label20"), label) << bar;
    }
    EXPECT_TRUE(w.Take().empty());
}

// The vapour's volume and density take their decimals from their value:
// a store whose vapour volume is one constant shows the switches exactly.
TEST(ThermoWindow, VapourDecimalsSwitchAt10And100And1000) {
    struct Case {
        long double volume;  // dm³/kg
        const char* volumeText;
        const char* densityText;
    };
    // The density is 1000 / volume, so 99.6 gives 10.040…, shown as "10.04". At the exact limits
    // the two differ: a volume of 100 still has the two decimals of the range below it, while a
    // density of 10 already has the two of the range above.
    const Case cases[] = {
        {1000.4L, "1000", "1.000"},   {1000, "1000.0", "1.000"},    {999.6L, "999.6", "1.000"},
        {100.4L, "100.4", "9.960"},   {100, "100.00", "10.00"},     {99.6L, "99.60", "10.04"},
        {10.04L, "10.04", "99.60"},   {10, "10.000", "100.0"},      {9.96L, "9.960", "100.4"},
    };
    for (const Case& c : cases) {
        ammonia::SatTables tables = DataProperties().Tables();
        // Rows count from 1 up to and including kRows. With the same volume in each of them, the
        // result does not depend on which rows the temperature falls between.
        for (int row = 1; row <= ammonia::SatTables::kRows; ++row) tables.SetCell(2, 3, row, c.volume);
        ammonia::SatProperties properties(tables);
        RecordingWindow w = Open('.', properties);
        ComputeAtTemperature(w, "0");
        EXPECT_EQ(w.Text("Label22"), c.volumeText) << double(c.volume);
        EXPECT_EQ(w.Text("Label24"), c.densityText) << double(c.volume);
        EXPECT_TRUE(w.Take().empty());
    }
}

TEST(ThermoWindow, CommaLocaleReadsACommaAndRejectsAPoint) {
    RecordingWindow w = Open(',');
    ComputeAtPressure(w, "1,5");
    EXPECT_TRUE(w.Take().empty());
    EXPECT_EQ(w.Text("Label2"), "1,500");
    EXPECT_NE(w.Text("Edit1").find(','), std::string::npos);
    const auto before = Labels(w);
    const std::string temperature = w.Text("Edit1");

    // No click is needed, since the accepted "1,5" left the window in pressure mode.
    w.Type("Edit2", "2.5");
    w.Press();
    auto seen = w.Take();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_TRUE(seen[0].error);
    EXPECT_EQ(Labels(w), before);
    EXPECT_EQ(w.Text("Edit1"), temperature);
}

// A text that is not a number: the conversion error, and nothing changes,
// not even the mode.
TEST(ThermoWindow, BadTextsChangeNothing) {
    RecordingWindow w = Open('.');
    ComputeAtTemperature(w, "5");
    const auto before = Labels(w);
    const std::string pressure = w.Text("Edit2");
    // "1,5" is bad here because this window reads a point. "nan" must be refused too, although
    // strtod and similar functions accept it.
    for (const char* bad : {"", "abc", "1,5", "1e", "--2", "nan"}) {
        SCOPED_TRACE(bad);
        ComputeAtTemperature(w, bad);
        auto seen = w.Take();
        ASSERT_EQ(seen.size(), 1u);
        EXPECT_TRUE(seen[0].error);
        EXPECT_TRUE(seen[0].text.starts_with("Pole „Temperatury [°C]”: „" + std::string(bad) + "” nie jest liczbą"))
            << seen[0].text;
        EXPECT_EQ(Labels(w), before);
        EXPECT_EQ(w.Text("Edit2"), pressure);
        EXPECT_TRUE(w.IsReadOnly("Edit2"));

        // Puts a readable temperature back, so that the bad pressure is the only cause of the next
        // error and Edit1 has a known text to keep.
        w.Type("Edit1", "5");
        ComputeAtPressure(w, bad);
        seen = w.Take();
        ASSERT_EQ(seen.size(), 1u);
        EXPECT_TRUE(seen[0].error);
        EXPECT_EQ(Labels(w), before);
        EXPECT_EQ(w.Text("Edit1"), "5");
        EXPECT_TRUE(w.IsChecked("RadioButton2")) << "the mode stays";
        EXPECT_TRUE(w.IsReadOnly("Edit1"));
        EXPECT_FALSE(w.IsReadOnly("Edit2"));
        // The failed pressure left the window in pressure mode, and ComputeAtTemperature does not
        // switch by itself. Edit2 also gets its computed text back, because the next round
        // compares against it.
        w.Click("RadioButton1");
        w.Type("Edit2", pressure);
    }
}

}  // namespace
}  // namespace r717::test
