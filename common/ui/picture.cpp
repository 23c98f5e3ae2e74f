#include "common/ui/picture.h"

#include <map>
#include <stdexcept>

namespace r717::ui {

namespace {
std::map<std::string, Drawing>& Registry() {
    static std::map<std::string, Drawing> registry;
    return registry;
}
}  // namespace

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

void PictureBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (drawing_) drawing_(painter, rect(), data_);
}

}  // namespace r717::ui
