#include "common/ui/quit_after_show.h"

#include <QCoreApplication>
#include <QEvent>
#include <QIcon>
#include <QPixmap>
#include <QWidget>
#include <cstdio>

namespace r717::ui {

namespace {

class QuitAfterShowFilter : public QObject {
public:
    explicit QuitAfterShowFilter(QWidget* window) : QObject(window), window_(window) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == window_ && event->type() == QEvent::Paint && !reported_) {
            reported_ = true;
            // After the paint has finished.
            QMetaObject::invokeMethod(this, &QuitAfterShowFilter::Report, Qt::QueuedConnection);
        }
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

}  // namespace r717::ui
