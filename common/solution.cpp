/*
 * Turns one recorded press of a calculation window into its worked solution, as HTML or as plain
 * text. MakeSolutionPage reads the window once and gathers captions, typed texts, results,
 * warnings and the recorded working in a SolutionPage; the rendering functions work from that page
 * alone. SolutionBlocks lays the page out as a list of HTML blocks, which SolutionHtml joins
 * through BlockHtml and TableHtml. SolutionText walks the same page on its own, without blocks, so
 * a change to a section or its wording has to be made in both. Citations is built afresh from the
 * same properties in each of them, which gives both forms the same source numbers.
 */
#include "common/solution.h"

#include <algorithm>
#include <map>

#include "common/number_text.h"

namespace r717 {

namespace {

// A caption as one line, without a trailing colon.
std::string OneLine(const std::string& text) {
    // Blanks and colons are stripped in whatever order they end the text: "Moc : " becomes "Moc".
    // A text of nothing else becomes empty, and MakeSolutionPage relies on that to drop blank
    // headings and warnings.
    std::string shown = OneLineText(text);
    while (!shown.empty() && (shown.back() == ' ' || shown.back() == ':')) shown.pop_back();
    return shown;
}

// Replaces character by character in one pass, so the "&" of an inserted entity is not replaced
// again. Apply it once only: a second pass would turn "&lt;" into "&amp;lt;". The quote is
// replaced too because BlockHtml puts a picture's name inside an attribute. The bytes of
// multi-byte UTF-8 characters match none of the cases and are copied as they are.
std::string Escape(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '<')
            out += "&lt;";
        else if (c == '>')
            out += "&gt;";
        else if (c == '&')
            out += "&amp;";
        else if (c == '"')
            out += "&quot;";
        else
            out += c;
    }
    return out;
}

// A value without a unit gets no trailing blank. The result is still raw text: callers pass it
// through their notation function before it reaches the page.
std::string WithUnit(const std::string& number, const std::string& unit) {
    return unit.empty() ? number : number + " " + unit;
}

// The caption of an input as the page shows it: a temperature difference
// typed beside "[°C]" has its unit, K, in the brackets (the range messages'
// unit of the input).
std::string InputCaption(const InputField& field, const std::string& caption) {
    // "Δt [°C]" with the range unit "K" becomes "Δt [K]": the text up to and including the last
    // "[", the unit, then the rest from the last "]". A caption without a bracket unit has to
    // leave by the early return, since substr(close) throws when there is no "]".
    const std::string bracket = BracketUnit(caption);
    if (field.range.unit.empty() || bracket.empty() || bracket == field.range.unit) return caption;
    const size_t open = caption.rfind('[');
    const size_t close = caption.rfind(']');
    return caption.substr(0, open + 1) + field.range.unit + caption.substr(close);
}

// The sources of the properties, numbered in the order they are first
// cited.
struct Citations {
    // The source at index i has the number i + 1 in the map; the list of sources at the end of the
    // page counts by index and depends on this.
    std::vector<std::string> sources;
    std::map<std::string, size_t> number;  // 1, 2, …

    // emplace refuses a source that already has a number, so a repeated one is neither renumbered
    // nor listed twice. Properties citing {A, B} and then {B, C} give A 1, B 2, C 3.
    explicit Citations(const Working& w) {
        for (const Working::PropertyEntry& p : w.Properties())
            for (const std::string& source : p.sources)
                if (number.emplace(source, sources.size() + 1).second) sources.push_back(source);
    }
    // "[1]", "[1], [3]".
    std::string Refer(const std::vector<std::string>& cited) const {
        // at() throws for a source the constructor did not see, so pass only the sources of
        // properties of the same Working. A property that cites nothing gets a dash, which keeps
        // its table cell from being blank.
        std::string text;
        for (const std::string& source : cited) {
            if (!text.empty()) text += ", ";
            text += '[';
            text += std::to_string(number.at(source));
            text += ']';
        }
        return text.empty() ? "—" : text;
    }
};

// Takes finished markup and inserts it as it is: the caller must already have put each text
// through Escape or NotationHtml.
SolutionBlock TextBlock(std::string html) {
    SolutionBlock block;
    block.html = std::move(html);
    return block;
}

