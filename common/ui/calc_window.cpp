/*
 * Turns a WindowSpec into a working dialog and runs the spec's handlers against it. Build creates
 * the controls in one pass, handing a temporary Layout from piece to piece, and gives them the
 * object names by which Text, SetText and the other access methods find them later. Handlers run
 * through RunReported, so an exception ends as an error report. Edits and clicked choices grey the
 * results; Compute and ShowSolution grey them too, then set pressing_, which lets SetText un-grey
 * each result it writes. The solution, series and opened windows are held by QPointer, which turns
 * null when such a window is destroyed.
 */
#include "common/ui/calc_window.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QClipboard>
#include <QDateTime>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>
#include <map>
#include <stdexcept>
#include <utility>

#include "common/number_text.h"
#include "common/solution.h"
#include "common/ui/app.h"
#include "common/ui/data_window.h"
#include "common/ui/picture.h"
#include "common/ui/series_window.h"
#include "common/ui/solution_window.h"

namespace r717::ui {

namespace {

// Matches the platform's own copy bindings, so another standard copy key beside Ctrl+C is
// recognised where the platform has one.
bool IsCopyKey(QKeyEvent* key) { return key->matches(QKeySequence::Copy); }

// The grey of disabled text: still readable (4.5 : 1 on the window colour).
QColor StaleColour() { return WindowPalette().color(QPalette::Disabled, QPalette::WindowText); }
const char* const kStaleTip = "Wynik dla poprzednich danych — naciśnij Ok";
const char* const kCopyTip =
    "Ctrl+C kopiuje dane i wyniki do schowka (także prawy przycisk myszy → „Kopiuj wyniki”)";

}  // namespace

// The creation handler runs last because it may address controls by name, and these exist only
// after Build. Build stands outside RunReported: an exception from it, for instance over a
// picture's drawing, leaves the constructor and there is no window.
CalcWindow::CalcWindow(WindowSpec description, QWidget* parent) : QDialog(parent), spec_(std::move(description)) {
    Build();
    if (spec_.onCreate) RunReported(this, [this] { spec_.onCreate(*this); });
}

// The delegated constructor runs to its end first, creation handler included, so make_ is still
// empty during that handler. The factory may be moved only afterwards, since make() is called on
// it for the delegation.
CalcWindow::CalcWindow(std::function<WindowSpec()> make, QWidget* parent) : CalcWindow(make(), parent) {
    make_ = std::move(make);
}

// The windows the handlers opened stay: they pass to this window's parent
// (none: they become windows of their own), shown where they were.
CalcWindow::~CalcWindow() {
    // Must happen here, before the base class destructor deletes the remaining children. A window
    // already destroyed has a null pointer, and one that has been given another parent is left
    // alone.
    for (const QPointer<QWidget>& window : opened_) {
        if (!window || window->parentWidget() != this) continue;
        // setParent hides a window and can lose its place, so geometry and visibility are read
        // before it and restored after. The window flags are passed along because a plain
        // setParent would clear them and embed the window in its new parent.
        const QRect where = window->geometry();
        const bool visible = window->isVisible();
        window->setParent(parentWidget(), window->windowFlags());
        window->setGeometry(where);
        if (visible) window->show();
    }
}

// What the pieces of the builder share while the window is built.
struct CalcWindow::Layout {
    QVBoxLayout* root = nullptr;
    QGroupBox* inputs = nullptr;      // the inputs group
    QHBoxLayout* upper = nullptr;     // the grid, and the pictures when they stand in the group
    QGridLayout* grid = nullptr;      // captions, edit boxes, choices and notes of the inputs group
    int row = 0;                      // next free row of the grid
    QVBoxLayout* column = nullptr;    // where the groups stand: the window, or its left part
    QPushButton* compute = nullptr;
    // Controls in the order Tab visits them. Each builder piece appends its own, so the order of
    // the calls in Build is also the keyboard order.
    std::vector<QWidget*> tabOrder;
    std::map<std::string, QButtonGroup*> exclusive;  // radio button groups by name
    std::vector<std::string> choicesBesideEdits;     // radio buttons standing as an edit's caption
    std::vector<QLabel*> resultNotes;                // notes that go to the results group
    std::vector<QWidget*> choicesBesidePictures;     // choice groups below the pictures
    std::vector<Drawing> drawings;                   // of the pictures, in order
};

// The order of the steps matters: BuildInputs records which choices BuildChoices must skip,
// BuildChoices and BuildNotes collect widgets that BuildPictures and BuildResults place, and
// BuildPictures may change the column the groups go into.
void CalcWindow::Build() {
    Layout layout;
    // The drawings first: a picture whose drawing is missing or takes
    // another type fails the window before any control exists.
    for (const auto& picture : spec_.pictures) layout.drawings.push_back(FindPicture(picture));
    setObjectName(Q(spec_.className));
    setWindowTitle(Q(spec_.caption));
    ApplyWindowLook(this);
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                            Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint;
    if (spec_.maximizeButton) flags |= Qt::WindowMaximizeButtonHint;
    // A sizeable window without a maximize button keeps the flags QDialog gives it; the other
    // kinds get the explicit set, in which the maximize button appears only on request.
    if (!spec_.sizeable || spec_.maximizeButton) setWindowFlags(flags);

    layout.root = new QVBoxLayout(this);
    layout.column = layout.root;
    BuildHeadings(layout);
    // Inputs group: edit boxes and notes on the left, pictures on the right,
    // the computing button below.
    layout.inputs = new QGroupBox(Q(spec_.inputGroup), this);
    layout.inputs->setObjectName("GroupBox1");
    auto* inputsLayout = new QVBoxLayout(layout.inputs);
    layout.upper = new QHBoxLayout;
    layout.grid = new QGridLayout;
    // Created before the inputs so that it can come first in the tab order; it gets its place in
    // the layout further down, in the row below the inputs.
    layout.compute = BuildComputeButton(layout);
    if (spec_.computeFirstInTabOrder) layout.tabOrder.push_back(layout.compute);
    BuildInputs(layout);
    BuildChoices(layout);
    if (!spec_.computeFirstInTabOrder) layout.tabOrder.push_back(layout.compute);
    BuildNotes(layout);
    layout.upper->addLayout(layout.grid);
    // Has to come before the inputs group is added to layout.column: with picturesBeside it
    // replaces that column by a new one to the left of the pictures.
    BuildPictures(layout);
    inputsLayout->addLayout(layout.upper);
    auto* computeRow = new QHBoxLayout;
    computeRow->addStretch();
    computeRow->addWidget(layout.compute);
    for (const auto& field : spec_.buttons) {
        auto* button = new QPushButton(Q(field.caption), layout.inputs);
        button->setObjectName(Q(field.name));
        button->setMinimumSize(75, 25);
        button->setAutoDefault(false);
        Handler handler = field.onClick;
        connect(button, &QPushButton::clicked, this, [this, handler] { RunHandler(handler); });
        computeRow->addWidget(button);
        layout.tabOrder.push_back(button);
    }
    computeRow->addStretch();
    inputsLayout->addLayout(computeRow);
    layout.column->addWidget(layout.inputs);
    // "Kopiuj wyniki": the window's context menu, and the result labels'.
    // Its shortcut is only shown there: Ctrl+C itself is handled by
    // keyPressEvent and the edit boxes' event filter.
    copyAction_ = new QAction("Kopiuj wyniki", this);
    copyAction_->setObjectName("CopyResults");
    copyAction_->setShortcut(QKeySequence::Copy);
    copyAction_->setShortcutContext(Qt::WidgetShortcut);
    copyAction_->setShortcutVisibleInContextMenu(true);
    connect(copyAction_, &QAction::triggered, this, &CalcWindow::CopyToClipboard);
    addAction(copyAction_);
    setContextMenuPolicy(Qt::ActionsContextMenu);
    // Needs copyAction_ to exist, because the same action is added to each value label.
    BuildResults(layout);
    // The initial "0" texts are no computed values, so the window starts with its results greyed.
    MarkResultsStale();
    BuildExitButton(layout);
    // Links neighbours pairwise: for A, B, C it calls (A, B) and then (B, C). Starting at 1 also
    // covers an empty list, where i - 1 would otherwise wrap around.
    for (size_t i = 1; i < layout.tabOrder.size(); ++i) setTabOrder(layout.tabOrder[i - 1], layout.tabOrder[i]);
    // The font comes before the size, since larger text raises the size hint that FitSize reads.
    ApplyFontSize();
    FitSize();
}

// Headings go into the root layout, not the column, so they span the whole window even when
// pictures stand beside the groups.
void CalcWindow::BuildHeadings(Layout& layout) {
    for (const auto& heading : spec_.headings) {
        auto* label = new QLabel(Q(heading), this);
        label->setFont(HeadingFont());
        label->setAlignment(Qt::AlignHCenter);
        layout.root->addWidget(label);
    }
}

QPushButton* CalcWindow::BuildComputeButton(Layout& layout) {
    auto* compute = new QPushButton(Q(spec_.computeCaption), layout.inputs);
    compute->setObjectName(Q(spec_.computeName));
    // Makes Enter in an edit box press this button. The other push buttons built here switch
    // autoDefault off, as Qt would otherwise let a focused one take over the Enter key.
    compute->setDefault(true);
    compute->setMinimumSize(75, 25);
    connect(compute, &QPushButton::clicked, this, &CalcWindow::Compute);
    return compute;
}

QRadioButton* CalcWindow::BuildChoice(Layout& layout, const ChoiceField& choice) {
    auto* radio = new QRadioButton(Q(choice.caption), layout.inputs);
    radio->setObjectName(Q(choice.name));
    radio->setChecked(choice.checked);
    radio->setEnabled(choice.enabled);
    // The first use of a group name creates a null entry that is filled at once; later choices of
    // that name join the same QButtonGroup. Choices without a group name share the entry under the
    // empty string and so exclude each other as well. Exclusion thus does not depend on which box
    // a radio button stands in.
    auto& group = layout.exclusive[choice.group];
    if (!group) group = new QButtonGroup(this);
    group->addButton(radio);
    // Connected before the choice's own handler, and Qt calls slots in the order of connection, so
    // the results are already grey when the handler runs. The clicked signal comes from the user's
    // clicks, not from setChecked, so SetChecked neither greys results nor runs a handler.
    connect(radio, &QRadioButton::clicked, this, &CalcWindow::MarkResultsStale);
    if (choice.onClick) {
        Handler handler = choice.onClick;
        connect(radio, &QRadioButton::clicked, this, [this, handler] { RunHandler(handler); });
    }
    return radio;
}

// One row of the grid per edit box: its caption (a label, or the radio
// button standing in its place), the box, and the text after it.
void CalcWindow::BuildInputs(Layout& layout) {
    for (const auto& field : spec_.inputs) {
        QWidget* caption = nullptr;
        // A choice tied to this edit box takes the place of its label. Its name is remembered so
        // that BuildChoices does not build it a second time, and it precedes the box in the tab
        // order.
        const ChoiceField* choice = spec_.CaptionChoice(field.name);
        if (choice) {
            caption = BuildChoice(layout, *choice);
            layout.choicesBesideEdits.push_back(choice->name);
            layout.tabOrder.push_back(caption);
        }
        // Default texts are written with a point, so with a comma as the locale's separator "1.5"
        // appears as "1,5".
        auto* edit = new QLineEdit(WithSeparator(field.defaultText, DecimalSeparator()), layout.inputs);
        edit->setObjectName(Q(field.name));
        edit->setFixedWidth(90);
        edit->installEventFilter(this);
        // textEdited reports the user's changes but not setText, so a handler that fills an edit
        // box does not grey the results.
        connect(edit, &QLineEdit::textEdited, this, &CalcWindow::MarkResultsStale);
        if (!choice) {
            auto* label = new QLabel(Q(field.label), layout.inputs);
            label->setBuddy(edit);
            caption = label;
        }
        layout.grid->addWidget(caption, layout.row, 0);
        layout.grid->addWidget(edit, layout.row, 1);
        if (!field.after.empty()) {
            auto* after = new QLabel(Q(field.after), layout.inputs);
            if (field.afterWarning) MakeWarning(after);
            layout.grid->addWidget(after, layout.row, 2);
        }
        layout.tabOrder.push_back(edit);
        ++layout.row;
    }
}

// The radio buttons that are no edit's caption: a row each, those of a
// named group in a box of their own.
void CalcWindow::BuildChoices(Layout& layout) {
    // One box per group name, made when the group's first choice is met; that choice alone decides
    // the box's title and whether it stands below the pictures.
    std::map<std::string, QGridLayout*> boxes;
    for (const auto& choice : spec_.choices) {
        const auto& beside = layout.choicesBesideEdits;
        if (std::find(beside.begin(), beside.end(), choice.name) != beside.end()) continue;
        QRadioButton* radio = BuildChoice(layout, choice);
        if (choice.group.empty()) {
            // Spans the three grid columns used by the inputs: caption, edit box and the text
            // after it.
            layout.grid->addWidget(radio, layout.row++, 0, 1, 3);
        } else {
            auto& box = boxes[choice.group];
            if (!box) {
                // The test for pictures is needed because BuildPictures returns early without any,
                // and a group box left to it would then never be placed.
                const bool beside = choice.besidePictures && spec_.picturesBeside && !spec_.pictures.empty();
                auto* groupBox = new QGroupBox(choice.untitled ? QString() : Q(choice.group),
                                               beside ? static_cast<QWidget*>(this) : layout.inputs);
                box = new QGridLayout(groupBox);
                if (beside)
                    layout.choicesBesidePictures.push_back(groupBox);
                else
                    layout.grid->addWidget(groupBox, layout.row++, 0, 1, 3);
            }
            // An empty QGridLayout already reports one row, so the first radio button lands in row
            // 1 and the next in row 2; row 0 stays empty.
            box->addWidget(radio, box->rowCount(), 0);
        }
        layout.tabOrder.push_back(radio);
    }
}

void CalcWindow::BuildNotes(Layout& layout) {
    for (const auto& note : spec_.notes) {
        auto* label = new QLabel(Q(note.text), this);
        if (!note.name.empty()) label->setObjectName(Q(note.name));
        // Comes before the height is measured, because the bold warning font can have another line
        // spacing.
        if (note.warning) MakeWarning(label);
        if (note.lines > 0) {
            label->setWordWrap(true);
            // Reserves room for the stated number of lines: 3 lines at a spacing of 13 pixels give
            // a minimum height of 39. The text may still take more.
            label->setMinimumHeight(note.lines * label->fontMetrics().lineSpacing());
            label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        }
        if (note.inResults)
            layout.resultNotes.push_back(label);
        else
            layout.grid->addWidget(label, layout.row++, 0, 1, 3);
    }
}

// The pictures in a column: inside the inputs group, to the right of its
// grid, or beside the groups, to the right of the whole window.
void CalcWindow::BuildPictures(Layout& layout) {
    if (spec_.pictures.empty()) return;
    QWidget* owner = spec_.picturesBeside ? static_cast<QWidget*>(this) : layout.inputs;
    auto* pictures = new QVBoxLayout;
    // The index pairs each picture with its drawing; Build stored one drawing per picture in the
    // same order.
    for (std::size_t i = 0; i < spec_.pictures.size(); ++i) {
        const PictureField& picture = spec_.pictures[i];
        auto* box = new PictureBox(layout.drawings[i], QSize(picture.width, picture.height), owner);
        box->setObjectName(Q(picture.name));
        if (picture.onClick) {
            Handler handler = picture.onClick;
            box->SetOnClick([this, handler] { RunHandler(handler); });
        }
        pictures->addWidget(box);
    }
    for (QWidget* group : layout.choicesBesidePictures) pictures->addWidget(group);
    pictures->addStretch();
    if (spec_.picturesBeside) {
        auto* body = new QHBoxLayout;
        // From here on the inputs and results groups go into this new column. The headings already
        // in the root stay above the body, and the button row added to the root later stands below
        // it.
        layout.column = new QVBoxLayout;
        body->addLayout(layout.column);
        body->addLayout(pictures);
        layout.root->addLayout(body);
    } else {
        layout.upper->addLayout(pictures);
    }
}

// Results groups: the window's own, or those of resultGroups side by side,
// each with the next results in order; the result notes in the one group,
// or below several across their width.
void CalcWindow::BuildResults(Layout& layout) {
    // A window with neither results nor result notes gets no results group at all.
    if (spec_.results.empty() && layout.resultNotes.empty()) return;
    std::vector<WindowSpec::ResultGroup> parts = spec_.resultGroups;
    // Without groups of its own the window gets a single one that holds every result.
    if (parts.empty()) parts.push_back({.caption = spec_.resultGroup, .count = static_cast<int>(spec_.results.size())});
    std::vector<QGroupBox*> groups;
    std::vector<QGridLayout*> grids;
    size_t next = 0;
    for (size_t g = 0; g < parts.size(); ++g) {
        auto* results = new QGroupBox(Q(parts[g].caption), this);
        // The numbering continues from the inputs group, which is GroupBox1: the first results
        // group is GroupBox2.
        results->setObjectName(QString("GroupBox%1").arg(g + 2));
        results->setToolTip(QString::fromUtf8(kCopyTip));
        auto* resultsGrid = new QGridLayout(results);
        resultsGrid->setColumnStretch(1, 1);
        // The last group takes whatever results are left.
        size_t end =
            g + 1 == parts.size() ? spec_.results.size() : std::min(spec_.results.size(), next + parts[g].count);
        // next runs on across the groups while r restarts at 0 in each. With 7 results and counts
        // of 3 and 2, the first group takes results 0 to 2 and the last takes 3 to 6. A count
        // larger than what is left is cut by the min above.
        for (int r = 0; next < end; ++next, ++r) {
            const auto& field = spec_.results[next];
            auto* caption = new QLabel(Q(field.caption), results);
            auto* value = new QLabel("0", results);
            value->setObjectName(Q(field.name));
            value->setMinimumWidth(80);
            value->setTextInteractionFlags(Qt::TextSelectableByMouse);
            // A label with selectable text would otherwise show Qt's own text menu instead of the
            // window's copy action.
            value->setContextMenuPolicy(Qt::ActionsContextMenu);
            value->addAction(copyAction_);
            resultsGrid->addWidget(caption, r, 0);
            resultsGrid->addWidget(value, r, 1);
        }
        groups.push_back(results);
        grids.push_back(resultsGrid);
    }
    if (groups.size() == 1) {
        for (QLabel* note : layout.resultNotes) {
            note->setParent(groups.front());
            // The row count of an empty grid is already 1, so a group holding nothing but notes
            // has to start at row 0 explicitly; otherwise the note goes below the last result.
            int r = grids.front()->count() == 0 ? 0 : grids.front()->rowCount();
            grids.front()->addWidget(note, r, 0, 1, 2);
        }
        layout.column->addWidget(groups.front());
    } else {
        auto* row = new QHBoxLayout;
        // Aligned to the top, so that a group with fewer results keeps its own height instead of
        // stretching to that of its neighbour.
        for (QGroupBox* group : groups) row->addWidget(group, 0, Qt::AlignTop);
        layout.column->addLayout(row);
        // Below the groups, across all of them.
        for (QLabel* note : layout.resultNotes) layout.column->addWidget(note);
    }
}

// An empty handler does nothing. Capturing it by reference is enough because RunReported runs it
// before returning.
void CalcWindow::RunHandler(const Handler& handler) {
    if (handler) RunReported(this, [this, &handler] { handler(*this); });
}

// The row goes into the root layout, below groups and pictures alike. The buttons enter the tab
// order last, from left to right as they appear.
void CalcWindow::BuildExitButton(Layout& layout) {
    auto* exit = new QPushButton(Q(spec_.exitCaption), this);
    exit->setObjectName(Q(spec_.exitName));
    exit->setFixedSize(97, 25);
    exit->setAutoDefault(false);
    connect(exit, &QPushButton::clicked, this, &QDialog::reject);
    auto* solution = new QPushButton("Rozwiązanie", this);
    solution->setObjectName("SolutionButton");
    solution->setFixedSize(97, 25);
    solution->setAutoDefault(false);
    solution->setToolTip("Oblicza jak Ok i pokazuje rozwiązanie krok po kroku (F1)");
    connect(solution, &QPushButton::clicked, this, &CalcWindow::ShowSolution);
    const DataButtons data = AddDataButtons(*this);
    QPushButton* series = BuildSeriesButton();
    auto* exitRow = new QHBoxLayout;
    exitRow->addStretch();
    exitRow->addWidget(data.open);
    exitRow->addWidget(data.save);
    exitRow->addWidget(solution);
    exitRow->addWidget(series);
    exitRow->addWidget(exit);
    exitRow->addStretch();
    layout.root->addLayout(exitRow);
    layout.tabOrder.push_back(data.open);
    layout.tabOrder.push_back(data.save);
    layout.tabOrder.push_back(solution);
    layout.tabOrder.push_back(series);
    layout.tabOrder.push_back(exit);
}

// ---------------------------------------------------------------------------
// "Seria…"

QPushButton* CalcWindow::BuildSeriesButton() {
    auto* series = new QPushButton(QString::fromUtf8("Seria…"), this);
    series->setObjectName("SeriesButton");
    series->setFixedSize(97, 25);
    series->setAutoDefault(false);
    // The shortcut belongs to the button, so Ctrl+R arrives through the same clicked signal as the
    // mouse.
    series->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
    series->setToolTip(QString::fromUtf8("Oblicza serię: jedno pole zmieniane w zakresie, tabela i wykres (Ctrl+R)"));
    connect(series, &QPushButton::clicked, this, &CalcWindow::ShowSeries);
    return series;
}

void CalcWindow::ShowSeries() {
    // If the series window's constructor throws, the error is reported and series_ stays null, so
    // nothing is shown and the next press tries again. Once made, the same window is brought to
    // the front.
    if (!series_) RunReported(this, [this] { series_ = new SeriesWindow(this, make_); });
    if (series_) ShowInFront(series_);
}

SeriesWindow* CalcWindow::Series() const { return series_.data(); }

void CalcWindow::ApplyFontSize() {
    if (spec_.fontPixels <= 0) return;
    // Changes the pixel size of the widget's present font and keeps the rest, so bold warnings
    // stay bold. Heading labels get the same size as the others.
    auto enlarge = [this](QWidget* widget) {
        QFont font = widget->font();
        font.setPixelSize(spec_.fontPixels);
        widget->setFont(font);
    };
    for (QGroupBox* group : findChildren<QGroupBox*>()) enlarge(group);
    for (QLabel* label : findChildren<QLabel*>()) enlarge(label);
}

// At least the designed client area; more when the texts need it, so that
// nothing is clipped.
void CalcWindow::FitSize() {
    // Takes the larger value in each direction: a hint of 420 by 300 against a designed 400 by 350
    // gives 420 by 350.
    QSize size = sizeHint().expandedTo(QSize(spec_.width, spec_.height));
    if (spec_.sizeable) {
        // The user may shrink the window below its designed size, but not below what its contents
        // ask for.
        setMinimumSize(sizeHint());
        resize(size);
    } else {
        setFixedSize(size);
    }
}

void CalcWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Show events come again whenever the window is hidden and reshown; placing, activation and
    // focus belong to the first one only.
    if (!shownOnce_) {
        shownOnce_ = true;
        if (spec_.centred)
            CentreOnScreen(this);
        else
            move(spec_.left, spec_.top);
        // Activation precedes the focus, since the handler may disable boxes or make them
        // read-only, which changes the first one the user can type into.
        RunActivate();
        FocusFirstInput();
        // Queued, so that the step runs after this event has been dealt with. The step is taken
        // out when the queued call runs, not now, and whenShown_ is empty by the time it starts.
        if (whenShown_) QMetaObject::invokeMethod(this, [this] { RunWhenShown(std::exchange(whenShown_, {})); },
                                                  Qt::QueuedConnection);
    }
}

