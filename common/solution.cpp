#include "common/solution.h"

#include "common/number_text.h"

namespace r717 {

namespace {

// A caption as one line, without a trailing colon.
std::string OneLine(const std::string& text) {
    std::string shown = OneLineText(text);
    while (!shown.empty() && (shown.back() == ' ' || shown.back() == ':')) shown.pop_back();
    return shown;
}

std::string Escape(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '<')
            out += "&lt;";
        else if (c == '>')
            out += "&gt;";
        else if (c == '&')
            out += "&amp;";
        else
            out += c;
    }
    return out;
}

std::string WithUnit(const std::string& number, const std::string& unit) {
    return unit.empty() ? number : number + " " + unit;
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
        const ChoiceField* choice = d.CaptionChoice(field.name);
        in.caption = OneLine(field.label.empty() && choice ? choice->caption : field.label);
        in.text = window.Text(field.name);
        for (const Working::Datum& datum : page.working.Data())
            if (datum.name == field.name) {
                in.read = true;
                in.value = datum.value;
                in.unit = datum.unit;
            }
        page.inputs.push_back(std::move(in));
    }
    for (const ChoiceField& choice : d.choices)
        if (window.IsChecked(choice.name))
            page.choices.push_back((choice.group.empty() ? "" : OneLine(choice.group) + ": ") +
                                   OneLine(choice.caption));
    for (const ResultField& result : d.results)
        page.results.push_back({OneLine(result.caption), window.Text(result.name)});
    for (const NoteField& note : d.notes)
        if (note.warning && note.inResults) {
            const std::string text = OneLine(window.Text(note.name));
            if (!text.empty()) page.warnings.push_back(text);
        }
    return page;
}

std::string SolutionHtml(const SolutionPage& page) {
    const Working& w = page.working;
    const char sep = w.DecimalSeparator();
    auto notation = [sep](const std::string& text) { return NotationHtml(text, sep); };
    std::string h;
    h += "<html><head><meta charset=\"utf-8\"><title>" + Escape(page.title) + "</title></head><body>\n";
    h += "<h1>" + Escape(page.title) + "</h1>\n";
    // The heading lines as one paragraph: the window breaks them only to fit.
    if (!page.headings.empty()) {
        std::string subject;
        for (const std::string& line : page.headings) (subject += subject.empty() ? "" : " ") += line;
        h += "<p><i>" + Escape(subject) + "</i></p>\n";
    }
    h += "<p>" + Escape(page.program) + " — rozwiązanie z dnia " + Escape(page.dateTime) + "</p>\n";

    h += "<h2>Dane</h2>\n<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\">\n"
         "<tr><th>Wielkość</th><th>Wpisano</th><th>Wartość w obliczeniach</th></tr>\n";
    for (const SolutionPage::Input& in : page.inputs)
        h += "<tr><td>" + Escape(in.caption) + "</td><td>" + Escape(in.text) + "</td><td>" +
             (in.read ? notation(WithUnit(w.Number(in.value), in.unit)) : std::string("—")) + "</td></tr>\n";
    h += "</table>\n";
    for (const std::string& c : page.choices) h += "<p>Wybrano: " + Escape(c) + "</p>\n";

    h += "<h2>Obliczenia</h2>\n";
    if (w.Entries().empty()) h += "<p>Nie wykonano żadnego kroku obliczeń.</p>\n";
    for (const Working::Entry& entry : w.Entries()) {
        if (const auto* step = std::get_if<Working::StepEntry>(&entry)) {
            h += "<p><b>" + std::to_string(step->number) + ".</b> " + Escape(step->what) + ":<br>\n";
            const std::string value = notation(WithUnit(w.Number(step->value), step->unit));
            if (step->substituted.empty()) {
                // A value without a formula of its own: "symbol = value".
                h += "&nbsp;&nbsp;&nbsp;" + notation(step->formula) + " = " + value + "</p>\n";
            } else {
                h += "&nbsp;&nbsp;&nbsp;" + notation(step->formula) + "<br>\n";
                h += "&nbsp;&nbsp;&nbsp;" + notation(step->substituted) + " = <b>" + value + "</b></p>\n";
            }
        } else if (const auto* table = std::get_if<Working::TableEntry>(&entry)) {
            if (!table->title.empty()) h += "<p>" + notation(table->title) + ":</p>\n";
            h += "<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\">\n<tr>";
            for (const std::string& cell : table->header) h += "<th>" + notation(cell) + "</th>";
            h += "</tr>\n";
            for (const auto& row : table->rows) {
                h += "<tr>";
                for (const std::string& cell : row) h += "<td align=\"right\">" + notation(cell) + "</td>";
                h += "</tr>\n";
            }
            h += "</table>\n";
        } else if (const auto* message = std::get_if<Working::MessageEntry>(&entry)) {
            h += std::string("<p style=\"color:#aa0000\"><b>") + (message->error ? "Błąd: " : "Komunikat: ") +
                 Escape(message->text) + "</b></p>\n";
        }
    }

    if (!w.Properties().empty()) {
        h += "<h2>Własności</h2>\n<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\">\n"
             "<tr><th>Wielkość</th><th>Stan</th><th>Wartość</th><th>Źródło</th></tr>\n";
        for (const Working::PropertyEntry& p : w.Properties())
            h += "<tr><td>" + notation(p.quantity) + "</td><td>" + notation(p.at) + "</td><td>" +
                 notation(WithUnit(w.Number(p.value), p.unit)) + "</td><td>" + Escape(p.source) + "</td></tr>\n";
        h += "</table>\n";
    }

    h += "<h2>Wyniki</h2>\n<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\">\n";
    for (const SolutionPage::Shown& r : page.results)
        h += "<tr><td>" + Escape(r.caption) + "</td><td align=\"right\"><b>" + Escape(r.text) + "</b></td></tr>\n";
    h += "</table>\n";

    if (!w.Assumptions().empty() || !page.warnings.empty()) {
        h += "<h2>Założenia</h2>\n<ul>\n";
        for (const std::string& a : w.Assumptions()) h += "<li>" + notation(a) + "</li>\n";
        for (const std::string& warning : page.warnings)
            h += "<li style=\"color:#aa0000\">" + Escape(warning) + "</li>\n";
        h += "</ul>\n";
    }
    h += "</body></html>\n";
    return h;
}

