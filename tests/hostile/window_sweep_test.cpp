// Hostile input in every calculation window of both programs, in the fields
// of their series windows, and in the property tables window of VELMIRA
// (their own sweeps at the end).
//
// For each window and each of its radio choices, every edit box in turn gets
// each hostile text and each hostile number (the other boxes at their
// defaults), and the computing button is pressed. Each press must
//   - return within two seconds (a press that does not return at all ends
//     the test program with a message naming it);
//   - write every result, or show a message or an error report;
//   - leave no label or edit box showing "nan", "inf" or a number with an
//     absurd decimal exponent (beyond ±kMaxShownExponent).
// A crash ends the test program.
//
// The hostile numbers include the ends of each range a window checks (or a
// table it reads covers) and one step beyond them, in the unit typed.
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QRegularExpression>
#include <QTableView>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "common/number_text.h"
#include "common/series.h"
#include "common/ui/calc_window.h"
#include "common/ui/series_window.h"
#include "ammonia/eos/eos.h"
#include "kalvento/problems.h"
#include "kalvento/ui/pictures.h"
#include "ammonia/program_model.h"
#include "ammonia/reference_model.h"
#include "velmira/saturated.h"
#include "velmira/saturated_windows.h"
#include "velmira/superheated_window.h"
#include "velmira/two_stage_window.h"
#include "velmira/property_table.h"
#include "velmira/ui/cycle_pictures.h"
#include "velmira/ui/tables_window.h"
#include "velmira/vapour_model.h"
#include "velmira/windows.h"
#include "tests/hostile/hostile_support.h"
#include "tests/support/ui_fixture.h"

