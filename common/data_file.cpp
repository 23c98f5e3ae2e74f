/*
 * Turns the inputs, choices and results of a window into a text of sections with "key = value"
 * lines, and back. Saving runs from CollectWindowData, which checks and gathers the texts, to
 * WriteDataFile, which lays them out. Opening starts in the DataFile constructor, which splits the
 * bytes into sections and checks the header; Read then compares them with a WindowSpec, and
 * FillWindow puts the resulting WindowData into the controls. Controls are changed only in
 * FillWindow, so a file refused earlier leaves the window as it was. Faults of the file or of
 * typed values are DataFileError, wrong use by the program is std::logic_error.
 */
#include "common/data_file.h"

#include <algorithm>
#include <map>
#include <stdexcept>

#include "common/number_text.h"

namespace r717 {

namespace {

// The programs whose files name each other: a file of the other program
// is named as such instead of as a foreign file.
constexpr const char* kPrograms[] = {"KALVENTO", "VELMIRA"};

// These names are both written by WriteDataFile and looked up when reading, so changing one makes
// files saved before unreadable.
constexpr const char* kFileSection = "file";
constexpr const char* kInputsSection = "inputs";
constexpr const char* kChoicesSection = "choices";
constexpr const char* kResultsSection = "results";
constexpr const char* kEndSection = "end";
// The keys of [file].
constexpr const char* kHeaderKeys[] = {"program", "version", "format", "window", "title", "decimal", "saved"};

// How much of a line a message quotes.
constexpr std::size_t kQuotedLine = 60;

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// The result is a view into the caller's text and must not outlive it.
std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

// Section names and keys: ASCII letters, digits, "_", "-" and ".".
bool IsName(std::string_view text) {
    // Refusing the empty name makes "[]" and "= 5" lines that are not understood.
    if (text.empty()) return false;
    for (char c : text) {
        const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        const bool digit = c >= '0' && c <= '9';
        if (!letter && !digit && c != '_' && c != '-' && c != '.') return false;
    }
    return true;
}

// A control character other than the tab and the line ends: no text file
// holds one.
bool HasControlCharacter(std::string_view bytes) {
    return std::any_of(bytes.begin(), bytes.end(), [](char c) {
        // Where char is signed, the bytes of a non-ASCII letter are negative and would pass for
        // values below 0x20; the cast prevents that.
        const auto u = static_cast<unsigned char>(c);
        return (u < 0x20 && c != '\t' && c != '\n' && c != '\r') || u == 0x7f;
    });
}

// Well-formed UTF-8: no stray continuation byte, no overlong form, no
// surrogate, nothing beyond U+10FFFF.
bool IsUtf8(std::string_view bytes) {
    // The lead byte gives the length and the top bits of the code, and each following byte adds
    // six bits. For "ą", the bytes C4 85, the lead leaves 4 and the next byte 5, so the code is 4
    // * 64 + 5 = 0x105.
    std::size_t i = 0;
    while (i < bytes.size()) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        int length = 0;
        unsigned long code = 0;
        if (lead < 0x80) {
            ++i;
            continue;
        } else if (lead >= 0xc2 && lead <= 0xdf) {
            length = 2;
            code = lead & 0x1f;
        } else if (lead >= 0xe0 && lead <= 0xef) {
            length = 3;
            code = lead & 0x0f;
        } else if (lead >= 0xf0 && lead <= 0xf4) {
            length = 4;
            code = lead & 0x07;
        } else {
            return false;
        }
        // A character cut off by the end of the text is refused here, which also keeps the index i
        // + k below within the bytes.
        if (bytes.size() - i < static_cast<std::size_t>(length)) return false;
        for (int k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(bytes[i + k]);
            if ((next & 0xc0) != 0x80) return false;
            code = (code << 6) | (next & 0x3f);
        }
        // Overlong forms of two bytes need no test, since the leads 0xc0 and 0xc1 were refused
        // above. E0 80 80 is caught here: its length is 3 but its code is 0, below 0x800.
        if ((length == 3 && code < 0x800) || (length == 4 && code < 0x10000) || code > 0x10ffff ||
            (code >= 0xd800 && code <= 0xdfff))
            return false;
        i += length;
    }
    return true;
}

// The beginning of a line for a message, cut at a whole character.
std::string Quoted(std::string_view line) {
    // The limit counts bytes, not characters, so a line with many Polish letters is cut after
    // fewer characters.
    if (line.size() <= kQuotedLine) return "„" + std::string(line) + "”";
    // The end moves back while it points at a continuation byte. If a two-byte letter fills bytes
    // 59 and 60, the end goes from 60 to 59 and the letter is left out whole.
    std::size_t end = kQuotedLine;
    while (end > 0 && (static_cast<unsigned char>(line[end]) & 0xc0) == 0x80) --end;
    return "„" + std::string(line.substr(0, end)) + "…”";
}

std::string LineNo(int line) { return "wiersz " + std::to_string(line); }

std::string OtherSeparatorOf(char separator) { return separator == ',' ? "." : ","; }

// "1.0" or "1": major and minor version, each of at most four digits.
bool ParseFormat(std::string_view text, int& major, int& minor) {
    auto number = [](std::string_view digits, int& value) {
        // Four digits keep the value at 9999 or less, so the int can't overflow.
        if (digits.empty() || digits.size() > 4) return false;
        value = 0;
        for (char c : digits) {
            if (c < '0' || c > '9') return false;
            value = value * 10 + (c - '0');
        }
        return true;
    };
    // The parts are separate whole numbers, so "1.10" has minor version 10 and is later than
    // "1.9". "1" means minor version 0; "1." and ".5" fail on their empty part, and "1.0.2" fails
    // on the second dot.
    const std::size_t dot = text.find('.');
    if (dot == std::string_view::npos) {
        minor = 0;
        return number(text, major);
    }
    return number(text.substr(0, dot), major) && number(text.substr(dot + 1), minor);
}

// A value as one line: line breaks and tabs as blanks, none around it.
std::string OneLineValue(const std::string& text) {
    // A line break inside a value would be read back as the start of another line, so it must not
    // reach the file. Unlike in OneLineText, runs of blanks inside the value stay.
    std::string value = text;
    for (char& c : value)
        if (c == '\n' || c == '\r' || c == '\t') c = ' ';
    return std::string(Trimmed(value));
}

std::string ChoiceCaption(const ChoiceField& choice) {
    const std::string caption = OneLineText(choice.caption);
    return caption.empty() ? choice.name : caption;
}

// The caption the user sees beside an edit box, as one line: its label, or
// the radio button standing in its place; its object name when it has
// neither.
std::string FieldCaption(const WindowSpec& window, const std::string& edit) {
    std::string caption;
    if (const InputField* field = window.FindInput(edit)) caption = field->label;
    if (const ChoiceField* choice = window.CaptionChoice(edit); caption.empty() && choice) caption = choice->caption;
    const std::string shown = OneLineText(caption);
    return shown.empty() ? edit : shown;
}

// A field as messages name it, by the caption the user sees and the object
// name the file writes: "pole „Temperatura [°C]” (Edit1)".
std::string NameOfInput(const WindowSpec& window, const std::string& edit, const char* noun = "pole") {
    // The caller passes the noun in the grammatical case its sentence needs: "pole" by itself,
    // "pola" after "brak". The object name in parentheses is left out when it already stands in
    // for a missing caption.
    const std::string caption = FieldCaption(window, edit);
    return noun + (" „" + caption + "”") + (caption == edit ? "" : " (" + edit + ")");
}

std::string NameOfChoice(const ChoiceField& choice, const char* noun = "wybór") {
    const std::string caption = ChoiceCaption(choice);
    return noun + (" „" + caption + "”") + (caption == choice.name ? "" : " (" + choice.name + ")");
}

// Whether the text converts as a number written with the separator.
bool IsNumber(std::string_view text, char separator) {
    // Only success or failure matters here. The parsed value is dropped, because data files carry
    // the text as it was typed.
    try {
        ParseNumber(text, separator);
        return true;
    } catch (const CalcError&) {
        return false;
    }
}

}  // namespace

