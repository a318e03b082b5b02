#include "table/score_table.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QRegion>
#include <QTimer>

#include <cmath>

#include "core/encodings.h"
#include "table/masked_picture.h"

namespace table {

namespace {

// Design place of the window in twips at 640 x 480; the pictures keep its proportions.
constexpr int DESIGN_LEFT = 4920, DESIGN_TOP = 1920, DESIGN_WIDTH = 3600, DESIGN_HEIGHT = 2996;
constexpr int CROSS_SIZE = 330;   // the close cross, twips
constexpr double TWIPS = 15.0;

// The board's share of the picture: the outline narrows above the chalk ledge.
constexpr double SIDE = 20.0 / 1238, RIGHT = 1204.0 / 1238, LEDGE = 97.0 / 103;
// The grid of bids on the board, as shares of the window.
constexpr double GRID_X = 0.182, GRID_Y = 0.19, CELL_W = 0.143, CELL_H = 0.08;

int px(double twips) { return static_cast<int>(std::lround(twips / TWIPS)); }

// The close cross: a picture that hides the window when clicked.
class Cross : public QWidget {
public:
    Cross(QWidget* parent, std::function<void()> onClick) : QWidget(parent), onClick_(std::move(onClick)) {}
    QImage picture;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        if (!picture.isNull()) {
            p.setRenderHint(QPainter::SmoothPixmapTransform);
            p.drawImage(rect(), picture);
            return;
        }
        // No picture file: a plain white cross on the board.
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(Qt::white, std::max(2, width() / 8)));
        const int m = width() / 4;
        p.drawLine(m, m, width() - m, height() - m);
        p.drawLine(width() - m, m, m, height() - m);
    }
    void mouseReleaseEvent(QMouseEvent* e) override {
        if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) onClick_();
    }

private:
    std::function<void()> onClick_;
};

}  // namespace

ScoreTable::ScoreTable(core::GameState& g, QWidget* table)
    : QWidget(table, Qt::Tool | Qt::FramelessWindowHint), g_(g) {
    setObjectName("formbrgi");
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    auto* cross = new Cross(this, [this] {
        hide();
        if (onClosed) onClosed();
    });
    cross->setObjectName("closecross");
    cross->picture = QImage(QString::fromStdString(g_.appFolder + "scoretablecross.png"));
    cross_ = cross;
    loadPictures();
    resize(std::max(1, px(DESIGN_WIDTH * g_.scaleX)), std::max(1, px(DESIGN_HEIGHT * g_.scaleY)));
    parkMarker();
}

void ScoreTable::loadPictures() {
    for (int i = 0; i < 4; ++i)
        pictures_[i] = QImage(QString::fromStdString(g_.appFolder + "scoretable" + std::to_string(i) + ".png"));
}

int ScoreTable::pictureIndex(const core::GameState& g) {
    if (g.rubberScoring != 0) return (g.vulnerableTeams & 2) != 0 ? 3 : 2;
    const bool northSouthDeals = g.dealer == core::NORTH || g.dealer == core::SOUTH;
    bool vulnerable = g.chicagoDeal == 4;
    if (g.chicagoDeal == 2 || g.chicagoDeal == 3)
        vulnerable = g.chicagoDealerVulnerable == 1 ? northSouthDeals : !northSouthDeals;
    return vulnerable ? 1 : 0;
}

QPolygon ScoreTable::outline(int w, int h) {
    const int side = static_cast<int>(SIDE * w);
    const int right = static_cast<int>(RIGHT * w);
    const int ledge = static_cast<int>(LEDGE * h);
    QPolygon p;
    p << QPoint(side + 1, 0) << QPoint(side, 1) << QPoint(side, ledge) << QPoint(2, ledge) << QPoint(0, ledge + 2)
      << QPoint(0, h) << QPoint(w, h) << QPoint(w, ledge + 2) << QPoint(w - 2, ledge) << QPoint(right, ledge)
      << QPoint(right, 0);
    return p;
}

QRect ScoreTable::designPlace() const {
    return QRect(px(DESIGN_LEFT * g_.scaleX), px(DESIGN_TOP * g_.scaleY), std::max(1, px(DESIGN_WIDTH * g_.scaleX)),
                 std::max(1, px(DESIGN_HEIGHT * g_.scaleY)));
}

void ScoreTable::open() {
    // Placed once; after that it stays where the user dragged it.
    if (!placed_) {
        const QRect place = designPlace();
        QWidget* table = parentWidget();
        move(table ? table->mapToGlobal(place.topLeft()) : place.topLeft());
        resize(place.size());
        placed_ = true;
    }
    picture_ = pictureIndex(g_);
    parkMarker();
    show();
    raise();
    update();
}