// Unlike TextBlock, takes plain text and escapes it here, so callers must not escape it first.
SolutionBlock HeadingBlock(const std::string& text) {
    SolutionBlock block;
    block.kind = SolutionBlock::Kind::Heading;
    block.html = "<h2>" + Escape(text) + "</h2>\n";
    return block;
}

// Carries the picture's name and size only, not its image; BlockHtml turns the name into a
// "picture:" source.
SolutionBlock PictureBlock(const SolutionPage::Figure& figure) {
    SolutionBlock block;
    block.kind = SolutionBlock::Kind::Picture;
    block.picture = figure.name;
    block.width = figure.width;
    block.height = figure.height;
    return block;
}

// The pointer leads into page.pictures, so it is valid only while that page lives and its list is
// unchanged. Null means the page has no picture of that name.
const SolutionPage::Figure* FindFigure(const SolutionPage& page, const std::string& name) {
    for (const SolutionPage::Figure& figure : page.pictures)
        if (figure.name == name) return &figure;
    return nullptr;
}

// The reason a press wrote no result, or not all of them, as a sentence
// part.
std::string MissingText(const SolutionPage& page) {
    // The full stop is taken off because the callers set the reason inside a sentence and add
    // their own: "Brak danych." is shown as ": Brak danych." and not with two stops. May return an
    // empty text, which callers that need a reason must test for.
    std::string why = page.missingBecause;
    while (!why.empty() && (why.back() == '.' || why.back() == ' ')) why.pop_back();
    return why;
}

}  // namespace

SolutionPage MakeSolutionPage(WindowAccess& window, std::string program, std::string dateTime) {
    const WindowSpec& d = window.Description();
    SolutionPage page;
    page.program = std::move(program);
    page.dateTime = std::move(dateTime);
    page.title = d.caption;
    for (const std::string& h : d.headings)
        if (!OneLine(h).empty()) page.headings.push_back(OneLine(h));
    page.working = window.Record();
    for (const InputField& field : d.inputs) {
        SolutionPage::Input in;
        // An input without a label of its own is named by the radio button that stands as its
        // caption; with neither, the caption stays empty.
        const ChoiceField* choice = d.CaptionChoice(field.name);
        in.caption = OneLine(field.label.empty() && choice ? choice->caption : InputCaption(field, field.label));
        in.text = window.Text(field.name);
        // The typed text and the value the calculation read are kept side by side. An input with
        // no datum of its name was not read in this press and is not marked as read. The loop does
        // not stop at a match, so the last datum of that name counts. The unit of the input's
        // range goes before the datum's, to agree with the caption made by InputCaption.
        for (const Working::Datum& datum : page.working.Data())
            if (datum.name == field.name) {
                in.read = true;
                in.value = datum.value;
                in.unit = field.range.unit.empty() ? datum.unit : field.range.unit;
            }
        page.inputs.push_back(std::move(in));
    }
    for (const ChoiceField& choice : d.choices)
        if (window.IsChecked(choice.name))
            page.choices.push_back((choice.group.empty() ? "" : OneLine(choice.group) + ": ") +
                                   OneLine(choice.caption));
    // Only results the working lists as shown are taken, in the order the window declares them
    // rather than the order they were written. resultCount keeps the full number, so that a later
    // comparison tells whether some are missing.
    const std::vector<std::string>& shown = page.working.ShownResults();
    page.resultCount = d.results.size();
    for (const ResultField& result : d.results)
        for (const std::string& name : shown)
            if (name == result.name) page.results.push_back({OneLine(result.caption), window.Text(result.name)});
    // A message explains missing results only when some are missing; with all of them shown it
    // stays an ordinary entry among the steps. Each message overwrites the one before, so the last
    // one given is the reason. Without any message the reason stays empty.
    if (page.results.size() < page.resultCount)
        for (const Working::Entry& entry : page.working.Entries())
            if (const auto* message = std::get_if<Working::MessageEntry>(&entry))
                page.missingBecause = message->text;
    // Only notes marked both as warnings and as belonging to the results count, and an empty one
    // means the warning does not apply to this press.
    for (const NoteField& note : d.notes)
        if (note.warning && note.inResults) {
            const std::string text = OneLine(window.Text(note.name));
            if (!text.empty()) page.warnings.push_back(text);
        }
    for (const PictureField& picture : d.pictures)
        page.pictures.push_back({picture.name, picture.width, picture.height});
    return page;
}

