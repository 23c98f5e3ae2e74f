// Drawings shown in picture controls. A calculation window names its
// pictures by identifier (PictureField::picture); each program's main window
// registers the drawing of every identifier its windows use when it is
// created, before any window opens (tests that open calculation windows
// without a main window register them the same way).
#pragma once

#include <QPainter>
#include <QRect>
#include <QWidget>
#include <any>
#include <functional>
#include <string>

namespace r717::ui {

// A drawing paints into the area; `data` holds what a handler passed to the
// picture (WindowAccess::SetPictureData), empty until then. A drawing that
// draws data knows its type and any_casts it.
using Drawing = std::function<void(QPainter&, const QRect& area, const std::any& data)>;

void RegisterPicture(const std::string& id, Drawing drawing);
// The drawing of an identifier; throws std::logic_error for one that was
// never registered.
Drawing FindPicture(const std::string& id);

// Windows a calculation window's handler opens by identifier
// (WindowAccess::OpenWindow), registered like the drawings. An opener
// creates and shows the window; `parent` is the calculation window that
// asks for it, `data` what its handler handed over.
using Opener = std::function<void(QWidget* parent, const std::any& data)>;

void RegisterOpener(const std::string& id, Opener opener);
// The opener of an identifier; throws std::logic_error for one that was
// never registered.
Opener FindOpener(const std::string& id);

// A fixed-size control that paints a drawing, from the data last handed to
// it.
class PictureBox : public QWidget {
public:
    PictureBox(Drawing drawing, QSize size, QWidget* parent = nullptr);
    void SetData(std::any data);
    const std::any& data() const { return data_; }
    // What a click with the left button does (nothing by default).
    void SetOnClick(std::function<void()> onClick);
    const Drawing& drawing() const { return drawing_; }

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    Drawing drawing_;
    std::function<void()> onClick_;
    std::any data_;
};

}  // namespace r717::ui
