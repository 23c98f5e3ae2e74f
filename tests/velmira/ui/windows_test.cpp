// VELMIRA's five calculation windows on the screen: what the handler tests
// cannot see. Each window opens with its name, title and groups, nothing
// clipped, the texts the activation handler leaves, read-only edit boxes on
// the button face, warnings red and bold in the window's font; a press
// shows what the handler computes, a range message comes in the program's
// message box, and the cycle's diagram paints the computed cycle.
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "common/ui/app.h"
#include "common/ui/calc_window.h"
#include "common/ui/picture.h"
#include "velmira/cycle_diagram.h"
#include "velmira/ui/cycle_pictures.h"
#include "velmira/windows.h"
#include "tests/support/recording_window.h"
#include "tests/support/ui_fixture.h"
#include "tests/velmira/velmira_support.h"

namespace r717::test {
namespace {

// What each window, in the order of the main window's buttons, shows of its
// own in a comma locale.
struct Expected {
    const char* className;
    const char* title;
    std::vector<QString> groups;
    const char* computeCaption;
    // The "caption<TAB>value" lines of the inputs as the window opens.
    const char* copiedInputs;
    // An input outside the window's range (typed in the mode the radio
    // button `mode` selects, if any) and the message it gives.
    const char* mode;
    const char* edit;
    const char* outside;
    const char* message;
};

const Expected kExpected[velmira::kCalcWindowCount] = {
    {"TForm5", "Własności termodynamiczne w stanie nasycenia",
     {"Wpisz wartość", "Własności termodynamiczne cieczy", "Własności termodynamiczne pary"}, "OK",
     "Temperatury [°C]\t0\nCiśnienia [bar]\t0\n", "RadioButton2", "Edit2", "112,9801",
     "Zmienna poza zakresem: ciśnienie nasycenia 0,109 … 112,98 bar."},
    {"TForm7", "Własności termokinetyczne w stanie nasycenia", {"Wpisz wartość", "Własności cieczy", "Własności pary"},
     "OK", "Temperatury [°C]\t10\nCiśnienia [bar]\t6,163\n", "RadioButton2", "Edit2", "84,6211",
     "Zmienna poza zakresem: ciśnienie nasycenia 0,459 … 84,621 bar."},
    {"TForm4", "Własności pary przegrzanej", {"Parametry", "Własności"}, "Ok",
     "Temperatura [°C]\t10\nCiśnienie bezwzględne [bar]\t1\n", nullptr, "Edit1", "170,001",
     "Zmienna poza zakresem: temperatura -60 … 170 °C."},
    {"TForm6", "Teoretyczny obieg jednostopniowy", {"Parametry", "Wielkości cieplne"}, "Ok",
     "Temperatura parowania [°C]\t-20\nTemperatura skraplania [°C]\t35\nPrzegrzanie [°C]\t10\n"
     "Dochłodzenie [°C]\t5\nWydajność chłodnicza [kW]\t150\nStopień dostarczenia\t0,75\n",
     nullptr, "Edit3", "-1", "Wartość poza zakresem: przegrzanie nie może być mniejsze od 0 K."},
    {"TFormTwoStage", "Obieg dwustopniowy",
     {"Parametry", "Ciśnienie pośrednie", "Model pary", "Ciśnienia i temperatury", "Entalpie właściwe",
      "Wielkości cieplne"},
     "Ok",
     "Temperatura parowania [°C]\t-40\nTemperatura skraplania [°C]\t35\nPrzegrzanie na ssaniu niskiego stopnia "
     "[K]\t5\nDochłodzenie [K]\t5\nWydajność chłodnicza [kW]\t150\nTemperatura pośrednia [°C]\t-10\n"
     "Sprawność izentropowa, niski stopień\t1\nSprawność izentropowa, wysoki stopień\t1\n"
     "Stopień dostarczenia, niski stopień\t0,75\nStopień dostarczenia, wysoki stopień\t0,75\n",
     "IntermediateTyped", "Edit6", "35",
     "Wartość poza zakresem: temperatura pośrednia musi być niższa od temperatury skraplania (35 °C)."},
};

class VelmiraWindows : public UiTest {
protected:
    VelmiraWindows() { ui::SetApplicationTitle("VELMIRA"); }
    void SetUp() override { ui::RegisterCyclePictures(); }

