#include "menus/splash.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QRegion>
#include <QScreen>
#include <QTimer>
#include <cmath>

#include "core/screen.h"
#include "core/wait.h"

namespace menus {

namespace {

// The title picture's design size: 7350 x 4200 twips.
constexpr int PICTURE_W = 490, PICTURE_H = 280;
// Corner ellipses of the window's outline, and the quarter circles of its border.
constexpr int CORNER = 100;
const QColor BORDER(0x00, 0x00, 0xFF);

}  // namespace

std::vector<SplashArc> splashRing() {
    const double r = 380.0 / core::TWIPS_PER_PIXEL;
    const QPointF centre(5700.0 / core::TWIPS_PER_PIXEL, 596.0 / core::TWIPS_PER_PIXEL);
    const QRectF circle(centre.x() - r, centre.y() - r, 2 * r, 2 * r);
    std::vector<SplashArc> arcs;
    for (int k = 0; k < 31; ++k) {
        const double start = 6.082 - 0.2 * k;
        arcs.push_back({circle, static_cast<int>(std::lround(start * 180 / M_PI * 16)),
                        static_cast<int>(std::lround(0.1 * 180 / M_PI * 16))});
    }
    return arcs;
}

// ---------------------------------------------------------------- the picture

SplashPicture::SplashPicture(QWidget* parent) : QWidget(parent) {
    setObjectName("picture1");
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void SplashPicture::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawImage(0, 0, image);
}

void SplashPicture::mousePressEvent(QMouseEvent*) {
    if (onPress) onPress();
}

void SplashPicture::keyPressEvent(QKeyEvent*) {
    if (onPress) onPress();
}

// ---------------------------------------------------------------- the window

Splash::Splash(core::GameState& g) : QDialog(nullptr), g_(g) {
    setObjectName("Splash");
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0x00, 0xFF, 0xFF));
    setPalette(pal);

    picture1 = new SplashPicture(this);
    QImage title(QString::fromStdString(g.appFolder + "splash.png"));
    if (title.isNull()) {
        // Without its picture the window keeps its design size and colour.
        title = QImage(PICTURE_W, PICTURE_H, QImage::Format_RGB32);
        title.fill(QColor(0x00, 0xFF, 0xFF));
    }
    picture1->image = title.convertToFormat(QImage::Format_RGB32);
    picture1->setGeometry(0, 0, picture1->image.width(), picture1->image.height());
    picture1->onPress = [this] { press(); };

    Timer1 = new QTimer(this);
    Timer1->setObjectName("Timer1");
    Timer1->setInterval(100);
    connect(Timer1, &QTimer::timeout, this, &Splash::tick);

    // Load: the timer on, the window the size of the picture, the start time, the rounded outline.
    Timer1->start();
    const int w = picture1->width(), h = picture1->height();
    resize(w, h);
    startTime_ = core::secondsSinceMidnight(g_);
    QPainterPath outline;
    outline.addRoundedRect(QRectF(0, 0, w, h), CORNER / 2.0, CORNER / 2.0);
    setMask(QRegion(outline.toFillPolygon().toPolygon()));
    // The blue border follows the outline: straight sides and a quarter circle in each corner.
    QPainter p(&picture1->image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(BORDER, 3));
    const int r = CORNER / 2;
    const int right = w - 2, bottom = h - 2;
    p.drawLine(r, 0, right - r, 0);
    p.drawLine(r, bottom, right - r, bottom);
    p.drawLine(0, r, 0, bottom - r);
    p.drawLine(right, r, right, bottom - r);
    p.drawArc(QRect(0, 0, 2 * r, 2 * r), 90 * 16, 90 * 16);
    p.drawArc(QRect(0, bottom - 2 * r, 2 * r, 2 * r), 180 * 16, 90 * 16);
    p.drawArc(QRect(right - 2 * r, 0, 2 * r, 2 * r), 0, 90 * 16);
    p.drawArc(QRect(right - 2 * r, bottom - 2 * r, 2 * r, 2 * r), 270 * 16, 90 * 16);
    p.end();

    // Centred on the screen.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        move(area.x() + (area.width() - w) / 2, area.y() + (area.height() - h) / 2);
    }
}

void Splash::tick() {
    ++ticks;
    {
        QPainter p(&picture1->image);
        p.setRenderHint(QPainter::Antialiasing);
        for (const SplashArc& arc : splashRing()) {
            const int red = static_cast<int>(std::lround(255 * core::rnd(g_)));
            const int green = static_cast<int>(std::lround(200 * core::rnd(g_)));
            const int blue = static_cast<int>(std::lround(200 * core::rnd(g_)));
            p.setPen(QPen(QColor(red, green, blue), 3));
            p.drawArc(arc.circle, arc.start16, arc.span16);
        }
    }
    picture1->update();
    const double now = core::secondsSinceMidnight(g_);
    if (now - startTime_ > 4 || now < startTime_) {
        Timer1->stop();
        accept();
    }
}

void Splash::press() {
    pressTick = ticks;
    startTime_ = core::secondsSinceMidnight(g_) - 5;
}

void Splash::keyPressEvent(QKeyEvent*) {
    press();  // Escape and every other key close the splash at the next tick
}

void Splash::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    activateWindow();
    picture1->setFocus();
    QTimer::singleShot(0, this, [this] { activate(); });
}

void Splash::changeEvent(QEvent* e) {
    QDialog::changeEvent(e);
    if (e->type() == QEvent::ActivationChange && isActiveWindow()) activate();
}

// Activate: repaint, and on a display of 7 bits a pixel or fewer say that it lacks colours (once).
void Splash::activate() {
    picture1->update();
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (warned_ || !screen || screen->depth() > 7) return;
    warned_ = true;
    core::messageBox(g_, "This game works best with 256 colours or more in your screen colour palette.",
                     "but you can still play with 16 colours", core::Icon::Information, core::Buttons::Ok);
}

void showSplash(core::GameState& g) {
    Splash splash(g);
    splash.exec();
}

}  // namespace menus
