/*
 * Computes a calculation window's results over a range of one input, optionally as a family of
 * curves for several values of a second, and shows them as a table and a plot. Start turns the
 * fields into a plan and a SeriesRun; Slice then advances the run in short turns of the event
 * loop, and Finish redraws the plot. The table model reads rows straight from the run, so it must
 * be detached before the run is replaced. Once a run exists, titles, held values and exports
 * describe that run and not the fields above it, which may have been edited since.
 */
#include "common/ui/series_window.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPdfWriter>
#include <QProgressBar>
#include <QPushButton>
#include <QSplitter>
#include <QSvgGenerator>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QLegendMarker>
#include <QtCharts/QLineSeries>
#include <QtCharts/QValueAxis>
#include <algorithm>
#include <cmath>
#include <limits>
#include <set>

#include "common/delimited_text.h"
#include "common/number_text.h"
#include "common/solution.h"
#include "common/ui/app.h"
#include "common/ui/calc_window.h"
#include "common/ui/data_window.h"
#include "common/ui/picture.h"
#include "common/ui/save_file.h"
#include "common/ui/solution_window.h"

namespace r717::ui {

namespace {

// Curves of a family told apart by colour (dark enough on white).
const QColor kCurveColours[] = {
    QColor(0, 90, 180),  QColor(200, 60, 0),  QColor(0, 130, 60),  QColor(150, 0, 150), QColor(120, 90, 0),
    QColor(0, 140, 150), QColor(220, 0, 90),  QColor(80, 80, 80),  QColor(90, 60, 200), QColor(160, 40, 40),
};
// Segments up to this many points show their points as well as the line.
constexpr std::size_t kMarkedPoints = 40;
// The read-out names the nearest point within this many pixels.
constexpr double kNearPixels = 10;

// The points a segment is drawn with: all of them, or, for a segment of
// more than four points a strip, in each of `columns` strips of the varied
// input's range the first, the lowest, the highest and the last point, in
// order: the line through them keeps the extremes of every strip, and at a
// strip of a few pixels it is the line through all of them to the eye (Qt
// Charts' cost grows with the points it is given).
QList<QPointF> DrawnPoints(const std::vector<SeriesPoint>& points, int columns) {
    // The points must come in ascending x, as a strip is gathered from one unbroken stretch of
    // them. With 200 columns, up to 800 points are returned unchanged and a longer segment shrinks
    // to at most 800. A segment whose last x is not greater than its first is also returned whole,
    // since the strip number divides by that width.
    QList<QPointF> drawn;
    const std::size_t n = points.size();
    if (n <= 4 * static_cast<std::size_t>(columns) || !(points.back().x > points.front().x)) {
        drawn.reserve(static_cast<qsizetype>(n));
        for (const SeriesPoint& p : points) drawn.append(QPointF(p.x, p.y));
        return drawn;
    }
    const double x0 = points.front().x, width = points.back().x - x0;
    drawn.reserve(4 * columns);
    std::size_t i = 0;
    while (i < n) {
        // Over a range of 0 to 10 with 200 columns, x = 5.02 falls in strip 100. The last point
        // gives exactly 200, one past the end, and is pulled back into strip 199.
        const int column = std::min(columns - 1, static_cast<int>((points[i].x - x0) / width * columns));
        std::size_t first = i, low = i, high = i, last = i;
        for (++i; i < n && std::min(columns - 1, static_cast<int>((points[i].x - x0) / width * columns)) == column; ++i) {
            if (points[i].y < points[low].y) low = i;
            if (points[i].y > points[high].y) high = i;
            last = i;
        }
        // The four indices are in rising order, so comparing neighbours is enough to drop repeats.
        // A strip over points 10 to 14 with its lowest at 13 and its highest at 11 gives 10, 11,
        // 13, 14; a strip of one point gives that point once.
        std::size_t kept[] = {first, std::min(low, high), std::max(low, high), last};
        for (std::size_t k = 0; k < 4; ++k)
            if (k == 0 || kept[k] != kept[k - 1]) drawn.append(QPointF(points[kept[k]].x, points[kept[k]].y));
    }
    return drawn;
}

// A caption broken into lines of about `width` characters at blanks, for
// the table's header.
QString Wrapped(const QString& caption, int width = 22) {
    // At a width of 22, "Temperatura parowania czynnika" breaks after the second word: 11 + 1 + 9
    // = 21 characters fit, and the third word would make 30. A word longer than the width is not
    // split but gets a line of its own, and runs of blanks shrink to one.
    QStringList lines;
    QString line;
    for (const QString& word : caption.split(' ', Qt::SkipEmptyParts)) {
        if (!line.isEmpty() && line.size() + 1 + word.size() > width) {
            lines << line;
            line.clear();
        }
        line += (line.isEmpty() ? "" : " ") + word;
    }
    if (!line.isEmpty()) lines << line;
    return lines.join('\n');
}

// A nice step of about `span`/10: 1, 2 or 5 times a power of ten.
long double NiceStep(long double span) {
    // The tenth of the span is rounded up, so a range gets about ten steps or fewer: a span of 20
    // gives 2, a span of 30 gives 5, and a span of 70 passes all three factors and gives 10. The
    // small tolerance keeps a tenth that lands a rounding error above 2 from jumping to 5. A zero,
    // negative or NaN span gives 1.
    if (!(span > 0)) return 1;
    const long double rough = span / 10;
    const long double power = std::pow(10.0L, std::floor(std::log10(rough)));
    for (long double factor : {1.0L, 2.0L, 5.0L})
        if (rough <= factor * power * (1 + 1e-9L)) return factor * power;
    return 10 * power;
}

// The font of the values held fixed below a saved plot.
QFont FooterFont() {
    QFont font = QApplication::font();
    font.setPixelSize(11);
    return font;
}

// The height the values held fixed take below a saved plot of this width.
double FooterHeight(const QString& text, double width) {
    // Must agree with PaintPlot, which draws the text in the same font, 8 pixels in from both
    // sides (the 16 here) and 4 below the chart; the 12 covers that gap and leaves 8 below. The
    // height of 1e6 stands for no limit while the wrapped text is measured.
    if (text.isEmpty()) return 0;
    const QFontMetricsF metrics(FooterFont());
    return metrics.boundingRect(QRectF(0, 0, width - 16, 1e6), Qt::TextWordWrap | Qt::AlignLeft, text).height() + 12;
}

// A title as the chart shows it: HTML, broken into lines of about `width`
// characters.
QString TitleHtml(const QString& text, int width = 60) { return Wrapped(text.toHtmlEscaped(), width).replace('\n', "<br>"); }

}  // namespace

// The rows of the series computed so far.
class SeriesTableModel : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;

