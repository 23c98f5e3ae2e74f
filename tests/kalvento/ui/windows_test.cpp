// The ten problem windows on the screen: what the handler tests cannot see.
// Each window opens with every label "0", nothing clipped, "Ok" as the
// default button; a press shows what the handler computes, and Ctrl+C's
// text holds every caption with its value. The border, position and tab
// order of the windows that differ from the rest, the range hints' look,
// the radio buttons' groups and the pictures are checked on the real
// windows here too.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTemporaryDir>
#include <cstdlib>
#include <memory>
#include <optional>

#include "common/ui/app.h"
#include "common/ui/calc_window.h"
#include "common/ui/picture.h"
#include "kalvento/problems.h"
#include "kalvento/ui/pictures.h"
#include "tests/support/recording_window.h"
#include "tests/support/ui_fixture.h"

namespace r717::test {
namespace {

// A temporary working directory holding copies of the project's data files
// (Problem 7 reads its tables from the working directory).
class DataDirectory {
public:
    DataDirectory() : saved_(QDir::currentPath()) {
        const QString source = QString::fromLocal8Bit(std::getenv("R717_SOURCE_DIR")) + "/data/";
        for (const char* name : {"r717_ol.dat", "r717_ov.dat", "r717_l.dat", "r717_v.dat", "info.txt"})
            QFile::copy(source + name, dir_.filePath(name));
        QDir::setCurrent(dir_.path());
    }
    ~DataDirectory() { QDir::setCurrent(saved_); }
    bool Remove(const char* name) const { return QFile::remove(dir_.filePath(name)); }

private:
    QTemporaryDir dir_;
    QString saved_;
};

class ProblemWindows : public UiTest {
protected:
    void SetUp() override {
        ui::RegisterProblemPictures();
        ui::SetApplicationTitle("KALVENTO");  // as main() sets it
    }
    static std::unique_ptr<ui::CalcWindow> Open(int problem) {
        return std::make_unique<ui::CalcWindow>(kalvento::MakeProblem(problem - 1));
    }
    DataDirectory data;
};

TEST_F(ProblemWindows, ShowWhatTheirHandlersCompute) {
    LocaleScope locale(QLocale(QLocale::Polish, QLocale::Poland));
    for (int position = 0; position < kalvento::kProblemCount; ++position) {
        SCOPED_TRACE("Problem " + std::to_string(position + 1));
        auto w = std::make_unique<ui::CalcWindow>(kalvento::MakeProblem(position));
        EXPECT_TRUE(watchdog.Take().empty());
        RecordingWindow recorded(kalvento::MakeProblem(position), ',');
        ExpectNoClippedText(w.get());
        const WindowSpec& description = w->description();
        EXPECT_EQ(w->objectName().toStdString(), description.className);
        EXPECT_EQ(w->windowTitle().toStdString(), description.caption);
        auto* ok = qobject_cast<QPushButton*>(Find(w.get(), description.computeName.c_str()));
        ASSERT_TRUE(ok);
        EXPECT_TRUE(ok->isDefault());
        for (const ResultField& result : description.results) EXPECT_EQ(Text(w.get(), result.name.c_str()), "0");

        Click(w.get(), description.computeName.c_str());
        recorded.Press();
        EXPECT_EQ(watchdog.Take().size(), recorded.Take().size());
        const QString copied = w->ClipboardText();
        for (const ResultField& result : description.results) {
            const QString shown = Text(w.get(), result.name.c_str());
            EXPECT_EQ(shown.toStdString(), recorded.Text(result.name)) << result.name;
            EXPECT_TRUE(copied.contains(QString::fromStdString(result.caption) + '\t' + shown)) << result.name;
        }
    }
}

// The windows whose border, position or tab order differ from the rest.
TEST_F(ProblemWindows, BorderPositionAndTabOrder) {
    LocaleScope locale(QLocale::c());
    const struct {
        int problem;
        bool fixedSize;                  // the fixed single border
        bool maximise;                   // the maximise button besides minimise and close
        std::optional<QPoint> position;  // the designed position; none: centred on the screen
        QStringList tabOrder;            // from Edit1 on; empty: not checked
    } cases[] = {
        {7, true, false, std::nullopt,
         {"Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Edit6", "Edit7", "Button2", "OpenDataButton", "SaveDataButton",
          "SolutionButton", "SeriesButton", "Button1"}},
        {8, true, false, std::nullopt, {}},
        {9, true, true, QPoint(214, 26), {}},
        {10, false, true, std::nullopt, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("Problem " + std::to_string(c.problem));
        auto w = Open(c.problem);
        w->show();
        QApplication::processEvents();
        EXPECT_TRUE(w->windowFlags() & Qt::WindowMinimizeButtonHint);
        EXPECT_EQ(bool(w->windowFlags() & Qt::WindowMaximizeButtonHint), c.maximise);
        EXPECT_EQ(w->minimumSize() == w->maximumSize(), c.fixedSize);
        if (c.position) {
            EXPECT_EQ(w->pos(), *c.position);
        } else {
            const QPoint offset = w->frameGeometry().center() - w->screen()->availableGeometry().center();
            EXPECT_LE(offset.manhattanLength(), 2) << offset.x() << ", " << offset.y();
        }
        if (!c.tabOrder.isEmpty()) {
            QStringList order;
            QWidget* widget = Find(w.get(), "Edit1");
            for (int i = 0; i < c.tabOrder.size() && widget; ++i, widget = widget->nextInFocusChain()) {
                while (widget->focusPolicy() == Qt::NoFocus) widget = widget->nextInFocusChain();
                order << widget->objectName();
            }
            EXPECT_EQ(order, c.tabOrder);
        }
        w->hide();
    }
    watchdog.Take();
}

// A range hint beside an edit box that is a warning is red and bold.
TEST_F(ProblemWindows, RangeHintsAreRedAndBold) {
    int hints = 0;
    for (int problem = 1; problem <= kalvento::kProblemCount; ++problem) {
        auto w = Open(problem);
        for (const InputField& input : w->description().inputs) {
            if (input.after.empty() || !input.afterWarning) continue;
            ++hints;
            bool found = false;
            for (auto* label : w->findChildren<QLabel*>()) {
                if (label->text().toStdString() != input.after) continue;
                found = true;
                EXPECT_TRUE(label->font().bold()) << input.after;
                EXPECT_EQ(label->palette().color(QPalette::WindowText), ui::kWarningColour) << input.after;
            }
            EXPECT_TRUE(found) << "Problem " << problem << ": " << input.after;
        }
    }
    EXPECT_EQ(hints, 2);  // the water temperature of Problems 4 and 5
    watchdog.Take();
}

// The radio buttons start as described, and a click changes the buttons of
// its own group only, as in the recording window the handler tests use
// (Problem 5: the fixed pipe kind and the process are separate groups).
TEST_F(ProblemWindows, RadioButtonsKeepToTheirGroups) {
    for (int problem = 1; problem <= kalvento::kProblemCount; ++problem) {
        SCOPED_TRACE("Problem " + std::to_string(problem));
        auto w = Open(problem);
        RecordingWindow recorded(kalvento::MakeProblem(problem - 1), '.');
        const auto& choices = w->description().choices;
        auto radio = [&](const ChoiceField& choice) {
            return qobject_cast<QRadioButton*>(Find(w.get(), choice.name.c_str()));
        };
        for (const ChoiceField& choice : choices) {
            QRadioButton* button = radio(choice);
            ASSERT_TRUE(button) << choice.name;
            EXPECT_EQ(button->isEnabled(), choice.enabled) << choice.name;
            EXPECT_EQ(button->isChecked(), choice.checked) << choice.name;
        }
        for (const ChoiceField& clicked : choices) {
            if (!clicked.enabled) continue;
            radio(clicked)->click();
            recorded.Click(clicked.name);
            for (const ChoiceField& choice : choices)
                EXPECT_EQ(radio(choice)->isChecked(), recorded.IsChecked(choice.name))
                    << choice.name << " after a click on " << clicked.name;
        }
    }
    watchdog.Take();
}

// Problem 3's picture of the cross-flow exchanger: registered, of its
// designed size, and painting the warmer fluid's coil in red and the colder
// fluid's arrows in blue.
TEST_F(ProblemWindows, PicturesArePainted) {
    const struct {
        int problem;
        const char* name;
        QSize size;
        int warm;  // at least this many reddish pixels
        int cold;  // at least this many bluish pixels
    } cases[] = {
        {3, "Image1", QSize(160, 160), 100, 50},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("Problem " + std::to_string(c.problem));
        auto w = Open(c.problem);
        for (const PictureField& field : w->description().pictures) EXPECT_NO_THROW(ui::FindPicture(field));
        auto* picture = dynamic_cast<ui::PictureBox*>(Find(w.get(), c.name));
        ASSERT_TRUE(picture);
        EXPECT_EQ(picture->size(), c.size);
        QImage image(picture->size(), QImage::Format_ARGB32);
        image.fill(Qt::white);
        picture->render(&image);
        int warm = 0, cold = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor pixel = image.pixelColor(x, y);
                warm += pixel.red() > 150 && pixel.blue() < 100;
                cold += pixel.blue() > 120 && pixel.red() < 100;
            }
        EXPECT_GT(warm, c.warm) << "the warmer fluid's coil";
        EXPECT_GT(cold, c.cold) << "the colder fluid's arrows";
    }
}

// An error of the creation handler (Problem 7 without one of its data
// files) is reported, and the window still opens.
TEST_F(ProblemWindows, AnErrorAtCreationStillOpensTheWindow) {
    LocaleScope locale(QLocale::c());
    ASSERT_TRUE(data.Remove("r717_l.dat"));
    auto w = Open(7);
    auto seen = watchdog.Take();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_TRUE(seen[0].error);
    EXPECT_EQ(seen[0].text, "File not found.");
    EXPECT_EQ(seen[0].title, "KALVENTO");
    ExpectNoClippedText(w.get());  // shows it
    EXPECT_TRUE(w->isVisible());
}

}  // namespace
}  // namespace r717::test
