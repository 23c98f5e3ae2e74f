// Lets a test start the program and see it open its main window: once the
// window has been painted for the first time, a line naming it is written to
// standard output and the event loop ends with exit code 0.
#pragma once

class QWidget;

namespace r717::ui {

// The line written: "main window shown: <window title>, icon: yes|no"
// ("yes" when the window has an icon that can be drawn).
void QuitAfterShow(QWidget* window);

}  // namespace r717::ui
