/*
 * Builds the fixed-size start window and runs the problem, about and description windows from it
 * in modal loops, while the help stays modeless. Selecting a list entry leads through OpenProblem
 * to RunChild, which keeps the running dialog in the file-wide g_openWindow. Windows filled from a
 * data file reach the same RunChild through a callback that the constructor registers. The help
 * window is built on demand and tracked by a guarded pointer.
 */
#include "kalvento/ui/main_window.h"

#include "ammonia/sat_properties.h"
#include "ammonia/vapour_model.h"
#include "common/working.h"
#include "kalvento/ui/pictures.h"

#include <QApplication>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/text_file.h"
#include "common/ui/app.h"
#include "common/ui/calc_window.h"
#include "common/ui/data_window.h"
#include "common/ui/description_window.h"
#include "common/ui/help_window.h"
#include "common/ui/picture.h"
#include "kalvento/problems.h"

namespace r717::ui {

namespace {

// Not owning: RunChild points it at the dialog whose modal loop runs and puts the former value
// back afterwards; null when none runs.
QDialog* g_openWindow = nullptr;

// The list of problems. A list view that gets the focus by the keyboard or
// by the window's activation makes its first entry current; this one keeps
// no entry current until the user selects one, so that nothing is selected
// at start and nothing opens by itself.
class ProblemList : public QListWidget {
public:
    using QListWidget::QListWidget;

protected:
    // The base handler may make an entry current, so the state before it is noted first; an entry
    // that was current already is left alone.
    void focusInEvent(QFocusEvent* event) override {
        const bool hadCurrent = currentIndex().isValid();
        QListWidget::focusInEvent(event);
        // NoUpdate changes the current index without touching the selection, so the selection
        // handler does not fire and no window opens.
        if (!hadCurrent && currentIndex().isValid())
            selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
    }
};

}  // namespace

QDialog* KalventoMainWindow::OpenWindow() { return g_openWindow; }

KalventoMainWindow::KalventoMainWindow(QWidget* parent) : QWidget(parent) {
    setObjectName("TForm1");
    setWindowTitle("KALVENTO");
    // With CustomizeWindowHint just the listed decorations apply; there is no maximise button, in
    // keeping with the size fixed at the end.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    ApplyWindowLook(this);
    // The pictures the problem windows name.
    RegisterProblemPictures();

    auto* root = new QVBoxLayout(this);
    for (const char* line : {"Obliczenia wymiany ciepła i oporów przepływu",
                             "w amoniakalnych sprężarkowych",
                             "instalacjach chłodniczych"}) {
        auto* heading = new QLabel(line, this);
        heading->setFont(HeadingFont());
        heading->setAlignment(Qt::AlignHCenter);
        root->addWidget(heading);
    }

    auto* middle = new QHBoxLayout;
    auto* listColumn = new QVBoxLayout;
    auto* caption = new QLabel("Wybór problemu", this);
    caption->setFont(BoldFont());
    listColumn->addWidget(caption);
    auto* list = new ProblemList(this);
    list->setObjectName("ListBox1");
    list->setFont(BoldFont());
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    for (int i = 1; i <= kalvento::kProblemCount; ++i) {
        list->addItem(QString("Problem nr %1").arg(i));
        // Labels count from one, positions from zero: "Problem nr 1" is row 0 and shows
        // Subject(0).
        list->item(i - 1)->setToolTip(QString::fromStdString(kalvento::Subject(i - 1)));
    }
    list->setCurrentRow(-1);
    // The width follows the widest entry but never drops below 121: a hint of 110 gives 134, a
    // hint of 90 would give 114 and so 121. The height stays 161.
    list->setFixedSize(QSize(121, 161).expandedTo(QSize(list->sizeHintForColumn(0) + 24, 161)));
    listColumn->addWidget(list);
    // The window of a data file, filled in: below the list that opens the
    // windows empty.
    auto* openData = new QPushButton("Otwórz dane…", this);
    openData->setObjectName("OpenDataButton");
    openData->setShortcut(QKeySequence::Open);
    openData->setToolTip("Otwiera okno problemu z danymi zapisanymi w pliku (Ctrl+O)");
    // Reads the width the list has just been given, so it must come after the list's setFixedSize.
    openData->setFixedWidth(list->width());
    listColumn->addWidget(openData);
    listColumn->addStretch();
    middle->addLayout(listColumn);
    auto* picture = new PictureBox(WithoutData(DrawSeparator), QSize(200, 157), this);
    picture->setObjectName("Image1");
    middle->addWidget(picture, 0, Qt::AlignBottom);
    root->addLayout(middle);

    auto* buttons = new QHBoxLayout;
    // Adds each button to the row as it is made, so the order of the calls below is the order from
    // left to right.
    auto button = [this, buttons](const char* name, const char* text) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(name);
        b->setFixedSize(97, 25);
        buttons->addWidget(b);
        return b;
    };
    QPushButton* about = button("Button5", "Informacje");
    QPushButton* description = button("Button6", "Opis");
    QPushButton* help = button("HelpButton", "Pomoc");
    help->setToolTip("Opis zadań i okien programu, źródła danych (F1)");
    QPushButton* exit = button("Button1", "Wyjście");
    root->addLayout(buttons);
    // Chains the keyboard focus pair by pair, each call continuing from the last: the four
    // buttons, then the list, then the data button, although the list was created first.
    setTabOrder(about, description);
    setTabOrder(description, help);
    setTabOrder(help, exit);
    setTabOrder(exit, list);
    setTabOrder(list, openData);

