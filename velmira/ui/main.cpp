// VELMIRA: properties of ammonia — saturated (thermodynamic and transport),
// superheated vapour, and the theoretical single-stage compression cycle.
#include <QApplication>
#include <QIcon>
#include <QStringList>

#include "common/ui/app.h"
#include "common/ui/data_window.h"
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
        // Data files named on the command line (by a file manager too):
        // each opens its window, filled in, once the main window is shown.
        const QStringList files = QCoreApplication::arguments().mid(1);
        // For tests of the installed program only: with R717_QUIT_AFTER_SHOW
        // set, the program reports its main window (or the window of its
        // data file) and ends once it is shown.
        if (qEnvironmentVariableIsSet("R717_QUIT_AFTER_SHOW")) {
            if (files.isEmpty())
                r717::ui::QuitAfterShow(&window);
            else
                r717::ui::QuitAfterDataShown();
        }
        window.show();
        r717::ui::CentreOnScreen(&window);
        r717::ui::OpenDataFilesAtStart(&window, "VELMIRA", files);
    }
    return app.exec();
}