void CalcWindow::RunWhenShown(std::function<void()> step) {
    // Runs at once only when the window has been shown and no step is waiting. One step is held at
    // a time: a call made while another waits replaces it.
    if (shownOnce_ && !whenShown_)
        step();
    else
        whenShown_ = std::move(step);
}

// The cursor in the first edit box the user can type into, its text
// selected, so that typing replaces it.
void CalcWindow::FocusFirstInput() {
    for (const auto& field : spec_.inputs) {
        auto* edit = findChild<QLineEdit*>(Q(field.name));
        // isVisibleTo asks whether the box would show along with the window, regardless of the
        // window's own state. If no box qualifies, the focus stays where Qt put it.
        if (!edit || edit->isReadOnly() || !edit->isEnabled() || !edit->isVisibleTo(this)) continue;
        edit->setFocus(Qt::TabFocusReason);
        edit->selectAll();
        return;
    }
}

void CalcWindow::CopyToClipboard() { QApplication::clipboard()->setText(ClipboardText()); }

void CalcWindow::MarkResultsStale() {
    for (const auto& field : spec_.results)
        if (auto* label = findChild<QLabel*>(Q(field.name))) SetResultStale(label, true);
}

void CalcWindow::SetResultStale(QLabel* label, bool stale) {
    // The state lives in a dynamic property of the label. An unset property reads as false, so a
    // new label counts as fresh, and a call that changes nothing leaves palette and tooltip
    // untouched.
    if (label->property("stale").toBool() == stale) return;
    label->setProperty("stale", stale);
    if (stale) {
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, StaleColour());
        label->setPalette(palette);
        label->setToolTip(QString::fromUtf8(kStaleTip));
    } else {
        label->setPalette(QPalette());  // the window's again
        label->setToolTip(QString());
    }
}