// The reverse of the source BlockHtml writes: "picture:schemat" gives "schemat". rfind with
// position 0 matches the prefix at the very start only, so a source of another kind gives an empty
// name.
std::string PictureOfSource(const std::string& source) {
    static const std::string prefix = "picture:";
    return source.rfind(prefix, 0) == 0 ? source.substr(prefix.size()) : std::string();
}

// Writes a part of a table: the columns listed, in that order, and the rows from `first` up to but
// not including `last`. Caption, header and cells are inserted as finished HTML, so they must be
// escaped when the block is made.
std::string TableHtml(const SolutionBlock& table, const std::vector<size_t>& columns, size_t first, size_t last,
                      const std::vector<int>& widths, bool withCaption) {
    std::string h;
    if (withCaption && !table.caption.empty()) h += table.caption;
    h += "<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\">\n";
    // Widths go by position among the columns written, whereas `numeric` below goes by the table's
    // own column number. With columns {0, 3}, widths[1] belongs to column 3. A missing or zero
    // width leaves the attribute out.
    auto width = [&widths](size_t i) {
        return i < widths.size() && widths[i] > 0 ? " width=\"" + std::to_string(widths[i]) + "\"" : std::string();
    };
    auto numeric = [&table](size_t column) { return column < table.numeric.size() && table.numeric[column]; };
    if (!table.header.empty()) {
        h += "<thead><tr>";
        for (size_t i = 0; i < columns.size(); ++i)
            h += "<th" + width(i) + ">" + (columns[i] < table.header.size() ? table.header[columns[i]] : "") +
                 "</th>";
        h += "</tr></thead>\n";
    }
    h += "<tbody>\n";
    // `last` may lie beyond the table: with 10 rows, first 8 and last 12 write rows 8 and 9.
    for (size_t r = first; r < last && r < table.rows.size(); ++r) {
        h += "<tr>";
        for (size_t i = 0; i < columns.size(); ++i) {
            const size_t c = columns[i];
            // A row shorter than the column number gets an empty cell instead of an access past
            // its end, so the columns after it keep their places.
            h += std::string("<td") + width(i) + (numeric(c) ? " align=\"right\" nowrap" : "") + ">" +
                 (c < table.rows[r].size() ? table.rows[r][c] : "") + "</td>";
        }
        h += "</tr>\n";
    }
    h += "</tbody></table>\n";
    return h;
}

std::string BlockHtml(const SolutionBlock& block) {
    switch (block.kind) {
        case SolutionBlock::Kind::Text:
        case SolutionBlock::Kind::Heading:
            return block.html;
        case SolutionBlock::Kind::Table: {
            // The widest of header and rows sets the number of columns. The header alone would not
            // do: the table of results has none, and its two columns are found from its rows.
            size_t columns = block.header.size();
            for (const auto& row : block.rows) columns = std::max(columns, row.size());
            std::vector<size_t> all;
            for (size_t c = 0; c < columns; ++c) all.push_back(c);
            return TableHtml(block, all, 0, block.rows.size(), {}, true);
        }
        case SolutionBlock::Kind::Picture:
            return "<p align=\"center\"><img src=\"picture:" + Escape(block.picture) + "\" width=\"" +
                   std::to_string(block.width) + "\" height=\"" + std::to_string(block.height) + "\"></p>\n";
    }
    // Reached only by a kind that none of the cases handles; such a block adds nothing to the
    // page.
    return {};
}

