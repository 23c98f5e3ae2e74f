/*
 * Drives real Qt widgets with nobody at the screen. App creates the application object on first
 * use, the watchdog polls the top-level widgets from a timer, and the UiTest helpers look up
 * controls to read, change, click or measure them. A modal dialog run with exec spins its own
 * event loop, in which the watchdog's timer still fires; that is how a blocked test gets control
 * back and can then read the record through Take.
 */
#include "tests/support/ui_fixture.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>

#include "common/ui/app.h"

namespace r717::test {

QApplication& App() {
    // QApplication keeps a reference to argc and uses argv throughout its life, so these are
    // static.
    static int argc = 1;
    static char name[] = "r717-test";
    static char* argv[] = {name, nullptr};
    static QApplication* app = [] {
        // Must be set before the constructor, which loads the platform plugin. A platform already
        // chosen in the environment is kept.
        qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
        auto* a = new QApplication(argc, argv);
        ui::ApplyApplicationLook(*a);
        return a;
    }();
    return *app;
}

DialogWatchdog::DialogWatchdog() {
    // Ticks arrive only while an event loop runs, so straight-line test code is not interrupted.
    timer_.setInterval(5);
    connect(&timer_, &QTimer::timeout, this, &DialogWatchdog::Tick);
    timer_.start();
}

std::vector<SeenDialog> DialogWatchdog::Take() {
    std::vector<SeenDialog> out;
    out.swap(seen);
    return out;
}

// Deals with at most one dialog per tick: closing it can run code that destroys other widgets in
// the list, so the rest wait for a fresh list.
void DialogWatchdog::Tick() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (!widget->isVisible()) continue;
        if (auto* box = qobject_cast<QMessageBox*>(widget)) {
            // Recorded before closing, while the box is certain to exist.
            seen.push_back({box->objectName(), box->windowTitle(), box->text(), box->icon() == QMessageBox::Critical});
            if (QAbstractButton* ok = box->button(QMessageBox::Ok))
                ok->click();
            else
                box->reject();
            return;
        }
        auto* dialog = qobject_cast<QDialog*>(widget);
        // Windows shown without being modal are left open, since they do not block the test.
        if (dialog && dialog->isModal()) {
            // A dialog the callback has dealt with is not added to seen.
            if (onDialog && onDialog(dialog)) return;
            seen.push_back({dialog->objectName(), dialog->windowTitle(), QString(), false});
            dialog->reject();
            return;
        }
    }
}

// Searches all descendants, but not the window itself. A missing control is a non-fatal failure
// and yields null, which the callers' qobject_cast passes on as null.
QWidget* UiTest::Find(QWidget* window, const char* name) {
    auto* widget = window->findChild<QWidget*>(name);
    if (!widget) ADD_FAILURE() << "no control " << name << " in " << window->objectName().toStdString();
    return widget;
}

void UiTest::SetText(QWidget* window, const char* name, const QString& text) {
    auto* edit = qobject_cast<QLineEdit*>(Find(window, name));
    // Ends only this helper; the calling test goes on after the failure.
    ASSERT_TRUE(edit) << name << " is not an edit box";
    edit->setText(text);
}

QString UiTest::Text(QWidget* window, const char* name) {
    QWidget* widget = Find(window, name);
    if (auto* label = qobject_cast<QLabel*>(widget)) return label->text();
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) return edit->text();
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) return button->text();
    if (auto* memo = qobject_cast<QPlainTextEdit*>(widget)) return memo->toPlainText();
    ADD_FAILURE() << name << " has no text";
    return {};
}

void UiTest::Click(QWidget* window, const char* name) {
    auto* button = qobject_cast<QAbstractButton*>(Find(window, name));
    ASSERT_TRUE(button) << name << " is not a button";
    // Does nothing on a disabled button. If the slot runs a modal dialog, this returns only once
    // that dialog has closed.
    button->click();
}

void UiTest::ExpectNoClippedText(QWidget* window) {
    window->show();
    // Lets the layouts assign final sizes before anything is measured.
    QApplication::processEvents();
    for (QLabel* label : window->findChildren<QLabel*>()) {
        // Wrapped labels are skipped because their text may take several lines, so the single-line
        // width does not apply.
        if (!label->isVisibleTo(window) || label->text().isEmpty() || label->wordWrap()) continue;
        QSize needed = label->fontMetrics().size(Qt::TextShowMnemonic, label->text());
        EXPECT_GE(label->contentsRect().width(), needed.width())
            << window->objectName().toStdString() << ": label " << label->objectName().toStdString() << " \""
            << label->text().toStdString() << "\" is clipped";
        // One pixel of slack: a text 17 pixels high passes in 16.
        EXPECT_GE(label->contentsRect().height(), needed.height() - 1) << label->text().toStdString();
    }
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        if (!button->isVisibleTo(window) || button->text().isEmpty()) continue;
        // Six pixels beyond the caption, so a 50 pixel text needs a button of 56.
        int needed = button->fontMetrics().horizontalAdvance(button->text()) + 6;
        // The size hint also counts the round indicator and its gap, which the caption width
        // leaves out.
        if (qobject_cast<QRadioButton*>(button)) needed = button->sizeHint().width();
        EXPECT_GE(button->width(), needed)
            << window->objectName().toStdString() << ": button " << button->text().toStdString() << " is clipped";
    }
    for (QGroupBox* group : window->findChildren<QGroupBox*>()) {
        // Sixteen pixels beyond the title: one 80 wide needs a group of 96.
        int needed = group->fontMetrics().horizontalAdvance(group->title()) + 16;
        EXPECT_GE(group->width(), needed) << "group " << group->title().toStdString() << " is clipped";
    }
    // The window itself fits its contents.
    EXPECT_GE(window->width(), window->minimumSizeHint().width()) << window->objectName().toStdString();
    EXPECT_GE(window->height(), window->minimumSizeHint().height()) << window->objectName().toStdString();
}

}  // namespace r717::test
