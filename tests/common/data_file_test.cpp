// Data files of the calculation windows without a toolkit: a file written
// from a window opens into it again, in either locale, through every
// window of both programs; a bad file is refused whole, with a reason the
// user reads; a file of a newer minor version opens with what this version
// knows and lists the rest.
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "ammonia/sat_properties.h"
#include "common/data_file.h"
#include "kalvento/problems.h"
#include "velmira/windows.h"
#include "tests/support/all_windows.h"
#include "tests/support/recording_window.h"
#include "tests/support/working_directory.h"

namespace r717::test {
namespace {

using namespace std::string_literals;

// A window of KALVENTO's kind: two edit boxes, a group of choices that
// starts with one checked (the second one's handler makes Edit2 read-only)
// and one that starts with none, a result.
WindowSpec Sample() {
    WindowSpec w;
    w.className = "TFormSample";
    w.id = "kalvento.sample";
    w.caption = "Okno próbne";
    const InputId diameter = w.Input("Edit1", "średnica zewnętrzna [mm]", "25");
    const InputId length = w.Input("Edit2", "długość [m]", "2.5");
    w.Choice({.name = "RadioButton1", .caption = "chłodzenie", .group = "proces", .checked = true});
    w.Choice({.name = "RadioButton2",
              .caption = "ogrzewanie",
              .group = "proces",
              .onClick = [length](WindowAccess& win) { win.SetReadOnly(length, true); }});
    w.Choice({.name = "RadioButton3", .caption = "rura gładka", .group = "rura"});
    w.Choice({.name = "RadioButton4", .caption = "rura chropowata", .group = "rura"});
    const ResultId product = w.Result("Label1", "iloczyn", 6, 2);
    w.onCompute = [=](WindowAccess& win) { win.Show(product, win.ReadRaw(diameter) * win.ReadRaw(length)); };
    return w;
}

const DataFileStamp kStamp{.version = "1.0", .saved = "2025-06-01 14:03"};

// The sample window with ogrzewanie chosen and pressed, as its file.
std::string SampleFile(char separator = ',') {
    RecordingWindow window(Sample(), separator);
    window.Click("RadioButton2");
    window.Press();
    return WriteDataFile(CollectWindowData(window), "Okno próbne", kStamp);
}

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    const std::size_t at = text.find(from);
    if (at == std::string::npos) throw std::logic_error("no " + from + " in the sample file");
    return text.replace(at, from.size(), to);
}

// Why the sample window refuses the file ("" if it opens it).
std::string Refusal(std::string_view bytes, const std::string& program = "KALVENTO") {
    try {
        DataFile file(bytes, program);
        file.Read(Sample());
        return "";
    } catch (const DataFileError& e) {
        return e.what();
    }
}

TEST(DataFile, TheSampleFileIsPlainAndComplete) {
    EXPECT_EQ(SampleFile(),
              "; Dane okna „Okno próbne” programu KALVENTO. Otwórz je w programie przyciskiem „Otwórz dane…” "
              "(Ctrl+O).\n"
              "[file]\nprogram = KALVENTO\nversion = 1.0\nformat = 1.0\nwindow = kalvento.sample\n"
              "title = Okno próbne\ndecimal = ,\nsaved = 2025-06-01 14:03\n"
              "\n[inputs]\nEdit1 = 25\nEdit2 = 2,5\n"
              "\n[choices]\nRadioButton1 = 0\nRadioButton2 = 1\nRadioButton3 = 0\nRadioButton4 = 0\n"
              "\n[results]\n; Tylko do wglądu: po otwarciu pliku program oblicza wyniki na nowo.\nLabel1 = 62,50\n"
              "\n[end]\n");
}

// Opened in a window that shows other values and choices: the fields and
// choices as saved, the handler of the checked choice run, the numbers
// written with the window's separator.
TEST(DataFile, OpensIntoTheWindowWithTheNumbersMeantInEitherLocale) {
    for (char saved : {',', '.'})
        for (char shown : {',', '.'}) {
            SCOPED_TRACE("saved with '"s + saved + "', opened with '" + shown + "'");
            RecordingWindow window(Sample(), shown);
            window.Type("Edit1", "7");
            window.Type("Edit2", "8");
            window.Click("RadioButton3");
            const WindowData data = DataFile(SampleFile(saved), "KALVENTO").Read(Sample());
            EXPECT_TRUE(data.ignored.empty());
            FillWindow(window, data);
            EXPECT_EQ(window.Text("Edit1"), "25");
            EXPECT_EQ(window.Text("Edit2"), "2"s + shown + "5");
            EXPECT_FALSE(window.IsChecked("RadioButton1"));
            EXPECT_TRUE(window.IsChecked("RadioButton2"));
            EXPECT_TRUE(window.IsReadOnly("Edit2")) << "the checked choice's handler ran";
            EXPECT_FALSE(window.IsChecked("RadioButton3")) << "a group saved with none checked opens with none";
            EXPECT_FALSE(window.IsChecked("RadioButton4"));
            window.Press();
            EXPECT_EQ(window.Text("Label1"), "62"s + shown + "50");
            EXPECT_TRUE(window.Take().empty());
        }
}

TEST(DataFile, WindowsLineEndsAndAByteOrderMarkOpenAlike) {
    std::string crlf;
    for (char c : SampleFile()) crlf += c == '\n' ? "\r\n" : std::string(1, c);
    EXPECT_EQ(Refusal(crlf), "");
    EXPECT_EQ(Refusal("\xEF\xBB\xBF" + SampleFile()), "");
    // Blanks around names and values, comments and blank lines anywhere.
    EXPECT_EQ(Refusal(Replaced(SampleFile(), "Edit1 = 25\n", "\t Edit1\t=  25 \n; komentarz\n\n# też\n")), "");
}

// Saving refuses a field that is not a number, so that no file is written
// that could not be opened again; it names the field and says what to do.
TEST(DataFile, SavingRefusesAFieldThatIsNotANumber) {
    const struct {
        const char* text;
        char separator;
        const char* reason;
    } cases[] = {
        {"abc", ',', "pole „średnica zewnętrzna [mm]”: „abc” nie jest liczbą — popraw je i zapisz dane ponownie"},
        {"", ',', "pole „średnica zewnętrzna [mm]”: „” nie jest liczbą — popraw je i zapisz dane ponownie"},
        {"2.5", ',',
         "pole „średnica zewnętrzna [mm]”: „2.5” nie jest liczbą — wpisz 2,5 — popraw je i zapisz dane ponownie"},
        {"1e5000", '.',
         "pole „średnica zewnętrzna [mm]”: „1e5000” nie jest liczbą — popraw je i zapisz dane ponownie"},
    };
    for (const auto& c : cases) {
        RecordingWindow window(Sample(), c.separator);
        window.Type("Edit1", c.text);
        try {
            CollectWindowData(window);
            ADD_FAILURE() << c.text << " was saved";
        } catch (const DataFileError& e) {
            EXPECT_EQ(std::string(e.what()), c.reason);
        }
    }
    // A number with blanks around it is saved without them.
    RecordingWindow window(Sample());
    window.Type("Edit1", " 3,5 ");
    EXPECT_EQ(CollectWindowData(window).inputs.front().second, "3,5");
}

TEST(DataFile, AWindowWithoutAnIdentifierIsAFaultOfTheProgram) {
    WindowSpec description = Sample();
    description.id.clear();
    RecordingWindow window(std::move(description));
    EXPECT_THROW(CollectWindowData(window), std::logic_error);
}

// Each bad file is refused whole with its reason; the sample file itself
// opens.
TEST(DataFile, BadFilesAreRefusedWithTheirReason) {
    const std::string good = SampleFile();
    ASSERT_EQ(Refusal(good), "");
    std::string huge = good;
    huge.insert(0, kDataFileMaxBytes, ';');
    const struct {
        const char* what;
        std::string bytes;
        const char* reason;  // a part of the reason
    } cases[] = {
        {"empty", "", "plik jest pusty — wybierz plik danych programu KALVENTO (*.kalvento)"},
        {"blank lines only", " \n\r\n\t\n", "plik jest pusty"},
        {"binary: a NUL byte", Replaced(good, "Edit1 = 25", "Edit1 = 2"s + '\0' + "5"),
         "to nie jest plik tekstowy, tylko binarny"},
        {"binary: a picture", "\x89PNG\r\n\x1a\n\0\0\0\rIHDR"s, "to nie jest plik tekstowy, tylko binarny"},
        {"not UTF-8", Replaced(good, "próbne", "pr\xf3" "bne"), "plik nie jest tekstem w kodowaniu UTF-8"},
        {"over 1 MiB", huge, "plik jest za duży jak na plik danych (ponad 1 MiB)"},
        {"foreign text", "Lista zakupów\nmleko\n", "to nie jest plik danych programu KALVENTO — wybierz plik"},
        {"foreign settings", "[General]\ngeometry=1\n", "to nie jest plik danych programu KALVENTO"},
        {"no program", Replaced(good, "program = KALVENTO\n", ""), "to nie jest plik danych programu KALVENTO"},
        {"another program's name", Replaced(good, "program = KALVENTO", "program = EXCEL"),
         "to nie jest plik danych programu KALVENTO"},
        {"the other program's file", Replaced(good, "program = KALVENTO", "program = VELMIRA"),
         "to plik danych programu VELMIRA — otwórz go w programie VELMIRA"},
        {"newer major version", Replaced(good, "format = 1.0", "format = 2.0"),
         "plik zapisała nowsza wersja programu (format 2.0, ta wersja czyta format 1.0) — otwórz go w nowszej "
         "wersji programu KALVENTO"},
        {"no format", Replaced(good, "format = 1.0\n", ""), "brak wersji formatu"},
        {"unreadable format", Replaced(good, "format = 1.0", "format = jeden"), "nieznana wersja formatu „jeden”"},
        {"format 0", Replaced(good, "format = 1.0", "format = 0.9"), "nieznana wersja formatu „0.9”"},
        {"cut short", Replaced(good, "\n[end]\n", ""),
         "plik jest niepełny: urywa się w wierszu 23 (brak ostatniego wiersza [end]) — zapisz dane ponownie"},
        {"a line that is no entry", Replaced(good, "Edit2 = 2,5", "Edit2 2,5"),
         "wiersz 13 jest niezrozumiały: „Edit2 2,5” — każdy wiersz to"},
        {"a key with a blank", Replaced(good, "Edit2 = 2,5", "Edit 2 = 2,5"), "wiersz 13 jest niezrozumiały"},
        {"something after [end]", good + "Edit1 = 3\n", "plik jest niepełny"},
        {"two [end]", good + "[end]\n", "sekcja [end] występuje dwa razy"},
        {"a section twice", Replaced(good, "[results]", "[inputs]"), "sekcja [inputs] występuje dwa razy (wiersze 11 i 21)"},
        {"a key twice", Replaced(good, "Edit2 = 2,5", "Edit1 = 2,5"),
         "klucz „Edit1” występuje dwa razy w sekcji [inputs] (wiersze 12 i 13)"},
        {"unknown header key", Replaced(good, "saved =", "zapisano ="), "nieznany klucz „zapisano” w sekcji [file] (wiersz 9)"},
        {"no window", Replaced(good, "window = kalvento.sample\n", ""), "brak identyfikatora okna"},
        {"no separator", Replaced(good, "decimal = ,\n", ""), "brak separatora dziesiętnego liczb"},
        {"a separator that is none", Replaced(good, "decimal = ,", "decimal = ;"),
         "separator dziesiętny „;” (wiersz 8) nie jest przecinkiem ani kropką — wpisz decimal = , albo decimal = ."},
        {"unknown section", Replaced(good, "[results]", "[series]\nfrom = 1\n\n[results]"),
         "nieznana sekcja [series] (wiersz 21)"},
        {"unknown field", Replaced(good, "Edit2 = 2,5", "Edit2 = 2,5\nEdit9 = 1"),
         "okno „Okno próbne” nie ma pola „Edit9” (wiersz 14)"},
        {"missing field", Replaced(good, "Edit2 = 2,5\n", ""),
         "brak pola „długość [m]” (Edit2) w sekcji [inputs] — plik jest niepełny albo uszkodzony"},
        {"no inputs", Replaced(Replaced(Replaced(good, "[inputs]\n", ""), "Edit1 = 25\n", ""), "Edit2 = 2,5\n", ""),
         "brak sekcji [inputs]"},
        {"a text in a field", Replaced(good, "Edit1 = 25", "Edit1 = abc"),
         "pole „średnica zewnętrzna [mm]” (Edit1) (wiersz 12): „abc” nie jest liczbą — popraw je w pliku albo "
         "zapisz dane ponownie"},
        {"an empty field", Replaced(good, "Edit1 = 25", "Edit1 ="), "(Edit1) (wiersz 12): „” nie jest liczbą"},
        {"the other separator", Replaced(good, "Edit2 = 2,5", "Edit2 = 2.5"),
         "pole „długość [m]” (Edit2) (wiersz 13): „2.5” nie jest liczbą zapisaną z separatorem dziesiętnym „,”, "
         "jak podaje klucz decimal"},
        {"a number beyond range", Replaced(good, "Edit1 = 25", "Edit1 = 1e99999"), "„1e99999” nie jest liczbą"},
        {"unknown choice", Replaced(good, "RadioButton4 = 0", "RadioButton4 = 0\nRadioButton9 = 1"),
         "okno „Okno próbne” nie ma wyboru „RadioButton9” (wiersz 20)"},
        {"missing choice", Replaced(good, "RadioButton2 = 1\n", ""),
         "brak wyboru „ogrzewanie” (RadioButton2) w sekcji [choices]"},
        {"a choice neither 1 nor 0", Replaced(good, "RadioButton2 = 1", "RadioButton2 = tak"),
         "wybór „ogrzewanie” (RadioButton2) (wiersz 17): „tak” — wpisz 1 (zaznaczony) albo 0 (niezaznaczony)"},
        {"two checked in a group", Replaced(good, "RadioButton1 = 0", "RadioButton1 = 1"),
         "w grupie wyborów „proces” zaznaczono więcej niż jeden"},
        {"none checked in a group that starts with one", Replaced(good, "RadioButton2 = 1", "RadioButton2 = 0"),
         "w grupie wyborów „proces” nie zaznaczono żadnego"},
    };
    for (const auto& c : cases) {
        const std::string reason = Refusal(c.bytes);
        EXPECT_NE(reason.find(c.reason), std::string::npos) << c.what << ": " << reason;
    }
    // The results are for information only: whatever they say, the file opens.
    EXPECT_EQ(Refusal(Replaced(good, "Label1 = 62,50", "Label1 = nie wiem\nLabel99 = 1")), "");
    // A group that starts with none checked may stay so, or have one.
    EXPECT_EQ(Refusal(Replaced(good, "RadioButton4 = 0", "RadioButton4 = 1")), "");
}

// However a file is cut short, it is refused: only what follows its last
// line [end] (line ends) may be lost.
TEST(DataFile, EveryFileCutShortIsRefused) {
    const std::string good = SampleFile();
    const std::size_t end = good.rfind("[end]") + 5;
    for (std::size_t size = 0; size < end; ++size)
        EXPECT_NE(Refusal(good.substr(0, size)), "") << "cut after " << size << " bytes";
    EXPECT_EQ(Refusal(good.substr(0, end)), "");
}

// A file of a newer minor version opens with what this version knows and
// lists what it left out; what would be wrong in any version is still
// refused.
TEST(DataFile, ANewerMinorVersionOpensWhereItCan) {
    std::string newer = Replaced(SampleFile(), "format = 1.0", "format = 1.7");
    newer = Replaced(newer, "saved =", "author = Ala\nsaved =");
    newer = Replaced(newer, "Edit2 = 2,5", "Edit2 = 2,5\nEdit9 = 3");
    newer = Replaced(newer, "RadioButton4 = 0", "RadioButton4 = 0\nRadioButton9 = 1");
    newer = Replaced(newer, "[results]", "[series]\nfrom = 1\n\n[results]");
    const WindowData data = DataFile(newer, "KALVENTO").Read(Sample());
    EXPECT_EQ(data.ignored, (std::vector<std::string>{"klucz „author” w sekcji [file]", "sekcja [series]",
                                                      "pole „Edit9”", "wybór „RadioButton9”"}));
    ASSERT_EQ(data.inputs.size(), 2u);
    EXPECT_EQ(data.inputs[1].second, "2,5");
    EXPECT_NE(Refusal(Replaced(newer, "Edit1 = 25", "Edit1 = abc")), "");
    EXPECT_NE(Refusal(Replaced(newer, "Edit1 = 25\n", "")), "");
    EXPECT_NE(Refusal(Replaced(newer, "\n[end]\n", "")), "");
}

// A kind of window that keeps more (the series of a window) names its own
// sections: they come back as they stand, and are written again.
TEST(DataFile, AWindowKindReadsItsOwnSections) {
    const std::string withSeries = Replaced(SampleFile(), "[results]", "[series]\nfrom = 1\nto = 5,5\n\n[results]");
    EXPECT_NE(Refusal(withSeries), "");
    const WindowData data = DataFile(withSeries, "KALVENTO").Read(Sample(), {"series"});
    ASSERT_EQ(data.sections.size(), 1u);
    EXPECT_EQ(data.sections[0].name, "series");
    ASSERT_NE(data.sections[0].Find("to"), nullptr);
    EXPECT_EQ(data.sections[0].Find("to")->value, "5,5");
    const std::string again = WriteDataFile(data, "Okno próbne", kStamp);
    EXPECT_NE(again.find("\n[series]\nfrom = 1\nto = 5,5\n"), std::string::npos);
    EXPECT_EQ(DataFile(again, "KALVENTO").Read(Sample(), {"series"}).sections.size(), 1u);
}

TEST(DataFile, AnUnknownWindowIsNamedByItsCaption) {
    const std::string other = Replaced(Replaced(SampleFile(), "window = kalvento.sample", "window = kalvento.problem11"),
                                       "title = Okno próbne", "title = Problem nr 11");
    const DataFile file(other, "KALVENTO");
    EXPECT_EQ(file.Window(), "kalvento.problem11");
    EXPECT_EQ(std::string(file.UnknownWindow().what()),
              "ta wersja programu KALVENTO nie ma okna „Problem nr 11” (kalvento.problem11), którego dane zawiera plik");
    EXPECT_THROW(file.Read(Sample()), std::logic_error) << "read only against the window the file names";
}

// The identifiers name each window of both programs once, with its
// program, and never change with the caption or the class name (whose
// names repeat across the programs).
TEST(DataFile, EveryWindowHasItsOwnIdentifier) {
    std::set<std::string> seen;
    // "<program>.<window>": the program, a point, lower-case letters, digits
    // and underscores.
    auto wellFormed = [](const std::string& id) {
        const std::size_t point = id.find('.');
        if (point == std::string::npos || point + 1 == id.size()) return false;
        const std::string program = id.substr(0, point);
        if (program != "kalvento" && program != "velmira") return false;
        for (std::size_t i = point + 1; i < id.size(); ++i) {
            const char c = id[i];
            if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_')) return false;
        }
        return true;
    };
    for (const WindowSpec& window : AllWindows()) {
        EXPECT_TRUE(wellFormed(window.id)) << window.caption << ": " << window.id;
        EXPECT_TRUE(seen.insert(window.id).second) << window.id << " twice";
    }
    for (int i = 0; i < kalvento::kProblemCount; ++i)
        EXPECT_EQ(kalvento::MakeProblem(i).id, "kalvento.problem" + std::to_string(i + 1));
    EXPECT_EQ(ProgramOfWindow("velmira.cycle"), "VELMIRA");
    EXPECT_EQ(ProgramOfWindow("cycle"), "");
}

// Every window of both programs, after a press with its defaults and then
// one with each of its choices in turn (a saturation window's pressure box
// then holds the pressure the first press computed): saved in a comma
// locale and opened in a point locale (and the other way), after something
// else was typed into every field, the fields, choices and results are
// those of the saved press.
TEST(DataFile, EveryWindowOpensAsItWasSavedInTheOtherLocale) {
    for (const WindowSpec& description : AllWindows()) {
        std::vector<std::string> clicks = {""};
        for (const ChoiceField& choice : description.choices)
            if (choice.enabled) clicks.push_back(choice.name);
        for (const std::string& click : clicks)
            for (char saved : {',', '.'}) {
                const char opened = saved == ',' ? '.' : ',';
                SCOPED_TRACE(description.id + (click.empty() ? "" : " after " + click) + ", saved with '" + saved +
                             "'");
                RecordingWindow original(CreatedInDataFolder(description), saved);
                original.Open();
                original.Press();
                if (!click.empty()) original.Click(click);
                original.Press();
                // A press that shows a message (the two-stage cycle's
                // notice on its defaults) is left to the widget test, which
                // compares the messages too.
                if (!original.Take().empty()) continue;
                const std::string text = WriteDataFile(CollectWindowData(original), description.caption, kStamp);

                RecordingWindow window(CreatedInDataFolder(description), opened);
                window.Open();
                // Something else in every field first.
                for (const InputField& field : description.inputs) window.Type(field.name, "1");
                const DataFile file(text, ProgramOfWindow(description.id));
                ASSERT_EQ(file.Window(), description.id);
                FillWindow(window, file.Read(description));
                window.Press();
                EXPECT_TRUE(window.Take().empty());
                auto swapped = [&](std::string shown) {
                    for (char& c : shown)
                        if (c == saved) c = opened;
                    return shown;
                };
                for (const InputField& field : description.inputs)
                    EXPECT_EQ(window.Text(field.name), swapped(original.Text(field.name))) << field.name;
                for (const ChoiceField& choice : description.choices)
                    EXPECT_EQ(window.IsChecked(choice.name), original.IsChecked(choice.name)) << choice.name;
                for (const ResultField& result : description.results)
                    EXPECT_EQ(window.Text(result.name), swapped(original.Text(result.name))) << result.name;
            }
    }
}

}  // namespace
}  // namespace r717::test
