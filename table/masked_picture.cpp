#include "table/masked_picture.h"

#include <QApplication>
#include <QBitmap>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>

namespace table {

QImage clipPicture(const QImage& sheet, const QRect& rect) {
    if (sheet.isNull() || rect.isEmpty() || !sheet.rect().contains(rect)) return {};
    return sheet.copy(rect);
}

MaskedPicture::MaskedPicture(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_NoSystemBackground);
    setMouseTracking(false);
}

const char* MaskedPicture::dragMimeType() { return "application/x-dududu-picture"; }

void MaskedPicture::setPicture(const QImage& picture, QColor maskColour) {
    picture_ = picture.convertToFormat(QImage::Format_RGB32);
    maskColour_ = maskColour;
    if (picture_.isNull()) {
        pixmap_ = QPixmap();
        resize(0, 0);
        clearMask();
        return;
    }
    // The pixels of the mask colour become transparent: the widget mask leaves them out of both
    // painting and the mouse, so a click there reaches the control beneath.
    QImage shown = picture_.convertToFormat(QImage::Format_ARGB32);
    const QRgb key = maskColour.rgb() & 0xffffff;
    for (int y = 0; y < shown.height(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(shown.scanLine(y));
        for (int x = 0; x < shown.width(); ++x)
            if ((line[x] & 0xffffff) == key) line[x] = 0;
    }
    pixmap_ = QPixmap::fromImage(shown);
    resize(picture_.size());
    setMask(pixmap_.mask());  // the transparent pixels are left out
    update();
}

void MaskedPicture::copyPicture(const MaskedPicture& other) {
    if (other.picture_.cacheKey() == picture_.cacheKey() && other.maskColour_ == maskColour_) return;
    picture_ = other.picture_;
    pixmap_ = other.pixmap_;
    maskColour_ = other.maskColour_;
    resize(other.size());
    setMask(other.mask());
    update();
}

void MaskedPicture::paintEvent(QPaintEvent*) {
    if (pixmap_.isNull()) return;
    QPainter p(this);
    p.drawPixmap(0, 0, pixmap_);
}

void MaskedPicture::mousePressEvent(QMouseEvent* e) {
    pressed_ = true;
    pressedButton_ = e->button();
    pressPoint_ = e->position().toPoint();
    if (onMouseDown) onMouseDown(e->button());
    e->accept();
}

void MaskedPicture::mouseMoveEvent(QMouseEvent* e) {
    if (onMouseMove) onMouseMove(e->position().toPoint(), e->buttons());
    if (dragEnabled_ && pressed_ && (e->buttons() & Qt::LeftButton) &&
        (e->position().toPoint() - pressPoint_).manhattanLength() >= QApplication::startDragDistance()) {
        pressed_ = false;
        auto* drag = new QDrag(this);
        auto* data = new QMimeData;
        data->setData(dragMimeType(), objectName().toUtf8());
        drag->setMimeData(data);
        drag->setPixmap(pixmap_);
        drag->setHotSpot(pressPoint_);
        drag->exec(Qt::MoveAction);
    }
}

void MaskedPicture::mouseReleaseEvent(QMouseEvent* e) {
    const bool inside = rect().contains(e->position().toPoint());
    const bool click = pressed_ && inside && e->button() == pressedButton_;
    pressed_ = false;
    if (inside && onMouseUp) onMouseUp(e->button());
    if (click && onClick) onClick(e->button());
    e->accept();
}

void MaskedPicture::dragEnterEvent(QDragEnterEvent* e) {
    if (e->mimeData()->hasFormat(dragMimeType())) e->acceptProposedAction();
}

void MaskedPicture::dropEvent(QDropEvent* e) {
    if (!e->mimeData()->hasFormat(dragMimeType())) return;
    e->acceptProposedAction();
    if (onDrop) onDrop(qobject_cast<QWidget*>(e->source()));
}

}  // namespace table
