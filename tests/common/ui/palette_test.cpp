// Every window of both programs reads the same on a dark desktop: with a
// dark palette forced on the application, labels, edit texts, buttons and
// radio buttons keep a contrast of at least 4.5 : 1 against what they
// stand on.
#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ammonia/sat_properties.h"
#include "common/ui/app.h"
#include "common/ui/calc_window.h"
#include "common/ui/description_window.h"
#include "common/ui/help_window.h"
#include "common/ui/solution_window.h"
#include "kalvento/problems.h"
#include "kalvento/ui/main_window.h"
#include "kalvento/ui/pictures.h"
#include "velmira/ui/cycle_pictures.h"
#include "velmira/ui/main_window.h"
#include "velmira/ui/tables_window.h"
#include "velmira/windows.h"
#include "tests/support/ui_fixture.h"

namespace r717::test {
namespace {

// Relative luminance by the sRGB formula: each 0 to 255 channel is scaled to 0..1, freed of its
// gamma curve and weighted, green counting most. The weights add up to 1, so black gives 0 and
// white gives 1; the dark window grey (45, 45, 45) gives about 0.026.
double Luminance(const QColor& colour) {
    auto channel = [](int value) {
        const double v = value / 255.0;
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(colour.red()) + 0.7152 * channel(colour.green()) + 0.0722 * channel(colour.blue());
}

// The colours may come in either order, since the lighter one goes on top and the ratio cannot
// fall below 1. Adding 0.05 to both keeps black from causing a division by zero: white against
// black is 1.05 / 0.05 = 21. The dark palette's WindowText on its Window is about 0.841 / 0.076 =
// 11.
double Contrast(const QColor& a, const QColor& b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// A palette stores a colour per role and per group, so the same values go into all three groups;
// otherwise an inactive or disabled widget would not get the dark colours.
QPalette DarkPalette() {
    QPalette dark;
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        dark.setColor(group, QPalette::Window, QColor(45, 45, 45));
        dark.setColor(group, QPalette::WindowText, QColor(230, 230, 230));
        dark.setColor(group, QPalette::Base, QColor(30, 30, 30));
        dark.setColor(group, QPalette::Text, QColor(235, 235, 235));
        dark.setColor(group, QPalette::Button, QColor(60, 60, 60));
        dark.setColor(group, QPalette::ButtonText, QColor(230, 230, 230));
        dark.setColor(group, QPalette::Highlight, QColor(60, 120, 200));
        dark.setColor(group, QPalette::HighlightedText, Qt::white);
    }
    return dark;
}

// The window's palette is the programs' own in every role, whatever the
// desktop's; and every enabled, visible text of it reads against what it
// stands on.
void ExpectReadable(QWidget* window) {
    // The window is shown and its pending events are handled before any palette is read, so the
    // checks see it as it stands on the screen.
    window->show();
    QApplication::processEvents();
    const std::string name = window->objectName().toStdString();
    const QPalette own = ui::WindowPalette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            // NoRole has a number inside the counted range but stands for no colour.
            if (role == QPalette::NoRole) continue;
            const auto r = static_cast<QPalette::ColorRole>(role);
            EXPECT_EQ(window->palette().color(group, r), own.color(group, r)) << name << ": role " << role;
        }
    // The search goes through the whole tree below the window, not just its direct children.
    // isVisibleTo asks whether the label would show along with the window, so a label on a hidden
    // panel is skipped.
    for (QLabel* label : window->findChildren<QLabel*>()) {
        if (!label->isVisibleTo(window) || label->text().isEmpty() || !label->isEnabled()) continue;
        // Without a group argument, color() reads the palette's current group, which follows the
        // widget's own state.
        const QPalette& p = label->palette();
        EXPECT_GE(Contrast(p.color(QPalette::WindowText), p.color(QPalette::Window)), 4.5)
            << name << ": label \"" << label->text().toStdString() << "\"";
    }
    // Edits and buttons are not filtered as labels are: hidden and disabled ones must reach 4.5
    // too, a disabled one with its Disabled colours.
    for (QLineEdit* edit : window->findChildren<QLineEdit*>()) {
        const QPalette& p = edit->palette();
        EXPECT_GE(Contrast(p.color(QPalette::Text), p.color(QPalette::Base)), 4.5)
            << name << ": edit " << edit->objectName().toStdString();
    }
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        const QPalette& p = button->palette();
        const bool radio = qobject_cast<QRadioButton*>(button) != nullptr;
        // A radio button's caption stands on the window, its indicator is
        // drawn with the text colour on the base colour.
        EXPECT_GE(Contrast(p.color(radio ? QPalette::WindowText : QPalette::ButtonText),
                           p.color(radio ? QPalette::Window : QPalette::Button)),
                  4.5)
            << name << ": button \"" << button->text().toStdString() << "\"";
        if (radio) {
            EXPECT_GE(Contrast(p.color(QPalette::Text), p.color(QPalette::Base)), 4.5)
                << name << ": radio indicator " << button->objectName().toStdString();
        }
    }
}

// The application palette and the current directory belong to the whole process, so both are saved
// here and put back in TearDown; otherwise later tests would inherit them.
class DarkDesktop : public UiTest {
protected:
    void SetUp() override {
        saved_ = QApplication::palette();
        // Set before the test body makes a window, so each one is built under the dark palette.
        QApplication::setPalette(DarkPalette());
        const char* root = std::getenv("R717_SOURCE_DIR");
        ASSERT_TRUE(root);
        cwd_ = QDir::currentPath();
        QDir::setCurrent(QString(root) + "/data");
        ui::RegisterProblemPictures();
        ui::RegisterCyclePictures();
    }
    void TearDown() override {
        QApplication::setPalette(saved_);
        QDir::setCurrent(cwd_);
    }

private:
    QPalette saved_;
    QString cwd_;
};

TEST_F(DarkDesktop, EveryWindowKeepsItsOwnReadablePalette) {
    ammonia::SatProperties properties;
    // SetUp has made the data folder current, so "." means that folder. The object is declared
    // before the windows that are given it and therefore outlives them.
    properties.Load(".", '.');
    for (int i = 0; i < kalvento::kProblemCount; ++i) {
        ui::CalcWindow window(kalvento::MakeProblem(i));
        ExpectReadable(&window);
        // The solution window is opened for the first problem only.
        if (i == 0) {
            window.ShowSolution();
            ASSERT_TRUE(window.Solution());
            ExpectReadable(window.Solution());
        }
    }
    for (int i = 0; i < velmira::kCalcWindowCount; ++i) {
        ui::CalcWindow window(velmira::CalcWindowAt(i).make(properties));
        ExpectReadable(&window);
    }
    // This variable shares its name with a namespace: "kalvento." means the window, while
    // "kalvento::" would still find the namespace. The same goes for velmira below.
    ui::KalventoMainWindow kalvento;
    ExpectReadable(&kalvento);
    ui::VelmiraMainWindow velmira;
    ExpectReadable(&velmira);
    ui::TablesWindow tablesWindow(properties);
    // Computed first, so the window is checked in its state after a computation.
    tablesWindow.Compute();
    ExpectReadable(&tablesWindow);
    kalvento.OpenHelp();
    ASSERT_TRUE(kalvento.Help());
    ExpectReadable(kalvento.Help());
    velmira.OpenHelp();
    ASSERT_TRUE(velmira.Help());
    ExpectReadable(velmira.Help());
    for (ui::ProgramVariant variant : {ui::ProgramVariant::ProblemSet, ui::ProgramVariant::PropertyTables}) {
        ui::DescriptionWindow description(variant);
        ExpectReadable(&description);
        ui::AboutBox about(variant);
        ExpectReadable(&about);
    }
    // Opening and computing all of the above must not have left an entry, such as a message box,
    // with the watchdog.
    EXPECT_TRUE(watchdog.Take().empty());
}

}  // namespace
}  // namespace r717::test