    // Fired when the user selects an entry with the mouse or moves the
    // selection with the keyboard; never by the focus alone.
    connect(list, &QListWidget::itemSelectionChanged, this, [this, list] {
        // The signal also fires when an entry is deselected; the selection is then empty and
        // nothing opens.
        const QList<QListWidgetItem*> selected = list->selectedItems();
        if (!selected.isEmpty()) OpenProblem(list->row(selected.front()));
    });
    connect(list, &QListWidget::itemClicked, this, [this, list](QListWidgetItem* item) {
        // A click on the entry that is already selected opens it again.
        int row = list->row(item);
        // If the flag is set, the press has already run OpenProblem through the selection handler,
        // and this click merely clears it.
        if (!openedByMousePress_) OpenProblem(row);
        openedByMousePress_ = false;
    });
    connect(openData, &QPushButton::clicked, this, [this] { OpenDataWithDialog(this, "KALVENTO", nullptr); });
    connect(about, &QPushButton::clicked, this, &KalventoMainWindow::OpenAbout);
    connect(description, &QPushButton::clicked, this, &KalventoMainWindow::OpenDescription);
    connect(help, &QPushButton::clicked, this, &KalventoMainWindow::OpenHelp);
    connect(exit, &QPushButton::clicked, qApp, &QApplication::quit);

    // The windows its data files name, by their identifiers; a window
    // opened from a file runs as one opened from the list.
    RegisterDataWindows({
        .program = "KALVENTO",
        .find = [](const std::string& id) -> std::optional<WindowSpec> {
            // Builds the descriptions one after another until an identifier matches; an unknown
            // identifier costs ten builds and gives nullopt.
            for (int i = 0; i < kalvento::kProblemCount; ++i)
                if (WindowSpec made = kalvento::MakeProblem(i); made.id == id) return made;
            return std::nullopt;
        },
        .run =
            [main = QPointer<KalventoMainWindow>(this)](std::unique_ptr<CalcWindow> window) {
                // The guarded pointer becomes null once the main window is destroyed, should this
                // callback outlive it; the dialog then runs without being recorded in
                // g_openWindow.
                if (main)
                    main->RunChild(std::move(window));
                else
                    ExecAndDestroy(std::move(window));
            },
    });

    // 376 by 324 is the minimum; larger fonts or longer texts raise it through the layout's size
    // hint, which needs all the widgets in place.
    setFixedSize(QSize(376, 324).expandedTo(sizeHint()));
    if (!FileExists("info.txt")) {
        // main reads this through endsAtStart and then does not show the window.
        endsAtStart_ = true;
        RequestTermination();
    }
}

