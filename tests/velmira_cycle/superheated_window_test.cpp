#include <QLabel>
#include <memory>

#include "common/number_text.h"
#include "common/ui/calc_window.h"
#include "tables/superheated_window.h"
#include "tests/support/ui_fixture.h"
#include "tests/velmira_cycle/cycle_support.h"

namespace r717::test {
namespace {

const char* const kResults[] = {"Label4", "Label6", "Label8", "Label10"};

class SuperheatedWindowTest : public UiTest {
protected:
    std::unique_ptr<ui::CalcWindow> Open() {
        return std::make_unique<ui::CalcWindow>(tables::MakeSuperheatedWindow(Saturation()));
    }
    // One press with the two inputs.
    void Press(ui::CalcWindow* w, const QString& t, const QString& p) {
        SetText(w, "Edit1", t);
        SetText(w, "Edit2", p);
        Click(w, "Button1");
    }
    std::vector<QString> Results(ui::CalcWindow* w) {
        std::vector<QString> texts;
        for (const char* label : kResults) texts.push_back(Text(w, label));
        return texts;
    }
};

// 10 °C and 1 bar: v ≈ 1.36292 m³/kg, u ≈ 1373.636 kJ/kg (the energy
// carries the enthalpy's reference term), h ≈ 1509.928 kJ/kg,
// s ≈ 6.478433 kJ/(kg·K).
TEST_F(SuperheatedWindowTest, DefaultsGiveTheReferenceState) {
    struct Case {
        QLocale locale;
        std::vector<QString> shown;
    };
    const Case cases[] = {
        {QLocale::c(), {"1.3629", "1373.6", "1509.9", "6.4784"}},
        {QLocale(QLocale::Polish, QLocale::Poland), {"1,3629", "1373,6", "1509,9", "6,4784"}},
    };
    for (const Case& c : cases) {
        LocaleScope locale(c.locale);
        auto w = Open();
        EXPECT_EQ(Text(w.get(), "Edit1"), "10");
        EXPECT_EQ(Text(w.get(), "Edit2"), "1");
        for (const char* label : kResults) EXPECT_EQ(Text(w.get(), label), "0");
        Click(w.get(), "Button1");
        EXPECT_EQ(Results(w.get()), c.shown);
        EXPECT_TRUE(watchdog.Take().empty());
    }
}

// The four limits are accepted (and give the reference states at the two
// corners); a step beyond any of them is "Zmienna poza zakresem", checked
// before the saturation line, and leaves every result as it was.
TEST_F(SuperheatedWindowTest, RangeLimits) {
    LocaleScope locale(QLocale::c());
    struct Case {
        const char* t;
        const char* p;
        std::vector<QString> shown;  // empty: rejected
    };
    const Case cases[] = {
        {"-60", "0.109", {"9.5019", "1269.9", "1373.4", "6.9971"}},
        {"170", "100", {"0.0161", "1483.0", "1643.6", "4.8347"}},
        {"-60.001", "0.109", {}},
        {"170.001", "1", {}},
        {"100", "100.001", {}},
        {"100", "0.10899", {}},
        {"-61", "50", {}},  // also below the saturation line: one message only
    };
    auto w = Open();
    for (const Case& c : cases) {
        Press(w.get(), "10", "1");  // the labels to keep
        const auto before = Results(w.get());
        Press(w.get(), c.t, c.p);
        auto seen = watchdog.Take();
        if (c.shown.empty()) {
            ASSERT_EQ(seen.size(), 1u) << c.t << ", " << c.p;
            EXPECT_EQ(seen[0].text, "Zmienna poza zakresem");
            EXPECT_FALSE(seen[0].error);
            EXPECT_EQ(Results(w.get()), before) << c.t << ", " << c.p;
        } else {
            EXPECT_TRUE(seen.empty()) << c.t << ", " << c.p;
            EXPECT_EQ(Results(w.get()), c.shown) << c.t << ", " << c.p;
        }
    }
}

// The saturation temperature is compared as "#0.000" shows it. Pressures
// whose saturation temperature lies just above t: below t + 0.0005 it
// rounds to t and the state counts as superheated; from t + 0.0005 on it
// rounds up and the window says "To nie jest para przegrzana".
TEST_F(SuperheatedWindowTest, SaturationCheckAtTheRoundedBoundary) {
    LocaleScope locale(QLocale::c());
    const SatProperties& sat = Saturation();
    // The pressure [bar] whose saturation temperature is `target`.
    auto pressureAt = [&](long double target) {
        long double lo = 1, hi = 20;
        for (int i = 0; i < 200; ++i) {
            const long double mid = (lo + hi) / 2;
            (sat.SatTemperature(mid).value() < target ? lo : hi) = mid;
        }
        return hi;
    };
    auto text = [](long double bar) { return QString::fromStdString(FormatGeneral(bar, 18, '.')); };
    auto tsOf = [&](const QString& bar) { return sat.SatTemperature(ParseNumber(bar.toStdString(), '.')).value(); };

    const QString accepted = text(pressureAt(20.0003L));
    const QString rejected = text(pressureAt(20.0006L));
    ASSERT_GT(tsOf(accepted), 20.0L);  // above t, yet accepted
    ASSERT_LT(tsOf(accepted), 20.0005L);
    ASSERT_GT(tsOf(rejected), 20.0005L);
    ASSERT_LT(tsOf(rejected), 20.001L);

    auto w = Open();
    Press(w.get(), "20", accepted);
    EXPECT_TRUE(watchdog.Take().empty());
    const auto results = Results(w.get());
    EXPECT_NE(results[0], "0");

    Press(w.get(), "20", rejected);
    auto seen = watchdog.Take();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].text, "To nie jest para przegrzana");
    EXPECT_EQ(Results(w.get()), results);

    // Well inside the two-phase region.
    Press(w.get(), "0", "10");
    seen = watchdog.Take();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].text, "To nie jest para przegrzana");
}

// States where the density solve used to end without converging now give
// their properties.
TEST_F(SuperheatedWindowTest, StatesOnceWithoutADensity) {
    LocaleScope locale(QLocale::c());
    auto w = Open();
    for (auto [t, p] : {std::pair{"109", "1"}, std::pair{"25", "8"}}) {
        Press(w.get(), t, p);
        EXPECT_TRUE(watchdog.Take().empty()) << t << ", " << p;
        EXPECT_NE(Text(w.get(), "Label4"), "0");
    }
}

TEST_F(SuperheatedWindowTest, LookAndNames) {
    LocaleScope locale(QLocale::c());
    auto w = Open();
    EXPECT_EQ(w->objectName(), "TForm4");
    EXPECT_EQ(w->windowTitle(), "Własności pary przegrzanej");
    EXPECT_EQ(Text(w.get(), "Button1"), "Ok");
    EXPECT_EQ(Text(w.get(), "Button2"), "Wyjście");
    // The validity region in bold red.
    const QString region[] = {"Obliczenia są ważne w obszarze", "zmienności parametrów pary przegrzanej:",
                              "p1 = 0.109bar", "T1 = -60 °C", "p2 = 100 bar", "T2 = 170 °C"};
    for (const QString& text : region) {
        QLabel* found = nullptr;
        for (QLabel* label : w->findChildren<QLabel*>())
            if (label->text() == text) found = label;
        ASSERT_TRUE(found) << text.toStdString();
        EXPECT_TRUE(found->font().bold());
        EXPECT_EQ(found->palette().color(QPalette::WindowText), QColor(Qt::red)) << text.toStdString();
    }
    ExpectNoClippedText(w.get());
}

}  // namespace
}  // namespace r717::test
