// KALVENTO: ten worked calculation tasks on heat transfer and flow
// resistance in ammonia refrigeration plants.
#include <QApplication>

#include "common/ui/app.h"
#include "problem_set/ui/main_window.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    r717::ui::ApplyApplicationLook(app);
    r717::ui::KalventoMainWindow window;
    if (!window.endsAtStart()) {
        window.show();
        r717::ui::CentreOnScreen(&window);
    }
    return app.exec();
}
