// The description window: the lines of info.txt in an editable memo.
#pragma once

#include <QDialog>
#include <vector>

class QPainter;

namespace r717::ui {

enum class ProgramVariant {
    ProblemSet,      // created at each opening, shown modally; an empty line above the text
    PropertyTables,  // created hidden at start, shown modelessly, only hidden when closed
};

class DescriptionWindow : public QDialog {
    Q_OBJECT
public:
    // Loads info.txt from the working directory. ProblemSet: a read error is
    // reported and the window opens with what was read (at least the empty
    // first line). PropertyTables: without info.txt the application is asked
    // to end, without a message, and the memo stays empty.
    explicit DescriptionWindow(ProgramVariant variant, QWidget* parent = nullptr);
};

// The About box: product name, version and the maker's address lines.
class AboutBox : public QDialog {
    Q_OBJECT
public:
    explicit AboutBox(ProgramVariant variant, QWidget* parent = nullptr);
};

// The programs' emblem, drawn for the About box and the window icons.
void DrawEmblem(QPainter& painter, const QRect& area);

}  // namespace r717::ui