// False for a name that is no result of the description, even if a label of that name exists.
bool CalcWindow::IsResultStale(const std::string& name) const {
    auto* label = findChild<QLabel*>(Q(name));
    return label && spec_.FindResult(name) && label->property("stale").toBool();
}

void CalcWindow::RunActivate() {
    if (spec_.onActivate) RunReported(this, [this] { spec_.onActivate(*this); });
}

// A press greys every result; each result it writes is shown normally
// again, so that a press ending early leaves the rest greyed.
void CalcWindow::Compute() {
    if (!spec_.onCompute) return;
    MarkResultsStale();
    // While this is set, SetText shows each result it writes as current. If a handler writes two
    // of three results and then throws, those two look normal and the third stays grey.
    // RunReported turns the exception into a report, so the line that clears the flag is still
    // reached.
    pressing_ = true;
    RunReported(this, [this] { spec_.onCompute(*this); });
    pressing_ = false;
}

void CalcWindow::ShowSolution() {
    MarkResultsStale();
    pressing_ = true;
    RunReported(this, [this] { ComputeRecorded(*this); });
    pressing_ = false;
    // A separate step from the computation, so that the solution recorded so far is shown even
    // when the handler ended with an error.
    RunReported(this, [this] {
        // Taken once, so that the page and the document around it carry the same minute.
        const QString dateTime = QDateTime::currentDateTime().toString("dd.MM.yyyy, HH:mm");
        const SolutionPage page = MakeSolutionPage(*this, ProgramAndVersion().toStdString(), dateTime.toStdString());
        SolutionDocument document;
        document.program = ProgramAndVersion();
        document.dateTime = dateTime;
        document.title = Q(spec_.caption);
        document.html = Q(SolutionHtml(page));
        document.text = Q(SolutionText(page));
        document.blocks = SolutionBlocks(page);
        // Takes each picture with its present size and data, as this press left them.
        for (const PictureField& field : spec_.pictures)
            if (auto* box = findChild<PictureBox*>(Q(field.name)))
                document.pictures.push_back(
                    {.name = field.name, .drawing = box->drawing(), .size = box->size(), .data = box->data()});
        // An open solution window gets the new document. Closing it deletes it, which sets
        // solution_ to null, and the next press makes a new one.
        if (solution_) {
            solution_->SetDocument(std::move(document));
        } else {
            solution_ = new SolutionWindow(std::move(document), this);
            solution_->setAttribute(Qt::WA_DeleteOnClose);
        }
        ShowInFront(solution_);
    });
}

