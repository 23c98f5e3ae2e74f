// What the independent window tests share: the windows' cases that
// reference.py writes (windows_expected.inc) and a window by its case name.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "common/calc.h"
#include "kalvento/problems.h"
#include "tests/support/all_windows.h"
#include "velmira/windows.h"

namespace r717::test {

struct WindowCase {
    std::string window;  // "P1" … "P10": KALVENTO's problems; "V1" … "V5": VELMIRA's windows
    char separator;
    std::vector<std::pair<std::string, std::string>> typed;  // edit box, text
    std::vector<std::string> clicked;                        // radio buttons, after the typing
    std::vector<std::pair<std::string, std::string>> shown;  // control, text after the press
};


// The window of a case name ("P3", "V4").
inline WindowSpec MakeWindow(const std::string& id) {
    const int number = std::stoi(id.substr(1));
    if (id[0] == 'P') return kalvento::MakeProblem(number - 1);
    return velmira::CalcWindowAt(number - 1).make(Properties());
}

}  // namespace r717::test