// Takes ownership: the dialog lives through its modal loop and is deleted when the call ends,
// after g_openWindow has let go of it.
void KalventoMainWindow::RunChild(std::unique_ptr<QDialog> window) {
    // OpenProblem passes null when its window was not created.
    if (!window) return;
    // A window opened from a file in another one runs over it: that one is
    // the open window again when it closes.
    QDialog* const under = g_openWindow;
    g_openWindow = window.get();
    window->exec();
    // With B opened over A, the pointer goes A, B, A and finally null.
    g_openWindow = under;
}

void KalventoMainWindow::OpenData(const QString& path) { OpenDataFile(this, "KALVENTO", path); }

void KalventoMainWindow::OpenProblem(int position) {
    // Must be read before the modal loop starts: during a mouse press the button is still down,
    // while a selection moved by the arrow keys normally finds none held. After the loop the
    // button state would no longer tell what began this call.
    openedByMousePress_ = QApplication::mouseButtons() != Qt::NoButton;
    std::unique_ptr<QDialog> window;
    RunReported(this, [&] {
        // The position is copied into the factory, which therefore does not depend on this call's
        // local variables.
        window = std::make_unique<CalcWindow>([position] { return kalvento::MakeProblem(position); }, this);
    });
    RunChild(std::move(window));
}

void KalventoMainWindow::OpenAbout() { RunChild(std::make_unique<AboutBox>(ProgramVariant::ProblemSet, this)); }

void KalventoMainWindow::OpenDescription() {
    RunChild(std::make_unique<DescriptionWindow>(ProgramVariant::ProblemSet, this));
}

HelpWindow* KalventoMainWindow::Help() const { return help_.data(); }

void KalventoMainWindow::OpenHelp() {
    // A help window that is still open is reused and just brought to the front.
    if (!help_) {
        QString html = "<h1>KALVENTO — pomoc</h1>\n"
                       "<p>Program rozwiązuje dziesięć zadań obliczeniowych wymiany ciepła i oporów przepływu "
                       "w amoniakalnych sprężarkowych instalacjach chłodniczych. Wybierz problem z listy "
                       "„Wybór problemu”: otworzy się jego okno obliczeń.</p>\n<h2>Problemy</h2>\n<ol>\n";
        // The number is filled in before the subject, so a percent sign in a subject is not taken
        // for a placeholder; escaping keeps characters such as < from being read as markup.
        for (int i = 0; i < kalvento::kProblemCount; ++i)
            html += QString("<li><b>Problem nr %1</b>: %2.</li>\n")
                        .arg(i + 1)
                        .arg(QString::fromStdString(kalvento::Subject(i)).toHtmlEscaped());
        html += "</ol>\n" + CalcWindowUsageHtml() +
                DataSourcesHtml({{"Własności amoniaku w stanie nasycenia", ammonia::kSourceSaturation},
                                 {"Woda", kSourceWater},
                                 {"Suche powietrze", kSourceAir},
                                 {"Para przegrzana", ammonia::ProgramModelSource()}}) +
                MainButtonsHtml();
        help_ = new HelpWindow("KALVENTO — pomoc", html, this);
        // Closing then deletes the window, which resets help_ to null, so the next call builds a
        // new one. Without this a closed window would merely be hidden and Help would still return
        // it.
        help_->setAttribute(Qt::WA_DeleteOnClose);
    }
    ShowInFront(help_);
}

void KalventoMainWindow::keyPressEvent(QKeyEvent* event) {
    // Accepts F1 without modifiers; other keys go to the base class. A key pressed in a child
    // widget arrives here if the child leaves it unhandled.
    if (event->key() == Qt::Key_F1 && event->modifiers() == Qt::NoModifier) {
        OpenHelp();
        return;
    }
    QWidget::keyPressEvent(event);
}

}  // namespace r717::ui
