// The worked solution of one press as a document: the window's title, the
// inputs, the numbered steps with the pictures beside them, the properties
// looked up (each source cited once, by number, in "Źródła"), the results
// the press wrote as the labels show them, and the assumptions and checks.
// Built from the window after the press and the Working it recorded; written
// as a sequence of blocks (what a printed page keeps together: a step, a
// table with its header, a heading with what follows it), which together
// make the HTML (the solution window, the clipboard, PDF and print), and as
// plain text (the clipboard). Plain C++, no toolkit.
#pragma once

#include <cstddef>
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
    // The results the press wrote, as their labels show them, in the
    // window's order; a label the press did not write (an earlier press's
    // value, the "0" before any press) is no result of these data.
    std::vector<Shown> results;
    std::size_t resultCount = 0;  // the results the window has
    // The text of the last message or error report of the press, when it
    // left results unwritten: why they are missing.
    std::string missingBecause;
    std::vector<std::string> warnings;  // warning notes the window shows
    // The window's pictures (object name, size in pixels), drawn on the page
    // where the record places them (Working::Picture), else before the
    // first step.
    struct Figure {
        std::string name;
        int width = 0;
        int height = 0;
    };
    std::vector<Figure> pictures;
    Working working;
};

// The page of the press the window last recorded (window.Record()): titles,
// inputs, choices and results as the window shows them now.
SolutionPage MakeSolutionPage(WindowAccess& window, std::string program, std::string dateTime);

// One block of the page: kept together on a printed page.
struct SolutionBlock {
    enum class Kind {
        Text,     // paragraphs: `html`
        Heading,  // a section heading: `html`; it stands on the page of what follows it
        Table,    // `caption`, `header`, `rows`
        Picture,  // `picture`, `width`, `height`
    };
    Kind kind = Kind::Text;
    std::string html;
    // Table: the HTML of the caption paragraph (may be empty), of each header
    // cell and of each cell; per column whether it holds numbers (right
    // aligned, never broken within); whether it may be split by columns on a
    // narrow page, the first column repeated in each part.
    std::string caption;
    std::vector<std::string> header;
    std::vector<std::vector<std::string>> rows;
    std::vector<bool> numeric;
    bool splitByColumns = false;
    // Picture: the picture's object name and its size in pixels.
    std::string picture;
    int width = 0;
    int height = 0;
};

std::vector<SolutionBlock> SolutionBlocks(const SolutionPage& page);

// A table block, or a part of it, as HTML: the columns given (in order),
// rows [first, last), each column `widths[i]` pixels wide (empty: as wide as
// the contents ask), with the caption paragraph or without.
std::string TableHtml(const SolutionBlock& table, const std::vector<std::size_t>& columns, std::size_t first,
                      std::size_t last, const std::vector<int>& widths, bool withCaption);
// A block as HTML; a picture as an image of source "picture:<name>".
std::string BlockHtml(const SolutionBlock& block);
// The object name of a picture's image source ("picture:Image1"), or empty.
std::string PictureOfSource(const std::string& source);

// The whole page: the blocks' HTML in one document.
std::string SolutionHtml(const SolutionPage& page);
std::string SolutionText(const SolutionPage& page);

}  // namespace r717