    // The model does not own the run. Whoever destroys a run has to call this with null first, or
    // the view would read freed rows. The row count starts at 0 even if the run already has rows;
    // Grow announces them. Without a run the header is empty, which makes Remarks() -1.
    void Reset(const SeriesRun* run) {
        beginResetModel();
        run_ = run;
        rows_ = 0;
        header_.clear();
        if (run)
            for (const std::string& caption : SeriesHeader(*run)) header_ << Q(caption);
        endResetModel();
    }
    // The rows the series has computed since.
    void Grow() {
        // rows_ is what the view has been told, while the run may already hold more. With 120 rows
        // announced and 150 computed, rows 120 to 149 are inserted. rows_ changes between the
        // begin and end calls, as Qt requires, and a call with nothing new sends no signal.
        const int rows = run_ ? static_cast<int>(run_->Rows().size()) : 0;
        if (rows <= rows_) return;
        beginInsertRows(QModelIndex(), rows_, rows - 1);
        rows_ = rows;
        endInsertRows();
    }
    // The remarks are the last column; -1 means that there is no header yet, and callers that use
    // it as a column index have to test for that.
    int Remarks() const { return static_cast<int>(header_.size()) - 1; }

    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : rows_; }
    int columnCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : static_cast<int>(header_.size());
    }
    QVariant data(const QModelIndex& index, int role) const override {
        if (!run_ || !index.isValid()) return {};
        const auto row = static_cast<std::size_t>(index.row());
        const auto column = static_cast<std::size_t>(index.column());
        switch (role) {
            case Qt::DisplayRole:
                return Q(SeriesCell(*run_, row, column));
            case Qt::ToolTipRole:
                // The remarks column is limited in width when a run ends, so the tooltip gives the
                // text that may be cut off.
                if (index.column() == Remarks()) return Q(SeriesCell(*run_, row, column));
                return index.column() == 0 ? QString::fromUtf8("Dwukrotne kliknięcie: rozwiązanie tego punktu")
                                           : QString();
            case Qt::TextAlignmentRole:
                return index.column() == Remarks() ? QVariant(Qt::AlignLeft | Qt::AlignVCenter)
                                                   : QVariant(Qt::AlignRight | Qt::AlignVCenter);
            case Qt::ForegroundRole:
                if (index.column() == Remarks()) return kWarningColour;
                return {};
            default:
                return {};
        }
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (role != Qt::DisplayRole) return QAbstractTableModel::headerData(section, orientation, role);
        // Rows are numbered from 1, matching the point number in the read-out and in the title of
        // a row's solution.
        if (orientation == Qt::Vertical) return section + 1;
        return section < header_.size() ? Wrapped(header_[section]) : QVariant();
    }

private:
    const SeriesRun* run_ = nullptr;
    int rows_ = 0;
    QStringList header_;
};

// The chart view, reporting where the cursor moves.
class SeriesPlotView : public QChartView {
public:
    // Without mouse tracking Qt reports moves only while a button is held, and the read-out would
    // not follow the cursor.
    SeriesPlotView(QChart* chart, QWidget* parent) : QChartView(chart, parent) { setMouseTracking(true); }
    std::function<void(QPointF)> onMove;
    std::function<void()> onLeave;

protected:
    void mouseMoveEvent(QMouseEvent* event) override {
        if (onMove) onMove(event->position());
        QChartView::mouseMoveEvent(event);
    }
    void leaveEvent(QEvent* event) override {
        if (onLeave) onLeave();
        QChartView::leaveEvent(event);
    }
};

// Build fills the combo boxes before it connects their signals, so no slot has set the range or
// the held values yet; the calls after it do that for the first time. The dialog is a child of the
// calculation window, and make, when given, supplies the description for a new run.
SeriesWindow::SeriesWindow(CalcWindow* window, std::function<WindowSpec()> make)
    : QDialog(window), window_(window), make_(std::move(make)) {
    Build();
    FillRange();
    ShowHeld();
    ShowCount();
}

SeriesWindow::~SeriesWindow() = default;

