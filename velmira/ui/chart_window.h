// The log p–h chart window ("Wykres log p–h"): the saturation dome with the
// critical point, lines of constant quality, isotherms and isentropes with
// their values, and a cycle of the cycle window when it opened the chart.
// Modeless and resizable; any number may be open. The lines come from the
// Qt-free core (velmira/chart.h), computed once per model; a repaint only
// maps them through the view.
//
// The mouse wheel zooms about the cursor, dragging pans, "Widok
// początkowy" and the Home key show the whole chart again; the status line
// gives the state under the cursor and each point of the cycle its state in
// a tooltip. The chart is written as PNG (A5 at the resolution chosen), SVG
// or PDF, each through QSaveFile, or copied as an image.
#pragma once

#include <QImage>
#include <QPointF>
#include <QString>
#include <QWidget>
#include <array>
#include <optional>

#include "ammonia/sat_properties.h"
#include "velmira/chart.h"

class QComboBox;
class QLabel;
class QPainter;
class QRadioButton;

namespace r717::ui {

// What one drawing of the chart shows.
struct ChartScene {
    const velmira::ChartGeometry* geometry = nullptr;
    std::optional<velmira::ChartCycle> cycle;
    velmira::ChartRange range;
    char decimalSeparator = ',';
};

// The plot area of a chart drawn into `area`: the area less the room of the
// axes' numbers and titles.
QRectF PlotArea(const QRectF& area);
// Draws the whole chart (axes, grid, lines, labels, legend, cycle) into the
// area, in the painter's logical units.
void PaintChart(QPainter& painter, const QRectF& area, const ChartScene& scene);

// The canvas of the chart window.
class ChartView : public QWidget {
    Q_OBJECT
public:
    explicit ChartView(QWidget* parent = nullptr);
    void SetScene(const ChartScene& scene);
    const ChartScene& Scene() const { return scene_; }
    void SetRange(const velmira::ChartRange& range);
    // The transform of the chart to this widget's pixels.
    velmira::ViewTransform Transform() const;
    // The cycle point's state under a position of this widget, or empty.
    QString ToolTipAt(QPointF position) const;

signals:
    void CursorMoved(QPointF chartPoint);  // h in kJ/kg, log10 p in bar
    void CursorLeft();

protected:
    void paintEvent(QPaintEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    bool event(QEvent* event) override;

private:
    ChartScene scene_;
    bool dragging_ = false;
    QPointF last_;
};

class ChartWindow : public QWidget {
    Q_OBJECT
public:
    // The chart of the properties given (which must outlive the window),
    // with the cycle if there is one. Deletes itself when closed.
    ChartWindow(const ammonia::SatProperties& properties, std::optional<velmira::ChartCycle> cycle,
                QWidget* parent = nullptr);
    ~ChartWindow() override;

    // The model of the isotherms and isentropes, and choosing it by its
    // word (ammonia::VapourModel::Id).
    const ammonia::VapourModel& Model() const { return *models_[model_]; }
    void SetModel(const std::string& id);
    const velmira::ChartGeometry& Geometry();
    const std::optional<velmira::ChartCycle>& Cycle() const { return cycle_; }
    ChartView* View() const { return view_; }
    void ResetView();

    // The chart on an A5 page (landscape) at `dpi`, and its files. Each
    // write goes through QSaveFile: on failure nothing is left at the path
    // and a message says so; the result tells whether the file was written.
    QImage Render(int dpi) const;
    bool SavePng(const QString& path, int dpi);
    bool SaveSvg(const QString& path);
    bool SavePdf(const QString& path);
    void CopyImage();
    // The resolution chosen for PNG files (dpi).
    int PngDpi() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void ExportPng();
    void ExportSvg();
    void ExportPdf();
    QString AskPath(const QString& title, const QString& name, const QString& filter);
    void UpdateScene();
    void ShowCursor(QPointF at);

    const ammonia::SatProperties& properties_;
    std::optional<velmira::ChartCycle> cycle_;
    // The models in the order of the choices (velmira::ModelOptions), the
    // index of the one shown, and the lines of each once computed.
    std::array<ammonia::VapourModelPtr, 2> models_;
    std::size_t model_ = 0;
    std::array<std::optional<velmira::ChartGeometry>, 2> geometry_;
    ChartView* view_ = nullptr;
    QLabel* status_ = nullptr;
    QComboBox* dpi_ = nullptr;
    std::array<QRadioButton*, 2> buttons_{};
};

// Registers the opener of the chart window (velmira::kChartOpener) for the
// properties given: the window opens as a child of the window that asks,
// with the ChartCycle it hands over, if any.
void RegisterChartWindow(const ammonia::SatProperties& properties);
// A new chart window, shown in front.
ChartWindow* OpenChartWindow(const ammonia::SatProperties& properties, std::optional<velmira::ChartCycle> cycle,
                             QWidget* parent);

// The A5 page in millimetres, landscape.
inline constexpr double kPageWidthMm = 210, kPageHeightMm = 148;

}  // namespace r717::ui