SolutionWindow* CalcWindow::Solution() const { return solution_.data(); }

QString CalcWindow::ClipboardText() const {
    QStringList lines;
    for (const auto& field : spec_.inputs) {
        auto* edit = findChild<QLineEdit*>(Q(field.name));
        QString caption = Q(field.label);
        // An edit box with a radio button as its caption may have no label text; the line then
        // starts with the radio button's caption.
        if (const ChoiceField* choice = spec_.CaptionChoice(field.name); caption.isEmpty() && choice)
            caption = Q(choice->caption);
        lines << caption + '\t' + (edit ? edit->text() : QString());
    }
    for (const auto& field : spec_.results) {
        auto* value = findChild<QLabel*>(Q(field.name));
        lines << Q(field.caption) + '\t' + (value ? value->text() : QString());
    }
    // Lines are separated by newlines and the last one is ended too: an input "a" of 1,5 gives a,
    // a tab, 1,5 and a newline.
    return lines.join('\n') + '\n';
}

// Receives the keys the focused control did not use. Those not handled here must go on to QDialog,
// which acts on Enter and Esc.
void CalcWindow::keyPressEvent(QKeyEvent* event) {
    if (IsCopyKey(event)) {
        CopyToClipboard();
        return;
    }
    if (event->key() == Qt::Key_F1 && event->modifiers() == Qt::NoModifier) {
        ShowSolution();
        return;
    }
    QDialog::keyPressEvent(event);
}