QRect ScoreTable::cellRect(int column, int row) const {
    const double w = width(), h = height();
    const int x0 = static_cast<int>(std::lround(GRID_X * w + column * CELL_W * w));
    const int y0 = static_cast<int>(std::lround(GRID_Y * h + row * CELL_H * h));
    const int x1 = static_cast<int>(std::lround(GRID_X * w + (column + 1) * CELL_W * w));
    const int y1 = static_cast<int>(std::lround(GRID_Y * h + (row + 1) * CELL_H * h));
    return QRect(x0, y0, x1 - x0, y1 - y0);
}

QPoint ScoreTable::cellAt(QPoint p) const {
    const double cx = (p.x() - GRID_X * width()) / (CELL_W * width());
    const double cy = (p.y() - GRID_Y * height()) / (CELL_H * height());
    if (cx < 0 || cy < 0) return {-1, -1};
    const int column = static_cast<int>(cx), row = static_cast<int>(cy);
    if (column > 4 || row > 6) return {-1, -1};
    return {column, row};
}

void ScoreTable::parkMarker() {
    marker_ = cellRect(0, 0).translated(0, height());   // out of sight below the grid and the ledge
    markerBlack_ = false;
}

void ScoreTable::moveMarker(QPoint p) {
    const QPoint cell = cellAt(p);
    const QRect before = marker_;
    if (cell.x() < 0) {
        parkMarker();
    } else {
        marker_ = cellRect(cell.x(), cell.y());
        markerBlack_ = core::bidCode(cell.y() + 1, cell.x() + 1) > g_.contractBid;
    }
    update(before.united(marker_).adjusted(-1, -1, 1, 1));
}

void ScoreTable::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QImage& picture = pictures_[picture_];
    if (!picture.isNull()) {
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(rect(), picture);
    } else {
        // No picture file: a plain board with its grid, so bidding still works.
        p.fillRect(rect(), QColor(0x20, 0x30, 0x28));
        p.setPen(QColor(0xE0, 0xE0, 0xE0));
        for (int c = 0; c < 5; ++c)
            for (int r = 0; r < 7; ++r) p.drawRect(cellRect(c, r));
    }
    // The marker lets the board show through a little, so the chalked bid stays readable.
    QColor colour = markerBlack_ ? QColor(0, 0, 0, 150) : QColor(0xFF, 0, 0, 150);
    p.fillRect(marker_, colour);
}

void ScoreTable::resizeEvent(QResizeEvent*) {
    setMask(QRegion(outline(width(), height()), Qt::WindingFill));
    const int crossW = std::max(8, px(CROSS_SIZE * g_.scaleX));
    const int crossH = std::max(8, px(CROSS_SIZE * g_.scaleY));
    cross_->setGeometry(static_cast<int>(RIGHT * width()) - crossW, 0, crossW, crossH);
}

void ScoreTable::mousePressEvent(QMouseEvent* e) {
    pressedTop_ = e->button() == Qt::LeftButton && e->position().y() < 0.12 * height();
    dragging_ = false;
    pressGlobal_ = e->globalPosition().toPoint();
    pressWindow_ = pos();
}

void ScoreTable::mouseMoveEvent(QMouseEvent* e) {
    if (pressedTop_ && (e->buttons() & Qt::LeftButton)) {
        const QPoint d = e->globalPosition().toPoint() - pressGlobal_;
        if (dragging_ || std::abs(d.x()) > 1 || std::abs(d.y()) > 1) {
            dragging_ = true;
            move(pressWindow_ + d);
        }
        return;
    }
    moveMarker(e->position().toPoint());
}

void ScoreTable::mouseReleaseEvent(QMouseEvent* e) {
    const bool wasDrag = dragging_;
    pressedTop_ = false;
    dragging_ = false;
    if (wasDrag || e->button() != Qt::LeftButton) return;
    const QPoint cell = cellAt(e->position().toPoint());
    if (cell.x() < 0) return;
    moveMarker(e->position().toPoint());
    if (onClear) onClear();
    if (markerBlack_ && onPick) onPick(cell.y() + 1, cell.x() + 1);
}

void ScoreTable::keyPressEvent(QKeyEvent* e) {
    if (onKey) onKey();
    e->accept();
}

void ScoreTable::showEvent(QShowEvent*) {
    // Once the window is up, the keys go back to the table (or its PASS button).
    QTimer::singleShot(100, this, [this] {
        if (onKey && isVisible()) onKey();
    });
}

}  // namespace table
