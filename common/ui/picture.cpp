#include "common/ui/picture.h"

#include <QHash>

namespace r717::ui {

namespace {
QHash<QString, Drawing>& Registry() {
    static QHash<QString, Drawing> registry;
    return registry;
}
}  // namespace

void RegisterPicture(const QString& id, Drawing drawing) { Registry().insert(id, std::move(drawing)); }

Drawing FindPicture(const QString& id) { return Registry().value(id); }

PictureBox::PictureBox(const QString& id, QSize size, QWidget* parent)
    : QWidget(parent), id_(id), drawing_(FindPicture(id)) {
    setFixedSize(size);
}

void PictureBox::SetDrawing(Drawing drawing) {
    drawing_ = std::move(drawing);
    update();
}

void PictureBox::SetData(std::vector<long double> data) {
    data_ = std::move(data);
    update();
}

void PictureBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (drawing_) drawing_(painter, rect(), data_);
}

}  // namespace r717::ui
