#include "common/ui/picture.h"

#include <QMouseEvent>
#include <map>
#include <stdexcept>

namespace r717::ui {

namespace {
std::map<std::string, Drawing>& Registry() {
    static std::map<std::string, Drawing> registry;
    return registry;
}
std::map<std::string, Opener>& Openers() {
    static std::map<std::string, Opener> openers;
    return openers;
}
}  // namespace

void RegisterOpener(const std::string& id, Opener opener) { Openers()[id] = std::move(opener); }

Opener FindOpener(const std::string& id) {
    auto it = Openers().find(id);
    if (it == Openers().end()) throw std::logic_error("no window registered for the opener " + id);
    return it->second;
}

void RegisterPicture(const std::string& id, Drawing drawing) { Registry()[id] = std::move(drawing); }

Drawing FindPicture(const std::string& id) {
    auto it = Registry().find(id);
    if (it == Registry().end()) throw std::logic_error("no drawing registered for the picture " + id);
    return it->second;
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