// Creates the controls, connects them, and finishes with a Replot that needs all of them. Object
// names are set because the controls are looked up by them, and the entries of both input lists
// carry the field's name as data, so the rest of the class works with names and not with captions
// or positions.
void SeriesWindow::Build() {
    const WindowSpec& description = window_->description();
    setObjectName("SeriesWindow");
    setWindowTitle(QString::fromUtf8("Seria obliczeń — ") + Q(description.caption));
    setModal(false);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    ApplyWindowLook(this);
    auto* root = new QVBoxLayout(this);

    // What to vary.
    auto* what = new QGroupBox(QString::fromUtf8("Seria"), this);
    auto* grid = new QGridLayout(what);
    auto label = [what](const QString& text, QWidget* buddy) {
        auto* l = new QLabel(text, what);
        l->setBuddy(buddy);
        return l;
    };
    input_ = new QComboBox(what);
    input_->setObjectName("SeriesInput");
    family_ = new QComboBox(what);
    family_->setObjectName("FamilyInput");
    // The first entry carries an empty name, which means no second input: the plan then has no
    // family and the values field stays disabled.
    family_->addItem(QString::fromUtf8("—"), QString());
    for (const InputField& field : description.inputs) {
        const QString caption = Q(InputCaption(description, field.name));
        input_->addItem(caption, Q(field.name));
        family_->addItem(caption, Q(field.name));
    }
    auto edit = [what](const char* name, int width) {
        auto* e = new QLineEdit(what);
        e->setObjectName(name);
        e->setMinimumWidth(width);
        return e;
    };
    from_ = edit("SeriesFrom", 80);
    to_ = edit("SeriesTo", 80);
    step_ = edit("SeriesStep", 80);
    stepKindBox_ = new QComboBox(what);
    stepKindBox_->setObjectName("SeriesStepKind");
    // The order matters: index 0 is a step and index 1 a number of points, and the code that reads
    // the kind compares with these numbers.
    stepKindBox_->addItem(Q(kSeriesStepCaption));
    stepKindBox_->addItem(Q(kSeriesCountCaption));
    familyValues_ = edit("FamilyValues", 160);
    familyValues_->setToolTip(QString::fromUtf8("Najwyżej %1 wartości oddzielonych znakiem „;”, np. -30; -20; -10")
                                  .arg(kMaxFamilyValues));
    familyValues_->setEnabled(false);
    grid->addWidget(label(QString::fromUtf8("Zmieniane pole:"), input_), 0, 0);
    grid->addWidget(input_, 0, 1, 1, 7);
    grid->addWidget(label(Q(kSeriesFromCaption), from_), 1, 0);
    grid->addWidget(from_, 1, 1);
    grid->addWidget(label(Q(kSeriesToCaption), to_), 1, 2);
    grid->addWidget(to_, 1, 3);
    grid->addWidget(stepKindBox_, 1, 4);
    grid->addWidget(step_, 1, 5);
    grid->addWidget(label(QString::fromUtf8("Parametr krzywych:"), family_), 2, 0);
    grid->addWidget(family_, 2, 1, 1, 3);
    grid->addWidget(label(QString::fromUtf8("Wartości (oddzielone „;”):"), familyValues_), 2, 4);
    grid->addWidget(familyValues_, 2, 5, 1, 3);
    held_ = new QLabel(what);
    held_->setObjectName("SeriesHeld");
    held_->setWordWrap(true);
    held_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    grid->addWidget(new QLabel(QString::fromUtf8("Stałe dane:"), what), 3, 0, Qt::AlignTop);
    grid->addWidget(held_, 3, 1, 1, 7);
    grid->setColumnStretch(7, 1);

    runButton_ = new QPushButton(QString::fromUtf8("Oblicz"), what);
    runButton_->setObjectName("SeriesRunButton");
    runButton_->setDefault(true);
    runButton_->setMinimumSize(97, 25);
    progress_ = new QProgressBar(what);
    progress_->setObjectName("SeriesProgress");
    progress_->setVisible(false);
    stop_ = new QPushButton(QString::fromUtf8("Przerwij"), what);
    stop_->setObjectName("SeriesStopButton");
    // In a dialog a push button with auto-default becomes the one Enter presses once it has the
    // focus. Switching it off on the other buttons leaves Enter to the calculation.
    stop_->setAutoDefault(false);
    stop_->setVisible(false);
    count_ = new QLabel(what);
    count_->setObjectName("SeriesCount");
    auto* runRow = new QHBoxLayout;
    runRow->addWidget(runButton_);
    runRow->addWidget(progress_, 1);
    runRow->addWidget(stop_);
    runRow->addStretch();
    runRow->addWidget(count_);
    // The calculation window's data file with the series' settings.
    auto* openData = new QPushButton(QString::fromUtf8("Otwórz dane…"), what);
    openData->setObjectName("OpenDataButton");
    openData->setAutoDefault(false);
    openData->setToolTip(QString::fromUtf8(
        "Otwiera dane zapisane w pliku w oknie obliczeń; plik z ustawieniami serii ustawia ją i oblicza (Ctrl+O)"));
    openData->setShortcut(QKeySequence::Open);
    auto* saveData = new QPushButton(QString::fromUtf8("Zapisz dane…"), what);
    saveData->setObjectName("SaveDataButton");
    saveData->setAutoDefault(false);
    saveData->setToolTip(QString::fromUtf8("Zapisuje dane okna obliczeń i ustawienia serii do pliku (Ctrl+S)"));
    saveData->setShortcut(QKeySequence::Save);
    runRow->addWidget(openData);
    runRow->addWidget(saveData);
    connect(openData, &QPushButton::clicked, this, [this] {
        if (window_) OpenDataWithDialog(this, ProgramOfWindow(window_->description().id), window_);
    });
    connect(saveData, &QPushButton::clicked, this, [this] {
        // The settings go along as an extra section, so that opening the file later can restore
        // the series as well as the window's inputs.
        if (window_) SaveDataWithDialog(*window_, this, {DataSettings()});
    });
    grid->addLayout(runRow, 4, 0, 1, 8);
    root->addWidget(what);

    // The table and the plot side by side.
    auto* splitter = new QSplitter(Qt::Horizontal, this);
    auto* tablePart = new QWidget(splitter);
    auto* tableLayout = new QVBoxLayout(tablePart);
    tableLayout->setContentsMargins(0, 0, 0, 0);
    model_ = new SeriesTableModel(this);
    table_ = new QTableView(tablePart);
    table_->setObjectName("SeriesTable");
    table_->setModel(model_);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 6);
    // The table's key events pass through eventFilter of this class, which replaces the view's own
    // Ctrl+C.
    table_->installEventFilter(this);
    tableLayout->addWidget(table_, 1);
    auto* tableButtons = new QHBoxLayout;
    auto button = [this](QHBoxLayout* row, const char* name, const QString& caption, const QString& tip) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(name);
        b->setAutoDefault(false);
        b->setToolTip(tip);
        b->setMinimumWidth(std::max(75, b->sizeHint().width()));
        row->addWidget(b);
        return b;
    };
    auto* copy = button(tableButtons, "SeriesCopyButton", QString::fromUtf8("Kopiuj"),
                        QString::fromUtf8("Kopiuj tabelę do schowka (z nagłówkiem i stałymi danymi)"));
    auto* csv = button(tableButtons, "SeriesCsvButton", QString::fromUtf8("Zapisz CSV…"),
                       QString::fromUtf8("Zapisz tabelę jako plik CSV dla arkusza kalkulacyjnego"));
    tableButtons->addStretch();
    tableLayout->addLayout(tableButtons);

    auto* plotPart = new QWidget(splitter);
    auto* plotLayout = new QVBoxLayout(plotPart);
    plotLayout->setContentsMargins(0, 0, 0, 0);
    auto* resultRow = new QHBoxLayout;
    result_ = new QComboBox(plotPart);
    result_->setObjectName("SeriesResult");
    result_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    result_->setMinimumContentsLength(30);
    for (const std::string& caption : ResultCaptions(description)) result_->addItem(Q(caption));
    resultRow->addWidget(new QLabel(QString::fromUtf8("Wykres:"), plotPart));
    resultRow->addWidget(result_, 1);
    plotLayout->addLayout(resultRow);
    chart_ = new QChart;
    chart_->setBackgroundRoundness(0);
    chart_->legend()->setAlignment(Qt::AlignBottom);
    chart_->legend()->setVisible(false);
    chart_->setLocalizeNumbers(true);
    axisX_ = new QValueAxis(chart_);
    axisY_ = new QValueAxis(chart_);
    for (QValueAxis* axis : {axisX_, axisY_}) axis->setLabelFormat("%.6g");
    chart_->addAxis(axisX_, Qt::AlignBottom);
    chart_->addAxis(axisY_, Qt::AlignLeft);
    plot_ = new SeriesPlotView(chart_, plotPart);
    plot_->setObjectName("SeriesPlot");
    plot_->setRenderHint(QPainter::Antialiasing);
    plot_->setMinimumSize(360, 280);
    // The handlers use cursor_, which is created a few lines below; that works because they read
    // the member when the mouse moves, not when they are assigned.
    plot_->onMove = [this](QPointF at) { cursor_->setText(CursorText(at)); };
    plot_->onLeave = [this] { cursor_->clear(); };
    plotLayout->addWidget(plot_, 1);
    cursor_ = new QLabel(plotPart);
    cursor_->setObjectName("SeriesCursor");
    cursor_->setMinimumHeight(cursor_->fontMetrics().height());
    plotLayout->addWidget(cursor_);
    auto* plotButtons = new QHBoxLayout;
    auto* png = button(plotButtons, "SeriesPngButton", QString::fromUtf8("PNG…"),
                       QString::fromUtf8("Zapisz wykres jako obraz PNG"));
    auto* svg = button(plotButtons, "SeriesSvgButton", QString::fromUtf8("SVG…"),
                       QString::fromUtf8("Zapisz wykres jako rysunek wektorowy SVG"));
    auto* pdf = button(plotButtons, "SeriesPdfButton", QString::fromUtf8("PDF…"),
                       QString::fromUtf8("Zapisz wykres jako dokument PDF"));
    auto* image = button(plotButtons, "SeriesCopyImageButton", QString::fromUtf8("Kopiuj obraz"),
                         QString::fromUtf8("Kopiuj wykres do schowka jako obraz"));
    plotButtons->addStretch();
    plotLayout->addLayout(plotButtons);
    splitter->addWidget(tablePart);
    splitter->addWidget(plotPart);
    splitter->setStretchFactor(0, 1);
    splitter->setStretchFactor(1, 1);
    root->addWidget(splitter, 1);

    auto* closeRow = new QHBoxLayout;
    closeRow->addStretch();
    auto* close = button(closeRow, "SeriesCloseButton", QString::fromUtf8("Zamknij"), QString());
    closeRow->addStretch();
    root->addLayout(closeRow);

    // A new input brings a new proposed range. The held values are refreshed only before the first
    // run, because afterwards the label describes the computed series, and changing a field does
    // not alter that.
    connect(input_, &QComboBox::currentIndexChanged, this, [this] {
        FillRange();
        if (!run_) ShowHeld();
    });
    connect(family_, &QComboBox::currentIndexChanged, this, [this] {
        FillFamilyValues();
        if (!run_) ShowHeld();
    });
    connect(stepKindBox_, &QComboBox::currentIndexChanged, this, &SeriesWindow::ChangeStepKind);
    connect(runButton_, &QPushButton::clicked, this, &SeriesWindow::Start);
    connect(stop_, &QPushButton::clicked, this, &SeriesWindow::Stop);
    connect(result_, &QComboBox::currentIndexChanged, this, &SeriesWindow::Replot);
    connect(table_, &QTableView::doubleClicked, this, [this](const QModelIndex& index) {
        if (index.isValid()) ShowRowSolution(index.row());
    });
    connect(copy, &QPushButton::clicked, this, [this] {
        if (run_) QApplication::clipboard()->setText(CopyText());
    });
    connect(csv, &QPushButton::clicked, this, [this] {
        if (!run_) return;
        const QString path = AskPath(QString::fromUtf8("Zapisz serię jako CSV"), "csv",
                                     QString::fromUtf8("Pliki CSV (*.csv);;Wszystkie pliki (*)"));
        if (!path.isEmpty()) SaveCsv(path);
    });
    connect(png, &QPushButton::clicked, this, [this] {
        const QString path = AskPath(QString::fromUtf8("Zapisz wykres jako PNG"), "png",
                                     QString::fromUtf8("Obraz PNG (*.png)"));
        if (!path.isEmpty()) SavePng(path);
    });
    connect(svg, &QPushButton::clicked, this, [this] {
        const QString path = AskPath(QString::fromUtf8("Zapisz wykres jako SVG"), "svg",
                                     QString::fromUtf8("Rysunek SVG (*.svg)"));
        if (!path.isEmpty()) SaveSvg(path);
    });
    connect(pdf, &QPushButton::clicked, this, [this] {
        const QString path = AskPath(QString::fromUtf8("Zapisz wykres jako PDF"), "pdf",
                                     QString::fromUtf8("Dokument PDF (*.pdf)"));
        if (!path.isEmpty()) SavePdf(path);
    });
    connect(image, &QPushButton::clicked, this, &SeriesWindow::CopyImage);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    // Closing by the button, by Esc or from the title bar ends in rejected, so a running series
    // does not go on computing behind a hidden window.
    connect(this, &QDialog::rejected, this, &SeriesWindow::Stop);

    Replot();
    resize(WithinScreen(window_, this, QSize(1120, 720)));
}

