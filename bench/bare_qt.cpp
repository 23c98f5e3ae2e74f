// The yardstick of the start-up measurement (bench/startup.sh): a bare Qt
// program that shows one empty QMainWindow and ends once it has painted,
// as the programs do with R717_QUIT_AFTER_SHOW set.
#include <QApplication>
#include <QEvent>
#include <QMainWindow>

namespace {

class QuitAfterPaint : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint && !done_) {
            done_ = true;
            QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
        }
        return false;
    }

private:
    bool done_ = false;
};

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.resize(400, 350);
    window.installEventFilter(new QuitAfterPaint(&window));
    window.show();
    return app.exec();
}
