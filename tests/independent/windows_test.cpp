// Every calculation window of both programs with each of its inputs moved
// well away from its default, through its handlers: every result text
// against the texts reference.py computes from the window's formulas
// (windows_expected.inc), rounded as the windows round.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "common/sat_properties.h"
#include "problem_set/problems.h"
#include "tables/windows.h"
#include "tests/support/recording_window.h"

namespace r717::test {
namespace {

namespace fs = std::filesystem;

struct WindowCase {
    std::string window;  // "P1" … "P10": KALVENTO's problems; "V1" … "V4": VELMIRA's windows
    char separator;
    std::vector<std::pair<std::string, std::string>> typed;  // edit box, text
    std::vector<std::string> clicked;                        // radio buttons, after the typing
    std::vector<std::pair<std::string, std::string>> shown;  // control, text after the press
};

#include "windows_expected.inc"

fs::path DataDirectory() {
    const char* root = std::getenv("R717_SOURCE_DIR");
    if (!root) throw std::runtime_error("R717_SOURCE_DIR is not set");
    return fs::path(root) / "data";
}

// VELMIRA's properties, read from the data files that ship with it.
const SatProperties& Properties() {
    static const SatProperties properties = [] {
        SatProperties p;
        p.Load(DataDirectory().string(), '.');
        return p;
    }();
    return properties;
}

// Problem 7 reads the data files of the working directory when its window
// is created: the data folder for the lifetime of the object (only read).
class WorkingDirectory {
public:
    explicit WorkingDirectory(const fs::path& dir) : saved_(fs::current_path()) { fs::current_path(dir); }
    ~WorkingDirectory() {
        std::error_code ignored;
        fs::current_path(saved_, ignored);
    }
    WorkingDirectory(const WorkingDirectory&) = delete;
    WorkingDirectory& operator=(const WorkingDirectory&) = delete;

private:
    fs::path saved_;
};

WindowSpec MakeWindow(const std::string& id) {
    const int number = std::stoi(id.substr(1));
    if (id[0] == 'P') return problems::MakeProblem(number - 1);
    return tables::CalcWindowAt(number - 1).make(Properties());
}

void RunCase(const WindowCase& c) {
    SCOPED_TRACE(c.window);
    std::optional<WorkingDirectory> data;
    if (c.window == "P7") data.emplace(DataDirectory());
    RecordingWindow w(MakeWindow(c.window), c.separator);
    w.Open();
    for (const auto& [edit, text] : c.typed) w.Type(edit, text);
    for (const std::string& radio : c.clicked) w.Click(radio);
    w.Press();
    for (const RecordingWindow::Report& report : w.Take()) ADD_FAILURE() << "message box: " << report.text;

    std::set<std::string> compared;
    for (const auto& [control, text] : c.shown) {
        EXPECT_EQ(w.Text(control), text) << control;
        compared.insert(control);
    }
    for (const ResultField& result : w.Description().results)
        EXPECT_TRUE(compared.count(result.name)) << result.name << " is not compared";
}

TEST(IndependentWindows, EveryWindowWithItsInputsMoved) {
    std::set<std::string> windows;
    for (const WindowCase& c : kWindowCases) {
        windows.insert(c.window);
        RunCase(c);
    }
    EXPECT_EQ(windows.size(), static_cast<std::size_t>(problems::kProblemCount + tables::kCalcWindowCount));
}

// Problem 8 repeats its passes until the mean air temperature changes by
// less than 0.001 K; in these cases the shown digits differ from those of
// passes stopped at a change of 0.01 K.
TEST(IndependentWindows, Problem8PassesStopWhereTheMeanTemperatureSettles) {
    for (const WindowCase& c : kProblem8IterationCases) RunCase(c);
}

}  // namespace
}  // namespace r717::test
