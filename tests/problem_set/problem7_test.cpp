/*
 * Checks the window for two-phase ammonia flow in an evaporator tube with bends, and the
 * correlations it relies on. Each window test runs in a temporary directory with its own copies of
 * the data files, because the window reads them from the working directory when it is created.
 * Button2 then fills five labels: Δt, α, the drop of the straight sections, the drop of one bend
 * and the total. Errors stop this sequence partway, and labels not yet reached keep their former
 * text. The correlation tests need neither window nor files and compare against formulas written
 * out in the test.
 */
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QTemporaryDir>
#include <cmath>
#include <cstdlib>
#include <memory>

#include "common/number_text.h"
#include "common/sat_properties.h"
#include "common/ui/calc_window.h"
#include "problem_set/problem7.h"
#include "problem_set/problems.h"
#include "problem_set/ui/main_window.h"
#include "tests/support/ui_fixture.h"

namespace r717::test {
namespace {

using problems::BendLossCoefficient;
using problems::LocalMultiplier;
using problems::MeanMultiplier;
using problems::TwoPhaseRatio;

// A temporary working directory holding copies of the project's data files.
class DataDirectory {
public:
    // Remembers the working directory before changing it, as it is shared by the whole process and
    // later tests depend on it. The source tree is located through R717_SOURCE_DIR, which has to
    // be set.
    DataDirectory() : saved_(QDir::currentPath()) {
        QString source = QString::fromLocal8Bit(std::getenv("R717_SOURCE_DIR")) + "/data/";
        for (const char* name : {"r717_ol.dat", "r717_ov.dat", "r717_l.dat", "r717_v.dat", "info.txt"})
            QFile::copy(source + name, dir_.filePath(name));
        QDir::setCurrent(dir_.path());
    }
    // Leaves the temporary directory before the members are destroyed. QTemporaryDir deletes the
    // folder in its own destructor, which runs after this body, and some platforms refuse to
    // delete a current directory.
    ~DataDirectory() { QDir::setCurrent(saved_); }
    bool Remove(const char* name) const { return QFile::remove(dir_.filePath(name)); }
    // Multiplies one column of a data file by a factor.
    void ScaleColumn(const char* name, int column, double factor) const {
        QFile file(dir_.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        QList<QByteArray> lines = file.readAll().split('\n');
        file.close();
        for (QByteArray& line : lines) {
            QList<QByteArray> fields = line.split('\t');
            // Skips lines that lack the column, such as the empty piece after a final newline.
            if (fields.size() < column) continue;
            // Twelve significant digits keep the rewriting error far below the change made by the
            // factor: 1400 times 1.01 becomes 1414.
            fields[column - 1] = QByteArray::number(fields[column - 1].toDouble() * factor, 'g', 12);
            line = fields.join('\t');
        }
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(lines.join('\n'));
    }

private:
    QTemporaryDir dir_;
    QString saved_;
};

// Gives each test a fresh data directory and opens the window directly from its problem
// definition. The member data is constructed before the test body, so the working directory is
// already switched when Open reads the files, and a test can alter them first.
class Problem7Test : public UiTest {
protected:
    std::unique_ptr<ui::CalcWindow> Open() { return std::make_unique<ui::CalcWindow>(problems::MakeProblem7()); }
    // Returns Δt, α, straight sections, one bend and total in that order; the tests use the
    // positions 0 to 4.
    static QStringList Results(QWidget* w) {
        QStringList texts;
        for (const char* label : {"Label4", "Label8", "Label18", "Label19", "Label20"}) texts << Text(w, label);
        return texts;
    }
    DataDirectory data;
};

TEST(Problem7Correlations, BendLossCoefficient) {
    EXPECT_NEAR(BendLossCoefficient(1.5L).value(), 0.233754L, 5e-7L);  // R/d = 22.5/15
    // At R/d = 1 the factor that depends on the ratio should be neutral, which makes the tolerance
    // of 1e-15 possible without a rounded constant.
    EXPECT_NEAR(BendLossCoefficient(1).value(), 0.42537L, 1e-15L);
    EXPECT_EQ(BendLossCoefficient(0).value(), 0.0L);  // Power(0, ·) = 0
}

TEST(Problem7Correlations, TwoPhaseRatioOfTheFourRegimePairings) {
    // 0.43429 converts the natural logarithm to base 10, so g is lg(5.74/Re^0.9).
    auto g = [](long double re) { return 0.43429L * std::log(5.74L / std::pow(re, 0.9L)); };
    const long double rhoL = 680, rhoV = 1.0L, q = rhoV / rhoL;
    // All rows follow (ρV/ρL)·λL/λV with λ = 0.25/g² from Re = 940 up and 64/Re below. The 256 in
    // the mixed rows is 64/0.25. With both phases laminar the ratio is (1/680)·(64/20)/(64/600) =
    // 30/680 = 0.0441. The last row puts the liquid just under the limit and the vapour exactly on
    // it.
    const struct {
        long double reL, reV, expected;
    } cases[] = {
        {9000, 280000, q * std::pow(g(280000) / g(9000), 2)},  // both turbulent
        {600, 19000, q * g(19000) * g(19000) * 256 / 600},     // laminar liquid
        {20, 600, q * 600 / 20},                               // both laminar
        {2000, 500, q * 500 / (256 * g(2000) * g(2000))},      // laminar vapour
        {940, 30000, q * std::pow(g(30000) / g(940), 2)},      // 940 counts as turbulent
        {600, 940, q * g(940) * g(940) * 256 / 600},
        {939.999L, 940, q * g(940) * g(940) * 256 / 939.999L},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(TwoPhaseRatio(c.reL, c.reV, rhoL, rhoV).value(), c.expected, 1e-15L * c.expected)
            << c.reL << " " << c.reV;
    // Each turbulent friction factor is 0.25/g², each laminar one 64/Re.
    EXPECT_NEAR(TwoPhaseRatio(600, 19000, rhoL, rhoV).value(), q * (64.0L / 600) / (0.25L / (g(19000) * g(19000))),
                1e-15L);
}

TEST(Problem7Correlations, MeanMultiplierIsTheAverageOfTheLocalOne) {
    for (long double Y : {0.005L, 0.3L, 1.0L}) {
        for (long double x : {0.25L, 1 / 3.5L, 0.5L}) {
            // Simpson's rule on the straight-tube multiplier.
            const int steps = 2000;
            long double h = x / steps, sum = 0;
            for (int i = 0; i <= steps; ++i) {
                long double f = LocalMultiplier(i * h, 1, Y).value();
                // The weights run 1, 4, 2, 4, …, 4, 1: the end points count once, odd points four
                // times and inner even points twice.
                sum += f * (i == 0 || i == steps ? 1 : i % 2 ? 4 : 2);
            }
            // sum·h/3 is the integral from 0 to x; dividing by x gives the mean.
            long double average = sum * h / 3 / x;
            // The closed form's rounded coefficients differ from the exact
            // antiderivative by a few parts in 10⁴.
            EXPECT_NEAR(MeanMultiplier(x, Y).value(), average, 5e-4L) << Y << " " << x;
        }
    }
    // At the bend: quality 0.125 with the bend factor of R/d = 1.5.
    long double bb = 1 + 0.82L * std::pow(180 / (360 * 1.5L), 2);
    EXPECT_NEAR(bb, 1.091111L, 5e-7L);
    EXPECT_NEAR(LocalMultiplier(0.125L, bb, 0.02L).value(),
                (0.02L + 2 * bb * 0.125L * 0.98L) * std::pow(0.875L, 0.333L) + std::pow(0.125L, 2.277L), 1e-15L);
}

TEST_F(Problem7Test, DefaultsGiveAllFiveResults) {
    LocaleScope locale(QLocale(QLocale::Polish, QLocale::Poland));
    auto w = Open();
    EXPECT_TRUE(watchdog.Take().empty());
    EXPECT_EQ(Text(w.get(), "Edit4"), "7,5");
    EXPECT_EQ(Text(w.get(), "Edit7"), "22,5");
    EXPECT_EQ(Results(w.get()), QStringList({"0", "0", "0", "0", "0"}));
    Click(w.get(), "Button2");
    EXPECT_TRUE(watchdog.Take().empty());
    QStringList r = Results(w.get());
    EXPECT_EQ(r[0], "2,54");  // C = 928.35, Δt = 2.54239 K whatever the tables hold

    // α = r·G·Δx·d / (4·L·Δt) with the latent heat of the tables.
    SatProperties tables;
    tables.Load(".", ',');
    // C·d·√(Δx/L) = 928.35·0.015·√(0.25/7.5) = 2.54239, where 0.25 is the quality change for a
    // circulation ratio of 4.
    long double dt = 928.35L * 0.015L * std::sqrt(0.25L / 7.5L);
    // Uses the unrounded Δt; the 2.54 of the label would shift α.
    long double alpha = tables.LatentHeat(-30).value() * 150 * 0.25L * 0.015L / (4 * 7.5L * dt);
    EXPECT_EQ(r[1].toStdString(), FormatFixed(alpha, 6, 0, ','));

    // Total = 8 bends + the straight sections, up to the rounding of the texts.
    auto value = [](const QString& text) { return QString(text).replace(',', '.').toDouble(); };
    for (int i = 2; i < 5; ++i) EXPECT_GT(value(r[i]), 0) << i;
    // The rounding error of the bend label is multiplied by eight here, so the tolerance has to be
    // wider than one rounding step.
    EXPECT_NEAR(value(r[4]), 8 * value(r[3]) + value(r[2]), 0.05);
}

TEST_F(Problem7Test, PointLocaleReadsTheSameDefaults) {
    LocaleScope locale(QLocale::c());
    auto w = Open();
    EXPECT_EQ(Text(w.get(), "Edit4"), "7.5");
    EXPECT_EQ(Text(w.get(), "Edit7"), "22.5");
    Click(w.get(), "Button2");
    QStringList point = Results(w.get());
    // Nested inside the point scope, so the point results must be collected before this line.
    // Scopes end in reverse order, which brings the outer locale back first.
    LocaleScope comma(QLocale(QLocale::Polish, QLocale::Poland));
    auto v = Open();
    Click(v.get(), "Button2");
    EXPECT_EQ(Results(v.get()).join(' ').replace(',', '.'), point.join(' '));
}

TEST_F(Problem7Test, SmallCirculationRatioIsReplacedByFour) {
    LocaleScope locale(QLocale::c());
    auto w = Open();
    Click(w.get(), "Button2");
    const QStringList four = Results(w.get());
    // 3.5 is the smallest ratio accepted. Anything below it is overwritten with 4 in the edit and
    // the calculation goes on, so 0 never gets as far as a division.
    const struct {
        const char* ratio;
        bool message;
    } cases[] = {{"3.5", false}, {"3.4999", true}, {"1", true}, {"0", true}, {"-2", true}, {"4", false}};
    for (const auto& c : cases) {
        SetText(w.get(), "Edit2", c.ratio);
        Click(w.get(), "Button2");
        auto seen = watchdog.Take();
        if (c.message) {
            ASSERT_EQ(seen.size(), 1u) << c.ratio;
            EXPECT_FALSE(seen[0].error);
            EXPECT_EQ(seen[0].text, "Za mała wartość wielokrotności cyrkulacji");
            EXPECT_EQ(Text(w.get(), "Edit2"), "4");
            EXPECT_EQ(Results(w.get()), four) << c.ratio;
        } else {
            EXPECT_TRUE(seen.empty()) << c.ratio;
            EXPECT_EQ(Text(w.get(), "Edit2"), c.ratio);
            // An accepted 3.5 must give results of its own, while 4 must reproduce the default
            // ones; the comparison covers both.
            EXPECT_EQ(Results(w.get()) == four, QString(c.ratio) == "4") << c.ratio;
        }
    }
}

TEST_F(Problem7Test, BendRatioOutsideItsRangeStopsAfterTheStraightSections) {
    LocaleScope locale(QLocale::c());
    const struct {
        const char* diameter;
        const char* radius;  // R/d
        bool accepted;
    } cases[] = {
        {"20", "15", true},     // 0.75
        {"16", "32", true},     // 2
        {"15", "11.25", true},  // 0.75
        {"15", "30", true},     // 2
        {"15", "22.5", true},   // 1.5
        {"20", "14.8", false},  // 0.74
        {"10", "20.1", false},  // 2.01
    };
    for (const auto& c : cases) {
        // A new window for each row gives every case the same default results to compare with.
        auto w = Open();
        Click(w.get(), "Button2");
        const QStringList before = Results(w.get());
        SetText(w.get(), "Edit3", c.diameter);
        SetText(w.get(), "Edit7", c.radius);
        Click(w.get(), "Button2");
        auto seen = watchdog.Take();
        QStringList after = Results(w.get());
        // Δt and the straight sections depend on d (α does not).
        for (int i : {0, 2})
            EXPECT_EQ(after[i] != before[i], QString(c.diameter) != "15") << c.radius << " label " << i;
        if (c.accepted) {
            EXPECT_TRUE(seen.empty()) << c.radius;
        } else {
            ASSERT_EQ(seen.size(), 1u) << c.radius;
            EXPECT_FALSE(seen[0].error);
            EXPECT_EQ(seen[0].text, "Stosunek R/D poza zakresem");
            // The ratio is checked after the straight sections are written, so one bend and the
            // total keep the values of the first click.
            EXPECT_EQ(after[3], before[3]);
            EXPECT_EQ(after[4], before[4]);
        }
    }
}

TEST_F(Problem7Test, NumberOfBendsChangesOnlyTheTotal) {
    LocaleScope locale(QLocale::c());
    auto w = Open();
    Click(w.get(), "Button2");
    const QStringList eight = Results(w.get());
    SetText(w.get(), "Edit5", "0");
    Click(w.get(), "Button2");
    QStringList none = Results(w.get());
    EXPECT_EQ(none[4], none[2]);  // no bends: total = straight sections
    // Removing the total from both lists leaves the four results that must not depend on the
    // number of bends.
    none.removeAt(4);
    QStringList withBends = eight;
    withBends.removeAt(4);
    EXPECT_EQ(none, withBends);
    EXPECT_NE(eight[4], eight[2]);
    EXPECT_TRUE(watchdog.Take().empty());
}

TEST_F(Problem7Test, TemperatureOutsideTheTransportTablesIsAnErrorBeforeAnyResult) {
    LocaleScope locale(QLocale::c());
    auto w = Open();
    Click(w.get(), "Button2");
    const QStringList before = Results(w.get());
    // These values lie just outside and well outside each end of the tables, and the loop after
    // this one shows that -48 and 116 themselves are accepted.
    for (const char* t : {"-48.01", "-60", "116.01", "120"}) {
        SetText(w.get(), "Edit1", t);
        Click(w.get(), "Button2");
        auto seen = watchdog.Take();
        ASSERT_EQ(seen.size(), 1u) << t;
        EXPECT_TRUE(seen[0].error);
        EXPECT_EQ(seen[0].text, "Temperatura poza zakresem tablic: -48 … 116 °C.") << t;
        EXPECT_EQ(Results(w.get()), before) << t;
    }
    for (const char* t : {"-48", "116"}) {
        SetText(w.get(), "Edit1", t);
        Click(w.get(), "Button2");
        EXPECT_TRUE(watchdog.Take().empty()) << t;
        EXPECT_NE(Results(w.get()), before) << t;
    }
}

TEST_F(Problem7Test, BadTextsChangeNoLabel) {
    LocaleScope locale(QLocale(QLocale::Polish, QLocale::Poland));
    auto w = Open();
    Click(w.get(), "Button2");
    const QStringList good = Results(w.get());
    for (int i = 1; i <= 7; ++i) {
        QByteArray edit = "Edit" + QByteArray::number(i);
        // Edit5, the number of bends, is read as an integer, so "8,5" is refused there although it
        // is a valid number in this locale.
        const char* kind = i == 5 ? "integer" : "floating point";
        // "7.5" is bad in each edit because the Polish locale uses a decimal comma, and "1,2,3"
        // has one separator too many.
        for (const char* text : {"", "abc", "7.5", i == 5 ? "8,5" : "1,2,3"}) {
            QString saved = Text(w.get(), edit);
            SetText(w.get(), edit, text);
            // With a valid -20 in Edit1 a label written too early would differ from the good
            // results and be noticed. When Edit1 itself is tested it keeps the bad text.
            SetText(w.get(), "Edit1", i == 1 ? text : "-20");  // would change every result
            Click(w.get(), "Button2");
            auto seen = watchdog.Take();
            ASSERT_EQ(seen.size(), 1u) << edit.data() << " = " << text;
            EXPECT_TRUE(seen[0].error);
            EXPECT_EQ(seen[0].text, QString("'%1' is not a valid %2 value.").arg(text, kind));
            EXPECT_EQ(Results(w.get()), good);
            SetText(w.get(), edit, saved);
            SetText(w.get(), "Edit1", "-30");
        }
    }
    // The circulation check runs before the later inputs are read.
    SetText(w.get(), "Edit2", "2");
    SetText(w.get(), "Edit6", "x");
    Click(w.get(), "Button2");
    auto seen = watchdog.Take();
    // Two entries in this order show that the replacement by 4 does not end the calculation: it
    // goes on to Edit6 and fails there.
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].text, "Za mała wartość wielokrotności cyrkulacji");
    EXPECT_EQ(seen[1].text, "'x' is not a valid floating point value.");
    EXPECT_EQ(Text(w.get(), "Edit2"), "4");
    EXPECT_EQ(Results(w.get()), good);
}

TEST_F(Problem7Test, ArithmeticFaultsKeepTheLabelsWrittenBefore) {
    LocaleScope locale(QLocale::c());
    auto w = Open();
    SetText(w.get(), "Edit4", "0");  // L = 0: Δx/L
    Click(w.get(), "Button2");
    auto seen = watchdog.Take();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].text, "Floating point division by zero.");
    EXPECT_EQ(Results(w.get()), QStringList({"0", "0", "0", "0", "0"}));
    SetText(w.get(), "Edit4", "7.5");
    SetText(w.get(), "Edit3", "0");  // d = 0: Δt = 0, then L/d
    Click(w.get(), "Button2");
    seen = watchdog.Take();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_TRUE(seen[0].error);
    // "0.00" instead of the initial "0" shows that Δt was computed and written before the division
    // by d failed.
    EXPECT_EQ(Results(w.get()), QStringList({"0.00", "0", "0", "0", "0"}));
}