// Returns the first entry with the key, or null. The constructor refuses a repeated key, so in a
// section of an accepted file the match is the only one.
const DataEntry* DataSection::Find(std::string_view key) const {
    for (const DataEntry& entry : entries)
        if (entry.key == key) return &entry;
    return nullptr;
}

// "kalvento.problem1" gives "KALVENTO". Without a dot, or with nothing before it, the result is
// empty, which the saving functions treat as a window that has no data files.
std::string ProgramOfWindow(std::string_view window) {
    const std::size_t dot = window.find('.');
    if (dot == std::string_view::npos || dot == 0) return {};
    std::string program(window.substr(0, dot));
    for (char& c : program)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return program;
}

DataFile::DataFile(std::string_view bytes, const std::string& program) : program_(program) {
    const std::string extension = "*." + [&] {
        std::string lower = program;
        for (char& c : lower)
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        return lower;
    }();
    // The shared ending of the messages for files that can't belong to this program at all; it
    // tells the user what to choose instead.
    const std::string choose = "wybierz plik danych programu " + program + " (" + extension + ")";
    // The size is tested first, so that an oversized file is refused before its bytes are scanned.
    if (bytes.size() > kDataFileMaxBytes)
        throw DataFileError("plik jest za duży jak na plik danych (ponad 1 MiB) — " + choose);
    // Left in place, the mark would stand before the "[" of the first line and the [file] section
    // would not be recognised.
    if (bytes.substr(0, 3) == "\xEF\xBB\xBF") bytes.remove_prefix(3);  // the byte order mark of some editors
    if (std::all_of(bytes.begin(), bytes.end(), [](char c) { return IsBlank(c) || c == '\n' || c == '\r'; }))
        throw DataFileError("plik jest pusty — " + choose);
    // Control characters are tested before the encoding, so that a binary file is reported as
    // binary and not as text in a wrong encoding.
    if (HasControlCharacter(bytes)) throw DataFileError("to nie jest plik tekstowy, tylko binarny — " + choose);
    if (!IsUtf8(bytes))
        throw DataFileError("plik nie jest tekstem w kodowaniu UTF-8 (tak zapisuje go program) — " + choose);

    // The lines: sections, entries, and the first line that is neither.
    int firstBad = 0;
    // The first line that can't be understood is only remembered here. Reporting it waits until
    // the file is known to be this program's, in a readable format and complete, since those
    // messages explain more.
    std::string badLine;
    int firstLine = 0, lastLine = 0;  // of the first and the last line that is no blank and no comment
    bool firstIsFile = false, lastIsEnd = false;
    int number = 0;
    std::size_t start = 0;
    // Passing start == size() is intended: after a final line break it visits one empty line,
    // which is skipped. The next start is then size() + 1, which ends the loop.
    while (start <= bytes.size()) {
        std::size_t end = bytes.find('\n', start);
        if (end == std::string_view::npos) end = bytes.size();
        std::string_view raw = bytes.substr(start, end - start);
        start = end + 1;
        ++number;
        // Files with CR LF line ends are read like those with LF alone; blanks as Trimmed sees
        // them don't include the carriage return.
        if (!raw.empty() && raw.back() == '\r') raw.remove_suffix(1);
        const std::string_view line = Trimmed(raw);
        // A ";" or "#" starts a comment only at the beginning of a line; further on it belongs to
        // the value.
        if (line.empty() || line.front() == ';' || line.front() == '#') continue;
        if (firstLine == 0) firstLine = number;
        lastLine = number;
        // Reset by each line with content, so the flag survives only if [end] is the last of them.
        lastIsEnd = false;
        bool understood = false;
        if (line.front() == '[') {
            // A line that is just "[" does not end in "]", so size() - 2 is not computed for it
            // and can't wrap around.
            const std::string_view name = line.back() == ']' ? Trimmed(line.substr(1, line.size() - 2)) : "";
            if (line.size() >= 2 && IsName(name)) {
                sections_.push_back({std::string(name), {}, number});
                if (number == firstLine) firstIsFile = name == kFileSection;
                lastIsEnd = name == kEndSection;
                understood = true;
            }
        } else if (const std::size_t equals = line.find('='); equals != std::string_view::npos && !sections_.empty()) {
            // The line is split at its first "=", so a value may contain more of them: "a = b = c"
            // has the key "a" and the value "b = c". An entry before the first section has nowhere
            // to go and counts as not understood.
            const std::string_view key = Trimmed(line.substr(0, equals));
            if (IsName(key)) {
                sections_.back().entries.push_back(
                    {std::string(key), std::string(Trimmed(line.substr(equals + 1))), number});
                understood = true;
            }
        }
        if (!understood && firstBad == 0) {
            firstBad = number;
            badLine = std::string(line);
        }
    }

    // Whose file it is, and which format: what the rest of the checks
    // depends on.
    const std::string foreign = "to nie jest plik danych programu " + program + " — " + choose;
    // Past this check there is at least one section and the first is [file], which the call to
    // front() below relies on.
    if (!firstIsFile) throw DataFileError(foreign);
    const DataSection& head = sections_.front();
    const DataEntry* writer = head.Find("program");
    if (!writer) throw DataFileError(foreign);
    if (writer->value != program) {
        for (const char* other : kPrograms)
            if (writer->value == other)
                throw DataFileError("to plik danych programu " + writer->value + " — otwórz go w programie " +
                                    writer->value);
        throw DataFileError(foreign);
    }
    const DataEntry* format = head.Find("format");
    if (!format) throw DataFileError("brak wersji formatu (klucz format w sekcji [file]) — plik jest uszkodzony");
    int major = 0, minor = 0;
    if (!ParseFormat(format->value, major, minor) || major < 1)
        throw DataFileError("nieznana wersja formatu „" + format->value + "” (" + LineNo(format->line) +
                            ") — plik jest uszkodzony");
    const std::string readable = std::to_string(kDataFormatMajor) + "." + std::to_string(kDataFormatMinor);
    // A higher major version is refused outright, while a higher minor one is read with its
    // unknown parts skipped. A reader of format 1.0 would refuse 2.0 but accept 1.3 and set
    // newer_.
    if (major > kDataFormatMajor)
        throw DataFileError("plik zapisała nowsza wersja programu (format " + format->value +
                            ", ta wersja czyta format " + readable + ") — otwórz go w nowszej wersji programu " +
                            program);
    newer_ = major == kDataFormatMajor && minor > kDataFormatMinor;

    // Tested before the unreadable line, because a file cut off in the middle of a line often ends
    // in one; the user then learns that the file is incomplete.
    if (!lastIsEnd)
        throw DataFileError("plik jest niepełny: urywa się w wierszu " + std::to_string(lastLine) +
                            " (brak ostatniego wiersza [end]) — zapisz dane ponownie");
    if (firstBad != 0)
        throw DataFileError(LineNo(firstBad) + " jest niezrozumiały: " + Quoted(badLine) +
                            " — każdy wiersz to „[sekcja]”, „klucz = wartość” albo komentarz po „;”");
    // Each section and key is compared with those before it, so the message names the earlier line
    // first. Once this has passed, Section and Find have at most one possible match.
    for (std::size_t i = 0; i < sections_.size(); ++i) {
        for (std::size_t j = 0; j < i; ++j)
            if (sections_[j].name == sections_[i].name)
                throw DataFileError("sekcja [" + sections_[i].name + "] występuje dwa razy (wiersze " +
                                    std::to_string(sections_[j].line) + " i " + std::to_string(sections_[i].line) +
                                    ")");
        const auto& entries = sections_[i].entries;
        for (std::size_t k = 0; k < entries.size(); ++k)
            for (std::size_t j = 0; j < k; ++j)
                if (entries[j].key == entries[k].key)
                    throw DataFileError("klucz „" + entries[k].key + "” występuje dwa razy w sekcji [" +
                                        sections_[i].name + "] (wiersze " + std::to_string(entries[j].line) + " i " +
                                        std::to_string(entries[k].line) + ")");
    }

    // This has to come after newer_ is set, because Unknown decides by it whether to throw or to
    // note the key as ignored.
    for (const DataEntry& entry : head.entries)
        if (std::find(std::begin(kHeaderKeys), std::end(kHeaderKeys), entry.key) == std::end(kHeaderKeys))
            Unknown("nieznany klucz „" + entry.key + "” w sekcji [file] (" + LineNo(entry.line) + ")",
                    "klucz „" + entry.key + "” w sekcji [file]", ignoredInHeader_);
    const DataEntry* window = head.Find("window");
    if (!window || window->value.empty())
        throw DataFileError("brak identyfikatora okna (klucz window w sekcji [file]) — plik jest uszkodzony");
    window_ = window->value;
    if (const DataEntry* title = head.Find("title")) title_ = title->value;
    const DataEntry* decimal = head.Find("decimal");
    if (!decimal)
        throw DataFileError("brak separatora dziesiętnego liczb (klucz decimal w sekcji [file]) — wpisz decimal = , "
                            "albo decimal = .");
    if (decimal->value != "," && decimal->value != ".")
        throw DataFileError("separator dziesiętny „" + decimal->value + "” (" + LineNo(decimal->line) +
                            ") nie jest przecinkiem ani kropką — wpisz decimal = , albo decimal = .");
    // The check above leaves exactly "," or ".", so the first character is the whole value.
    separator_ = decimal->value.front();
}

