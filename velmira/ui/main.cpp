// VELMIRA: properties of ammonia — saturated (thermodynamic and transport),
// superheated vapour, and the theoretical single-stage compression cycle.
#include <QApplication>
#include <QIcon>

#include "common/ui/app.h"
#include "common/ui/data_window.h"
#include "velmira/ui/main_window.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setWindowIcon(QIcon(":/icons/velmira.svg"));
    QGuiApplication::setDesktopFileName("velmira");
    // The caption of every message box, the load error report of the main
    // window's creation among them.
    r717::ui::SetApplicationTitle("VELMIRA");
    r717::ui::ApplyApplicationLook(app);
    r717::ui::VelmiraMainWindow window;
    if (!window.endsAtStart()) r717::ui::ShowMainWindowAtStart(&window, "VELMIRA");
    return app.exec();
}
