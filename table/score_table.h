// The Score Table window: a borderless blackboard of the bids (five strains by seven levels) cut
// to its outline. The cell under the mouse is marked, black when its bid is above the contract,
// red otherwise; releasing the button on a black cell picks that level and strain.
#pragma once

#include <QImage>
#include <QPoint>
#include <QPolygon>
#include <QRect>
#include <QWidget>

#include <array>
#include <functional>

#include "core/game_state.h"

namespace table {

class ScoreTable : public QWidget {
    Q_OBJECT
public:
    // A window of its own (no frame) that stays in front of `table`.
    ScoreTable(core::GameState& g, QWidget* table);

    // Shows the window with the picture for the scoring and vulnerability of this deal and the
    // marker parked below the grid.
    void open();
    // The picture shown now: 0 Chicago not vulnerable, 1 Chicago vulnerable, 2 rubber not
    // vulnerable, 3 rubber vulnerable (North-South's vulnerability).
    static int pictureIndex(const core::GameState& g);

    // Geometry in pixels of a window of width w and height h.
    static QPolygon outline(int w, int h);
    // The grid cell (column 0..4 = strain - 1, row 0..6 = level - 1) under a point, or {-1, -1}.
    QPoint cellAt(QPoint p) const;
    QRect cellRect(int column, int row) const;
    QRect markerRect() const { return marker_; }
    bool markerBlack() const { return markerBlack_; }

    // A release over a cell: both picks cleared, then for a black cell the level and strain.
    std::function<void(int level, int strain)> onPick;
    std::function<void()> onClear;
    std::function<void()> onClosed;   // the close cross was clicked (the window is hidden)
    std::function<void()> onKey;      // a key was pressed in the window: the focus goes back

    QWidget* closeCross() const { return cross_; }
    // Where the window opens, in the table's coordinates (its design place, scaled).
    QRect designPlace() const;

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void keyPressEvent(QKeyEvent*) override;
    void showEvent(QShowEvent*) override;

private:
    void loadPictures();
    void moveMarker(QPoint p);
    void parkMarker();

    core::GameState& g_;
    std::array<QImage, 4> pictures_;
    int picture_ = 0;
    QRect marker_;
    bool markerBlack_ = false;
    QWidget* cross_ = nullptr;
    bool placed_ = false;
    bool dragging_ = false;
    bool pressedTop_ = false;
    QPoint pressGlobal_;
    QPoint pressWindow_;
};

}  // namespace table
