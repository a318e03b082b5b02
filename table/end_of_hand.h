// The end-of-hand window: a small borderless window over the table after each hand, with "&OK"
// (go on with the next hand) and "&Review" (look back at the hand through the review menu). Two
// numbers drawn for each hand choose its look (the decoration picture, or a rounded black-bordered
// card with a title strip), how it opens (unrolling across or down) and a text effect (letters
// drawing together, or the words circling).
#pragma once

#include <QDialog>
#include <QElapsedTimer>
#include <QFont>
#include <QImage>
#include <QPointF>

#include <vector>

#include "core/game_state.h"

class QLabel;
class QMenu;
class QPushButton;
class QTimer;

namespace table {

enum class EndWindowEffect {
    None,
    SpacingFrom128,    // the letters of the label draw together from wide apart
    SpacingFromMinus28,// the letters of the label open out from squeezed together
    CircleTrail,       // the words circle, every 100 ms, leaving a trail
    CircleRandom,      // circle every 35 ms around a randomly moved centre and radius
    CircleClear,       // circle every 35 ms, the window cleared before each drawing
};
enum class EndWindowOpening { AtOnce, UnrollWidth, UnrollHeight };

struct EndWindowLook {
    bool rounded = false;     // rounded black-bordered card instead of the picture window
    bool labelShown = true;   // "click to continue ......"
    bool titleShown = false;  // the title strip "       end  of  hand"
    EndWindowEffect effect = EndWindowEffect::None;
    EndWindowOpening opening = EndWindowOpening::AtOnce;
};

// The look chosen by the two numbers (0..1000 each).
EndWindowLook endWindowLook(int style, int opening);

class SpacedLabel;

class EndOfHandWindow : public QDialog {
    Q_OBJECT
public:
    EndOfHandWindow(core::GameState& g, QWidget* table, QMenu* reviewMenu);

    // Shows the window modally with the look of g.endWindowStyle / g.endWindowOpening. "&OK" sets
    // gameState 0; "&Review" sets 3, and after the review menu has been used, 4.
    void run();
    // Builds the look without showing the window (what run does first).
    void prepare();

    const EndWindowLook& look() const { return look_; }
    QPushButton* okButton() const { return ok_; }
    QPushButton* reviewButton() const { return review_; }

protected:
    void reject() override;  // Escape: the same as "&OK"
    void paintEvent(QPaintEvent*) override;
    void showEvent(QShowEvent*) override;
    void hideEvent(QHideEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;

private:
    void okClicked();
    void reviewClicked();
    void reviewMenuAtOptions();
    void tick();
    void drawCircleStep();
    void setSouthMessage(const QString& text);

    core::GameState& g_;
    QWidget* table_;
    QMenu* menu_;
    QPushButton* ok_;
    QPushButton* review_;
    SpacedLabel* label1_;
    QLabel* labelTot_;
    QLabel* labelTop_;
    QImage decoration_;
    EndWindowLook look_;
    QSize full_;
    QTimer* timer_;
    QElapsedTimer clock_;
    qint64 lastEffect_ = 0;
    // The circling text.
    QFont circleFont_;
    double radius_ = 0;
    QPointF centre_;
    double centreFactor_ = 1, radiusFactor_ = 1;
    int circleStep_ = 0;
    bool blue_ = false;
    QImage surface_;  // what the circling text has drawn on the window
    bool dragging_ = false;
    QPoint grab_;
};

}  // namespace table