namespace r717::test {
namespace {

using namespace std::chrono_literals;

// A shown number with a decimal exponent beyond this is garbage: it lies
// outside the range of double precision, which only the 80-bit arithmetic
// reaches (up to E+4932).
constexpr int kMaxShownExponent = 308;
constexpr auto kPressLimit = 2s;
// A series of up to 10 000 presses of the window (the two-stage cycle takes
// about 0,2 ms a press with its table and plot; several times that with the
// address sanitizer).
#if defined(__SANITIZE_ADDRESS__)
constexpr auto kSeriesLimit = 60s;
#else
constexpr auto kSeriesLimit = 10s;
#endif
constexpr auto kHangLimit = 30s;

// Texts that are not numbers, or not plain ones.
std::vector<QString> HostileTexts() {
    return {
        "",
        "   ",
        "abc",
        "1,2,3",
        "1.2.3",
        "--1",
        "1e",
        "1e5000",
        "-1e5000",
        "1e-5000",
        "nan",
        "inf",
        "-inf",
        "0x10",
        QString(10000, '7'),
        QString::fromUtf8("½"),
        QString("1") + QChar(0) + "2",
        "1\n2",
    };
}

// A range of an edit box, in the unit typed: a range the window checks, or
// the range of a table it reads. Each end is tried, with a step inside and
// a step beyond it; the value beyond always gets a message or an error
// report. The other values depend on the kind of range.
enum class Ends {
    // The window checks the value typed: the accepted values give every
    // result without any report, an open end itself is refused.
    Compute,
    // The window checks a quantity computed from the value (R/D with the
    // default diameter): at the end itself the binary rounding of the
    // conversion decides; a step inside gives every result.
    Rounded,
    // Accepted values may still be refused for another reason (a cycle whose
    // other temperature at its default makes it impossible).
    Any,
};

struct Range {
    const char* edit;
    const char* radio;  // the range applies with this radio button checked; nullptr: always
    long double low, high;
    Ends ends = Ends::Compute;
    bool lowOpen = false, highOpen = false;
    long double step = 0.001L;
};

constexpr long double kNone = std::numeric_limits<long double>::quiet_NaN();

struct SweepWindow {
    std::string name;  // "Problem4", "Velmira2": the program's own numbering
    std::function<WindowSpec()> make;
    std::vector<Range> ranges;
};

// The properties of the data files of the source tree. A load error is
// kept (the list of test cases is made without the source tree) and fails
// the sweep when it runs.
std::string g_loadError;
const ammonia::SatProperties& Saturation() {
    static const ammonia::SatProperties properties = [] {
        ammonia::SatProperties p;
        try {
            p.Load(SourceData("").toStdString(), '.');
        } catch (const std::exception& e) {
            g_loadError = e.what();
        }
        return p;
    }();
    return properties;
}

// The first or last temperature of a saturation table (rows 1 … 42).
long double TableEnd(int table, bool last) {
    return Saturation().Tables().Cell(table, 1, last ? ammonia::SatProperties::kLookupRows : 1);
}

// The ranges each window checks, or that the tables it reads cover, by the
// window's name in the sweep.
const std::map<std::string, std::vector<Range>>& Ranges() {
    static const std::map<std::string, std::vector<Range>> ranges = {
        {"Problem4",
         {{"Edit2", nullptr, 0, 200},
          // R/D within 0.75 … 2 at the default diameter of 20 mm.
          {"Edit6", nullptr, 15, 40, Ends::Rounded}}},
        {"Problem5",
         {{"Edit2", nullptr, 0, 200},
          // L/D above 60 at the default diameter of 50 mm.
          {"Edit4", nullptr, 3, kNone, Ends::Rounded, true}}},
        {"Problem7",
         {// The transport tables' temperatures.
          {"Edit1", nullptr, TableEnd(3, false), TableEnd(3, true)},
          {"Edit2", nullptr, 3.5L, kNone},
          // R/D within 0.75 … 2 at the default diameter of 15 mm.
          {"Edit7", nullptr, 11.25L, 30, Ends::Rounded}}},
        {"Problem8",
         {// The first mean air temperature within the air table, -50 … 200 °C,
          // with the other temperature at its default.
          {"Edit8", nullptr, -88, 412, Ends::Any},
          {"Edit9", nullptr, -93, 407, Ends::Any}}},
        {"Problem9",
         {// The water table.
          {"Edit2", nullptr, 0, 370}}},
        // Saturated thermodynamic properties.
        {"Velmira1",
         {{"Edit1", "RadioButton1", velmira::kThermoTMin, velmira::kThermoTMax},
          {"Edit2", "RadioButton2", velmira::kThermoPMin, velmira::kThermoPMax}}},
        // Saturated transport properties.
        {"Velmira2",
         {{"Edit1", "RadioButton1", velmira::kTransportTMin, velmira::kTransportTMax},
          {"Edit2", "RadioButton2", velmira::kTransportPMin, velmira::kTransportPMax}}},
        // Superheated vapour: within the region the vapour may be saturated at
        // the default temperature or pressure. The program's model has its
        // region, the reference equation its range (above 0 bar).
        {"Velmira3",
         {{"Edit1", velmira::kModelProgram, ammonia::kSuperheatedTMin, ammonia::kSuperheatedTMax, Ends::Any},
          {"Edit2", velmira::kModelProgram, ammonia::kSuperheatedPMin, ammonia::kSuperheatedPMax, Ends::Any},
          {"Edit1", velmira::kModelReference, eos::kMinTemperature - kKelvinOffset,
           eos::kMaxTemperature - kKelvinOffset, Ends::Any},
          {"Edit2", velmira::kModelReference, 0, eos::kMaxPressure * units::bar.fromBase, Ends::Any, true}}},
        // The cycle: the thermodynamic tables' temperatures; an efficiency far
        // below 1 may heat the discharge beyond what the model can give.
        {"Velmira4",
         {{"Edit1", nullptr, TableEnd(1, false), TableEnd(1, true), Ends::Any},
          {"Edit2", nullptr, TableEnd(1, false), TableEnd(1, true), Ends::Any},
          {"Edit3", nullptr, 0, kNone},
          {"Edit4", nullptr, 0, kNone},
          {"Edit6", nullptr, 0, 1, Ends::Compute, true, true},
          {"Edit7", nullptr, 0, 1, Ends::Any, true}}},
        // The two-stage cycle: both temperatures on the model's saturation
        // line (a temperature at an end makes the other one impossible at its
        // default), a typed intermediate temperature between them, the
        // efficiencies and delivery ratios in (0, 1].
        {"Velmira5",
         {{"Edit1", velmira::kModelProgram, TableEnd(1, false), TableEnd(1, true), Ends::Any},
          {"Edit2", velmira::kModelProgram, TableEnd(1, false), TableEnd(1, true), Ends::Any},
          {"Edit1", velmira::kModelReference, ammonia::ReferenceTMin(), ammonia::ReferenceSaturationTMax(),
           Ends::Any},
          {"Edit2", velmira::kModelReference, ammonia::ReferenceTMin(), ammonia::ReferenceSaturationTMax(),
           Ends::Any},
          {"Edit3", nullptr, 0, kNone},
          {"Edit4", nullptr, 0, kNone},
          {"Edit5", nullptr, 0, kNone, Ends::Compute, true},
          {"Edit6", velmira::kIntermediateTyped, -40, 35, Ends::Any, true, true},
          {"Edit7", nullptr, 0, 1, Ends::Any, true},
          {"Edit8", nullptr, 0, 1, Ends::Any, true},
          {"Edit9", nullptr, 0, 1, Ends::Compute, true},
          {"Edit10", nullptr, 0, 1, Ends::Compute, true}}},
    };
    return ranges;
}

// Every calculation window of both programs, from the programs' own lists.
const std::vector<SweepWindow>& Windows() {
    static const std::vector<SweepWindow> windows = [] {
        std::vector<SweepWindow> all;
        auto add = [&all](std::string name, std::function<WindowSpec()> make) {
            auto ranges = Ranges().find(name);
            all.push_back({name, std::move(make), ranges == Ranges().end() ? std::vector<Range>{} : ranges->second});
        };
        for (int i = 0; i < kalvento::kProblemCount; ++i)
            add("Problem" + std::to_string(i + 1), [i] { return kalvento::MakeProblem(i); });
        for (int i = 0; i < velmira::kCalcWindowCount; ++i)
            add("Velmira" + std::to_string(i + 1), [i] { return velmira::CalcWindowAt(i).make(Saturation()); });
        return all;
    }();
    return windows;
}

// What a press must give besides the checks of every press.
enum class Outcome {
    Any,
    Results,  // every result, no message or report
    Report,   // a message or an error report
};

struct HostileNumber {
    long double value;
    Outcome outcome;
};

// The hostile numbers for one edit box with one radio button checked.
std::vector<HostileNumber> HostileNumbers(const SweepWindow& window, const std::string& edit,
                                          const std::string& radio) {
    std::vector<HostileNumber> values;
    for (long double v : {0.0L, -0.0L, -1.0L, 1e300L, -1e300L, 1e-300L}) values.push_back({v, Outcome::Any});
    for (const Range& r : window.ranges) {
        if (edit != r.edit || (r.radio && radio != r.radio)) continue;
        const Outcome inside = r.ends == Ends::Any ? Outcome::Any : Outcome::Results;
        auto end = [&](long double at, bool open, long double inward) {
            if (std::isnan(at)) return;
            Outcome itself = open ? Outcome::Report : inside;
            if (r.ends == Ends::Rounded) itself = Outcome::Any;
            values.push_back({at, itself});
            values.push_back({at + inward * r.step, inside});
            values.push_back({at - inward * r.step, Outcome::Report});
        };
        end(r.low, r.lowOpen, 1);
        end(r.high, r.highOpen, -1);
    }
    return values;
}

QString NumberText(long double value, char sep) {
    if (value == 0 && std::signbit(value)) return "-0";
    return QString::fromStdString(FormatGeneral(value, 15, sep));
}

// Why a shown text is garbage, or empty when it is not.
std::string Garbage(const QString& text) {
    // "nan" and "inf" as words of their own: "równanie" is a Polish word.
    static const QRegularExpression nan(R"((?<!\p{L})nan(?!\p{L}))",
                                        QRegularExpression::CaseInsensitiveOption |
                                            QRegularExpression::UseUnicodePropertiesOption);
    static const QRegularExpression inf(R"((?<!\p{L})inf(inity)?(?!\p{L}))", QRegularExpression::CaseInsensitiveOption |
                                                                 QRegularExpression::UseUnicodePropertiesOption);
    if (text.contains(nan)) return "shows \"nan\"";
    if (text.contains(inf)) return "shows \"inf\"";
    static const QRegularExpression exponent(R"(\d[eE]([+-]?\d+))");
    for (auto it = exponent.globalMatch(text); it.hasNext();) {
        bool ok = false;
        long e = it.next().captured(1).toLong(&ok);
        if (!ok || std::labs(e) > kMaxShownExponent) return "shows an absurd exponent";
    }
    return {};
}

QString Shorten(const QString& text) {
    QString shown = text.size() > 40 ? text.left(20) + QString("…(%1 characters)").arg(text.size()) : text;
    shown.replace(QChar(0), "\\0");
    shown.replace('\n', "\\n");
    return shown;
}

// The dialogs one press showed: message boxes and error reports only, none
// empty, none an internal error; a conversion error names a box and quotes
// the whole text typed (a NUL shown as U+FFFD).
void ExpectSoundDialogs(const std::vector<SeenDialog>& seen, const QString& typed) {
    for (const SeenDialog& dialog : seen) {
        EXPECT_TRUE(dialog.objectName == "MessageBox" || dialog.objectName == "ErrorReport")
            << "an unexpected dialog " << dialog.objectName.toStdString();
        EXPECT_FALSE(dialog.text.trimmed().isEmpty()) << "an empty message";
        if (dialog.text.startsWith(QString::fromUtf8("Pole \u201E"))) {
            QString quoted = typed;
            quoted.replace(QChar(0), QChar(0xFFFD));
            EXPECT_TRUE(dialog.text.contains(QString::fromUtf8("\u201E") + quoted +
                                             QString::fromUtf8("\u201D nie jest liczb")))
                << "a cut report: " << Shorten(dialog.text).toStdString();
        }
        EXPECT_FALSE(dialog.text.contains(QString::fromUtf8("B\u0142\u0105d wewn\u0119trzny")))
            << Shorten(dialog.text).toStdString();
    }
}

// A value inside the accepted ranges gives results without a message; one
// beyond them, a message.
void ExpectOutcome(Outcome outcome, const std::vector<SeenDialog>& seen) {
    if (outcome == Outcome::Results && !seen.empty())
        ADD_FAILURE() << "a value the window accepts was refused: \"" << seen[0].text.toStdString() << "\"";
    if (outcome == Outcome::Report) {
        EXPECT_FALSE(seen.empty()) << "a value beyond the range was taken";
    }
}

struct SweepCase {
    int window;
    std::string radio;  // empty: the window has no radio buttons
    bool commaLocale;
};

std::vector<SweepCase> AllCases() {
    std::vector<SweepCase> cases;
    for (int i = 0; i < static_cast<int>(Windows().size()); ++i) {
        WindowSpec description = Windows()[static_cast<std::size_t>(i)].make();
        std::vector<std::string> radios;
        for (const ChoiceField& choice : description.choices)
            if (choice.enabled) radios.push_back(choice.name);
        if (radios.empty()) radios.push_back("");
        for (const std::string& radio : radios)
            for (bool comma : {false, true}) cases.push_back({i, radio, comma});
    }
    return cases;
}

void PrintTo(const SweepCase& c, std::ostream* os) {
    *os << Windows()[static_cast<std::size_t>(c.window)].name << (c.radio.empty() ? "" : " " + c.radio)
        << (c.commaLocale ? ", comma locale" : ", point locale");
}

std::string CaseName(const testing::TestParamInfo<SweepCase>& info) {
    std::string name = Windows()[static_cast<std::size_t>(info.param.window)].name;
    if (!info.param.radio.empty()) name += "_" + info.param.radio;
    return name + (info.param.commaLocale ? "_CommaLocale" : "_PointLocale");
}

// The offscreen platform warns at every window shown that it cannot pass
// size hints on; nothing else is dropped.
QtMessageHandler g_previousHandler = nullptr;
void QuietOffscreen(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (text.contains("propagateSizeHints")) return;
    if (g_previousHandler) g_previousHandler(type, context, text);
}

class WindowSweep : public UiTest, public testing::WithParamInterface<SweepCase> {
protected:
    WindowSweep()
        : locale_(GetParam().commaLocale ? QLocale(QLocale::Polish, QLocale::Poland) : QLocale::c()) {
        static const bool installed = [] {
            g_previousHandler = qInstallMessageHandler(QuietOffscreen);
            ui::RegisterProblemPictures();
            ui::RegisterCyclePictures();
            return true;
        }();
        (void)installed;
    }