// Installed on the edit boxes, because a focused box would consume Ctrl+C itself and keyPressEvent
// would not see it. With text selected, the box does its usual copying.
bool CalcWindow::eventFilter(QObject* watched, QEvent* event) {
    // Ctrl+C in an edit box without a selection copies the window.
    if (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        auto* edit = qobject_cast<QLineEdit*>(watched);
        if (edit && IsCopyKey(key) && !edit->hasSelectedText()) {
            if (event->type() == QEvent::KeyPress) QApplication::clipboard()->setText(ClipboardText());
            // Accepting the ShortcutOverride makes Qt deliver the key as an ordinary press instead
            // of a shortcut; the copying happens on that press. Returning true for the press keeps
            // it from the edit box.
            event->accept();
            return event->type() == QEvent::KeyPress;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// Searches all levels below the window, so names must be unique within it. An unknown name used in
// a handler surfaces as an error report, since handlers run through RunReported.
QWidget* CalcWindow::Control(const std::string& name) const {
    auto* widget = findChild<QWidget*>(Q(name));
    if (!widget) throw std::logic_error("no control named " + name + " in " + spec_.className);
    return widget;
}

std::string CalcWindow::Text(const std::string& control) {
    QWidget* widget = Control(control);
    if (auto* label = qobject_cast<QLabel*>(widget)) return label->text().toStdString();
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) return edit->text().toStdString();
    // Covers push buttons and radio buttons alike through their common base class.
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) return button->text().toStdString();
    if (auto* group = qobject_cast<QGroupBox*>(widget)) return group->title().toStdString();
    throw std::logic_error(control + " has no text");
}

void CalcWindow::SetText(const std::string& control, const std::string& text) {
    QWidget* widget = Control(control);
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        label->setText(Q(text));
        // Both conditions matter: a result written outside a press, say by a creation or choice
        // handler, keeps its grey, and labels that are no results are never marked.
        if (pressing_ && spec_.FindResult(control)) SetResultStale(label, false);
        return;
    }
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) return edit->setText(Q(text));
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) return button->setText(Q(text));
    if (auto* group = qobject_cast<QGroupBox*>(widget)) return group->setTitle(Q(text));
    throw std::logic_error(control + " has no text");
}

