// The splash window: the title picture in a rounded borderless window with a blue border and a
// ring of dashes that twinkle in random colours, shown modally at start-up. It closes itself about
// four seconds after it loaded, or at the next tick after a key or mouse press on the picture.
#pragma once

#include <QDialog>
#include <QImage>
#include <QWidget>
#include <functional>
#include <vector>

#include "core/game_state.h"

class QTimer;

namespace menus {

// The title picture `picture1`: a persistent image that the window draws on.
class SplashPicture : public QWidget {
    Q_OBJECT
public:
    explicit SplashPicture(QWidget* parent);
    QImage image;
    std::function<void()> onPress;  // a key or mouse button pressed on the picture

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void keyPressEvent(QKeyEvent*) override;
};

class Splash : public QDialog {
    Q_OBJECT
public:
    explicit Splash(core::GameState& g);

    SplashPicture* picture1 = nullptr;
    QTimer* Timer1 = nullptr;
    // The ticks of Timer1 so far, and the tick at which the last press arrived (tests).
    int ticks = 0;
    int pressTick = -1;

    // One tick: the ring in fresh colours, then the window closes once four seconds have passed.
    void tick();
    // A key or mouse press: the start time goes five seconds back, so the next tick closes.
    void press();

protected:
    void showEvent(QShowEvent*) override;
    void changeEvent(QEvent*) override;
    void keyPressEvent(QKeyEvent*) override;

private:
    void activate();
    core::GameState& g_;
    double startTime_ = 0;
    bool warned_ = false;
};

// The ring of the splash: 31 arcs of 0.1 radian, starting at 6.082, 5.882 ... 0.082 radians, on a
// circle of radius 380 twips around (5700, 596) twips of the picture, in pixels (start and span
// in Qt's sixteenths of a degree).
struct SplashArc {
    QRectF circle;
    int start16, span16;
};
std::vector<SplashArc> splashRing();

// Shows the splash modally and returns when it has closed.
void showSplash(core::GameState& g);

}  // namespace menus