const DataSection* DataFile::Section(std::string_view name) const {
    for (const DataSection& section : sections_)
        if (section.name == name) return &section;
    return nullptr;
}

// The error is returned, not thrown, so the caller decides when to raise it. The title from the
// file is quoted if there is one, since the identifier alone means little to a user.
DataFileError DataFile::UnknownWindow() const {
    return DataFileError("ta wersja programu " + program_ + " nie ma okna " +
                         (title_.empty() ? "" : "„" + title_ + "” ") + "(" + window_ +
                         "), którego dane zawiera plik");
}

// The one rule for content the reader does not know: in a file of a newer minor format it is
// skipped and listed, otherwise it is an error. The list is a parameter because the constructor
// collects into a member, while Read, being const, collects into its result.
void DataFile::Unknown(const std::string& error, const std::string& what, std::vector<std::string>& ignored) const {
    if (!newer_) throw DataFileError(error);
    ignored.push_back(what);
}

WindowData DataFile::Read(const WindowSpec& window, const std::vector<std::string>& ownSections) const {
    // The caller must find the window by the identifier in the file first; a mismatch is a fault
    // of the program, not of the file.
    if (window.id != window_) throw std::logic_error("the file names the window " + window_ + ", not " + window.id);
    WindowData data;
    data.window = window_;
    data.separator = separator_;
    // Starting from the header's list gives the caller one list of everything that was skipped.
    data.ignored = ignoredInHeader_;
    const std::string windowName = "okno „" + OneLineText(window.caption) + "”";

    for (const DataSection& section : sections_) {
        const std::string& name = section.name;
        const bool known = name == kFileSection || name == kInputsSection || name == kChoicesSection ||
                           name == kResultsSection || name == kEndSection ||
                           std::find(ownSections.begin(), ownSections.end(), name) != ownSections.end();
        // The caller's own sections are only recognised here; what they contain is not checked in
        // this function.
        if (!known)
            Unknown("nieznana sekcja [" + name + "] (" + LineNo(section.line) + ")", "sekcja [" + name + "]", data.ignored);
    }

    // The edit boxes: every one, each a number written with the file's
    // separator.
    const DataSection* inputs = Section(kInputsSection);
    if (!inputs && !window.inputs.empty())
        throw DataFileError("brak sekcji [inputs] z danymi okna — plik jest uszkodzony");
    if (inputs)
        for (const DataEntry& entry : inputs->entries)
            if (!window.FindInput(entry.key))
                Unknown(windowName + " nie ma pola „" + entry.key + "” (" + LineNo(entry.line) + ")",
                        "pole „" + entry.key + "”", data.ignored);
    for (const InputField& field : window.inputs) {
        // The pointer can't be null here: a window that declares inputs has already been refused
        // if the section is missing.
        const DataEntry* entry = inputs->Find(field.name);
        if (!entry)
            throw DataFileError("brak " + NameOfInput(window, field.name, "pola") +
                                " w sekcji [inputs] — plik jest niepełny albo uszkodzony");
        if (!IsNumber(entry->value, separator_)) {
            std::string what = NameOfInput(window, field.name) + " (" + LineNo(entry->line) + "): „" +
                               QuotedText(entry->value) + "” nie jest liczbą";
            // Trying the other separator tells a wrong separator from plain nonsense. With
            // "decimal = ," a value of 2.5 gets the longer message, while "abc" gets the short
            // one.
            if (IsNumber(entry->value, OtherSeparatorOf(separator_).front()))
                what += " zapisaną z separatorem dziesiętnym „" + std::string(1, separator_) +
                        "”, jak podaje klucz decimal";
            throw DataFileError(what + " — popraw je w pliku albo zapisz dane ponownie");
        }
        // The values follow the order of the window's description, whatever their order in the
        // file, and keep the file's separator until FillWindow converts them.
        data.inputs.emplace_back(field.name, entry->value);
    }

    // The radio buttons: every one, 1 or 0; one checked in a group that
    // starts with one, at most one in any other.
    const DataSection* choices = Section(kChoicesSection);
    if (!choices && !window.choices.empty())
        throw DataFileError("brak sekcji [choices] z wyborami okna — plik jest uszkodzony");
    if (choices)
        for (const DataEntry& entry : choices->entries) {
            const bool known = std::any_of(window.choices.begin(), window.choices.end(),
                                           [&](const ChoiceField& choice) { return choice.name == entry.key; });
            if (!known)
                Unknown(windowName + " nie ma wyboru „" + entry.key + "” (" + LineNo(entry.line) + ")",
                        "wybór „" + entry.key + "”", data.ignored);
        }
    struct Group {
        int checked = 0;
        bool startsChecked = false;
    };
    // Choices are counted by their group's title, so those with the same group text exclude each
    // other here too.
    std::map<std::string, Group> groups;
    for (const ChoiceField& choice : window.choices) {
        const DataEntry* entry = choices->Find(choice.name);
        if (!entry)
            throw DataFileError("brak " + NameOfChoice(choice, "wyboru") +
                                " w sekcji [choices] — plik jest niepełny albo uszkodzony");
        if (entry->value != "1" && entry->value != "0")
            throw DataFileError(NameOfChoice(choice) + " (" + LineNo(entry->line) + "): „" + QuotedText(entry->value) +
                                "” — wpisz 1 (zaznaczony) albo 0 (niezaznaczony)");
        const bool checked = entry->value == "1";
        Group& group = groups[choice.group];
        group.checked += checked ? 1 : 0;
        // The description decides whether a group may be empty: if one of its choices is checked
        // at the start, the file must check one as well.
        group.startsChecked = group.startsChecked || choice.checked;
        data.choices.emplace_back(choice.name, checked);
    }
    for (const auto& [name, group] : groups) {
        if (group.checked > 1)
            throw DataFileError("w grupie wyborów „" + name + "” zaznaczono więcej niż jeden — zaznacz jeden (1), "
                                "pozostałe 0");
        // For a group that starts with nothing checked, a count of 0 is a valid state and passes.
        if (group.checked == 0 && group.startsChecked)
            throw DataFileError("w grupie wyborów „" + name + "” nie zaznaczono żadnego — zaznacz jeden (1)");
    }

    // Results are copied without checks against the window, because FillWindow does not put them
    // back into the controls.
    if (const DataSection* results = Section(kResultsSection))
        for (const DataEntry& entry : results->entries) data.results.emplace_back(entry.key, entry.value);
    // An own section that is absent from the file is no error here; the caller sees it only by its
    // absence from data.sections. The sections are copied, so the result does not depend on this
    // object's lifetime.
    for (const std::string& own : ownSections)
        if (const DataSection* section = Section(own)) data.sections.push_back(*section);
    return data;
}

