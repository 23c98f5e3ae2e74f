// Drawings shown in picture controls, registered by identifier. A picture
// source file registers its drawing with a static PictureRegistration; such
// files are compiled into an object library so that the registration is
// kept by the linker.
#pragma once

#include <QPainter>
#include <QRect>
#include <QString>
#include <QWidget>
#include <functional>
#include <vector>

namespace r717::ui {

// A drawing paints into the area; `data` holds the numbers a handler passed
// to the picture (WindowAccess::SetPictureData), empty until then.
using Drawing = std::function<void(QPainter&, const QRect& area, const std::vector<long double>& data)>;

void RegisterPicture(const QString& id, Drawing drawing);
// The drawing of an identifier, or an empty function.
Drawing FindPicture(const QString& id);

struct PictureRegistration {
    PictureRegistration(const QString& id, Drawing drawing) { RegisterPicture(id, std::move(drawing)); }
};

// A fixed-size control that paints a drawing; the drawing can be replaced
// (for instance to redraw a diagram for new results).
class PictureBox : public QWidget {
public:
    PictureBox(const QString& id, QSize size, QWidget* parent = nullptr);
    void SetDrawing(Drawing drawing);
    void SetData(std::vector<long double> data);
    const std::vector<long double>& data() const { return data_; }
    const QString& pictureId() const { return id_; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QString id_;
    Drawing drawing_;
    std::vector<long double> data_;
};

}  // namespace r717::ui
