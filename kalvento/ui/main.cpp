// KALVENTO: ten worked calculation tasks on heat transfer and flow
// resistance in ammonia refrigeration plants.
#include <QApplication>
#include <QIcon>
#include <QStringList>

#include "common/ui/app.h"
#include "common/ui/data_window.h"
#include "common/ui/quit_after_show.h"
#include "kalvento/ui/main_window.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setWindowIcon(QIcon(":/icons/kalvento.svg"));
    QGuiApplication::setDesktopFileName("kalvento");
    // The caption of every message box (else the executable's lower-case
    // name).
    r717::ui::SetApplicationTitle("KALVENTO");
    r717::ui::ApplyApplicationLook(app);
    r717::ui::KalventoMainWindow window;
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
        r717::ui::OpenDataFilesAtStart(&window, "KALVENTO", files);
    }
    return app.exec();
}