// ---------------------------------------------------------------------------
// The fields

void SeriesWindow::FillRange() {
    // Proposes a range from the input's present value: 5 gives 5 to 10 in steps of 0.5, -20 gives
    // -20 to 0 in steps of 2, and 0 gives 0 to 10 in steps of 1. Text that is not a number keeps
    // the last of these. The limit of 1e300 leaves room to double the value without overflow, and
    // high stays above low, as NiceStep needs.
    if (!window_ || input_->currentIndex() < 0) return;
    const char sep = DecimalSeparator();
    const std::string text = window_->Text(input_->currentData().toString().toStdString());
    long double low = 0, high = 10;
    try {
        const long double value = ParseNumber(text, sep).value();
        if (std::fabs(value) <= 1e300L) {
            low = value;
            high = value > 0 ? 2 * value : value < 0 ? 0 : 10;
        }
    } catch (const CalcError&) {
    }
    const long double step = NiceStep(high - low);
    from_->setText(Q(FormatGeneral(low, 10, sep)));
    to_->setText(Q(FormatGeneral(high, 10, sep)));
    if (stepKind_ == 0)
        step_->setText(Q(FormatGeneral(step, 6, sep)));
    else
        step_->setText("11");
}

// Starts the list with the value the window holds now, so the user extends a valid entry. With no
// second input chosen the field is emptied and disabled.
void SeriesWindow::FillFamilyValues() {
    const QString name = family_->currentData().toString();
    familyValues_->setEnabled(!name.isEmpty());
    familyValues_->setText(name.isEmpty() || !window_ ? QString() : Q(window_->Text(name.toStdString())));
}

// "Krok" to "Liczba punktów" and back: the other field's value for the
// same range, when the fields hold one.
void SeriesWindow::ChangeStepKind() {
    const int kind = stepKindBox_->currentIndex();
    // stepKind_ remembers which meaning the number in the field has now, so a call without a real
    // change must not convert it a second time.
    if (kind == stepKind_) return;
    stepKind_ = kind;
    const char sep = DecimalSeparator();
    try {
        const long double from = ParseNumber(from_->text().toStdString(), sep).value();
        const long double to = ParseNumber(to_->text().toStdString(), sep).value();
        if (kind == 1) {
            const long double step = ParseNumber(step_->text().toStdString(), sep).value();
            // From 0 to 10 in steps of 1 gives floor(10) + 1 = 11 points. The 1e-9 saves a
            // quotient that comes out as 9.9999999999 instead of 10, which would lose the last
            // point. A step of zero or less falls back to 11.
            const long double count = step > 0 ? std::floor((to - from) / step + 1e-9L) + 1 : 11;
            // The limits are applied before the conversion, so a tiny step with a huge quotient
            // cannot overflow the integer.
            step_->setText(QString::number(static_cast<long long>(std::clamp(count, 2.0L, 1.0L * kMaxSeriesPoints))));
        } else {
            const long count = ParseInteger(step_->text().toStdString());
            if (count < 2 || !(to > from)) throw ConversionError("");
            // The reverse conversion: 11 points from 0 to 10 have ten gaps, so the step is 10 / 10
            // = 1. The test above keeps the divisor at 1 or more.
            step_->setText(Q(FormatGeneral((to - from) / static_cast<long double>(count - 1), 6, sep)));
        }
    } catch (const CalcError&) {
        // Fields that give no usable numbers get a plain default, 11 points or a step of 1, in
        // place of a number whose meaning has just changed.
        step_->setText(kind == 1 ? QString("11") : Q(FormatGeneral(NiceStep(10), 6, sep)));
    }
}

