// The saturated transport properties window (TForm7) through its handlers,
// with the data files of the source tree.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "velmira/saturated_windows.h"
#include "tests/support/recording_window.h"
#include "tests/velmira/velmira_data.h"

namespace r717::test {
namespace {

const char* const kLabels[] = {"Label2",  "Label4",  "Label6",  "Label8",  "Label10", "Label12", "Label14",
                               "Label18", "Label20", "Label22", "Label24", "Label36", "Label38", "Label40",
                               "Label26", "Label28", "Label30", "Label32", "Label34"};

// The window as it opens: created, then activated.
RecordingWindow Open(char separator) {
    RecordingWindow w(velmira::MakeSaturatedTransportWindow(DataProperties()), separator);
    w.Open();
    return w;
}

std::vector<std::string> Labels(RecordingWindow& w) {
    std::vector<std::string> texts;
    for (const char* name : kLabels) texts.push_back(w.Text(name));
    return texts;
}

bool TemperatureMode(RecordingWindow& w) {
    return w.IsChecked("RadioButton1") && !w.IsReadOnly("Edit1") && w.IsReadOnly("Edit2");
}

TEST(TransportWindow, OpensInTemperatureModeWith6163InThePressureBox) {
    for (char sep : {',', '.'}) {
        SCOPED_TRACE(std::string("separator ") + sep);
        const std::string pressure = std::string("6") + sep + "163";
        RecordingWindow w = Open(sep);
        EXPECT_EQ(w.Text("Edit1"), "10");
        EXPECT_EQ(w.Text("Edit2"), pressure);
        EXPECT_TRUE(TemperatureMode(w));
        // The hints show the limits of the range checks, with the locale's
        // separator.
        EXPECT_EQ(w.Text("Label15"), "Zakres temperatur [°C] -48 … 116");
        EXPECT_EQ(w.Text("Label16"), std::string("Zakres ciśnień bezwzględnych [bar] 0") + sep + "459 … 84" + sep + "621");
        for (const char* label : kLabels) EXPECT_EQ(w.Text(label), "0") << label;

        // Pressure mode at once: 6.163 bar is read back and gives its temperature.
        w.Click("RadioButton2");
        EXPECT_FALSE(w.IsReadOnly("Edit2"));
        EXPECT_TRUE(w.IsReadOnly("Edit1"));
        w.Press();
        EXPECT_TRUE(w.Take().empty());
        Real t = DataProperties().SatTemperature(double(6.163));
        EXPECT_GT(t, -48);
        EXPECT_LT(t, 116);
        EXPECT_EQ(w.Text("Edit1"), FormatGeneral(t.value(), 4, sep));
        EXPECT_EQ(w.Text("Edit1"), std::string("10") + sep + "07");
        EXPECT_TRUE(Shows(w.Text("Label2"), t.value(), 5, 2, sep));
        EXPECT_EQ(w.Text("Edit2"), pressure);
    }
}

TEST(TransportWindow, FirstOkReplaces6163ByThePressureAt10Degrees) {
    RecordingWindow w = Open(',');
    w.Press();
    EXPECT_TRUE(w.Take().empty());
    const long double bar = DataProperties().SatPressure(10).value() / 100000;
    EXPECT_EQ(w.Text("Edit2"), FormatGeneral(bar, 4, ','));
    EXPECT_EQ(w.Text("Edit2"), "6,148");
    EXPECT_EQ(w.Text("Label2"), "10,00");
    // Round trip: that pressure read back gives about 10 °C.
    w.Click("RadioButton2");
    w.Press();
    EXPECT_TRUE(w.Take().empty());
    EXPECT_EQ(w.Text("Edit1"), "10") << "10,00 without its trailing zeros";
}

// The counterpart edit box first, then the labels in the order of the
// results groups' columns (the liquid, then the vapour's).
TEST(TransportWindow, WritesTheCounterpartThenTheLabelsInOrder) {
    for (bool pressure : {false, true}) {
        SCOPED_TRACE(pressure ? "pressure mode" : "temperature mode");
        RecordingWindow w = Open('.');
        if (pressure) w.Click("RadioButton2");
        w.TakeWrites();
        w.Press();
        std::vector<std::string> written;
        for (const auto& [control, text] : w.TakeWrites()) written.push_back(control);
        std::vector<std::string> expected = {pressure ? "Edit1" : "Edit2"};
        expected.insert(expected.end(), std::begin(kLabels), std::end(kLabels));
        EXPECT_EQ(written, expected);
    }
}

// The general notation of the computed counterpart: at most 4 significant
// digits, no trailing zeros.
TEST(TransportWindow, CounterpartsInGeneralNotation) {
    RecordingWindow w = Open('.');
    for (const char* t : {"-48", "-20", "0", "25.5", "116"}) {
        w.Type("Edit1", t);
        w.Press();
        const long double bar = DataProperties().SatPressure(std::stod(t)).value() * 0.00001L;
        EXPECT_EQ(w.Text("Edit2"), FormatGeneral(bar, 4, '.')) << t;
    }
    w.Click("RadioButton2");
    const std::pair<const char*, const char*> pressures[] = {{"1", "-33.58"}, {"0.459", "-47.98"}, {"84.621", "116"}};
    for (auto [bar, shape] : pressures) {
        w.Type("Edit2", bar);
        w.Press();
        const long double t = DataProperties().SatTemperature(std::stod(bar)).value();
        EXPECT_EQ(w.Text("Edit1"), FormatGeneral(static_cast<double>(t), 4, '.')) << bar;
        EXPECT_EQ(w.Text("Edit1"), shape) << bar;
    }
    EXPECT_TRUE(w.Take().empty());
}

// At a temperature that is a row of r717_l.dat and r717_v.dat every label
// shows that row's cell in the unit of its caption.
TEST(TransportWindow, TemperaturesOfTheFilesShowTheirCells) {
    RecordingWindow w = Open('.');
    for (long double t : {-48.0L, -47.8L, 115.75L, 116.0L}) {
        SCOPED_TRACE(double(t));
        auto l = DataRowAt("r717_l.dat", t);
        auto v = DataRowAt("r717_v.dat", t);
        w.Type("Edit1", FormatGeneral(static_cast<double>(t), 6, '.'));
        w.Press();
        EXPECT_TRUE(Shows(w.Text("Label2"), t, 5, 2));
        EXPECT_TRUE(Shows(w.Text("Label4"), l[1], 5, 3));   // cp' [kJ/(kg·K)]
        EXPECT_TRUE(Shows(w.Text("Label6"), l[2], 5, 3));   // λ' [W/(m·K)]
        EXPECT_TRUE(Shows(w.Text("Label8"), l[3], 5, 1));   // η' [10⁻⁶ Pa·s]
        EXPECT_TRUE(Shows(w.Text("Label10"), l[4], 5, 3));  // ν' [10⁻⁶ m²/s]
        EXPECT_TRUE(Shows(w.Text("Label12"), l[5], 5, 3));  // a' [10⁻⁶ m²/s]
        // Pr' = ν'·ρ'·cp'/λ', with ρ' from the liquid's specific volume.
        const long double rho = DataProperties().LiquidDensity(t).value();
        EXPECT_TRUE(Shows(w.Text("Label14"), l[4] * 1e-6L * rho * l[1] * 1000 / l[2], 5, 3));
        EXPECT_TRUE(Shows(w.Text("Label18"), l[7], 5, 2));  // σ' [10⁻³ N/m]
        EXPECT_EQ(w.Text("Label20"), w.Text("Label2"));
        EXPECT_TRUE(Shows(w.Text("Label22"), v[1], 5, 3));  // cp'' [kJ/(kg·K)]
        EXPECT_TRUE(Shows(w.Text("Label24"), v[2], 5, 3));  // cv''
        EXPECT_TRUE(Shows(w.Text("Label36"), v[3], 5, 3));  // cp''/cv''
        EXPECT_TRUE(Shows(w.Text("Label38"), v[4], 5, 3));  // isentropic exponent
        EXPECT_TRUE(Shows(w.Text("Label40"), v[5], 5, 1));  // speed of sound [m/s]
        EXPECT_TRUE(Shows(w.Text("Label26"), v[6], 5, 3));  // λ'' [10⁻³ W/(m·K)]
        EXPECT_TRUE(Shows(w.Text("Label28"), v[7], 5, 2));  // η'' [10⁻⁶ Pa·s]
        EXPECT_TRUE(Shows(w.Text("Label30"), v[8], 5, 3));  // ν'' [10⁻⁶ m²/s]
        EXPECT_TRUE(Shows(w.Text("Label32"), v[9], 5, 3));  // a'' [10⁻⁶ m²/s]
        EXPECT_TRUE(Shows(w.Text("Label34"), v[10], 5, 3)); // Pr''
    }
    EXPECT_TRUE(w.Take().empty());
}

// The range ends are computed, values just outside them give the message.
// After it the window is back in temperature mode and Edit2 reads 6.163.
TEST(TransportWindow, RangeLimits) {
    struct Case {
        bool pressure;
        const char* text;
        bool accepted;
    };
    const Case cases[] = {
        {false, "-48", true},   {false, "116", true},    {false, "-48.0001", false}, {false, "116.0001", false},
        {true, "0.459", true},  {true, "84.621", true},  {true, "0.4589", false},    {true, "84.6211", false},
        {false, "1e400", false}, {true, "-1", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        RecordingWindow w = Open('.');
        if (c.pressure) w.Click("RadioButton2");
        w.Type(c.pressure ? "Edit2" : "Edit1", c.text);
        w.Press();
        auto seen = w.Take();
        if (c.accepted) {
            EXPECT_TRUE(seen.empty());
            EXPECT_NE(w.Text("Label2"), "0");
            EXPECT_NE(w.Text("Label34"), "0");
            continue;
        }
        ASSERT_EQ(seen.size(), 1u);
        EXPECT_EQ(seen[0].text, c.pressure ? "Zmienna poza zakresem: ciśnienie nasycenia 0.459 … 84.621 bar."
                                           : "Zmienna poza zakresem: temperatura nasycenia -48 … 116 °C.");
        EXPECT_FALSE(seen[0].error);
        for (const char* label : kLabels) EXPECT_EQ(w.Text(label), "0") << label;
        EXPECT_TRUE(TemperatureMode(w));
        EXPECT_EQ(w.Text("Edit2"), "6.163") << "replaced when the window gets the focus back";
        EXPECT_EQ(w.Text("Edit1"), c.pressure ? "10" : c.text);
    }
}

TEST(TransportWindow, RejectedValueKeepsTheResultsAndResetsThePressureBox) {
    RecordingWindow w = Open(',');
    w.Type("Edit1", "-20");
    w.Press();
    const auto before = Labels(w);
    EXPECT_NE(w.Text("Edit2"), "6,163");
    w.Click("RadioButton2");
    w.Type("Edit2", "90");
    w.Press();
    ASSERT_EQ(w.Take().size(), 1u);
    EXPECT_EQ(Labels(w), before);
    EXPECT_EQ(w.Text("Edit1"), "-20");
    EXPECT_EQ(w.Text("Edit2"), "6,163");
    EXPECT_TRUE(TemperatureMode(w));
}

TEST(TransportWindow, CommaLocaleReadsACommaAndRejectsAPoint) {
    RecordingWindow w = Open(',');
    w.Click("RadioButton2");
    w.Type("Edit2", "2,5");
    w.Press();
    EXPECT_TRUE(w.Take().empty());
    const auto before = Labels(w);
    const std::string temperature = w.Text("Edit1");
    EXPECT_NE(temperature.find(','), std::string::npos);
    w.Type("Edit2", "2.5");
    w.Press();
    auto seen = w.Take();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_TRUE(seen[0].error);
    EXPECT_EQ(Labels(w), before);
    EXPECT_EQ(w.Text("Edit1"), temperature);
}

// A text that is not a number: the conversion error; Edit2 is not reset and
// the mode stays.
TEST(TransportWindow, BadTextsChangeNothing) {
    RecordingWindow w = Open('.');
    w.Press();
    const auto before = Labels(w);
    const std::string pressure = w.Text("Edit2");
    for (const char* bad : {"", "x", "1,5", "e3", "+-1"}) {
        SCOPED_TRACE(bad);
        w.Type("Edit1", bad);
        w.Press();
        auto seen = w.Take();
        ASSERT_EQ(seen.size(), 1u);
        EXPECT_TRUE(seen[0].error);
        EXPECT_TRUE(seen[0].text.starts_with("Pole „Temperatury [°C]”: „" + std::string(bad) + "” nie jest liczbą"))
            << seen[0].text;
        EXPECT_EQ(Labels(w), before);
        EXPECT_EQ(w.Text("Edit2"), pressure);

        w.Type("Edit1", "10");
        w.Click("RadioButton2");
        w.Type("Edit2", bad);
        w.Press();
        seen = w.Take();
        ASSERT_EQ(seen.size(), 1u);
        EXPECT_TRUE(seen[0].error);
        EXPECT_TRUE(seen[0].text.starts_with("Pole „Ciśnienia [bar]”: „" + std::string(bad) + "” nie jest liczbą"))
            << seen[0].text;
        EXPECT_EQ(Labels(w), before);
        EXPECT_EQ(w.Text("Edit1"), "10");
        EXPECT_EQ(w.Text("Edit2"), bad) << "not replaced by 6.163";
        EXPECT_FALSE(w.IsReadOnly("Edit2")) << "the mode stays";
        w.Click("RadioButton1");
        w.Type("Edit2", pressure);
    }
}

}  // namespace
}  // namespace r717::test