std::vector<SolutionBlock> SolutionBlocks(const SolutionPage& page) {
    const Working& w = page.working;
    const char sep = w.DecimalSeparator();
    // Texts of the working are formulas and quantities in notation and go through this; texts of
    // the window, messages and sources are plain and go through Escape. Each text takes exactly
    // one of the two ways into the markup.
    auto notation = [sep](const std::string& text) { return NotationHtml(text, sep); };
    const Citations citations(w);
    std::vector<SolutionBlock> blocks;

    std::string title = "<h1>" + Escape(page.title) + "</h1>\n";
    // The heading lines as one paragraph: the window breaks them only to fit.
    if (!page.headings.empty()) {
        std::string subject;
        // The blank is chosen while `subject` is still without the new line, so it stands between
        // lines and not before the first.
        for (const std::string& line : page.headings) (subject += subject.empty() ? "" : " ") += line;
        title += "<p><i>" + Escape(subject) + "</i></p>\n";
    }
    title += "<p>" + Escape(page.program) + " — rozwiązanie z dnia " + Escape(page.dateTime) + "</p>\n";
    blocks.push_back(TextBlock(title));

    blocks.push_back(HeadingBlock("Dane"));
    SolutionBlock data;
    data.kind = SolutionBlock::Kind::Table;
    data.header = {"Wielkość", "Wpisano", "Wartość w obliczeniach"};
    data.numeric = {false, true, true};
    // A dash in the last column marks an input the calculation did not read, as opposed to one
    // read as 0.
    for (const SolutionPage::Input& in : page.inputs)
        data.rows.push_back({Escape(in.caption), Escape(in.text),
                             in.read ? notation(WithUnit(w.Number(in.value), in.unit)) : std::string("—")});
    blocks.push_back(std::move(data));
    for (const std::string& c : page.choices) blocks.push_back(TextBlock("<p>Wybrano: " + Escape(c) + "</p>\n"));

    blocks.push_back(HeadingBlock("Obliczenia"));
    // Pictures that no step places stand before the first step.
    for (const SolutionPage::Figure& figure : page.pictures) {
        bool placed = false;
        for (const Working::Entry& entry : w.Entries())
            if (const auto* picture = std::get_if<Working::PictureEntry>(&entry))
                placed = placed || picture->name == figure.name;
        if (!placed) blocks.push_back(PictureBlock(figure));
    }
    // Set by steps alone: a press that left only messages, tables or pictures still gets the
    // sentence that no step was carried out.
    bool anyStep = false;
    for (const Working::Entry& entry : w.Entries()) {
        if (const auto* step = std::get_if<Working::StepEntry>(&entry)) {
            anyStep = true;
            std::string h = "<p><b>" + std::to_string(step->number) + ".</b> " + notation(step->what) + ":<br>\n";
            const std::string value = notation(WithUnit(w.Number(step->value), step->unit));
            if (step->substituted.empty()) {
                // A value without a formula of its own: "symbol = value".
                h += "&nbsp;&nbsp;&nbsp;" + notation(step->formula) + " = " + value + "</p>\n";
            } else {
                // With formula "a·b", substituted "2·3" and value 6 m², the first line shows "a·b"
                // and the second "2·3 = 6 m²", the value in bold.
                h += "&nbsp;&nbsp;&nbsp;" + notation(step->formula) + "<br>\n";
                h += "&nbsp;&nbsp;&nbsp;" + notation(step->substituted) + " = <b>" + value + "</b></p>\n";
            }
            blocks.push_back(TextBlock(h));
        } else if (const auto* table = std::get_if<Working::TableEntry>(&entry)) {
            SolutionBlock block;
            block.kind = SolutionBlock::Kind::Table;
            if (!table->title.empty()) block.caption = "<p>" + notation(table->title) + ":</p>\n";
            for (const std::string& cell : table->header) block.header.push_back(notation(cell));
            for (const auto& row : table->rows) {
                std::vector<std::string> cells;
                for (const std::string& cell : row) cells.push_back(notation(cell));
                block.rows.push_back(std::move(cells));
            }
            // Sized by the header, so the columns of a table without one are not treated as
            // numeric and TableHtml leaves their cells aligned to the left.
            block.numeric.assign(block.header.size(), true);
            block.splitByColumns = true;
            blocks.push_back(std::move(block));
        } else if (const auto* message = std::get_if<Working::MessageEntry>(&entry)) {
            blocks.push_back(TextBlock(std::string("<p style=\"color:#aa0000\"><b>") +
                                       (message->error ? "Błąd: " : "Komunikat: ") + Escape(message->text) +
                                       "</b></p>\n"));
        } else if (const auto* picture = std::get_if<Working::PictureEntry>(&entry)) {
            // An entry whose picture the window does not declare has no size to show it with and
            // is passed over.
            if (const SolutionPage::Figure* figure = FindFigure(page, picture->name))
                blocks.push_back(PictureBlock(*figure));
        }
    }
    if (!anyStep) blocks.push_back(TextBlock("<p>Nie wykonano żadnego kroku obliczeń.</p>\n"));

    if (!w.Properties().empty()) {
        blocks.push_back(HeadingBlock("Własności"));
        SolutionBlock properties;
        properties.kind = SolutionBlock::Kind::Table;
        properties.header = {"Wielkość", "Stan", "Wartość", "Źródło"};
        // The sources' column is marked numeric as well, which also gives it nowrap, so that "[1],
        // [3]" stays on one line.
        properties.numeric = {false, false, true, true};
        for (const Working::PropertyEntry& p : w.Properties())
            properties.rows.push_back({notation(p.quantity), notation(p.at),
                                       notation(WithUnit(w.Number(p.value), p.unit)), citations.Refer(p.sources)});
        blocks.push_back(std::move(properties));
    }

    blocks.push_back(HeadingBlock("Wyniki"));
    // Three cases: no result at all, with the reason or a general sentence in its place; some
    // results, followed by why the others are missing; all results, with nothing added. With 3 of
    // 5 results and no message recorded, the 3 stand without a remark.
    if (page.results.empty()) {
        const std::string why = MissingText(page);
        blocks.push_back(TextBlock("<p><b>Brak wyników dla tych danych</b>" +
                                   (why.empty() ? std::string(": obliczenie nie zapisało żadnego wyniku.")
                                                : ": " + Escape(why) + ".") +
                                   "</p>\n"));
    } else {
        SolutionBlock results;
        results.kind = SolutionBlock::Kind::Table;
        results.numeric = {false, true};
        for (const SolutionPage::Shown& r : page.results)
            results.rows.push_back({Escape(r.caption), "<b>" + Escape(r.text) + "</b>"});
        blocks.push_back(std::move(results));
        if (page.results.size() < page.resultCount && !page.missingBecause.empty())
            blocks.push_back(TextBlock("<p>Pozostałych wyników nie obliczono: " + Escape(MissingText(page)) +
                                       ".</p>\n"));
    }

    if (!w.Assumptions().empty() || !page.warnings.empty()) {
        blocks.push_back(HeadingBlock("Założenia"));
        // `html` must be finished markup, since assumptions arrive through notation and warnings
        // through Escape. The flag only adds the red colour.
        auto item = [](const std::string& html, bool warning) {
            return TextBlock(std::string("<p style=\"margin-left:18px; text-indent:-12px") +
                             (warning ? "; color:#aa0000" : "") + "\">•&nbsp;&nbsp;" + html + "</p>\n");
        };
        for (const std::string& a : w.Assumptions()) blocks.push_back(item(notation(a), false));
        for (const std::string& warning : page.warnings) blocks.push_back(item(Escape(warning), true));
    }

    // The list holds what the properties cite and nothing else. i + 1 is the number Refer printed
    // beside the property, because both come from the same Citations.
    if (!citations.sources.empty()) {
        blocks.push_back(HeadingBlock("Źródła"));
        for (size_t i = 0; i < citations.sources.size(); ++i)
            blocks.push_back(TextBlock("<p style=\"margin-left:28px; text-indent:-28px\">[" + std::to_string(i + 1) +
                                       "]&nbsp;&nbsp;" + Escape(citations.sources[i]) + "</p>\n"));
    }
    return blocks;
}

