// Widget tests: one QApplication for the test program, a watchdog that
// closes every message box and unexpected modal dialog (recording what it
// saw, so that no test can hang on one), and helpers that find controls by
// object name.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QLocale>
#include <QMessageBox>
#include <QString>
#include <QTimer>
#include <functional>
#include <vector>

namespace r717::test {

QApplication& App();

struct SeenDialog {
    QString objectName;  // "MessageBox", "ErrorReport" or the window's name
    QString title;
    QString text;
    bool error = false;  // a message box with the error icon
};

class DialogWatchdog : public QObject {
public:
    DialogWatchdog();
    // Called for each modal dialog that is not a message box; returns true if
    // it dealt with the dialog (it must then close it itself).
    std::function<bool(QDialog*)> onDialog;
    std::vector<SeenDialog> seen;
    std::vector<SeenDialog> Take();

private:
    void Tick();
    QTimer timer_;
};

// Switches the default locale for the lifetime of the object.
class LocaleScope {
public:
    explicit LocaleScope(const QLocale& locale) : saved_(QLocale()) { QLocale::setDefault(locale); }
    ~LocaleScope() { QLocale::setDefault(saved_); }

private:
    QLocale saved_;
};

class UiTest : public ::testing::Test {
    // The application must exist before the watchdog's timer is created.
    struct AppGuard {
        AppGuard() { App(); }
    } app_;

protected:
    DialogWatchdog watchdog;

    static QWidget* Find(QWidget* window, const char* name);
    static void SetText(QWidget* window, const char* name, const QString& text);
    static QString Text(QWidget* window, const char* name);
    static void Click(QWidget* window, const char* name);
    // Every label, button, radio and group caption fully visible.
    static void ExpectNoClippedText(QWidget* window);
};

}  // namespace r717::test

// Readable QString values in test failure messages.
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }
