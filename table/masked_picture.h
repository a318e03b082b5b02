// The masked picture control of the card table: a picture shown at its own size whose pixels of
// the mask colour are transparent and let the mouse through to whatever lies below. It reports
// clicks, mouse moves, button releases and drops; a card can be dragged onto another card.
// Also the picture clip: a rectangle cut out of a loaded picture sheet.
#pragma once

#include <QColor>
#include <QImage>
#include <QPixmap>
#include <QPoint>
#include <QRect>
#include <QWidget>
#include <functional>

namespace table {

// The rectangle (pixels) of a sheet; an empty image when the sheet is missing or the rectangle
// lies outside it.
QImage clipPicture(const QImage& sheet, const QRect& rect);

class MaskedPicture : public QWidget {
    Q_OBJECT
public:
    explicit MaskedPicture(QWidget* parent = nullptr);

    // Takes the picture and its mask colour; the control takes the picture's size and clicks land
    // only on pixels of another colour. A null picture leaves the control empty and unclickable.
    void setPicture(const QImage& picture, QColor maskColour);
    // The same picture and mask as another control (the moving-card frames copy the card they stand for).
    void copyPicture(const MaskedPicture& other);
    const QImage& picture() const { return picture_; }
    QColor maskColour() const { return maskColour_; }
    bool hasPicture() const { return !picture_.isNull(); }

    // A picture may be dragged onto another one that accepts drops.
    void setDragEnabled(bool on) { dragEnabled_ = on; }
    void setDropEnabled(bool on) { setAcceptDrops(on); }

    // Event handlers, set by the window that owns the control.
    std::function<void(Qt::MouseButton)> onClick;            // press and release on the picture
    std::function<void(Qt::MouseButton)> onMouseDown;
    std::function<void(Qt::MouseButton)> onMouseUp;          // every release over the picture
    std::function<void(QPoint, Qt::MouseButtons)> onMouseMove;
    std::function<void(QWidget* source)> onDrop;             // something was dropped on the picture

    // The MIME type of a dragged picture.
    static const char* dragMimeType();

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void dragEnterEvent(QDragEnterEvent*) override;
    void dropEvent(QDropEvent*) override;

private:
    QImage picture_;
    QPixmap pixmap_;
    QColor maskColour_;
    bool dragEnabled_ = false;
    bool pressed_ = false;
    Qt::MouseButton pressedButton_ = Qt::NoButton;
    QPoint pressPoint_;
};

}  // namespace table
