// VELMIRA: properties of ammonia — saturated (thermodynamic and transport),
// superheated vapour, and the theoretical single-stage compression cycle.
#include <QApplication>
#include <QIcon>

#include "common/ui/app.h"
#include "common/ui/quit_after_show.h"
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
    if (!window.endsAtStart()) {
        // For tests of the installed program only: with R717_QUIT_AFTER_SHOW
        // set, the program reports its main window and ends once it is shown.
        if (qEnvironmentVariableIsSet("R717_QUIT_AFTER_SHOW")) r717::ui::QuitAfterShow(&window);
        window.show();
        r717::ui::CentreOnScreen(&window);
    }
    return app.exec();
}