// With a run the values come from what that run was given; before one they are read live from the
// calculation window, with a plan that names just the varied and the second input.
QString SeriesWindow::HeldText() const {
    QStringList items;
    if (run_) {
        for (const HeldValue& value : HeldValues(run_->Description(), run_->Held(), run_->Plan()))
            items << Q(value.caption) + ": " + Q(value.text);
    } else if (window_) {
        SeriesPlan plan;
        plan.varied = input_->currentData().toString().toStdString();
        plan.family = family_->currentData().toString().toStdString();
        for (const HeldValue& value : HeldValues(window_->description(), HeldFrom(*window_), plan))
            items << Q(value.caption) + ": " + Q(value.text);
    }
    return items.join(QString::fromUtf8("; "));
}

void SeriesWindow::ShowHeld() { held_->setText(HeldText()); }

// ---------------------------------------------------------------------------
// Running

bool SeriesWindow::Start() {
    // Everything that can be refused happens before anything is replaced: a bad field shows its
    // message and a run that cannot be built returns early, and in both cases the earlier run, its
    // table and its plot stay. Returns true once the new run is scheduled, not when it is
    // finished.
    if (running_ || !window_) return false;
    const char sep = DecimalSeparator();
    std::optional<SeriesPlan> plan;
    QString refused;
    try {
        plan = MakeSeriesPlan(input_->currentData().toString().toStdString(),
                              {.from = from_->text().toStdString(),
                               .to = to_->text().toStdString(),
                               .step = step_->text().toStdString(),
                               .byCount = stepKind_ == 1},
                              family_->currentData().toString().toStdString(), familyValues_->text().toStdString(),
                              sep);
    } catch (const SeriesInputError& e) {
        refused = Q(e.what());
    }
    if (!plan) {
        ShowMessage(this, refused);
        return false;
    }
    std::unique_ptr<SeriesRun> run;
    const bool made = RunReported(this, [&] {
        // A fresh description is made for the run where a maker was given; otherwise the window's
        // own is used. The held inputs are read here, so later edits in the calculation window do
        // not reach a series already started.
        WindowSpec description = make_ ? make_() : window_->description();
        run = std::make_unique<SeriesRun>(std::move(description), HeldFrom(*window_), std::move(*plan), sep);
    });
    if (!made || !run) return false;
    // The assignment below destroys the old run, which the model still points to, so the model
    // lets go first and takes the new run afterwards.
    model_->Reset(nullptr);
    run_ = std::move(run);
    model_->Reset(run_.get());
    curves_.clear();
    Replot();
    ShowHeld();
    running_ = true;
    longestSlice_ = {};
    runButton_->setEnabled(false);
    progress_->setRange(0, static_cast<int>(run_->Total()));
    progress_->setValue(0);
    elapsed_.start();
    ShowCount();
    // Returns to the event loop first, so the disabled button and the empty table can be drawn
    // before the computing begins.
    QTimer::singleShot(0, this, &SeriesWindow::Slice);
    return true;
}

void SeriesWindow::Slice() {
    // A slice already queued when the series was stopped still arrives; it finds running_ false
    // and does nothing.
    if (!running_ || !run_) return;
    const auto start = std::chrono::steady_clock::now();
    const bool finished = run_->Continue(kSlice);
    // Taken before the table grows, so it measures the computing alone and not the cost of the
    // view.
    longestSlice_ = std::max(longestSlice_, std::chrono::steady_clock::now() - start);
    model_->Grow();
    if (finished) {
        Finish(false);
        return;
    }
    progress_->setValue(static_cast<int>(run_->Rows().size()));
    // The bar and the stop button appear only after a delay, so a short series does not make them
    // flash.
    if (elapsed_.elapsed() > kProgressAfter.count()) {
        progress_->setVisible(true);
        stop_->setVisible(true);
    }
    ShowCount();
    // Queues the next slice instead of looping, which lets clicks, repaints and the stop button be
    // handled in between.
    QTimer::singleShot(0, this, &SeriesWindow::Slice);
}

// Harmless when nothing runs, which matters because closing the window calls it too.
void SeriesWindow::Stop() {
    if (running_) Finish(true);
}

// Ends a run that is complete or interrupted; the rows computed so far stay in the table and on
// the plot in both cases. The curves are drawn here and not after each slice, and the columns are
// sized now that the rows are there to be measured.
void SeriesWindow::Finish(bool stopped) {
    running_ = false;
    model_->Grow();
    progress_->setVisible(false);
    stop_->setVisible(false);
    runButton_->setEnabled(true);
    ShowCount();
    // ShowCount writes the label anew, so the note has to be added after it: "Punktów: 40 z 100 —
    // przerwano".
    if (stopped) count_->setText(count_->text() + QString::fromUtf8(" — przerwano"));
    table_->resizeColumnsToContents();
    const int remarks = model_->Remarks();
    // Long remarks would push the numbers out of view, so their column stops at 420 pixels.
    if (remarks >= 0) table_->setColumnWidth(remarks, std::min(table_->columnWidth(remarks), 420));
    Replot();
}

void SeriesWindow::ShowCount() {
    const std::size_t done = run_ ? run_->Rows().size() : 0;
    QString text = QString::fromUtf8("Punktów: %1").arg(Q(GroupedDigits(static_cast<long long>(done))));
    if (run_ && done < run_->Total())
        text += QString::fromUtf8(" z %1").arg(Q(GroupedDigits(static_cast<long long>(run_->Total()))));
    count_->setText(text);
}

// ---------------------------------------------------------------------------
// The plot

std::size_t SeriesWindow::PlottedResult() const { return static_cast<std::size_t>(std::max(0, result_->currentIndex())); }

