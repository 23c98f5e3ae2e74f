// Lets a test start the program and see it open its main window: once the
// window has been painted for the first time, a line naming it is written to
// standard output and the event loop ends with exit code 0. Started with a
// data file, the program reports the window filled in from it instead.
#pragma once

class QWidget;

namespace r717::ui {

// The line written: "main window shown: <window title>, icon: yes|no"
// ("yes" when the window has an icon that can be drawn).
void QuitAfterShow(QWidget* window);

// The same for a start with data files on the command line
// (common/ui/data_window.h): once the first window filled in from a file has
// been computed and shown, and has become the active window (or after three
// seconds), writes
//   data window shown: <window title>, active: yes|no
// its inputs and results as "caption<TAB>value" lines (as Ctrl+C copies
// them) and "checked: <object names of its checked radio buttons>", then
// ends with exit code 0. A file refused writes
//   data file refused: <the message shown>
// and ends with exit code 1.
void QuitAfterDataShown();

}  // namespace r717::ui