// A control that is no button counts as unchecked, whereas an unknown name throws in Control.
bool CalcWindow::IsChecked(const std::string& radio) {
    auto* button = qobject_cast<QAbstractButton*>(Control(radio));
    return button && button->isChecked();
}

void CalcWindow::SetChecked(const std::string& radio, bool checked) {
    auto* button = qobject_cast<QAbstractButton*>(Control(radio));
    if (!button) return;
    // The one checked button of an exclusive group is unchecked with the
    // group's exclusion lifted for the moment.
    QButtonGroup* group = button->group();
    // Qt ignores an attempt to uncheck the checked button of an exclusive group. Lifting the
    // exclusion lets the group end with none checked, and restoring it afterwards does not check
    // another.
    const bool lift = !checked && group && group->exclusive() && button->isChecked();
    if (lift) group->setExclusive(false);
    button->setChecked(checked);
    if (lift) group->setExclusive(true);
}

void CalcWindow::SetEnabled(const std::string& control, bool enabled) { Control(control)->setEnabled(enabled); }

void CalcWindow::SetReadOnly(const std::string& edit, bool readOnly) {
    auto* box = qobject_cast<QLineEdit*>(Control(edit));
    if (!box) throw std::logic_error(edit + " is not an edit box");
    box->setReadOnly(readOnly);
    // Tab passes over a box the user cannot type into; a click still puts
    // the cursor there, to select and copy its text.
    box->setFocusPolicy(readOnly ? Qt::ClickFocus : Qt::StrongFocus);
    QPalette palette = box->palette();
    // A read-only box takes the button colour as its background, and the usual edit box colour
    // returns when it becomes editable again.
    palette.setColor(QPalette::Base, WindowPalette().color(readOnly ? QPalette::Button : QPalette::Base));
    box->setPalette(palette);
}