std::string WriteDataFile(const WindowData& data, const std::string& title, const DataFileStamp& stamp) {
    const std::string program = ProgramOfWindow(data.window);
    if (program.empty()) throw std::logic_error("the window identifier " + data.window + " names no program");
    // A key that the reader would reject as a name is refused here, so that it fails on saving and
    // not later, when the user opens the file.
    auto entry = [](const std::string& key, const std::string& value) {
        if (!IsName(key)) throw std::logic_error("a data file cannot hold the key " + key);
        return key + " = " + OneLineValue(value) + "\n";
    };
    auto section = [](const std::string& name) {
        if (!IsName(name)) throw std::logic_error("a data file cannot hold the section " + name);
        return "\n[" + name + "]\n";
    };
    // The caption also goes into the comment on the first line, where a line break would push its
    // remainder out of the comment.
    const std::string caption = OneLineValue(OneLineText(title));
    std::string text = "; Dane okna „" + caption + "” programu " + program +
                       ". Otwórz je w programie przyciskiem „Otwórz dane…” (Ctrl+O).\n";
    text += "[file]\n";
    text += entry("program", program);
    text += entry("version", stamp.version);
    text += entry("format", std::to_string(kDataFormatMajor) + "." + std::to_string(kDataFormatMinor));
    text += entry("window", data.window);
    text += entry("title", caption);
    text += entry("decimal", std::string(1, data.separator));
    text += entry("saved", stamp.saved);
    // The headers of [inputs] and [choices] are written even if nothing follows them.
    text += section(kInputsSection);
    for (const auto& [name, value] : data.inputs) text += entry(name, value);
    text += section(kChoicesSection);
    for (const auto& [name, checked] : data.choices) text += entry(name, checked ? "1" : "0");
    for (const DataSection& own : data.sections) {
        text += section(own.name);
        for (const DataEntry& e : own.entries) text += entry(e.key, e.value);
    }
    text += section(kResultsSection);
    text += "; Tylko do wglądu: po otwarciu pliku program oblicza wyniki na nowo.\n";
    for (const auto& [name, value] : data.results) text += entry(name, value);
    // This has to stay the last line with content: the reader takes a file that does not finish
    // with [end] as incomplete.
    text += section(kEndSection);
    return text;
}

