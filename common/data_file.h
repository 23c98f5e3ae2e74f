// Data files of the calculation windows: what the user typed and chose in a
// window, kept in a small plain text file to be opened again later — in
// the same window, or from the main window or the command line, which open
// the window the file names.
//
// The file is UTF-8 text in sections of "key = value" lines (comments start
// with ";" or "#"); README.md, "Data files", documents it:
//
//   [file]     program, version, format, window (its identifier), title,
//              decimal (the separator of the numbers), saved (the date)
//   [inputs]   every edit box: its object name = its text as typed
//   [choices]  every radio button: its object name = 1 (checked) or 0
//   [results]  the results shown, for information: never read as data
//   [end]      the last line: a file without it was cut short
//
// A kind of window that keeps more than a calculation window's inputs and
// choices (the series of a window: its range and what it plots) adds
// sections of its own, named when it reads the file (DataFile::Read) and
// handed back to it as they stand (WindowData::sections).
//
// The format has a version "major.minor". A file of a newer minor version
// opens where it can: what this version does not know (a field, a section,
// a key) is left out and listed (WindowData::ignored). A newer major
// version is refused. Every other fault refuses the whole file, so that a
// window is filled from a file completely or not at all.
//
// Everything here is plain C++: the frame (common/ui/data_window.h) reads
// and writes the bytes, asks for the file names and shows the messages.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/calc.h"
#include "common/real.h"

namespace r717 {

// A data file holds at most this many bytes; a larger one is no data file.
inline constexpr std::size_t kDataFileMaxBytes = 1024 * 1024;
// The format this version writes and reads.
inline constexpr int kDataFormatMajor = 1;
inline constexpr int kDataFormatMinor = 0;

// Why a file cannot be opened, or a window's data cannot be saved: the
// reason in the user's words, starting in lower case, without the file's
// name and the closing full stop ("plik jest pusty"); the frame puts it
// into its sentence.
class DataFileError : public CalcError {
public:
    using CalcError::CalcError;
};

// One "key = value" line of a section, with its line number.
struct DataEntry {
    std::string key;
    std::string value;
    int line = 0;
};

struct DataSection {
    std::string name;  // without the brackets
    std::vector<DataEntry> entries;
    int line = 0;  // of its "[name]" line
    // The entry of that key, or null.
    const DataEntry* Find(std::string_view key) const;
};

// The data of one window as a file keeps it.
struct WindowData {
    std::string window;     // the window's identifier (WindowSpec::id)
    char separator = '.';   // the decimal separator the numbers are written with
    // Object name and text of every edit box, in the window's order.
    std::vector<std::pair<std::string, std::string>> inputs;
    // Object name and check state of every radio button, in the window's order.
    std::vector<std::pair<std::string, bool>> choices;
    // Object name and text of the results shown (and of the notes of the
    // results group that handlers write): for information only.
    std::vector<std::pair<std::string, std::string>> results;
    // The sections of the kind of window that reads the file, beyond those
    // of a calculation window.
    std::vector<DataSection> sections;
    // What a file of a newer version held that this version left out:
    // "pole „Edit9”", "sekcja [series]".
    std::vector<std::string> ignored;
};

// What a file says of itself for information only: written, never read as
// data.
struct DataFileStamp {
    std::string version;  // of the program that wrote it: "1.0"
    std::string saved;    // when: "2025-06-01 14:03"
};

// The program of a window identifier, from its first part:
// "kalvento.problem1" → "KALVENTO"; the program's data files end in
// ".kalvento". Empty for an identifier without a program part.
std::string ProgramOfWindow(std::string_view window);

// A data file read as far as its header: text, whole (not cut short), a data
// file of the program in a format this version reads, naming a window.
// Throws DataFileError otherwise.
class DataFile {
public:
    // `program`: the program that opens the file ("KALVENTO").
    DataFile(std::string_view bytes, const std::string& program);

    // The identifier of the window the file names.
    const std::string& Window() const { return window_; }
    // That window's caption as the file writes it (for messages; may be
    // empty).
    const std::string& Title() const { return title_; }

    // The error for a file whose window the program does not have.
    DataFileError UnknownWindow() const;

    // The data for `window`, the description of the window the file names
    // (its id is Window()), checked against it: every edit box given a
    // number, every radio button given its state, at most one radio button
    // of a group checked (exactly one in a group that starts with one).
    // `ownSections`: the sections beyond a calculation window's that the
    // caller reads itself. Throws DataFileError.
    WindowData Read(const WindowSpec& window, const std::vector<std::string>& ownSections = {}) const;

private:
    const DataSection* Section(std::string_view name) const;
    // What this version does not know: refused with `error`, or, in a file
    // of a newer minor version, left out and listed in `ignored` as `what`.
    void Unknown(const std::string& error, const std::string& what, std::vector<std::string>& ignored) const;

    std::vector<DataSection> sections_;
    std::string program_;
    std::string window_;
    std::string title_;
    char separator_ = '.';
    bool newer_ = false;  // a newer minor version: unknown parts are left out
    std::vector<std::string> ignoredInHeader_;
};

// The file's text for the data of a window whose caption is `title`.
std::string WriteDataFile(const WindowData& data, const std::string& title, const DataFileStamp& stamp);

// The data of a window as it stands: every edit box's text, every radio
// button's state, the results shown. A text that is not a number throws
// DataFileError naming the field, so that no file is written that could not
// be opened again. A window without an identifier is a fault of the program
// (std::logic_error).
WindowData CollectWindowData(WindowAccess& window);

// Fills a window from data that DataFile::Read checked against it: the
// radio buttons as the file has them (the handler of each checked one runs,
// as after a click), then every edit box's text with the window's decimal
// separator. Pressing the computing button is the caller's part.
void FillWindow(WindowAccess& window, const WindowData& data);

}  // namespace r717