void SeriesWindow::Replot() {
    // Rebuilds titles, curves, axes and lines from the run, or just titles and empty axes before
    // the first one. The texts come from the run's own description and plan, so they match the
    // plotted points even when the fields have changed. On leaving, drawn_[c] holds the lines of
    // curves_[c]; the code relies on these two lists running in step.
    curves_.clear();
    chart_->setLocale(QLocale());
    const WindowSpec& description = run_ ? run_->Description() : window_->description();
    const std::vector<std::string> results = ResultCaptions(description);
    const std::string varied = run_ ? run_->Plan().varied : input_->currentData().toString().toStdString();
    const bool family = run_ && !run_->Plan().family.empty();
    // The title names what the curves stand for; the legend, their values.
    QString title = TitleHtml(Q(description.caption));
    if (family)
        title += "<br>" + TitleHtml(QString::fromUtf8("krzywe: ") + Q(InputCaption(description, run_->Plan().family)));
    chart_->setTitle(title);
    axisX_->setTitleText(varied.empty() ? QString() : TitleHtml(Q(InputCaption(description, varied))));
    axisY_->setTitleText(results.empty() ? QString()
                                         : TitleHtml(Q(results[std::min(PlottedResult(), results.size() - 1)]), 45));
    chart_->legend()->setVisible(family);
    if (run_ && PlottedResult() < results.size()) curves_ = SeriesCurves(*run_, PlottedResult());

    // The curves' names: the values of the second input with its unit
    // ("-20 °C", "2 × 10⁻⁴ m²·K/W"), or the plotted result.
    QStringList names;
    QString unit;
    if (family) {
        const InputField* field = description.FindInput(run_->Plan().family);
        unit = Q(BracketUnit(field->label.empty() ? InputCaption(description, field->name) : field->label));
        // An after-text that is flagged as a warning is not part of the value and stays out of the
        // curve's name.
        if (!field->after.empty() && !field->afterWarning)
            unit = Q(OneLineText(field->after)) + (unit.isEmpty() ? "" : " " + unit);
    }
    for (const SeriesCurve& curve : curves_)
        names << (family ? Q(curve.family) + (unit.isEmpty() ? "" : " " + unit) : result_->currentText());

    // The axes first, so that each line is laid out once: the varied
    // input's range as it is, the results' with a margin, both to round
    // numbers.
    double xMin = std::numeric_limits<double>::infinity(), xMax = -xMin, yMin = xMin, yMax = -xMin;
    for (const SeriesCurve& curve : curves_)
        for (const auto& segment : curve.segments)
            for (const SeriesPoint& p : segment) {
                xMin = std::min(xMin, p.x), xMax = std::max(xMax, p.x);
                yMin = std::min(yMin, p.y), yMax = std::max(yMax, p.y);
            }
    auto range = [](QValueAxis* axis, double low, double high, double margin) {
        // With no points the minimum is still plus infinity and the maximum minus infinity, so the
        // test fails and the axis gets 0 to 1.
        if (!(low <= high)) {
            axis->setRange(0, 1);
            return;
        }
        // A constant result needs some height: 20 gets a pad of 1 and an axis from 19 to 21, and 0
        // gets -1 to 1. Otherwise the pad is a share of the range: 0 to 100 with a margin of 0.03
        // becomes -3 to 103 before rounding to nice numbers.
        const double pad = low == high ? (low == 0 ? 1 : std::fabs(low) * 0.05) : (high - low) * margin;
        axis->setRange(low - pad, high + pad);
        axis->applyNiceNumbers();
    };
    range(axisX_, xMin, xMax, 0);
    range(axisY_, yMin, yMax, 0.03);

    // The lines: those of the curves before are given their new points (a
    // new result of the same series); other curves get lines of their own.
    if (names != drawnNames_) {
        // This also deletes the line objects, so the pointers in drawn_ are dead from here on and
        // are cleared at once.
        chart_->removeAllSeries();
        drawn_.clear();
        drawn_.resize(static_cast<std::size_t>(names.size()));
        drawnNames_ = names;
    }
    // A strip is about three pixels wide: a plot of 900 pixels gets 300 strips. Narrow plots still
    // get 200.
    const int columns = std::max(plot_->width() / 3, 200);
    for (std::size_t c = 0; c < curves_.size(); ++c) {
        const SeriesCurve& curve = curves_[c];
        std::vector<QLineSeries*>& lines = drawn_[c];
        // A curve is cut into segments where it breaks, and each takes a line. A curve without
        // points keeps one empty line, so it still has its colour and its legend entry.
        const std::size_t needed = std::max<std::size_t>(curve.segments.size(), 1);
        while (lines.size() > needed) {
            chart_->removeSeries(lines.back());
            // removeSeries hands the line back to the caller without deleting it, unlike
            // removeAllSeries.
            delete lines.back();
            lines.pop_back();
        }
        while (lines.size() < needed) {
            auto* line = new QLineSeries(chart_);
            line->setName(names[static_cast<qsizetype>(c)]);
            // The colours repeat after the tenth curve; the eleventh takes the first one again.
            QPen pen(kCurveColours[c % std::size(kCurveColours)]);
            pen.setWidthF(2);
            line->setPen(pen);
            // The line has to be on the chart before axes can be attached to it and before the
            // legend has a marker for it.
            chart_->addSeries(line);
            line->attachAxis(axisX_);
            line->attachAxis(axisY_);
            // One entry in the legend per curve, however often it breaks.
            if (!lines.empty())
                for (QLegendMarker* marker : chart_->legend()->markers(line)) marker->setVisible(false);
            lines.push_back(line);
        }
        for (std::size_t k = 0; k < lines.size(); ++k) {
            const std::vector<SeriesPoint> none;
            const std::vector<SeriesPoint>& points = k < curve.segments.size() ? curve.segments[k] : none;
            lines[k]->setPointsVisible(points.size() <= kMarkedPoints);
            // Swapping the whole list in one call makes the chart lay the line out once, not once
            // per point.
            lines[k]->replace(DrawnPoints(points, columns));
        }
    }
}

// Describes the computed point nearest to the cursor, or, with none close enough, the plain axis
// values below it. Returns nothing before the first run and outside the plot area. The search goes
// through the full curves, so a point that was thinned out of the drawn line can still be found.
QString SeriesWindow::CursorText(QPointF position) const {
    if (!run_) return {};
    // The mouse position belongs to the view, while the plot area is given in the chart's
    // coordinates, so it is mapped through the scene.
    const QPointF at = chart_->mapFromScene(plot_->mapToScene(position.toPoint()));
    const QRectF area = chart_->plotArea();
    if (!area.contains(at) || area.width() <= 0 || area.height() <= 0) return {};
    const double xLow = axisX_->min(), xHigh = axisX_->max(), yLow = axisY_->min(), yHigh = axisY_->max();
    auto toPixels = [&](const SeriesPoint& p) {
        // Linear between the axis ends: on an axis from 0 to 10 over an area 200 pixels wide that
        // starts at 50, x = 5 lies at 150. The vertical direction is turned round, as pixels count
        // downwards.
        return QPointF(area.left() + (p.x - xLow) / (xHigh - xLow) * area.width(),
                       area.bottom() - (p.y - yLow) / (yHigh - yLow) * area.height());
    };
    const SeriesPoint* nearest = nullptr;
    // Squared distances are compared, which spares the root: 10 pixels become a limit of 100.
    // Among equally near points the later one wins.
    double best = kNearPixels * kNearPixels;
    for (const SeriesCurve& curve : curves_)
        for (const auto& segment : curve.segments)
            for (const SeriesPoint& p : segment) {
                const QPointF d = toPixels(p) - at;
                const double distance = d.x() * d.x() + d.y() * d.y();
                if (distance <= best) {
                    best = distance;
                    nearest = &p;
                }
            }
    const WindowSpec& description = run_->Description();
    const QString xCaption = Q(InputCaption(description, run_->Plan().varied));
    const QString yCaption = result_->currentText();
    if (nearest) {
        const SeriesRow& row = run_->Rows()[nearest->row];
        QString text = QString::fromUtf8("Punkt %1: ").arg(nearest->row + 1) + xCaption + " = " + Q(row.varied) +
                       "; " + yCaption + " = " + Q(row.results[PlottedResult()].value_or(std::string()));
        if (!run_->Plan().family.empty())
            text += "; " + Q(InputCaption(description, run_->Plan().family)) + " = " + Q(row.family);
        return text;
    }
    const char sep = run_->Separator();
    // The reverse of toPixels, from the cursor back to axis values.
    const double x = xLow + (at.x() - area.left()) / area.width() * (xHigh - xLow);
    const double y = yLow + (area.bottom() - at.y()) / area.height() * (yHigh - yLow);
    return xCaption + " = " + Q(FormatGeneral(x, 4, sep)) + "; " + yCaption + " = " + Q(FormatGeneral(y, 4, sep));
}