WindowData CollectWindowData(WindowAccess& window) {
    const WindowSpec& description = window.Description();
    if (ProgramOfWindow(description.id).empty())
        throw std::logic_error("the window " + description.className + " has no identifier for its data files");
    WindowData data;
    data.window = description.id;
    data.separator = window.DecimalSeparator();
    for (const InputField& field : description.inputs) {
        const std::string text = window.Text(field.name);
        // The same test that Read applies, made before saving, so that a text Read would refuse is
        // reported while the user can still correct it.
        if (!IsNumber(text, data.separator)) {
            std::string report = NotANumberReport(FieldCaption(description, field.name), text, data.separator, false);
            // The report is written as a full sentence. Its first letter is lowered and its full
            // stop removed so that it can continue with the advice added below.
            if (report.rfind("Pole", 0) == 0) report[0] = 'p';
            if (!report.empty() && report.back() == '.') report.pop_back();
            throw DataFileError(report + " — popraw je i zapisz dane ponownie");
        }
        data.inputs.emplace_back(field.name, std::string(Trimmed(text)));
    }
    for (const ChoiceField& choice : description.choices)
        data.choices.emplace_back(choice.name, window.IsChecked(choice.name));
    for (const ResultField& result : description.results)
        data.results.emplace_back(result.name, window.Text(result.name));
    // Notes in the results group are saved as results too, after the labels. A note without a name
    // has no control name to read its text by.
    for (const NoteField& note : description.notes)
        if (note.inResults && !note.name.empty()) data.results.emplace_back(note.name, window.Text(note.name));
    return data;
}