    static WindowSpec Make(int index) { return velmira::CalcWindowAt(index).make(DataProperties()); }
    // The real window, shown: its activation handler has run.
    static std::unique_ptr<ui::CalcWindow> Show(int index) {
        auto w = std::make_unique<ui::CalcWindow>(Make(index));
        w->show();
        QApplication::processEvents();
        return w;
    }
    // The same window through its handlers, opened.
    static RecordingWindow Recorded(int index) {
        RecordingWindow recorded(Make(index), ',');
        recorded.Open();
        return recorded;
    }
    // Every edit box and result label reads as in the recorded window, the
    // edit boxes are read-only and the radio buttons checked as there.
    static void ExpectSameTexts(ui::CalcWindow* w, RecordingWindow& recorded) {
        const WindowSpec& description = w->description();
        for (const ChoiceField& choice : description.choices) {
            auto* radio = qobject_cast<QRadioButton*>(Find(w, choice.name.c_str()));
            ASSERT_TRUE(radio) << choice.name;
            EXPECT_EQ(radio->isChecked(), recorded.IsChecked(choice.name)) << choice.name;
        }
        for (const InputField& input : description.inputs) {
            EXPECT_EQ(Text(w, input.name.c_str()).toStdString(), recorded.Text(input.name)) << input.name;
            EXPECT_EQ(IsReadOnly(w, input.name.c_str()), recorded.IsReadOnly(input.name)) << input.name;
        }
        for (const ResultField& result : description.results)
            EXPECT_EQ(Text(w, result.name.c_str()).toStdString(), recorded.Text(result.name)) << result.name;
    }
};

TEST_F(VelmiraWindows, ShowWhatTheirHandlersCompute) {
    LocaleScope locale(QLocale(QLocale::Polish, QLocale::Poland));
    for (int index = 0; index < velmira::kCalcWindowCount; ++index) {
        const Expected& expected = kExpected[index];
        SCOPED_TRACE(expected.className);
        auto w = Show(index);
        RecordingWindow recorded = Recorded(index);
        const WindowSpec& description = w->description();
        EXPECT_EQ(w->objectName(), expected.className);
        EXPECT_EQ(w->windowTitle(), expected.title);
        EXPECT_GE(w->width(), description.width);
        EXPECT_GE(w->height(), description.height);
        QStringList groups;
        for (auto* group : w->findChildren<QGroupBox*>()) groups << group->title();
        for (const QString& group : expected.groups) EXPECT_TRUE(groups.contains(group)) << group.toStdString();
        auto* ok = qobject_cast<QPushButton*>(Find(w.get(), description.computeName.c_str()));
        ASSERT_TRUE(ok);
        EXPECT_TRUE(ok->isDefault());
        EXPECT_EQ(ok->text(), expected.computeCaption);
        EXPECT_EQ(Text(w.get(), description.exitName.c_str()), "Wyjście");
        // Before the first computation "0"; the superheated window's results
        // that the program's model does not give "—".
        const std::set<std::string> notGiven = {"LabelCp",  "LabelCv", "LabelKappa",  "LabelW",
                                                "LabelEta", "LabelNu", "LabelLambda", "LabelPr"};
        for (const ResultField& result : description.results)
            EXPECT_EQ(Text(w.get(), result.name.c_str()), notGiven.count(result.name) ? "—" : "0") << result.name;
        ExpectSameTexts(w.get(), recorded);
        EXPECT_TRUE(w->ClipboardText().startsWith(expected.copiedInputs)) << w->ClipboardText().toStdString();
        ExpectNoClippedText(w.get());

        Click(w.get(), description.computeName.c_str());
        recorded.Press();
        EXPECT_TRUE(watchdog.Take().empty());
        EXPECT_TRUE(recorded.Take().empty());
        ExpectSameTexts(w.get(), recorded);
        const QString copied = w->ClipboardText();
        for (const ResultField& result : description.results) {
            const QString shown = Text(w.get(), result.name.c_str());
            EXPECT_NE(shown, "0") << result.name;
            EXPECT_TRUE(copied.contains(QString::fromStdString(result.caption) + '\t' + shown)) << result.name;
        }
        ExpectNoClippedText(w.get());
    }
}

// The range message is a plain message box captioned with the program's
// title; when it closes the window gets the focus back and its activation
// handler runs, as in the recorded window (the saturated windows return to
// temperature mode; the transport window's pressure box reads 6,163 again).
TEST_F(VelmiraWindows, RangeMessagesInTheProgramsMessageBox) {
    LocaleScope locale(QLocale(QLocale::Polish, QLocale::Poland));
    for (int index = 0; index < velmira::kCalcWindowCount; ++index) {
        const Expected& expected = kExpected[index];
        SCOPED_TRACE(expected.className);
        auto w = Show(index);
        RecordingWindow recorded = Recorded(index);
        const char* compute = w->description().computeName.c_str();
        if (expected.mode) {
            Click(w.get(), expected.mode);
            recorded.Click(expected.mode);
        }
        SetText(w.get(), expected.edit, expected.outside);
        recorded.Type(expected.edit, expected.outside);
        Click(w.get(), compute);
        recorded.Press();
        const auto seen = watchdog.Take();
        const auto reports = recorded.Take();
        ASSERT_EQ(seen.size(), 1u);
        ASSERT_EQ(reports.size(), 1u);
        EXPECT_EQ(seen[0].text.toStdString(), expected.message);
        EXPECT_EQ(reports[0].text, expected.message);
        EXPECT_EQ(seen[0].title, "VELMIRA");
        EXPECT_FALSE(seen[0].error);
        ExpectSameTexts(w.get(), recorded);
    }
}

// Read-only edit boxes are on the button face, editable ones on the normal
// window colour, whichever mode a radio button selected.
TEST_F(VelmiraWindows, ReadOnlyEditsOnTheButtonFace) {
    const QColor face = ui::WindowPalette().color(QPalette::Button);
    const QColor normal = ui::WindowPalette().color(QPalette::Base);
    for (int index = 0; index < velmira::kCalcWindowCount; ++index) {
        auto w = Show(index);
        const WindowSpec& description = w->description();
        SCOPED_TRACE(description.className);
        auto expectColours = [&](const std::string& after) {
            for (const InputField& input : description.inputs) {
                auto* edit = qobject_cast<QLineEdit*>(Find(w.get(), input.name.c_str()));
                ASSERT_TRUE(edit) << input.name;
                EXPECT_EQ(edit->palette().color(QPalette::Base), edit->isReadOnly() ? face : normal)
                    << input.name << " after " << after;
            }
        };
        expectColours("opening");
        for (const ChoiceField& choice : description.choices) {
            Click(w.get(), choice.name.c_str());
            expectColours(choice.name);
        }
    }
    // The saturated windows open with the pressure box read-only.
    for (int index : {0, 1}) {
        auto w = Show(index);
        EXPECT_TRUE(IsReadOnly(w.get(), "Edit2"));
        EXPECT_EQ(Find(w.get(), "Edit2")->palette().color(QPalette::Base), face);
    }
}

// Warnings (range hints, the validity region) red and bold; a window with a
// font size of its own has it in every label.
TEST_F(VelmiraWindows, WarningsRedAndBoldInTheWindowsFont) {
    for (int index = 0; index < velmira::kCalcWindowCount; ++index) {
        auto w = Show(index);
        const WindowSpec& description = w->description();
        SCOPED_TRACE(description.className);
        for (const NoteField& note : description.notes) {
            if (!note.warning) continue;
            QLabel* found = nullptr;
            for (QLabel* label : w->findChildren<QLabel*>())
                if (label->text().toStdString() == note.text) found = label;
            ASSERT_TRUE(found) << note.text;
            EXPECT_TRUE(found->font().bold()) << note.text;
            EXPECT_EQ(found->palette().color(QPalette::WindowText), ui::kWarningColour) << note.text;
        }
        if (description.fontPixels > 0) {
            for (QLabel* label : w->findChildren<QLabel*>()) {
                EXPECT_EQ(label->font().pixelSize(), description.fontPixels) << label->text().toStdString();
            }
        }
    }
}

// The p–h picture paints its schematic until a cycle is computed, then the
// cycle it was handed, anew for each cycle.
TEST_F(VelmiraWindows, TheDiagramPaintsTheComputedCycle) {
    LocaleScope locale(QLocale::c());
    auto w = Show(3);
    auto* picture = dynamic_cast<ui::PictureBox*>(w->Control("Image2"));
    ASSERT_TRUE(picture);
    EXPECT_FALSE(picture->data().has_value());
    const QImage schematic = picture->grab().toImage();
    QImage previous = schematic;
    for (const char* t0 : {"-20", "-40"}) {
        SetText(w.get(), "Edit1", t0);
        Click(w.get(), "Button2");
        QApplication::processEvents();
        const velmira::CycleDiagram* d = DataOf<velmira::CycleDiagram>(picture->data());
        ASSERT_TRUE(d) << t0;
        ASSERT_FALSE(d->levels.empty()) << t0;
        EXPECT_EQ(FormatFixed(d->levels.front().p * 1e-5L, 6, 3, '.'), Text(w.get(), "Label5").toStdString());
        const QImage painted = picture->grab().toImage();
        EXPECT_NE(painted, schematic) << t0;
        EXPECT_NE(painted, previous) << t0;
        previous = painted;
    }
    EXPECT_TRUE(watchdog.Take().empty());
}

}  // namespace
}  // namespace r717::test
