// KALVENTO: ten worked calculation tasks on heat transfer and flow
// resistance in ammonia refrigeration plants.
#include <QApplication>
#include <QIcon>

#include "common/ui/app.h"
#include "common/ui/data_window.h"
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
    if (!window.endsAtStart()) r717::ui::ShowMainWindowAtStart(&window, "KALVENTO");
    return app.exec();
}