// The charset has to be declared because the page's own Polish texts are not ASCII. Images stay
// references of the form "picture:name", which whoever displays the page must resolve, with
// PictureOfSource giving the name.
std::string SolutionHtml(const SolutionPage& page) {
    std::string h;
    h += "<html><head><meta charset=\"utf-8\"><title>" + Escape(page.title) + "</title></head><body>\n";
    for (const SolutionBlock& block : SolutionBlocks(page)) h += BlockHtml(block);
    h += "</body></html>\n";
    return h;
}

std::string SolutionText(const SolutionPage& page) {
    const Working& w = page.working;
    const char sep = w.DecimalSeparator();
    // Same role as in SolutionBlocks but with plain text as the outcome; nothing is escaped in
    // this function, since no markup is written.
    auto notation = [sep](const std::string& text) { return NotationText(text, sep); };
    const Citations citations(w);
    std::string t;
    t += page.title + "\n";
    for (const std::string& line : page.headings) t += line + "\n";
    t += page.program + " — rozwiązanie z dnia " + page.dateTime + "\n\nDane\n";
    for (const SolutionPage::Input& in : page.inputs) {
        t += "  " + in.caption + ": " + in.text;
        // The value in the calculation follows in brackets, as in "Moc: 1,5  (1,5 kW)"; an input
        // that was not read simply has none, where the HTML table shows a dash.
        if (in.read) t += "  (" + notation(WithUnit(w.Number(in.value), in.unit)) + ")";
        t += "\n";
    }
    for (const std::string& c : page.choices) t += "  Wybrano: " + c + "\n";
    t += "\nObliczenia\n";
    bool anyStep = false;
    // Picture entries have no branch here and leave no trace in the text.
    for (const Working::Entry& entry : w.Entries()) {
        if (const auto* step = std::get_if<Working::StepEntry>(&entry)) {
            anyStep = true;
            t += "  " + std::to_string(step->number) + ". " + notation(step->what) + ":\n";
            const std::string value = notation(WithUnit(w.Number(step->value), step->unit));
            if (step->substituted.empty())
                t += "     " + notation(step->formula) + " = " + value + "\n";
            else
                t += "     " + notation(step->formula) + "\n     " + notation(step->substituted) + " = " + value + "\n";
        } else if (const auto* table = std::get_if<Working::TableEntry>(&entry)) {
            if (!table->title.empty()) t += "  " + notation(table->title) + ":\n";
            // Every cell is preceded by a tab, the first included, so header and rows share the
            // same tab stops after the indent. `line` is started anew for each row.
            std::string line = "   ";
            for (const std::string& cell : table->header) (line += '\t') += notation(cell);
            t += line + "\n";
            for (const auto& row : table->rows) {
                line = "   ";
                for (const std::string& cell : row) (line += '\t') += notation(cell);
                t += line + "\n";
            }
        } else if (const auto* message = std::get_if<Working::MessageEntry>(&entry)) {
            t += std::string("  ") + (message->error ? "Błąd: " : "Komunikat: ") + message->text + "\n";
        }
    }
    if (!anyStep) t += "  Nie wykonano żadnego kroku obliczeń.\n";
    if (!w.Properties().empty()) {
        t += "\nWłasności\n";
        for (const Working::PropertyEntry& p : w.Properties())
            t += "  " + notation(p.quantity) + " przy " + notation(p.at) + ": " +
                 notation(WithUnit(w.Number(p.value), p.unit)) + " " + citations.Refer(p.sources) + "\n";
    }
    t += "\nWyniki\n";
    // Must tell the same three cases apart as the results section of SolutionBlocks, so that both
    // forms give the same reason for missing results.
    if (page.results.empty()) {
        const std::string why = MissingText(page);
        t += "  Brak wyników dla tych danych" +
             (why.empty() ? std::string(": obliczenie nie zapisało żadnego wyniku.") : ": " + why + ".") + "\n";
    } else {
        for (const SolutionPage::Shown& r : page.results) t += "  " + r.caption + ": " + r.text + "\n";
        if (page.results.size() < page.resultCount && !page.missingBecause.empty())
            t += "  Pozostałych wyników nie obliczono: " + MissingText(page) + ".\n";
    }
    if (!w.Assumptions().empty() || !page.warnings.empty()) {
        t += "\nZałożenia\n";
        for (const std::string& a : w.Assumptions()) t += "  - " + notation(a) + "\n";
        for (const std::string& warning : page.warnings) t += "  - " + warning + "\n";
    }
    if (!citations.sources.empty()) {
        t += "\nŹródła\n";
        for (size_t i = 0; i < citations.sources.size(); ++i)
            t += "  [" + std::to_string(i + 1) + "] " + citations.sources[i] + "\n";
    }
    return t;
}

}  // namespace r717
