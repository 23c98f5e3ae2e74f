// Drawings shown in picture controls, and the windows a calculation
// window's handler opens. A calculation window declares each picture with
// its kind (common/calc.h, PictureKind: the drawing's identifier and the
// type of its data); each program's main window registers the drawing of
// every kind its windows use when it is created, before any window opens
// (tests that open calculation windows without a main window register them
// the same way). Openers are registered alike by their OpenerKind. The
// registration is typed by the same constant as the declaration and the
// handler's hand-over: a drawing takes `const Data*`, null until a handler
// hands it data (it then draws its own schematic).
#pragma once

#include <QPainter>
#include <QRect>
#include <QWidget>
#include <any>
#include <functional>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "common/calc.h"

namespace r717::ui {

// A drawing as the frame holds it: it paints into the area from the data a
// handler handed over in its carrier (empty until then).
using Drawing = std::function<void(QPainter&, const QRect& area, const std::any& data)>;

// A drawing that takes no data, as the frame holds it (also for a picture
// box of a main window, which no handler writes).
Drawing WithoutData(std::function<void(QPainter&, const QRect& area)> draw);

// Files a drawing under an identifier, with the type of the data it takes.
void RegisterDrawing(const std::string& id, const std::type_info& data, Drawing drawing);

// The drawing of a picture without data.
void RegisterPicture(PictureKind<void> kind, std::function<void(QPainter&, const QRect& area)> draw);
// The drawing of a picture with data; `data` is null until a handler hands
// the picture its data.
template <typename Data>
    requires(!std::is_void_v<Data>)
void RegisterPicture(PictureKind<Data> kind,
                     std::type_identity_t<std::function<void(QPainter&, const QRect& area, const Data* data)>> draw) {
    RegisterDrawing(kind.id, typeid(Data),
                    [draw = std::move(draw)](QPainter& p, const QRect& area, const std::any& data) {
                        draw(p, area, DataOf<Data>(data));
                    });
}

// The drawing of a declared picture; throws std::logic_error for an
// identifier that was never registered, or one registered with data of
// another type than the picture's kind declares.
Drawing FindPicture(const PictureField& picture);

// An opener as the frame holds it: it creates and shows the window;
// `parent` is the calculation window that asks for it, `data` what its
// handler handed over in its carrier (empty: nothing).
using Opener = std::function<void(QWidget* parent, const std::any& data)>;

// Files an opener under an identifier, with the type of the data it takes.
void RegisterOpenerFor(const std::string& id, const std::type_info& data, Opener opener);

// The window a handler opens by `kind`; `data` is null when the handler
// opens it without data.
template <typename Data>
void RegisterOpener(OpenerKind<Data> kind,
                    std::type_identity_t<std::function<void(QWidget* parent, const Data* data)>> open) {
    RegisterOpenerFor(kind.id, typeid(Data), [open = std::move(open)](QWidget* parent, const std::any& data) {
        open(parent, DataOf<Data>(data));
    });
}

// The opener of an identifier; throws std::logic_error for one that was
// never registered, or one registered with data of another type.
Opener FindOpener(const std::string& id, const std::type_info& data);

// A symbol written as the worked solutions write it ("p_k", "t_1,1",
// "d_z", "q^2"): "_" starts a subscript and "^" a superscript that run
// over letters, digits and primes (and a comma between digits), drawn
// smaller and lowered or raised. Drawn in `box` with
// the alignment given (left, right or centred; vertically centred on the
// base letter's line); returns the width it takes.
qreal DrawSymbol(QPainter& painter, const QRectF& box, Qt::Alignment alignment, const QString& symbol);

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