// The chart as the window shows it, with the values held fixed below it.
QSizeF SeriesWindow::PlotPage() const {
    // The page in plot pixels. Before the first run the footer text is empty and takes no height,
    // so the page is just the chart.
    const QSizeF chart = chart_->size();
    return QSizeF(chart.width(), chart.height() + FooterHeight(FooterText(), chart.width()));
}

QString SeriesWindow::FooterText() const { return run_ ? QString::fromUtf8("Stałe dane: ") + HeldText() : QString(); }

// Paints in plot pixels from the origin; the image and PDF callers scale the painter first, and
// SVG sets a view box of the same size. The scene is rendered from the chart's own rectangle,
// which leaves out whatever the view shows around it.
void SeriesWindow::PaintPlot(QPainter& painter) const {
    const QSizeF page = PlotPage();
    const QSizeF chart = chart_->size();
    painter.fillRect(QRectF(QPointF(0, 0), page), Qt::white);
    plot_->scene()->render(&painter, QRectF(QPointF(0, 0), chart), chart_->geometry());
    const QString footer = FooterText();
    if (!footer.isEmpty()) {
        painter.setFont(FooterFont());
        painter.setPen(Qt::black);
        painter.drawText(QRectF(8, chart.height() + 4, chart.width() - 16, page.height() - chart.height() - 4),
                         Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, footer);
    }
}