    LocaleScope locale_;
    DataDirectory data_;  // Problem 7 reads the data files of the working directory
    HangGuard hang_;
};

TEST_P(WindowSweep, EveryEditBoxWithEveryHostileValue) {
    const SweepWindow& sweep = Windows()[static_cast<std::size_t>(GetParam().window)];
    const std::string& radio = GetParam().radio;
    WindowSpec description = sweep.make();
    ASSERT_EQ(g_loadError, "") << "the data files of the source tree";
    const std::string computeName = description.computeName;
    std::vector<std::string> results;
    for (const ResultField& field : description.results) results.push_back(field.name);
    std::vector<std::string> edits;
    for (const InputField& field : description.inputs) edits.push_back(field.name);

    hang_.Arm(sweep.name + ": opening the window", kHangLimit);
    auto window = std::make_unique<ui::CalcWindow>(std::move(description));
    window->show();
    QApplication::processEvents();
    hang_.Disarm();
    auto opening = watchdog.Take();
    ASSERT_TRUE(opening.empty()) << "opening the window showed \"" << opening[0].text.toStdString() << "\"";

    std::map<std::string, QString> defaults;
    for (const std::string& edit : edits) defaults[edit] = window->findChild<QLineEdit*>(edit.c_str())->text();
    const char sep = window->DecimalSeparator();
    const QString sentinel = "\u2026";  // no result is ever written like this

    int presses = 0;
    auto slowest = std::chrono::steady_clock::duration::zero();
    std::set<std::string> reports;
    for (const std::string& edit : edits) {
        std::vector<std::pair<QString, Outcome>> values;
        for (const QString& text : HostileTexts()) values.push_back({text, Outcome::Any});
        for (const HostileNumber& n : HostileNumbers(sweep, edit, radio))
            values.push_back({NumberText(n.value, sep), n.outcome});
        for (const auto& [value, outcome] : values) {
            const std::string what = sweep.name + (radio.empty() ? "" : " [" + radio + "]") + ", " +
                                     edit + " = \"" + Shorten(value).toStdString() + "\"";
            SCOPED_TRACE(what);
            for (const auto& [name, text] : defaults) window->findChild<QLineEdit*>(name.c_str())->setText(text);
            if (!radio.empty()) Click(window.get(), radio.c_str());
            for (const std::string& label : results) window->findChild<QLabel*>(label.c_str())->setText(sentinel);
            auto* box = window->findChild<QLineEdit*>(edit.c_str());
            box->setText(value);
            const QString typed = box->text();  // as the edit box keeps it

            hang_.Arm(what, kHangLimit);
            const auto start = std::chrono::steady_clock::now();
            Click(window.get(), computeName.c_str());
            const auto elapsed = std::chrono::steady_clock::now() - start;
            hang_.Disarm();
            ++presses;
            slowest = std::max(slowest, elapsed);
            EXPECT_LT(elapsed, kPressLimit) << "the press took "
                                            << std::chrono::duration<double>(elapsed).count() << " s";

            auto seen = watchdog.Take();
            ExpectSoundDialogs(seen, typed);
            for (const SeenDialog& dialog : seen)
                reports.insert((dialog.error ? "error: " : "message: ") + Shorten(dialog.text).toStdString());
            ExpectOutcome(outcome, seen);
            if (seen.empty()) {
                for (const std::string& label : results)
                    EXPECT_NE(window->findChild<QLabel*>(label.c_str())->text(), sentinel)
                        << "no message, and " << label << " was not written";
            }
            for (QLabel* label : window->findChildren<QLabel*>()) {
                std::string fault = Garbage(label->text());
                EXPECT_TRUE(fault.empty()) << label->objectName().toStdString() << " " << fault << ": \""
                                           << label->text().toStdString() << "\"";
            }
            for (QLineEdit* other : window->findChildren<QLineEdit*>()) {
                if (other == box && other->text() == typed) continue;  // the hostile text itself
                std::string fault = Garbage(other->text());
                EXPECT_TRUE(fault.empty()) << other->objectName().toStdString() << " " << fault << ": \""
                                           << other->text().toStdString() << "\"";
            }
            ASSERT_TRUE(window->isVisible()) << "the window closed";
        }
    }
    if (std::getenv("R717_SWEEP_VERBOSE")) {
        std::printf("%d presses, slowest %.3f s\n", presses, std::chrono::duration<double>(slowest).count());
        for (const std::string& report : reports) std::printf("  %s\n", report.c_str());
    }
}

INSTANTIATE_TEST_SUITE_P(AllWindows, WindowSweep, testing::ValuesIn(AllCases()), CaseName);

// The series window of every calculation window: "Od", "Do" and "Krok" (or
// "Liczba punktów") each get every hostile text and number (the others as
// the window fills them from the first input's text), and "Oblicz" is
// pressed. Each series must end in time, and either show one message and
// compute nothing, or compute without a message; no cell of its table, no
// label or edit box shows "nan", "inf" or an absurd exponent.
struct SeriesCase {
    int window;
    bool byCount;
    bool commaLocale;
};

std::vector<SeriesCase> AllSeriesCases() {
    std::vector<SeriesCase> cases;
    for (int i = 0; i < static_cast<int>(Windows().size()); ++i)
        for (bool byCount : {false, true})
            for (bool comma : {false, true}) cases.push_back({i, byCount, comma});
    return cases;
}

std::string SeriesCaseName(const testing::TestParamInfo<SeriesCase>& info) {
    return Windows()[static_cast<std::size_t>(info.param.window)].name + (info.param.byCount ? "_Count" : "_Step") +
           (info.param.commaLocale ? "_CommaLocale" : "_PointLocale");
}

class SeriesSweep : public UiTest, public testing::WithParamInterface<SeriesCase> {
protected:
    SeriesSweep()
        : locale_(GetParam().commaLocale ? QLocale(QLocale::Polish, QLocale::Poland) : QLocale::c()) {
        static const bool installed = [] {
            g_previousHandler = qInstallMessageHandler(QuietOffscreen);
            ui::RegisterProblemPictures();
            ui::RegisterCyclePictures();
            return true;
        }();
        (void)installed;
    }

