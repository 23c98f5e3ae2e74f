// The saturated thermodynamic properties window (TForm5), through the real
// window, with the data files of the source tree.
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <memory>

#include "common/ui/app.h"
#include "common/ui/calc_window.h"
#include "tables/saturated_windows.h"
#include "tests/support/ui_fixture.h"
#include "tests/velmira/velmira_support.h"

namespace r717::test {
namespace {

const char* const kLabels[] = {"Label2",  "Label4",  "Label6",  "Label8",  "Label10", "Label12", "Label14",
                               "Label18", "Label20", "Label22", "Label24", "Label26", "Label28", "Label30"};

class ThermoWindowTest : public UiTest {
protected:
    ThermoWindowTest() { ui::SetApplicationTitle("VELMIRA"); }
    static std::unique_ptr<ui::CalcWindow> Open(const SatProperties& properties = DataProperties()) {
        auto w = std::make_unique<ui::CalcWindow>(tables::MakeSaturatedThermoWindow(properties));
        w->show();
        QApplication::processEvents();
        return w;
    }
    static QStringList Labels(QWidget* w) {
        QStringList texts;
        for (const char* name : kLabels) texts << Text(w, name);
        return texts;
    }
    // Switches to pressure mode as the user does, types the pressure and presses "OK".
    static void ComputeAtPressure(QWidget* w, const QString& bar) {
        Click(w, "RadioButton2");
        SetText(w, "Edit2", bar);
        Click(w, "Button2");
    }
    static void ComputeAtTemperature(QWidget* w, const QString& t) {
        SetText(w, "Edit1", t);
        Click(w, "Button2");
    }
};

TEST_F(ThermoWindowTest, OpensInTemperatureModeWithItsControls) {
    LocaleScope locale(QLocale::c());
    auto w = Open();
    EXPECT_EQ(w->objectName(), "TForm5");
    EXPECT_EQ(w->windowTitle(), "Własności termodynamiczne w stanie nasycenia");
    EXPECT_TRUE(qobject_cast<QRadioButton*>(Find(w.get(), "RadioButton1"))->isChecked());
    EXPECT_EQ(Text(w.get(), "RadioButton1"), "Temperatury [°C]");
    EXPECT_EQ(Text(w.get(), "RadioButton2"), "Ciśnienia [bar]");
    EXPECT_FALSE(IsReadOnly(w.get(), "Edit1"));
    EXPECT_TRUE(IsReadOnly(w.get(), "Edit2"));
    auto* edit2 = qobject_cast<QLineEdit*>(Find(w.get(), "Edit2"));
    EXPECT_EQ(edit2->palette().color(QPalette::Base), QApplication::palette().color(QPalette::Button));
    EXPECT_EQ(Text(w.get(), "Edit1"), "0");
    EXPECT_EQ(Text(w.get(), "Edit2"), "0");
    EXPECT_EQ(Text(w.get(), "Button2"), "OK");
    EXPECT_EQ(Text(w.get(), "Button1"), "Wyjście");
    EXPECT_EQ(Text(w.get(), "Label15"), "Zakres temperatur [°C] -70 : 132");
    EXPECT_EQ(Text(w.get(), "Label16"), "Zakres ciśnień [bar] 0.109 : 112.98");
    EXPECT_EQ(Find(w.get(), "Label15")->palette().color(QPalette::WindowText), QColor(Qt::red));
    for (const char* label : kLabels) EXPECT_EQ(Text(w.get(), label), "0") << label;
    QStringList groups;
    for (auto* group : w->findChildren<QGroupBox*>()) groups << group->title();
    EXPECT_TRUE(groups.contains("Wpisz wartość"));
    EXPECT_TRUE(groups.contains("Własności termodynamiczne cieczy"));
    EXPECT_TRUE(groups.contains("Własności termodynamiczne pary"));
    EXPECT_GE(w->width(), 585);
    EXPECT_GE(w->height(), 391);
    EXPECT_TRUE(w->ClipboardText().startsWith("Temperatury [°C]\t0\nCiśnienia [bar]\t0\n"));
    ExpectNoClippedText(w.get());
    EXPECT_TRUE(watchdog.Take().empty());
}

// A temperature of a row of r717_ol.dat shows that row's cells; one of
// r717_ov.dat the vapour's cells. A wrong column or scale shows elsewhere.
TEST_F(ThermoWindowTest, TemperaturesOfTheFilesShowTheirCells) {
    LocaleScope locale(QLocale::c());
    auto w = Open();
    for (long double t : {-70.0L, -35.5L, 8.95L, 24.5L, 32.75L, 111.55L, 131.95L}) {
        auto row = DataRowAt("r717_ol.dat", t);  // t, p [bar], v' [dm³/kg], h' [kJ/kg], s' [kJ/(kg·K)]
        ComputeAtTemperature(w.get(), QString::number(double(t)));
        SCOPED_TRACE(double(t));
        EXPECT_TRUE(Shows(Text(w.get(), "Edit2"), row[1], 5, 3));
        EXPECT_TRUE(Shows(Text(w.get(), "Label2"), row[1], 5, row[1] < 10 ? 3 : 2));
        EXPECT_TRUE(Shows(Text(w.get(), "Label4"), t, 5, 1));
        EXPECT_TRUE(Shows(Text(w.get(), "Label6"), row[2], 4, 3));
        EXPECT_TRUE(Shows(Text(w.get(), "Label8"), 1000 / row[2], 6, 2));
        EXPECT_TRUE(Shows(Text(w.get(), "Label10"), row[3], 6, 2));
        EXPECT_TRUE(Shows(Text(w.get(), "Label12"), row[4], 5, 3));
        EXPECT_EQ(Text(w.get(), "Label18"), Text(w.get(), "Label4"));
        EXPECT_EQ(Text(w.get(), "Label20"), Text(w.get(), "Label2"));
        EXPECT_EQ(Text(w.get(), "Label28"), Text(w.get(), "Label14"));
    }
    for (long double t : {-70.0L, -32.25L, 40.1L, 111.2L}) {
        auto row = DataRowAt("r717_ov.dat", t);  // t, —, v'' [dm³/kg], h'' [kJ/kg], s'' [kJ/(kg·K)]
        ComputeAtTemperature(w.get(), QString::number(double(t)));
        SCOPED_TRACE(double(t));
        EXPECT_TRUE(Shows(Text(w.get(), "Label18"), t, 5, 1));
        EXPECT_TRUE(Shows(Text(w.get(), "Label22"), row[2], 5, tables::VapourVolumeDecimals(row[2])));
        EXPECT_TRUE(Shows(Text(w.get(), "Label24"), 1000 / row[2], 5, tables::VapourDensityDecimals(1000 / row[2])));
        EXPECT_TRUE(Shows(Text(w.get(), "Label26"), row[3], 5, 1));
        EXPECT_TRUE(Shows(Text(w.get(), "Label30"), row[4], 5, 3));
    }
    // −70 °C is a row of both files: the enthalpy of evaporation is h'' − h'.
    ComputeAtTemperature(w.get(), "-70");
    auto liquid = DataRowAt("r717_ol.dat", -70), vapour = DataRowAt("r717_ov.dat", -70);
    EXPECT_TRUE(Shows(Text(w.get(), "Label14"), vapour[3] - liquid[3], 6, 1));
    EXPECT_TRUE(Shows(Text(w.get(), "Label28"), vapour[3] - liquid[3], 6, 1));
    EXPECT_TRUE(watchdog.Take().empty());
}

TEST_F(ThermoWindowTest, PressureOfARowGivesItsTemperature) {
    LocaleScope locale(QLocale::c());
    auto w = Open();
    for (long double t : {-45.85L, 24.5L, 102.75L}) {
        auto row = DataRowAt("r717_ol.dat", t);
        QString typed = QString::number(double(row[1]), 'g', 12);
        ComputeAtPressure(w.get(), typed);
        SCOPED_TRACE(double(t));
        EXPECT_TRUE(Shows(Text(w.get(), "Edit1"), t, 4, 2));
        EXPECT_EQ(Text(w.get(), "Edit2"), typed) << "the pressure typed stays";
        EXPECT_TRUE(Shows(Text(w.get(), "Label4"), t, 5, 1));
        EXPECT_TRUE(Shows(Text(w.get(), "Label2"), row[1], 5, row[1] < 10 ? 3 : 2));
        EXPECT_TRUE(Shows(Text(w.get(), "Label10"), row[3], 6, 2));
        EXPECT_TRUE(IsReadOnly(w.get(), "Edit1"));
        EXPECT_FALSE(IsReadOnly(w.get(), "Edit2"));
    }
    EXPECT_TRUE(watchdog.Take().empty());
}

// The range ends are computed, values just outside them give the message.
// After it the window is back in temperature mode with the texts kept.
TEST_F(ThermoWindowTest, RangeLimits) {
    LocaleScope locale(QLocale::c());
    struct Case {
        bool pressure;
        const char* text;
        bool accepted;
    };
    const Case cases[] = {
        {false, "-70", true},    {false, "132", true},     {false, "-70.0001", false}, {false, "132.0001", false},
        {true, "0.109", true},   {true, "112.98", true},   {true, "0.10899", false},   {true, "112.9801", false},
        {false, "-1e300", false}, {true, "0", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        auto w = Open();
        if (c.pressure)
            ComputeAtPressure(w.get(), c.text);
        else
            ComputeAtTemperature(w.get(), c.text);
        auto seen = watchdog.Take();
        if (c.accepted) {
            EXPECT_TRUE(seen.empty());
            EXPECT_NE(Text(w.get(), "Label4"), "0");
            EXPECT_NE(Text(w.get(), c.pressure ? "Edit1" : "Edit2"), "0");
            EXPECT_EQ(IsReadOnly(w.get(), "Edit1"), c.pressure);
            continue;
        }
        ASSERT_EQ(seen.size(), 1u);
        EXPECT_EQ(seen[0].text, "Zmienna poza zakresem");
        EXPECT_EQ(seen[0].title, "VELMIRA");
        EXPECT_FALSE(seen[0].error);
        for (const char* label : kLabels) EXPECT_EQ(Text(w.get(), label), "0") << label;
        EXPECT_EQ(Text(w.get(), c.pressure ? "Edit2" : "Edit1"), c.text) << "the rejected text stays";
        EXPECT_EQ(Text(w.get(), c.pressure ? "Edit1" : "Edit2"), "0");
        EXPECT_TRUE(qobject_cast<QRadioButton*>(Find(w.get(), "RadioButton1"))->isChecked());
        EXPECT_FALSE(IsReadOnly(w.get(), "Edit1"));
        EXPECT_TRUE(IsReadOnly(w.get(), "Edit2"));
    }
}

TEST_F(ThermoWindowTest, RejectedPressureKeepsTheResultsOfTheLastComputation) {
    LocaleScope locale(QLocale::c());
    auto w = Open();
    ComputeAtTemperature(w.get(), "-10");
    QStringList before = Labels(w.get());
    QString pressure = Text(w.get(), "Edit2");
    ComputeAtPressure(w.get(), "200");
    ASSERT_EQ(watchdog.Take().size(), 1u);
    EXPECT_EQ(Labels(w.get()), before);
    EXPECT_EQ(Text(w.get(), "Edit1"), "-10");
    EXPECT_EQ(Text(w.get(), "Edit2"), "200");
    EXPECT_TRUE(IsReadOnly(w.get(), "Edit2"));
    // Back in temperature mode: "OK" computes from Edit1 and overwrites Edit2.
    Click(w.get(), "Button2");
    EXPECT_TRUE(watchdog.Take().empty());
    EXPECT_EQ(Text(w.get(), "Edit2"), pressure);
    EXPECT_EQ(Labels(w.get()), before);
}

// Edit2 always gets three decimals; the labels three below 10 bar, two from 10 bar.
TEST_F(ThermoWindowTest, PressureDecimals) {
    LocaleScope locale(QLocale::c());
    auto w = Open();
    ComputeAtTemperature(w.get(), "20");  // about 8.6 bar
    QString shown = Text(w.get(), "Edit2");
    EXPECT_EQ(shown.section('.', 1).size(), 3) << shown.toStdString();
    EXPECT_EQ(Text(w.get(), "Label2"), shown);
    EXPECT_EQ(Text(w.get(), "Label20"), shown);

    ComputeAtTemperature(w.get(), "30");  // about 11.7 bar
    const long double bar = DataProperties().SatPressure(30).value() * 0.00001L;
    EXPECT_EQ(Text(w.get(), "Edit2").toStdString(), FormatFixed(bar, 5, 3, '.'));
    EXPECT_EQ(Text(w.get(), "Label2").toStdString(), FormatFixed(bar, 5, 2, '.'));
    EXPECT_EQ(Text(w.get(), "Label20"), Text(w.get(), "Label2"));

    const std::pair<const char*, const char*> typed[] = {
        {"10", "10.00"}, {"9.999", "9.999"}, {"9.9999", "10.000"}, {"0.109", "0.109"}, {"112.98", "112.98"}};
    for (auto [bar, label] : typed) {
        ComputeAtPressure(w.get(), bar);
        EXPECT_EQ(Text(w.get(), "Label2"), label) << bar;
        EXPECT_EQ(Text(w.get(), "Label20"), label) << bar;
    }
    EXPECT_TRUE(watchdog.Take().empty());
}

// The vapour's volume and density take their decimals from their value:
// a store whose vapour volume is one constant shows the switches exactly.
TEST_F(ThermoWindowTest, VapourDecimalsSwitchAt10And100And1000) {
    LocaleScope locale(QLocale::c());
    struct Case {
        long double volume;  // dm³/kg
        const char* volumeText;
        const char* densityText;
    };
    const Case cases[] = {
        {1000.4L, "1000", "1.000"},   {1000, "1000.0", "1.000"},    {999.6L, "999.6", "1.000"},
        {100.4L, "100.4", "9.960"},   {100, "100.00", "10.00"},     {99.6L, "99.60", "10.04"},
        {10.04L, "10.04", "99.60"},   {10, "10.000", "100.0"},      {9.96L, "9.960", "100.4"},
    };
    for (const Case& c : cases) {
        SatTables tables = DataProperties().Tables();
        for (int row = 1; row <= SatTables::kRows; ++row) tables.SetCell(2, 3, row, c.volume);
        SatProperties properties(tables);
        auto w = Open(properties);
        ComputeAtTemperature(w.get(), "0");
        EXPECT_EQ(Text(w.get(), "Label22"), c.volumeText) << double(c.volume);
        EXPECT_EQ(Text(w.get(), "Label24"), c.densityText) << double(c.volume);
    }
    EXPECT_TRUE(watchdog.Take().empty());
}

TEST_F(ThermoWindowTest, CommaLocaleReadsACommaAndRejectsAPoint) {
    LocaleScope locale(QLocale(QLocale::Polish, QLocale::Poland));
    auto w = Open();
    ComputeAtPressure(w.get(), "1,5");
    EXPECT_TRUE(watchdog.Take().empty());
    EXPECT_EQ(Text(w.get(), "Label2"), "1,500");
    EXPECT_TRUE(Text(w.get(), "Edit1").contains(','));
    QStringList before = Labels(w.get());
    QString temperature = Text(w.get(), "Edit1");

    SetText(w.get(), "Edit2", "2.5");
    Click(w.get(), "Button2");
    auto seen = watchdog.Take();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_TRUE(seen[0].error);
    EXPECT_EQ(Labels(w.get()), before);
    EXPECT_EQ(Text(w.get(), "Edit1"), temperature);
}

// A text that is not a number: the conversion error, and nothing changes,
// not even the mode.
TEST_F(ThermoWindowTest, BadTextsChangeNothing) {
    LocaleScope locale(QLocale::c());
    auto w = Open();
    ComputeAtTemperature(w.get(), "5");
    const QStringList before = Labels(w.get());
    const QString pressure = Text(w.get(), "Edit2");
    for (const char* bad : {"", "abc", "1,5", "1e", "--2", "nan"}) {
        SCOPED_TRACE(bad);
        ComputeAtTemperature(w.get(), bad);
        auto seen = watchdog.Take();
        ASSERT_EQ(seen.size(), 1u);
        EXPECT_TRUE(seen[0].error);
        EXPECT_TRUE(seen[0].text.endsWith("is not a valid floating point value.")) << seen[0].text.toStdString();
        EXPECT_EQ(Labels(w.get()), before);
        EXPECT_EQ(Text(w.get(), "Edit2"), pressure);
        EXPECT_TRUE(IsReadOnly(w.get(), "Edit2"));

        SetText(w.get(), "Edit1", "5");
        ComputeAtPressure(w.get(), bad);
        seen = watchdog.Take();
        ASSERT_EQ(seen.size(), 1u);
        EXPECT_TRUE(seen[0].error);
        EXPECT_EQ(Labels(w.get()), before);
        EXPECT_EQ(Text(w.get(), "Edit1"), "5");
        EXPECT_TRUE(qobject_cast<QRadioButton*>(Find(w.get(), "RadioButton2"))->isChecked()) << "the mode stays";
        EXPECT_TRUE(IsReadOnly(w.get(), "Edit1"));
        EXPECT_FALSE(IsReadOnly(w.get(), "Edit2"));
        Click(w.get(), "RadioButton1");
        SetText(w.get(), "Edit2", pressure);
    }
}

}  // namespace
}  // namespace r717::test