void FillWindow(WindowAccess& window, const WindowData& data) {
    const WindowSpec& description = window.Description();
    if (data.window != description.id)
        throw std::logic_error("the data of " + data.window + " fill no window " + description.id);
    // A choice missing from the data is treated as unchecked, since looking it up in the map
    // creates a false entry.
    std::map<std::string, bool> checked(data.choices.begin(), data.choices.end());
    // Checking comes first, so that the exclusion within a radio group can clear the old choice by
    // itself. The second pass then unchecks only what is still checked and should not be, as in a
    // group saved with nothing chosen.
    for (const ChoiceField& choice : description.choices)
        if (checked[choice.name]) window.SetChecked(choice.name, true);
    for (const ChoiceField& choice : description.choices)
        if (!checked[choice.name] && window.IsChecked(choice.name)) window.SetChecked(choice.name, false);
    // The click handlers run once every choice has its final state, so each sees the complete
    // selection. They run before the inputs are written, so whatever they put into an edit box
    // gives way to the value from the file.
    for (const ChoiceField& choice : description.choices)
        if (checked[choice.name] && choice.onClick) choice.onClick(window);
    const char separator = window.DecimalSeparator();
    for (const auto& [name, typed] : data.inputs) {
        std::string text = typed;
        // A file saved with "," opens under a locale that uses ".": "2,5" is entered as "2.5".
        if (separator != data.separator) std::replace(text.begin(), text.end(), data.separator, separator);
        window.SetText(name, text);
    }
}

}  // namespace r717
