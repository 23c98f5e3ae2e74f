// The saturated transport properties window (TForm7), through the real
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
                               "Label18", "Label20", "Label22", "Label24", "Label36", "Label38", "Label40",
                               "Label26", "Label28", "Label30", "Label32", "Label34"};

class TransportWindowTest : public UiTest {
protected:
    TransportWindowTest() { ui::SetApplicationTitle("VELMIRA"); }
    static std::unique_ptr<ui::CalcWindow> Open() {
        auto w = std::make_unique<ui::CalcWindow>(tables::MakeSaturatedTransportWindow(DataProperties()));
        w->show();
        QApplication::processEvents();
        return w;
    }
    static QStringList Labels(QWidget* w) {
        QStringList texts;
        for (const char* name : kLabels) texts << Text(w, name);
        return texts;
    }
    static bool TemperatureMode(QWidget* w) {
        return qobject_cast<QRadioButton*>(Find(w, "RadioButton1"))->isChecked() && !IsReadOnly(w, "Edit1") &&
               IsReadOnly(w, "Edit2");
    }
};

TEST_F(TransportWindowTest, OpensInTemperatureModeWith6163InThePressureBox) {
    for (auto [locale, pressure] : {std::pair{QLocale(QLocale::Polish, QLocale::Poland), "6,163"},
                                    std::pair{QLocale::c(), "6.163"}}) {
        LocaleScope scope(locale);
        auto w = Open();
        EXPECT_EQ(w->objectName(), "TForm7");
        EXPECT_EQ(w->windowTitle(), "Własności termokinetyczne w stanie nasycenia");
        EXPECT_EQ(Text(w.get(), "Edit1"), "10");
        EXPECT_EQ(Text(w.get(), "Edit2"), pressure);
        EXPECT_TRUE(TemperatureMode(w.get()));
        EXPECT_EQ(Text(w.get(), "Label15"), "Zakres temperatur [°C] -48 : 116");
        EXPECT_EQ(Text(w.get(), "Label16"), "Zakres ciśnień [bar] 0.459 : 84.621");
        for (const char* label : kLabels) EXPECT_EQ(Text(w.get(), label), "0") << label;

        // Pressure mode at once: 6.163 bar is read back and gives its temperature.
        Click(w.get(), "RadioButton2");
        EXPECT_FALSE(IsReadOnly(w.get(), "Edit2"));
        EXPECT_TRUE(IsReadOnly(w.get(), "Edit1"));
        Click(w.get(), "Button2");
        EXPECT_TRUE(watchdog.Take().empty());
        Real t = DataProperties().SatTemperature(double(6.163));
        EXPECT_GT(t, -48);
        EXPECT_LT(t, 116);
        EXPECT_EQ(Text(w.get(), "Edit1").toStdString(), FormatGeneral(t.value(), 4, pressure[1]));
        EXPECT_EQ(Text(w.get(), "Edit1"), QString("10") + pressure[1] + "07");
        EXPECT_TRUE(Shows(Text(w.get(), "Label2"), t.value(), 5, 2, pressure[1]));
        EXPECT_EQ(Text(w.get(), "Edit2"), pressure);
    }
    LocaleScope scope(QLocale::c());
    auto w = Open();
    QStringList groups;
    for (auto* group : w->findChildren<QGroupBox*>()) groups << group->title();
    EXPECT_TRUE(groups.contains("Wpisz wartość"));
    EXPECT_TRUE(groups.contains("Własności cieczy"));
    EXPECT_TRUE(groups.contains("Własności pary"));
    EXPECT_GE(w->width(), 714);
    EXPECT_GE(w->height(), 472);
    ExpectNoClippedText(w.get());
}

TEST_F(TransportWindowTest, FirstOkReplaces6163ByThePressureAt10Degrees) {
    LocaleScope locale(QLocale(QLocale::Polish, QLocale::Poland));
    auto w = Open();
    Click(w.get(), "Button2");
    EXPECT_TRUE(watchdog.Take().empty());
    const long double bar = DataProperties().SatPressure(10).value() / 100000;
    EXPECT_EQ(Text(w.get(), "Edit2").toStdString(), FormatGeneral(bar, 4, ','));
    EXPECT_EQ(Text(w.get(), "Edit2"), "6,148");
    EXPECT_EQ(Text(w.get(), "Label2"), "10,00");
    // Round trip: that pressure read back gives about 10 °C.
    Click(w.get(), "RadioButton2");
    Click(w.get(), "Button2");
    EXPECT_TRUE(watchdog.Take().empty());
    EXPECT_EQ(Text(w.get(), "Edit1"), "10") << "10,00 without its trailing zeros";
}

