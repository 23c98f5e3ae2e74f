// The yardstick of the start-up measurement (bench/startup.sh): a bare Qt
// program that shows one empty QMainWindow and ends once it has painted,
// as the programs do with R717_QUIT_AFTER_SHOW set. With the argument
// "--label" the window shows one line of text: the least a window with text
// costs (the font database is loaded at the first text laid out).
#include <QApplication>
#include <QEvent>
#include <QLabel>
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
    if (argc > 1 && QString(argv[1]) == "--label") window.setCentralWidget(new QLabel("Wybór problemu"));
    window.installEventFilter(new QuitAfterPaint(&window));
    window.show();
    return app.exec();
}
