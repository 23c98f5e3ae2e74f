/*
 * Ends the program's event loop from inside once a window has appeared, after printing what was
 * seen, so that a test can read standard output and the exit code. One path watches the first
 * paint of a given window through an event filter; the other hooks into the loading of data files
 * and polls the filled window until it is active. Both flush the output before asking the loop to
 * exit.
 */
#include "common/ui/quit_after_show.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QIcon>
#include <QPixmap>
#include <QWidget>
#include <QTimer>
#include <cstdio>
#include <memory>

#include "common/ui/app.h"
#include "common/ui/calc_window.h"
#include "common/ui/data_window.h"

namespace r717::ui {

namespace {

// The filter is a child of the window it watches and is deleted with it, so window_ stays valid
// for as long as the filter can be called.
class QuitAfterShowFilter : public QObject {
public:
    explicit QuitAfterShowFilter(QWidget* window) : QObject(window), window_(window) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == window_ && event->type() == QEvent::Paint && !reported_) {
            // Set before the call is queued, so that a second paint arriving before Report runs
            // does not queue another one.
            reported_ = true;
            // After the paint has finished.
            QMetaObject::invokeMethod(this, &QuitAfterShowFilter::Report, Qt::QueuedConnection);
        }
        // False lets the event go on to the window; true would swallow the paint itself.
        return false;
    }

private:
    void Report() {
        const bool icon = !window_->windowIcon().pixmap(QSize(32, 32)).isNull();
        std::printf("main window shown: %s, icon: %s\n", window_->windowTitle().toUtf8().constData(),
                    icon ? "yes" : "no");
        std::fflush(stdout);
        QCoreApplication::exit(0);
    }

    QWidget* window_;
    bool reported_ = false;
};

}  // namespace

void QuitAfterShow(QWidget* window) { window->installEventFilter(new QuitAfterShowFilter(window)); }

void QuitAfterDataShown() {
    WatchDataFiles({
        .filled =
            [](CalcWindow& window) {
                auto* poll = new QTimer(&window);
                // Shared with the timer's handler, which outlives this function and needs the
                // starting time at each tick.
                auto clock = std::make_shared<QElapsedTimer>();
                clock->start();
                poll->setInterval(20);
                QObject::connect(poll, &QTimer::timeout, &window, [&window, poll, clock] {
                    const bool active = window.isVisible() && window.isActiveWindow();
                    // Keeps polling every 20 ms until the window is active. After 3000 ms it
                    // reports anyway, with "active: no", so a desktop that gives the window no
                    // focus cannot hang the test.
                    if (!active && clock->elapsed() < 3000) return;
                    poll->stop();
                    QString checked;
                    for (const ChoiceField& choice : window.description().choices)
                        if (auto* radio = window.findChild<QAbstractButton*>(Q(choice.name)); radio && radio->isChecked())
                            checked += (checked.isEmpty() ? "" : " ") + Q(choice.name);
                    // The format puts no line break between the clipboard text and "checked:", so
                    // that word starts a line of its own only if the clipboard text ends with a
                    // break.
                    std::printf("data window shown: %s, active: %s\n%schecked: %s\n",
                                window.windowTitle().toUtf8().constData(), active ? "yes" : "no",
                                window.ClipboardText().toUtf8().constData(), checked.toUtf8().constData());
                    std::fflush(stdout);
                    QCoreApplication::exit(0);
                });
                poll->start();
            },
        .refused =
            [](const QString& message) {
                std::printf("data file refused: %s\n", message.toUtf8().constData());
                std::fflush(stdout);
                QCoreApplication::exit(1);
            },
    });
}

}  // namespace r717::ui