// The general notation of the computed counterpart: at most 4 significant
// digits, no trailing zeros.
TEST_F(TransportWindowTest, CounterpartsInGeneralNotation) {
    LocaleScope locale(QLocale::c());
    auto w = Open();
    for (const char* t : {"-48", "-20", "0", "25.5", "116"}) {
        SetText(w.get(), "Edit1", t);
        Click(w.get(), "Button2");
        const long double bar = DataProperties().SatPressure(QString(t).toDouble()).value() * 0.00001L;
        EXPECT_EQ(Text(w.get(), "Edit2").toStdString(), FormatGeneral(bar, 4, '.')) << t;
    }
    Click(w.get(), "RadioButton2");
    const std::pair<const char*, const char*> pressures[] = {{"1", "-33.58"}, {"0.459", "-47.98"}, {"84.621", "116"}};
    for (auto [bar, shape] : pressures) {
        SetText(w.get(), "Edit2", bar);
        Click(w.get(), "Button2");
        const long double t = DataProperties().SatTemperature(QString(bar).toDouble()).value();
        EXPECT_EQ(Text(w.get(), "Edit1").toStdString(), FormatGeneral(static_cast<double>(t), 4, '.')) << bar;
        EXPECT_EQ(Text(w.get(), "Edit1"), shape) << bar;
    }
    EXPECT_TRUE(watchdog.Take().empty());
}

// At a temperature that is a row of r717_l.dat and r717_v.dat every label
// shows that row's cell in the unit of its caption.
TEST_F(TransportWindowTest, TemperaturesOfTheFilesShowTheirCells) {
    LocaleScope locale(QLocale::c());
    auto w = Open();
    for (long double t : {-48.0L, -47.8L, 115.75L, 116.0L}) {
        SCOPED_TRACE(double(t));
        auto l = DataRowAt("r717_l.dat", t);
        auto v = DataRowAt("r717_v.dat", t);
        SetText(w.get(), "Edit1", QString::number(double(t)));
        Click(w.get(), "Button2");
        EXPECT_TRUE(Shows(Text(w.get(), "Label2"), t, 5, 2));
        EXPECT_TRUE(Shows(Text(w.get(), "Label4"), l[1], 5, 3));   // cp' [kJ/(kg·K)]
        EXPECT_TRUE(Shows(Text(w.get(), "Label6"), l[2], 5, 3));   // λ' [W/(m·K)]
        EXPECT_TRUE(Shows(Text(w.get(), "Label8"), l[3], 5, 1));   // η' [10⁻⁶ Pa·s]
        EXPECT_TRUE(Shows(Text(w.get(), "Label10"), l[4], 5, 3));  // ν' [10⁻⁶ m²/s]
        EXPECT_TRUE(Shows(Text(w.get(), "Label12"), l[5], 5, 3));  // a' [10⁻⁶ m²/s]
        // Pr' = ν'·ρ'·cp'/λ', with ρ' from the liquid's specific volume.
        const long double rho = DataProperties().LiquidDensity(t).value();
        EXPECT_TRUE(Shows(Text(w.get(), "Label14"), l[4] * 1e-6L * rho * l[1] * 1000 / l[2], 5, 3));
        EXPECT_TRUE(Shows(Text(w.get(), "Label18"), l[7], 5, 2));  // σ' [10⁻³ N/m]
        EXPECT_EQ(Text(w.get(), "Label20"), Text(w.get(), "Label2"));
        EXPECT_TRUE(Shows(Text(w.get(), "Label22"), v[1], 5, 3));  // cp'' [kJ/(kg·K)]
        EXPECT_TRUE(Shows(Text(w.get(), "Label24"), v[2], 5, 3));  // cv''
        EXPECT_TRUE(Shows(Text(w.get(), "Label36"), v[3], 5, 3));  // cp''/cv''
        EXPECT_TRUE(Shows(Text(w.get(), "Label38"), v[4], 5, 3));  // isentropic exponent
        EXPECT_TRUE(Shows(Text(w.get(), "Label40"), v[5], 5, 1));  // speed of sound [m/s]
        EXPECT_TRUE(Shows(Text(w.get(), "Label26"), v[6], 5, 3));  // λ'' [10⁻³ W/(m·K)]
        EXPECT_TRUE(Shows(Text(w.get(), "Label28"), v[7], 5, 2));  // η'' [10⁻⁶ Pa·s]
        EXPECT_TRUE(Shows(Text(w.get(), "Label30"), v[8], 5, 3));  // ν'' [10⁻⁶ m²/s]
        EXPECT_TRUE(Shows(Text(w.get(), "Label32"), v[9], 5, 3));  // a'' [10⁻⁶ m²/s]
        EXPECT_TRUE(Shows(Text(w.get(), "Label34"), v[10], 5, 3)); // Pr''
    }
    EXPECT_TRUE(watchdog.Take().empty());
}

// The range ends are computed, values just outside them give the message.
// After it the window is back in temperature mode and Edit2 reads 6.163.
TEST_F(TransportWindowTest, RangeLimits) {
    LocaleScope locale(QLocale::c());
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
        auto w = Open();
        if (c.pressure) Click(w.get(), "RadioButton2");
        SetText(w.get(), c.pressure ? "Edit2" : "Edit1", c.text);
        Click(w.get(), "Button2");
        auto seen = watchdog.Take();
        if (c.accepted) {
            EXPECT_TRUE(seen.empty());
            EXPECT_NE(Text(w.get(), "Label2"), "0");
            EXPECT_NE(Text(w.get(), "Label34"), "0");
            continue;
        }
        ASSERT_EQ(seen.size(), 1u);
        EXPECT_EQ(seen[0].text, "Zmienna poza zakresem");
        EXPECT_EQ(seen[0].title, "VELMIRA");
        EXPECT_FALSE(seen[0].error);
        for (const char* label : kLabels) EXPECT_EQ(Text(w.get(), label), "0") << label;
        EXPECT_TRUE(TemperatureMode(w.get()));
        EXPECT_EQ(Text(w.get(), "Edit2"), "6.163") << "replaced when the window gets the focus back";
        EXPECT_EQ(Text(w.get(), "Edit1"), c.pressure ? "10" : c.text);
    }
}

TEST_F(TransportWindowTest, RejectedValueKeepsTheResultsAndResetsThePressureBox) {
    LocaleScope locale(QLocale(QLocale::Polish, QLocale::Poland));
    auto w = Open();
    SetText(w.get(), "Edit1", "-20");
    Click(w.get(), "Button2");
    const QStringList before = Labels(w.get());
    EXPECT_NE(Text(w.get(), "Edit2"), "6,163");
    Click(w.get(), "RadioButton2");
    SetText(w.get(), "Edit2", "90");
    Click(w.get(), "Button2");
    ASSERT_EQ(watchdog.Take().size(), 1u);
    EXPECT_EQ(Labels(w.get()), before);
    EXPECT_EQ(Text(w.get(), "Edit1"), "-20");
    EXPECT_EQ(Text(w.get(), "Edit2"), "6,163");
    EXPECT_TRUE(TemperatureMode(w.get()));
}

TEST_F(TransportWindowTest, CommaLocaleReadsACommaAndRejectsAPoint) {
    LocaleScope locale(QLocale(QLocale::Polish, QLocale::Poland));
    auto w = Open();
    Click(w.get(), "RadioButton2");
    SetText(w.get(), "Edit2", "2,5");
    Click(w.get(), "Button2");
    EXPECT_TRUE(watchdog.Take().empty());
    const QStringList before = Labels(w.get());
    const QString temperature = Text(w.get(), "Edit1");
    EXPECT_TRUE(temperature.contains(','));
    SetText(w.get(), "Edit2", "2.5");
    Click(w.get(), "Button2");
    auto seen = watchdog.Take();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_TRUE(seen[0].error);
    EXPECT_EQ(Labels(w.get()), before);
    EXPECT_EQ(Text(w.get(), "Edit1"), temperature);
}

// A text that is not a number: the conversion error; Edit2 is not reset and
// the mode stays.
TEST_F(TransportWindowTest, BadTextsChangeNothing) {
    LocaleScope locale(QLocale::c());
    auto w = Open();
    Click(w.get(), "Button2");
    const QStringList before = Labels(w.get());
    const QString pressure = Text(w.get(), "Edit2");
    for (const char* bad : {"", "x", "1,5", "e3", "+-1"}) {
        SCOPED_TRACE(bad);
        SetText(w.get(), "Edit1", bad);
        Click(w.get(), "Button2");
        auto seen = watchdog.Take();
        ASSERT_EQ(seen.size(), 1u);
        EXPECT_TRUE(seen[0].error);
        EXPECT_TRUE(seen[0].text.endsWith("is not a valid floating point value.")) << seen[0].text.toStdString();
        EXPECT_EQ(Labels(w.get()), before);
        EXPECT_EQ(Text(w.get(), "Edit2"), pressure);

        SetText(w.get(), "Edit1", "10");
        Click(w.get(), "RadioButton2");
        SetText(w.get(), "Edit2", bad);
        Click(w.get(), "Button2");
        seen = watchdog.Take();
        ASSERT_EQ(seen.size(), 1u);
        EXPECT_TRUE(seen[0].error);
        EXPECT_EQ(Labels(w.get()), before);
        EXPECT_EQ(Text(w.get(), "Edit1"), "10");
        EXPECT_EQ(Text(w.get(), "Edit2"), bad) << "not replaced by 6.163";
        EXPECT_FALSE(IsReadOnly(w.get(), "Edit2")) << "the mode stays";
        Click(w.get(), "RadioButton1");
        SetText(w.get(), "Edit2", pressure);
    }
}

}  // namespace
}  // namespace r717::test