TEST_F(Problem7Test, MissingDataFileIsReportedAndTheWindowStillOpens) {
    LocaleScope locale(QLocale::c());
    // The file has to be gone before the window is created, since that is when the tables are
    // loaded.
    ASSERT_TRUE(data.Remove("r717_l.dat"));
    auto w = Open();
    auto seen = watchdog.Take();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_TRUE(seen[0].error);
    EXPECT_EQ(seen[0].text, "File not found.");
    ExpectNoClippedText(w.get());  // shown
    Click(w.get(), "Button2");
    seen = watchdog.Take();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_TRUE(seen[0].error);
    // Opening gives only a general message; the calculation has to name the file it lacks.
    EXPECT_TRUE(seen[0].text.contains("r717_l.dat")) << seen[0].text.toStdString();
    EXPECT_EQ(Results(w.get()), QStringList({"0", "0", "0", "0", "0"}));
}

TEST_F(Problem7Test, EachOpeningFromTheListReadsTheDataFilesAgain) {
    LocaleScope locale(QLocale::c());
    ui::KalventoMainWindow main;
    auto* list = main.findChild<QListWidget*>("ListBox1");
    ASSERT_TRUE(list);
    QStringList results;
    // Handles the problem's dialog as it appears: it calculates, records Δt and α, and closes the
    // dialog. Returning false leaves other dialogs to the watchdog's usual handling.
    watchdog.onDialog = [&](QDialog* dialog) {
        if (dialog->objectName() != "TForm8") return false;
        Click(dialog, "Button2");
        results << Text(dialog, "Label4") + " " + Text(dialog, "Label8");
        dialog->reject();
        return true;
    };
    list->setCurrentRow(6);  // "Problem nr 7"
    data.ScaleColumn("r717_ov.dat", 4, 1.01);  // vapour enthalpy: a larger latent heat
    // Selecting the row that is already current emits no change signal in Qt, so the selection is
    // cleared first to make the window open again.
    list->setCurrentRow(-1);
    list->setCurrentRow(6);
    EXPECT_TRUE(watchdog.Take().empty());
    ASSERT_EQ(results.size(), 2);
    QStringList first = results[0].split(' '), second = results[1].split(' ');
    EXPECT_EQ(first[0], "2.54");
    EXPECT_EQ(second[0], "2.54");
    // Δt comes from the inputs alone and stays 2.54, while α is proportional to the latent heat
    // and rises with it only if the altered file was read.
    EXPECT_GT(second[1].toDouble(), first[1].toDouble());
}

TEST_F(Problem7Test, WindowLook) {
    LocaleScope locale(QLocale::c());
    auto w = Open();
    EXPECT_EQ(w->objectName(), "TForm8");
    EXPECT_EQ(w->windowTitle(), "Problem nr 7");
    // Equal minimum and maximum sizes mean that the user cannot resize the window.
    EXPECT_EQ(w->minimumSize(), w->maximumSize());
    // Tab order: the inputs top to bottom, then "Ok", then "Wyjście".
    QStringList order;
    QWidget* widget = Find(w.get(), "Edit1");
    // The focus chain also contains widgets that refuse focus, such as labels, so these are
    // skipped. Nine stops cover the seven edits and both buttons.
    for (int i = 0; i < 9 && widget; ++i, widget = widget->nextInFocusChain()) {
        while (widget->focusPolicy() == Qt::NoFocus) widget = widget->nextInFocusChain();
        order << widget->objectName();
    }
    EXPECT_EQ(order, QStringList({"Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Edit6", "Edit7", "Button2", "Button1"}));
    ExpectNoClippedText(w.get());
}

}  // namespace
}  // namespace r717::test
