// The saturation data files damaged in typical ways, one file at a time.
//
// For each damage the Problem 7 window and VELMIRA's main window, each
// loading the tables at creation, must report the error once with a text
// naming the damaged file, and open all the same; a press of Problem 7's
// "Ok" is refused with an error report; and every property function that
// reads the damaged table raises an error naming the file instead of
// returning a value.
#include <sys/stat.h>
#include <unistd.h>

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLocale>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "ammonia/sat_properties.h"
#include "common/ui/app.h"
#include "common/ui/calc_window.h"
#include "kalvento/problems.h"
#include "kalvento/ui/pictures.h"
#include "velmira/ui/main_window.h"
#include "tests/hostile/hostile_support.h"
#include "tests/support/ui_fixture.h"

namespace r717::test {
namespace {

using namespace std::chrono_literals;

QByteArray Original(const char* file) {
    QFile f(SourceData(file));
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

// The damages: each turns the file's text into the damaged one, or damages
// the file in place (directory, permissions).
struct Damage {
    const char* name;
    std::function<void(const QString& path, const QByteArray& original)> apply;
    bool needsPermissions = false;  // no effect when running as root
};

void Write(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    f.write(bytes);
}

// The offset of the n-th character after the first TAB of line `line`
// (counted from 1): a cut there leaves the line with its first field and
// part of the second.
qsizetype InLine(const QByteArray& text, int line, int n) {
    qsizetype start = 0;
    for (int l = 1; l < line; ++l) start = text.indexOf('\n', start) + 1;
    return text.indexOf('\t', start) + n;
}

const std::vector<Damage>& Damages() {
    static const std::vector<Damage> damages = {
        {"TruncatedInTheMiddle",
         [](const QString& path, const QByteArray& text) { Write(path, text.left(InLine(text, 21, 3))); }},
        {"TruncatedInTheLastLine",
         [](const QString& path, const QByteArray& text) { Write(path, text.left(InLine(text, 42, 3))); }},
        {"FieldWithLetters",
         [](const QString& path, const QByteArray& text) {
             QList<QByteArray> lines = text.split('\n');
             QList<QByteArray> fields = lines[9].split('\t');
             fields[2] = "1.2abc";
             lines[9] = fields.join('\t');
             Write(path, lines.join('\n'));
         }},
        {"LineOf200Fields",
         [](const QString& path, const QByteArray& text) {
             QList<QByteArray> lines = text.split('\n');
             QByteArray wide = lines[4];
             for (int i = wide.count('\t') + 1; i < 200; ++i) wide += "\t1.5";
             lines[4] = wide;
             Write(path, lines.join('\n'));
         }},
        {"FiveThousandLines",
         [](const QString& path, const QByteArray& text) {
             QByteArray many = text;
             const QByteArray last = text.split('\n')[41] + '\n';
             for (int i = 42; i < 5000; ++i) many += last;
             Write(path, many);
         }},
        {"BinaryFile",
         [](const QString& path, const QByteArray&) {
             std::mt19937 random(717);
             QByteArray bytes;
             for (int i = 0; i < 4096; ++i) bytes += static_cast<char>(random() & 0xFF);
             Write(path, bytes);
         }},
        {"EmptyFile", [](const QString& path, const QByteArray&) { Write(path, {}); }},
        {"DirectoryInPlaceOfTheFile",
         [](const QString& path, const QByteArray&) {
             ASSERT_TRUE(QFile::remove(path));
             ASSERT_TRUE(QDir().mkdir(path));
         }},
        {"WithoutReadPermission",
         [](const QString& path, const QByteArray&) { ASSERT_EQ(chmod(path.toLocal8Bit().constData(), 0), 0); },
         true},
    };
    return damages;
}

// The property functions of each table; those of two tables are listed
// with both and need not name this one.
struct Lookup {
    const char* name;
    Real (ammonia::SatProperties::*fn)(Real) const;
    std::vector<int> tables;
};

const std::vector<Lookup> kLookups = {
    {"SatPressure", &ammonia::SatProperties::SatPressure, {1}},
    {"SatTemperature", &ammonia::SatProperties::SatTemperature, {1}},
    {"LiquidVolume", &ammonia::SatProperties::LiquidVolume, {1}},
    {"LiquidDensity", &ammonia::SatProperties::LiquidDensity, {1}},
    {"LiquidEnthalpy", &ammonia::SatProperties::LiquidEnthalpy, {1}},
    {"LiquidEntropy", &ammonia::SatProperties::LiquidEntropy, {1}},
    {"LatentHeat", &ammonia::SatProperties::LatentHeat, {1, 2}},
    {"VapourVolume", &ammonia::SatProperties::VapourVolume, {2}},
    {"VapourDensity", &ammonia::SatProperties::VapourDensity, {2}},
    {"VapourEnthalpy", &ammonia::SatProperties::VapourEnthalpy, {2}},
    {"VapourEntropy", &ammonia::SatProperties::VapourEntropy, {2}},
    {"LiquidCp", &ammonia::SatProperties::LiquidCp, {3}},
    {"LiquidConductivity", &ammonia::SatProperties::LiquidConductivity, {3}},
    {"LiquidViscosity", &ammonia::SatProperties::LiquidViscosity, {3}},
    {"LiquidKinViscosity", &ammonia::SatProperties::LiquidKinViscosity, {3}},
    {"LiquidDiffusivity", &ammonia::SatProperties::LiquidDiffusivity, {3}},
    {"LiquidDiffusivityCalc", &ammonia::SatProperties::LiquidDiffusivityCalc, {1, 3}},
    {"LiquidPrandtl", &ammonia::SatProperties::LiquidPrandtl, {1, 3}},
    {"LiquidSurfaceTension", &ammonia::SatProperties::LiquidSurfaceTension, {3}},
    {"VapourCp", &ammonia::SatProperties::VapourCp, {4}},
    {"VapourCv", &ammonia::SatProperties::VapourCv, {4}},
    {"VapourCpCvRatio", &ammonia::SatProperties::VapourCpCvRatio, {4}},
    {"VapourIsentropicExponent", &ammonia::SatProperties::VapourIsentropicExponent, {4}},
    {"VapourSoundSpeed", &ammonia::SatProperties::VapourSoundSpeed, {4}},
    {"VapourConductivity", &ammonia::SatProperties::VapourConductivity, {4}},
    {"VapourViscosity", &ammonia::SatProperties::VapourViscosity, {4}},
    {"VapourKinViscosity", &ammonia::SatProperties::VapourKinViscosity, {4}},
    {"VapourDiffusivity", &ammonia::SatProperties::VapourDiffusivity, {4}},
    {"VapourPrandtl", &ammonia::SatProperties::VapourPrandtl, {4}},
};

struct FaultCase {
    int table;  // 1 … 4
    int damage;
};

void PrintTo(const FaultCase& c, std::ostream* os) {
    *os << kDataFiles[c.table - 1] << ", " << Damages()[static_cast<std::size_t>(c.damage)].name;
}

std::vector<FaultCase> AllCases() {
    std::vector<FaultCase> cases;
    for (int table = 1; table <= 4; ++table)
        for (int d = 0; d < static_cast<int>(Damages().size()); ++d) cases.push_back({table, d});
    return cases;
}

std::string CaseName(const testing::TestParamInfo<FaultCase>& info) {
    std::string file = kDataFiles[info.param.table - 1];
    file = file.substr(0, file.find('.'));
    return file + "_" + Damages()[static_cast<std::size_t>(info.param.damage)].name;
}

class DataFileFaults : public UiTest, public testing::WithParamInterface<FaultCase> {
protected:
    DataFileFaults() : locale_(QLocale::c()) {
        ui::SetApplicationTitle("");
        ui::RegisterProblemPictures();  // as the main window does: Problem 7 draws its sketch
    }
    ~DataFileFaults() override {
        chmod(data_.Path(File()).toLocal8Bit().constData(), 0644);  // so that the directory can go
    }

    const char* File() const { return kDataFiles[GetParam().table - 1]; }

    // The one error report of a window's creation, naming the damaged file.
    QString ExpectOneReport(const char* window) {
        auto seen = watchdog.Take();
        EXPECT_EQ(seen.size(), 1u) << window << " reported " << seen.size() << " times";
        if (seen.empty()) return {};
        EXPECT_TRUE(seen[0].error) << window;
        EXPECT_TRUE(seen[0].text.contains(File())) << window << ": \"" << seen[0].text.toStdString()
                                                   << "\" does not name the file";
        return seen[0].text;
    }

    LocaleScope locale_;
    DataDirectory data_;
    HangGuard hang_;
};

TEST_P(DataFileFaults, ReportedOnceWindowsOpenLookupsRefused) {
    const Damage& damage = Damages()[static_cast<std::size_t>(GetParam().damage)];
    if (damage.needsPermissions && geteuid() == 0)
        GTEST_SKIP() << "running as root, which reads any file whatever its permissions: not tested";
    damage.apply(data_.Path(File()), Original(File()));
    if (HasFatalFailure()) return;

    // Problem 7: the report at creation, the window opens, "Ok" is refused.
    hang_.Arm(std::string("Problem 7 with ") + damage.name + " " + File(), 30s);
    auto problem7 = std::make_unique<ui::CalcWindow>(kalvento::MakeProblem(6));
    hang_.Disarm();
    const QString report = ExpectOneReport("Problem 7");
    if (std::getenv("R717_SWEEP_VERBOSE")) std::printf("  report: %s\n", qPrintable(report.left(200)));
    problem7->show();
    QApplication::processEvents();
    EXPECT_TRUE(problem7->isVisible());
    Click(problem7.get(), "Button2");
    auto seen = watchdog.Take();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_TRUE(seen[0].error) << seen[0].text.toStdString();
    for (const ResultField& result : problem7->description().results)
        EXPECT_EQ(Text(problem7.get(), result.name.c_str()), "0") << result.name;
    problem7.reset();

    // VELMIRA's main window: the same report, the window opens.
    hang_.Arm(std::string("VELMIRA with ") + damage.name + " " + File(), 30s);
    ui::VelmiraMainWindow main;
    hang_.Disarm();
    EXPECT_EQ(ExpectOneReport("VELMIRA"), report);
    main.show();
    QApplication::processEvents();
    EXPECT_TRUE(main.isVisible());

    // Every lookup in the damaged table raises the error.
    for (const Lookup& lookup : kLookups) {
        if (std::find(lookup.tables.begin(), lookup.tables.end(), GetParam().table) == lookup.tables.end()) continue;
        const bool byPressure = lookup.fn == &ammonia::SatProperties::SatTemperature;
        const std::vector<long double> at =
            byPressure ? std::vector<long double>{0.5L, 5, 50} : std::vector<long double>{-40, 0, 20, 100};
        for (long double x : at) {
            SCOPED_TRACE(std::string(lookup.name) + " at " + std::to_string(static_cast<double>(x)));
            try {
                Real value = (main.Properties().*lookup.fn)(x);
                ADD_FAILURE() << "returned " << static_cast<double>(value.value());
            } catch (const ammonia::DataFileError& e) {
                if (lookup.tables.size() == 1) {
                    EXPECT_NE(std::string(e.what()).find(File()), std::string::npos) << e.what();
                }
            } catch (const std::exception& e) {
                ADD_FAILURE() << "not a data file error: " << e.what();
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(AllFiles, DataFileFaults, testing::ValuesIn(AllCases()), CaseName);

}  // namespace
}  // namespace r717::test
