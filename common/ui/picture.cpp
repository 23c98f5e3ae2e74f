#include "common/ui/picture.h"

#include <QMouseEvent>
#include <map>
#include <stdexcept>
#include <typeindex>

namespace r717::ui {

namespace {

// A drawing or an opener with the type of the data it takes.
template <typename Function>
struct Filed {
    Function function;
    std::type_index data;
};

std::map<std::string, Filed<Drawing>>& Registry() {
    static std::map<std::string, Filed<Drawing>> registry;
    return registry;
}
std::map<std::string, Filed<Opener>>& Openers() {
    static std::map<std::string, Filed<Opener>> openers;
    return openers;
}

}  // namespace

void RegisterOpenerFor(const std::string& id, const std::type_info& data, Opener opener) {
    Openers().insert_or_assign(id, Filed<Opener>{std::move(opener), data});
}

Opener FindOpener(const std::string& id, const std::type_info& data) {
    auto it = Openers().find(id);
    if (it == Openers().end()) throw std::logic_error("no window registered for the opener " + id);
    if (it->second.data != data) throw std::logic_error("the opener " + id + " takes data of another type");
    return it->second.function;
}

void RegisterDrawing(const std::string& id, const std::type_info& data, Drawing drawing) {
    Registry().insert_or_assign(id, Filed<Drawing>{std::move(drawing), data});
}

Drawing WithoutData(std::function<void(QPainter&, const QRect&)> draw) {
    return [draw = std::move(draw)](QPainter& p, const QRect& area, const std::any&) { draw(p, area); };
}

void RegisterPicture(PictureKind<void> kind, std::function<void(QPainter&, const QRect&)> draw) {
    RegisterDrawing(kind.id, typeid(void), WithoutData(std::move(draw)));
}

Drawing FindPicture(const PictureField& picture) {
    auto it = Registry().find(picture.picture);
    if (it == Registry().end()) throw std::logic_error("no drawing registered for the picture " + picture.picture);
    if (it->second.data != *picture.data)
        throw std::logic_error("the drawing " + picture.picture + " takes data of another type than " + picture.name);
    return it->second.function;
}

PictureBox::PictureBox(Drawing drawing, QSize size, QWidget* parent) : QWidget(parent), drawing_(std::move(drawing)) {
    setFixedSize(size);
}

void PictureBox::SetData(std::any data) {
    data_ = std::move(data);
    update();
}

void PictureBox::SetOnClick(std::function<void()> onClick) {
    onClick_ = std::move(onClick);
    setCursor(onClick_ ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void PictureBox::mousePressEvent(QMouseEvent* event) {
    if (onClick_ && event->button() == Qt::LeftButton) {
        event->accept();
        return;
    }
    QWidget::mousePressEvent(event);
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event) {
    if (onClick_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        onClick_();
        return;
    }
    QWidget::mouseReleaseEvent(event);
}

void PictureBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (drawing_) drawing_(painter, rect(), data_);
}

}  // namespace r717::ui