std::string SolutionText(const SolutionPage& page) {
    const Working& w = page.working;
    const char sep = w.DecimalSeparator();
    auto notation = [sep](const std::string& text) { return NotationText(text, sep); };
    std::string t;
    t += page.title + "\n";
    for (const std::string& line : page.headings) t += line + "\n";
    t += page.program + " — rozwiązanie z dnia " + page.dateTime + "\n\nDane\n";
    for (const SolutionPage::Input& in : page.inputs) {
        t += "  " + in.caption + ": " + in.text;
        if (in.read) t += "  (" + notation(WithUnit(w.Number(in.value), in.unit)) + ")";
        t += "\n";
    }
    for (const std::string& c : page.choices) t += "  Wybrano: " + c + "\n";
    t += "\nObliczenia\n";
    if (w.Entries().empty()) t += "  Nie wykonano żadnego kroku obliczeń.\n";
    for (const Working::Entry& entry : w.Entries()) {
        if (const auto* step = std::get_if<Working::StepEntry>(&entry)) {
            t += "  " + std::to_string(step->number) + ". " + step->what + ":\n";
            const std::string value = notation(WithUnit(w.Number(step->value), step->unit));
            if (step->substituted.empty())
                t += "     " + notation(step->formula) + " = " + value + "\n";
            else
                t += "     " + notation(step->formula) + "\n     " + notation(step->substituted) + " = " + value + "\n";
        } else if (const auto* table = std::get_if<Working::TableEntry>(&entry)) {
            if (!table->title.empty()) t += "  " + notation(table->title) + ":\n";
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
    if (!w.Properties().empty()) {
        t += "\nWłasności\n";
        for (const Working::PropertyEntry& p : w.Properties())
            t += "  " + notation(p.quantity) + " przy " + notation(p.at) + ": " +
                 notation(WithUnit(w.Number(p.value), p.unit)) + " — " + p.source + "\n";
    }
    t += "\nWyniki\n";
    for (const SolutionPage::Shown& r : page.results) t += "  " + r.caption + ": " + r.text + "\n";
    if (!w.Assumptions().empty() || !page.warnings.empty()) {
        t += "\nZałożenia\n";
        for (const std::string& a : w.Assumptions()) t += "  - " + notation(a) + "\n";
        for (const std::string& warning : page.warnings) t += "  - " + warning + "\n";
    }
    return t;
}

}  // namespace r717