// At a scale of 2, a page of 800 by 600 becomes 1600 by 1200 pixels. The image is filled first
// because QImage starts with undefined contents and rounding the size can leave an edge that the
// painting does not cover. The painter is ended before the image is returned.
QImage SeriesWindow::PlotImage(double scale) const {
    const QSizeF page = PlotPage();
    QImage image((page * scale).toSize(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(scale, scale);
    PaintPlot(painter);
    painter.end();
    return image;
}

bool SeriesWindow::SavePng(const QString& path) {
    return SaveWholeOrShow(this, path, [&](QIODevice& file) { return PlotImage(2).save(&file, "PNG"); });
}

// A painter that cannot begin returns false, which SaveWhole reports as contents that could not be
// made. Ending the painter inside the callback completes the drawing before the file is committed,
// and its result decides whether it is.
bool SeriesWindow::SaveSvg(const QString& path) {
    return SaveWholeOrShow(this, path, [&](QIODevice& file) {
        const QSizeF page = PlotPage();
        QSvgGenerator svg;
        svg.setOutputDevice(&file);
        svg.setSize(page.toSize());
        svg.setViewBox(QRectF(QPointF(0, 0), page));
        svg.setTitle(windowTitle());
        QPainter painter;
        if (!painter.begin(&svg)) return false;
        PaintPlot(painter);
        return painter.end();
    });
}

bool SeriesWindow::SavePdf(const QString& path) {
    return SaveWholeOrShow(this, path, [&](QIODevice& file) {
        const QSizeF page = PlotPage();
        QPdfWriter pdf(&file);
        pdf.setTitle(windowTitle());
        // The resolution and page size are set before the painter begins, so that the first page
        // already has them.
        pdf.setResolution(300);
        // The page as large as the plot at 96 pixels to the inch.
        pdf.setPageSize(QPageSize(page * 25.4 / 96, QPageSize::Millimeter));
        pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
        QPainter painter;
        if (!painter.begin(&pdf)) return false;
        // A plot 960 pixels wide makes a page of 960 * 25.4 / 96 = 254 mm, or 10 inches, which is
        // 3000 dots at 300 to the inch. The factor 300 / 96 = 3.125 turns the same 960 pixels into
        // those 3000 dots, so the plot fills the page exactly.
        const double scale = pdf.resolution() / 96.0;
        painter.scale(scale, scale);
        PaintPlot(painter);
        return painter.end();
    });
}

void SeriesWindow::CopyImage() { QApplication::clipboard()->setImage(PlotImage(2)); }

// ---------------------------------------------------------------------------
// The table's texts and files

QString SeriesWindow::CopyText() const { return run_ ? Q(SeriesTsvText(*run_)) : QString(); }

QString SeriesWindow::SelectionText() const {
    // Copies the full grid of the selected rows and columns, not single cells: selecting row 1 in
    // column 2 and row 3 in column 4 gives four cells. The sets remove repeats and put both in
    // rising order. With nothing selected it falls back to the whole table.
    if (!run_) return {};
    std::set<std::size_t> rows, columns;
    for (const QModelIndex& index : table_->selectionModel()->selectedIndexes()) {
        rows.insert(static_cast<std::size_t>(index.row()));
        columns.insert(static_cast<std::size_t>(index.column()));
    }
    if (rows.empty()) return CopyText();
    return Q(SeriesDelimitedText(*run_, {rows.begin(), rows.end()}, {columns.begin(), columns.end()}, false, '\t',
                                 kTsvLineEnd));
}

bool SeriesWindow::SaveCsv(const QString& path) {
    if (!run_) return false;
    const std::string text = SeriesCsvText(*run_);
    return SaveWholeOrShow(this, path, [&](QIODevice& file) {
        // A short write counts as failure, so a file that was cut off is not committed. The text
        // is written as bytes, with its line ends as they are.
        return file.write(text.data(), static_cast<qint64>(text.size())) == static_cast<qint64>(text.size());
    });
}

QString SeriesWindow::ProposedPath(const char* extension) const {
    // Borrows the naming used for solution PDFs and swaps the ending, so "X.pdf" becomes
    // "Seria-X.csv". Cutting four characters relies on that name ending in ".pdf".
    QString name = SuggestedPdfName(Q(window_ ? window_->description().caption : std::string()), QDate::currentDate());
    name.chop(4);  // ".pdf"
    return QDir(DocumentsFolder()).filePath("Seria-" + name + "." + extension);
}

QString SeriesWindow::AskPath(const QString& title, const char* extension, const QString& filter) {
    return QFileDialog::getSaveFileName(this, title, ProposedPath(extension), filter);
}

// ---------------------------------------------------------------------------
// A row's worked solution

void SeriesWindow::ShowRowSolution(int row) {
    // The table is not sorted, so a table row is also the index of the run's row. The page and the
    // picture data both come from the access object recorded for that row, not from the
    // calculation window's present inputs.
    if (!run_ || row < 0 || static_cast<std::size_t>(row) >= run_->Rows().size()) return;
    SeriesRun& run = *run_;
    RunReported(this, [&] {
        SeriesAccess& pressed = run.Recorded(static_cast<std::size_t>(row));
        const QString dateTime = QDateTime::currentDateTime().toString("dd.MM.yyyy, HH:mm");
        SolutionPage page = MakeSolutionPage(pressed, ProgramAndVersion().toStdString(), dateTime.toStdString());
        SolutionDocument document;
        document.program = ProgramAndVersion();
        document.dateTime = dateTime;
        document.title = Q(run.Description().caption);
        document.html = Q(SolutionHtml(page));
        document.text = Q(SolutionText(page));
        for (const PictureField& field : run.Description().pictures)
            document.pictures.push_back({.drawing = FindPicture(field),
                                         .size = QSize(field.width, field.height),
                                         .data = pressed.PictureData(field.name)});
        // One solution window serves the whole series: while it is open, another row replaces its
        // document instead of opening a second window.
        if (solution_) {
            solution_->SetDocument(std::move(document));
        } else {
            solution_ = new SolutionWindow(std::move(document), this);
            // The window deletes itself when closed, so solution_ has to read as null afterwards
            // for the next row to get a new one.
            solution_->setAttribute(Qt::WA_DeleteOnClose);
        }
        solution_->setWindowTitle(QString::fromUtf8("Rozwiązanie — %1, punkt %2 serii")
                                      .arg(Q(run.Description().caption))
                                      .arg(row + 1));
        ShowInFront(solution_);
    });
}

SolutionWindow* SeriesWindow::Solution() const { return solution_.data(); }

// ---------------------------------------------------------------------------
// Keys

bool SeriesWindow::eventFilter(QObject* watched, QEvent* event) {
    // Ctrl+C in the table copies the selection with the header, not only
    // the current cell as the view would.
    if (watched == table_ && (event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride)) {
        // Qt first offers the key as a ShortcutOverride. Accepting that makes it arrive as a
        // normal key press instead of triggering a shortcut elsewhere. The key press is then
        // handled here and swallowed with true, so the view does not overwrite the clipboard with
        // its current cell.
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->matches(QKeySequence::Copy)) {
            if (event->type() == QEvent::KeyPress) QApplication::clipboard()->setText(SelectionText());
            event->accept();
            return event->type() == QEvent::KeyPress;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// Writes the keys that ApplyDataSettings reads and CheckSeriesSettings tests, so a change of key
// has to be made in all three. Inputs are stored by field name, with an empty one for no second
// input, but the plotted result by its position in the list.
DataSection SeriesWindow::DataSettings() const {
    DataSection section{.name = kSeriesSection, .entries = {}, .line = 0};
    auto put = [&section](const char* key, const QString& value) {
        section.entries.push_back({key, value.toStdString(), 0});
    };
    put("input", input_->currentData().toString());
    put("from", from_->text());
    put("to", to_->text());
    put("kind", stepKindBox_->currentIndex() == 1 ? "count" : "step");
    put("step", step_->text());
    put("family", family_->currentData().toString());
    put("values", familyValues_->text());
    put("result", QString::number(result_->currentIndex()));
    return section;
}

// Restores the fields and starts the series at once. separator is the decimal mark the file was
// written with: "1.5" from a file with a point becomes "1,5" where the program uses a comma.
// Names, the kind and a number of points are read unconverted, since they hold no decimals.
void SeriesWindow::ApplyDataSettings(const DataSection& settings, char separator) {
    const char sep = DecimalSeparator();
    auto value = [&](const char* key) {
        const DataEntry* entry = settings.Find(key);
        QString text = entry ? Q(entry->value) : QString();
        if (separator != sep) text.replace(QChar(separator), QChar(sep));
        return text;
    };
    auto plain = [&](const char* key) {
        const DataEntry* entry = settings.Find(key);
        return entry ? Q(entry->value) : QString();
    };
    // The combo boxes first: each fills the fields that follow it.
    if (const int at = input_->findData(plain("input")); at >= 0) input_->setCurrentIndex(at);
    if (const int at = family_->findData(plain("family")); at >= 0) family_->setCurrentIndex(at);
    stepKindBox_->setCurrentIndex(plain("kind") == "count" ? 1 : 0);
    from_->setText(value("from"));
    to_->setText(value("to"));
    step_->setText(plain("kind") == "count" ? plain("step") : value("step"));
    // The field is disabled when no second input is chosen, and stored values are then left out.
    if (familyValues_->isEnabled()) familyValues_->setText(value("values"));
    bool known = false;
    const int result = plain("result").toInt(&known);
    if (known && result >= 0 && result < result_->count()) result_->setCurrentIndex(result);
    Start();
}

// Throws a DataFileError for the first setting that does not fit the window. ApplyDataSettings
// passes over unknown names and results without a word, so refusing a file depends on this check.
// The texts of the range are tested for presence only; whether they are numbers comes out when the
// plan is made.
void CheckSeriesSettings(const WindowSpec& window, const DataSection& settings) {
    auto field = [&](const char* key, bool may_be_empty) {
        const DataEntry* entry = settings.Find(key);
        const std::string name = entry ? entry->value : "";
        if (name.empty() && may_be_empty) return;
        if (!window.FindInput(name))
            throw DataFileError("sekcja [series]: okno nie ma pola „" + name + "” (klucz " + key +
                                ") — popraw je w pliku albo zapisz dane ponownie");
    };
    field("input", false);
    // The second input may be empty, meaning a single curve, while the varied input is required.
    field("family", true);
    const DataEntry* kind = settings.Find("kind");
    if (!kind || (kind->value != "step" && kind->value != "count"))
        throw DataFileError("sekcja [series]: klucz kind musi mieć wartość step albo count");
    for (const char* key : {"from", "to", "step"})
        if (!settings.Find(key)) throw DataFileError(std::string("sekcja [series]: brak klucza ") + key);
    const DataEntry* result = settings.Find("result");
    bool number = false;
    const int index = result ? QString::fromStdString(result->value).toInt(&number) : -1;
    // A missing key, a text that is not a number and a position outside the list all end here:
    // with three results, 0 to 2 are accepted.
    if (!number || index < 0 || index >= static_cast<int>(ResultCaptions(window).size()))
        throw DataFileError("sekcja [series]: nieznany wynik wykresu (klucz result)");
}

}  // namespace r717::ui