    LocaleScope locale_;
    DataDirectory data_;
    HangGuard hang_;
};

TEST_P(SeriesSweep, EveryFieldWithEveryHostileValue) {
    const SweepWindow& sweep = Windows()[static_cast<std::size_t>(GetParam().window)];
    ASSERT_EQ(g_loadError, "") << "the data files of the source tree";
    auto window = std::make_unique<ui::CalcWindow>(sweep.make);
    window->show();
    QApplication::processEvents();
    Click(window.get(), "SeriesButton");
    ui::SeriesWindow* series = window->Series();
    ASSERT_TRUE(series);
    ASSERT_TRUE(watchdog.Take().empty());
    if (GetParam().byCount) series->findChild<QComboBox*>("SeriesStepKind")->setCurrentIndex(1);
    const std::vector<std::string> fields = {"SeriesFrom", "SeriesTo", "SeriesStep"};
    std::map<std::string, QString> defaults;
    for (const std::string& field : fields) defaults[field] = series->findChild<QLineEdit*>(field.c_str())->text();
    const char sep = GetParam().commaLocale ? ',' : '.';
    auto* table = series->findChild<QTableView*>("SeriesTable");
    ASSERT_TRUE(table);

    for (const std::string& field : fields) {
        std::vector<QString> values = HostileTexts();
        for (long double v : {0.0L, -0.0L, -1.0L, 1.0L, 2.0L, 1e300L, -1e300L, 1e301L, 1e-300L, 10000.0L, 10001.0L})
            values.push_back(NumberText(v, sep));
        for (const QString& value : values) {
            const std::string what = sweep.name + (GetParam().byCount ? " [count]" : "") + ", " + field + " = \"" +
                                     Shorten(value).toStdString() + "\"";
            SCOPED_TRACE(what);
            for (const auto& [name, text] : defaults) series->findChild<QLineEdit*>(name.c_str())->setText(text);
            auto* box = series->findChild<QLineEdit*>(field.c_str());
            box->setText(value);
            const QString typed = box->text();
            const SeriesRun* before = series->Run();

            hang_.Arm(what, kSeriesLimit + kHangLimit);
            const auto start = std::chrono::steady_clock::now();
            Click(series, "SeriesRunButton");
            while (series->Running()) QApplication::processEvents();
            const auto elapsed = std::chrono::steady_clock::now() - start;
            hang_.Disarm();
            EXPECT_LT(elapsed, kSeriesLimit) << "the series took " << std::chrono::duration<double>(elapsed).count()
                                            << " s";

            auto seen = watchdog.Take();
            ExpectSoundDialogs(seen, typed);
            if (seen.empty()) {
                EXPECT_NE(series->Run(), before) << "no message, and no series";
                ASSERT_TRUE(series->Run());
                EXPECT_EQ(table->model()->rowCount(), static_cast<int>(series->Run()->Total()));
            } else {
                EXPECT_EQ(seen.size(), 1u) << "one message for the series' fields";
                EXPECT_EQ(series->Run(), before) << "a message, and a series all the same";
            }
            const QAbstractItemModel* model = table->model();
            for (int row = 0; row < model->rowCount(); ++row)
                for (int column = 0; column < model->columnCount(); ++column) {
                    const QString text = model->data(model->index(row, column)).toString();
                    std::string fault = Garbage(text);
                    EXPECT_TRUE(fault.empty()) << "cell " << row << ", " << column << " " << fault << ": \""
                                               << text.toStdString() << "\"";
                }
            for (QLabel* label : series->findChildren<QLabel*>()) {
                std::string fault = Garbage(label->text());
                EXPECT_TRUE(fault.empty()) << label->objectName().toStdString() << " " << fault;
            }
            for (QLineEdit* other : series->findChildren<QLineEdit*>()) {
                if (other == box) continue;  // the hostile text itself
                std::string fault = Garbage(other->text());
                EXPECT_TRUE(fault.empty()) << other->objectName().toStdString() << " " << fault;
            }
            ASSERT_TRUE(series->isVisible()) << "the series window closed";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(AllWindows, SeriesSweep, testing::ValuesIn(AllSeriesCases()), SeriesCaseName);

// The property tables window: for each kind of table (and model), every
// edit box in turn gets each hostile text and number (the others at their
// defaults) and "Oblicz" is pressed. Each press must return in time and
// either show a message and no table, or show a table without one; no cell,
// label or edit box shows "nan", "inf" or an absurd exponent.
struct TablesCase {
    const char* kind;    // "Saturated", "Superheated" or "Subcooled"
    const char* choice;  // "ByTemperature", "ByPressure", "ModelProgram", "ModelReference", "Subcooled"
    const char* source;  // a saturation table's transport source: "TransportTables" or "TransportReference"
    bool commaLocale;
};

std::vector<TablesCase> AllTablesCases() {
    struct Choice {
        const char* kind;
        const char* choice;
        const char* source;
    };
    std::vector<TablesCase> cases;
    for (auto [kind, choice, source] : {Choice{"Saturated", "ByTemperature", "TransportTables"},
                                        Choice{"Saturated", "ByPressure", "TransportTables"},
                                        Choice{"Saturated", "ByTemperature", "TransportReference"},
                                        Choice{"Saturated", "ByPressure", "TransportReference"},
                                        Choice{"Superheated", "ModelProgram", "TransportTables"},
                                        Choice{"Superheated", "ModelReference", "TransportTables"},
                                        Choice{"Subcooled", "Subcooled", "TransportTables"}})
        for (bool comma : {false, true}) cases.push_back({kind, choice, source, comma});
    return cases;
}

std::string TablesCaseName(const testing::TestParamInfo<TablesCase>& info) {
    const bool reference = std::string(info.param.source) == "TransportReference";
    return std::string(info.param.choice) + (reference ? "_TransportReference" : "") +
           (info.param.commaLocale ? "_CommaLocale" : "_PointLocale");
}

// The ranges of the tables window's edit boxes for one choice: each end, a
// step inside and a step beyond. "Od" at the top of the range and "Do" at
// its bottom fall below or above the other field's default: any outcome.
std::vector<HostileNumber> TablesNumbers(const TablesCase& c, const std::string& edit) {
    std::vector<HostileNumber> values;
    for (long double v : {0.0L, -0.0L, -1.0L, 1e300L, -1e300L, 1e-300L}) values.push_back({v, Outcome::Any});
    const std::string choice = c.choice;
    long double low = 0, high = 0;
    bool lowOpen = false;
    if (edit == "PressureEdit") {
        if (choice == "ModelProgram") {
            low = ammonia::kSuperheatedPMin, high = ammonia::kSuperheatedPMax;
        } else if (choice == "ModelReference" || choice == "Subcooled") {
            low = 0, high = ammonia::ReferencePMax(), lowOpen = true;
        } else {
            return values;  // not read for a saturation table
        }
    } else if (edit == "FromEdit" || edit == "ToEdit") {
        if (choice == "ByTemperature") low = velmira::kThermoTMin, high = velmira::kThermoTMax;
        if (choice == "ByPressure") low = velmira::kThermoPMin, high = velmira::kThermoPMax;
        if (choice == "ModelProgram") low = ammonia::kSuperheatedTMin, high = ammonia::kSuperheatedTMax;
        if (choice == "ModelReference" || choice == "Subcooled")
            low = ammonia::ReferenceTMin(), high = ammonia::ReferenceTMax();
    } else {
        return values;
    }
    const long double step = 0.001L;
    const bool from = edit == "FromEdit", to = edit == "ToEdit";
    values.push_back({low, lowOpen ? Outcome::Report : to ? Outcome::Any : Outcome::Results});
    values.push_back({low + step, to ? Outcome::Any : Outcome::Results});
    values.push_back({low - step, Outcome::Report});
    values.push_back({high, from ? Outcome::Any : Outcome::Results});
    values.push_back({high - step, from ? Outcome::Any : Outcome::Results});
    values.push_back({high + step, Outcome::Report});
    return values;
}

class TablesSweep : public UiTest, public testing::WithParamInterface<TablesCase> {
protected:
    TablesSweep()
        : locale_(GetParam().commaLocale ? QLocale(QLocale::Polish, QLocale::Poland) : QLocale::c()) {
        static const bool installed = [] {
            g_previousHandler = qInstallMessageHandler(QuietOffscreen);
            return true;
        }();
        (void)installed;
    }

    LocaleScope locale_;
    HangGuard hang_;
};

TEST_P(TablesSweep, EveryEditBoxWithEveryHostileValue) {
    const TablesCase& c = GetParam();
    const ammonia::SatProperties& properties = Saturation();
    ASSERT_EQ(g_loadError, "") << "the data files of the source tree";
    ui::TablesWindow window(properties);
    window.show();
    Click(&window, c.kind);
    Click(&window, c.choice);
    if (std::string(c.kind) == "Saturated") Click(&window, c.source);
    QApplication::processEvents();
    auto* view = window.findChild<QTableView*>("TableView");
    ASSERT_TRUE(view);
    const std::vector<std::string> edits = {"PressureEdit", "FromEdit", "ToEdit", "StepEdit"};
    std::map<std::string, QString> defaults;
    for (const std::string& edit : edits) defaults[edit] = window.findChild<QLineEdit*>(edit.c_str())->text();
    const char sep = c.commaLocale ? ',' : '.';

    for (const std::string& edit : edits) {
        std::vector<std::pair<QString, Outcome>> values;
        for (const QString& text : HostileTexts()) values.push_back({text, Outcome::Any});
        for (const HostileNumber& n : TablesNumbers(c, edit)) values.push_back({NumberText(n.value, sep), n.outcome});
        for (const auto& [value, outcome] : values) {
            const std::string what = std::string("Tablice [") + c.choice + ", " + c.source + "], " + edit + " = \"" +
                                     Shorten(value).toStdString() + "\"";
            SCOPED_TRACE(what);
            for (const auto& [name, text] : defaults) window.findChild<QLineEdit*>(name.c_str())->setText(text);
            auto* box = window.findChild<QLineEdit*>(edit.c_str());
            box->setText(value);
            const QString typed = box->text();

            hang_.Arm(what, kHangLimit);
            const auto start = std::chrono::steady_clock::now();
            Click(&window, "ComputeButton");
            const auto elapsed = std::chrono::steady_clock::now() - start;
            hang_.Disarm();
            EXPECT_LT(elapsed, kPressLimit) << "the press took "
                                            << std::chrono::duration<double>(elapsed).count() << " s";

            auto seen = watchdog.Take();
            ExpectSoundDialogs(seen, typed);
            ExpectOutcome(outcome, seen);
            const QAbstractItemModel* model = view->model();
            if (seen.empty()) {
                EXPECT_TRUE(window.Table()) << "no message, and no table";
                EXPECT_GT(model->rowCount(), 0);
            } else {
                EXPECT_FALSE(window.Table()) << "a message, and a table all the same";
                EXPECT_EQ(model->rowCount(), 0);
            }
            for (int row = 0; row < model->rowCount(); ++row)
                for (int column = 0; column < model->columnCount(); ++column) {
                    const QString text = model->data(model->index(row, column)).toString();
                    std::string fault = Garbage(text);
                    EXPECT_TRUE(fault.empty()) << "cell " << row << ", " << column << " " << fault << ": \""
                                               << text.toStdString() << "\"";
                }
            for (QLabel* label : window.findChildren<QLabel*>()) {
                std::string fault = Garbage(label->text());
                EXPECT_TRUE(fault.empty()) << label->objectName().toStdString() << " " << fault;
            }
            for (QLineEdit* other : window.findChildren<QLineEdit*>()) {
                if (other == box) continue;  // the hostile text itself
                std::string fault = Garbage(other->text());
                EXPECT_TRUE(fault.empty()) << other->objectName().toStdString() << " " << fault;
            }
            ASSERT_TRUE(window.isVisible()) << "the window closed";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(TablesWindow, TablesSweep, testing::ValuesIn(AllTablesCases()), TablesCaseName);

}  // namespace
}  // namespace r717::test

namespace r717::test {
namespace {

// A range kept for a window the programs no longer have would silently
// sweep nothing.
TEST(WindowSweepRanges, NameWindowsOfThePrograms) {
    std::set<std::string> names;
    for (const SweepWindow& window : Windows()) names.insert(window.name);
    EXPECT_EQ(names.size(), static_cast<std::size_t>(kalvento::kProblemCount + velmira::kCalcWindowCount));
    for (const auto& [name, ranges] : Ranges()) EXPECT_TRUE(names.count(name)) << name;
}

}  // namespace
}  // namespace r717::test
