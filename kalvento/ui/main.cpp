// KALVENTO: ten worked calculation tasks on heat transfer and flow
// resistance in ammonia refrigeration plants.
#include <QApplication>
#include <QIcon>

#include "common/ui/app.h"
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
        // For tests of the installed program only: with R717_QUIT_AFTER_SHOW
        // set, the program reports its main window and ends once it is shown.
        if (qEnvironmentVariableIsSet("R717_QUIT_AFTER_SHOW")) r717::ui::QuitAfterShow(&window);
        window.show();
        r717::ui::CentreOnScreen(&window);
    }
    return app.exec();
}
