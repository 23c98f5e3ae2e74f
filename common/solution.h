// The worked solution of one press as a document: the window's title, the
// inputs, the numbered steps, the properties looked up with their sources,
// the results as the labels show them, and the assumptions and warnings.
// Built from the window after the press and the Working it recorded; written
// as HTML (the solution window, the clipboard, PDF and print) and as plain
// text (the clipboard). Plain C++, no toolkit.
#pragma once

#include <string>
#include <vector>

#include "common/calc.h"
#include "common/working.h"

namespace r717 {

struct SolutionPage {
    std::string program;   // "KALVENTO 1.0"
    std::string dateTime;  // "16.12.2026, 17:30"
    std::string title;     // the window's caption
    std::vector<std::string> headings;
    // Every input of the window, with its text as typed; `read` when the
    // press read it, with the value in the unit the calculation uses.
    struct Input {
        std::string caption;
        std::string text;
        bool read = false;
        long double value = 0;
        std::string unit;
    };
    std::vector<Input> inputs;
    std::vector<std::string> choices;  // captions of the checked radio buttons
    struct Shown {
        std::string caption;
        std::string text;
    };
    std::vector<Shown> results;
    std::vector<std::string> warnings;  // warning notes the window shows
    Working working;
};

// The page of the press the window last recorded (window.Record()): titles,
// inputs, choices and results as the window shows them now.
SolutionPage MakeSolutionPage(WindowAccess& window, std::string program, std::string dateTime);

std::string SolutionHtml(const SolutionPage& page);
std::string SolutionText(const SolutionPage& page);

}  // namespace r717