void CalcWindow::ShowMessage(const std::string& text) {
    // The qualification is needed: inside the class the plain name means this member function. The
    // box is modal, so the activation handler runs after the user has closed it.
    ui::ShowMessage(this, Q(text));
    RunActivate();
}

char CalcWindow::DecimalSeparator() { return ui::DecimalSeparator(); }

void CalcWindow::SetPictureAny(const std::string& picture, std::any data) {
    auto* box = dynamic_cast<PictureBox*>(Control(picture));
    if (!box) throw std::logic_error(picture + " is not a picture");
    box->SetData(std::move(data));
}

void CalcWindow::OpenWindowAny(const std::string& opener, const std::type_info& type, std::any data) {
    // Looked up before anything else, so that a failed lookup ends the call with no window opened.
    const Opener open = FindOpener(opener, type);
    // The opener's window is the newest child window of this one.
    const QList<QWidget*> before = findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    open(this, data);
    // Compares the direct children before and after the call. isWindow leaves out ordinary
    // controls, and what remains is remembered for the destructor, which hands those windows on to
    // this window's parent.
    for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (child->isWindow() && !before.contains(child)) opened_.emplace_back(child);
}

// Takes ownership of the dialog; null does nothing. Closing a dialog ends exec but leaves the
// object alive, so it is destroyed here, and the unique_ptr does the same if exec throws. The
// dialog's result code is not passed on.
void ExecAndDestroy(std::unique_ptr<QDialog> window) {
    if (!window) return;
    window->exec();
    window.reset();
}

}  // namespace r717::ui
