#include "table/end_of_hand.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QRegion>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/wait.h"

namespace table {

namespace {

const char* const kClickText = "click to continue ......";

QFont designFont(const char* family, double points, bool bold, double scale) {
    QFont f(QString::fromLatin1(family));
    f.setPixelSize(std::max(1, static_cast<int>(std::lround(points * 96.0 / 72.0 * scale))));
    f.setBold(bold);
    return f;
}

// A design rectangle in twips, scaled to pixels.
QRect scaled(const core::GameState& g, int x, int y, int w, int h) {
    return QRect(static_cast<int>(std::lround(x * g.scaleX / 15.0)), static_cast<int>(std::lround(y * g.scaleY / 15.0)),
                 static_cast<int>(std::lround(w * g.scaleX / 15.0)), static_cast<int>(std::lround(h * g.scaleY / 15.0)));
}

}  // namespace

EndWindowLook endWindowLook(int style, int opening) {
    EndWindowLook look;
    look.rounded = style >= 651 && style <= 1000;
    const int c = style % 100;
    if (look.rounded) {
        look.labelShown = c <= 70;
        look.titleShown = c <= 70;
        if (c >= 71 && c <= 79) look.effect = EndWindowEffect::SpacingFrom128;
        else if (c >= 80 && c <= 83) look.effect = EndWindowEffect::SpacingFromMinus28;
        else if (c >= 84 && c <= 86) look.effect = EndWindowEffect::CircleTrail;
        else if (c >= 87 && c <= 89) look.effect = EndWindowEffect::CircleRandom;
        else if (c >= 90) look.effect = EndWindowEffect::CircleClear;
        // The letter-spacing effects play on the label, which they show.
        if (look.effect == EndWindowEffect::SpacingFrom128 || look.effect == EndWindowEffect::SpacingFromMinus28)
            look.labelShown = true;
    }
    if (opening >= 1 && opening <= 50) look.opening = EndWindowOpening::UnrollWidth;
    else if (opening >= 51 && opening <= 100) look.opening = EndWindowOpening::UnrollHeight;
    return look;
}

// "click to continue ......" drawn centred with an extra spacing between its letters.
class SpacedLabel : public QWidget {
public:
    explicit SpacedLabel(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_TransparentForMouseEvents); }
    void setText(const QString& t) { text_ = t; update(); }
    QString text() const { return text_; }
    void setColour(QColor c) { colour_ = c; update(); }
    void setSpacing(int extra) { spacing_ = extra; update(); }
    int spacing() const { return spacing_; }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        QFont f = font();
        f.setLetterSpacing(QFont::AbsoluteSpacing, spacing_);
        p.setFont(f);
        p.setPen(colour_);
        p.drawText(rect(), Qt::AlignHCenter | Qt::AlignVCenter, text_);
    }

private:
    QString text_;
    QColor colour_ = Qt::black;
    int spacing_ = 0;
};

EndOfHandWindow::EndOfHandWindow(core::GameState& g, QWidget* table, QMenu* reviewMenu)
    : QDialog(table, Qt::Dialog | Qt::FramelessWindowHint), g_(g), table_(table), menu_(reviewMenu) {
    setObjectName(QStringLiteral("formbrgg"));
    setModal(true);
    decoration_ = QImage(QString::fromStdString(g.appFolder) + QStringLiteral("endofhand.png"));

    labelTop_ = new QLabel(QStringLiteral("       end  of  hand"), this);
    labelTop_->setObjectName(QStringLiteral("Labeltop"));
    labelTop_->setAutoFillBackground(true);
    labelTop_->setStyleSheet(QStringLiteral("QLabel { background: black; color: white; }"));
    labelTop_->hide();

    labelTot_ = new QLabel(QStringLiteral("end of hand"), this);
    labelTot_->setObjectName(QStringLiteral("LabelTOT"));
    labelTot_->setAttribute(Qt::WA_TransparentForMouseEvents);

    label1_ = new SpacedLabel(this);
    label1_->setObjectName(QStringLiteral("Label1"));
    label1_->setText(QString::fromLatin1(kClickText));

    const QString buttonStyle = QStringLiteral("QPushButton { background: white; color: black; border: 1px solid #404040; }");
    ok_ = new QPushButton(QStringLiteral("&OK"), this);
    ok_->setObjectName(QStringLiteral("OKButton"));
    ok_->setDefault(true);
    ok_->setStyleSheet(buttonStyle);
    review_ = new QPushButton(QStringLiteral("&Review"), this);
    review_->setObjectName(QStringLiteral("ReviewButton"));
    review_->setAutoDefault(false);
    review_->setStyleSheet(buttonStyle);
    connect(ok_, &QPushButton::clicked, this, &EndOfHandWindow::okClicked);
    connect(review_, &QPushButton::clicked, this, &EndOfHandWindow::reviewClicked);

    timer_ = new QTimer(this);
    timer_->setInterval(10);
    connect(timer_, &QTimer::timeout, this, &EndOfHandWindow::tick);
}

void EndOfHandWindow::prepare() {
    look_ = endWindowLook(g_.endWindowStyle, g_.endWindowOpening);

    // Size and places follow the layout scale; fonts follow scaleX.
    const QRect frame = scaled(g_, 3200, 3000, 2655, 1455);
    full_ = frame.size();
    setMinimumSize(1, 1);
    setMaximumSize(full_);
    resize(full_);
    move(table_ ? table_->mapToGlobal(frame.topLeft()) : frame.topLeft());
    const QFont buttonFont = designFont("Liberation Serif", 9.75, true, g_.scaleX);
    ok_->setFont(buttonFont);
    review_->setFont(buttonFont);
    ok_->setGeometry(scaled(g_, 360, 960, 855, 375));
    review_->setGeometry(scaled(g_, 1440, 960, 855, 375));
    labelTop_->setFont(designFont("Liberation Serif", 9.75, true, g_.scaleX));
    labelTop_->setGeometry(scaled(g_, 0, 0, 2655, 255));
    label1_->setFont(designFont("Liberation Serif", 11.25, true, g_.scaleX));
    label1_->setGeometry(scaled(g_, 0, 390, 2655, 360));
    label1_->setSpacing(0);
    labelTot_->setFont(designFont("Liberation Serif", 6, true, g_.scaleX));
    labelTot_->adjustSize();
    labelTot_->move((full_.width() - labelTot_->width()) / 2, 1);

    // The circling text's font: narrow heavy letters, its radius half the text's width.
    circleFont_ = QFont(QStringLiteral("Liberation Serif"));
    circleFont_.setPixelSize(std::max(1, static_cast<int>(std::lround(15 * g_.scaleY))));
    circleFont_.setWeight(QFont::Black);
    const int natural = std::max(1, QFontMetrics(circleFont_).averageCharWidth());
    circleFont_.setStretch(std::clamp(static_cast<int>(std::lround(100.0 * 7 * g_.scaleX / natural)), 1, 4000));
    radius_ = QFontMetrics(circleFont_).horizontalAdvance(QString::fromLatin1(kClickText)) / 2.0;
    centre_ = QPointF(full_.width() / 2.0, label1_->geometry().bottom() + 1);

    if (look_.rounded) {
        label1_->setColour(Qt::black);
        labelTot_->hide();
        QPainterPath path;
        path.addRoundedRect(QRectF(0, 0, full_.width(), full_.height()), 50, 50);
        setMask(QRegion(path.toFillPolygon().toPolygon()));
    } else {
        label1_->setColour(QColor(0xAA, 0xAA, 0xAA));
        labelTot_->show();
        clearMask();
    }
    label1_->setVisible(look_.labelShown);
    labelTop_->setVisible(look_.titleShown);
    if (look_.effect == EndWindowEffect::SpacingFrom128) label1_->setSpacing(128);
    if (look_.effect == EndWindowEffect::SpacingFromMinus28) label1_->setSpacing(-28);

    surface_ = QImage(full_, QImage::Format_ARGB32_Premultiplied);
    surface_.fill(Qt::transparent);
    circleStep_ = 0;
    blue_ = true;  // the first turn switches to black
    centreFactor_ = radiusFactor_ = 1;
    if (look_.effect == EndWindowEffect::CircleRandom) {
        centreFactor_ = 2 * core::rnd(g_);
        radiusFactor_ = 2 * core::rnd(g_);
    }
}

void EndOfHandWindow::run() {
    prepare();
    exec();
}

void EndOfHandWindow::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // A "Review" left in South's message from an earlier review is emptied.
    if (table_)
        if (auto* south = table_->findChild<QLabel*>(QStringLiteral("messagelabel3")); south && south->text().startsWith(QStringLiteral("Review")))
            south->clear();
    if (look_.opening == EndWindowOpening::UnrollWidth) resize(1, full_.height());
    if (look_.opening == EndWindowOpening::UnrollHeight) resize(full_.width(), 1);
    clock_.start();
    lastEffect_ = 0;
    timer_->start();
}

void EndOfHandWindow::hideEvent(QHideEvent* e) {
    timer_->stop();  // the effects end with the window
    QDialog::hideEvent(e);
}

void EndOfHandWindow::resizeEvent(QResizeEvent* e) {
    QDialog::resizeEvent(e);
    centre_ = QPointF(full_.width() / 2.0, label1_->geometry().bottom() + 1);
}

void EndOfHandWindow::tick() {
    // Opening: 5 pixels a step, each step 2500 / (full size in pixels) ms, half a second in all.
    const qint64 now = clock_.elapsed();
    if (look_.opening != EndWindowOpening::AtOnce && size() != full_) {
        const bool across = look_.opening == EndWindowOpening::UnrollWidth;
        const int length = across ? full_.width() : full_.height();
        const double stepMs = 2500.0 / std::max(1, length);
        const int reached = std::min(length, 1 + 5 * static_cast<int>(now / stepMs));
        if (across) resize(reached, full_.height());
        else resize(full_.width(), reached);
        if (reached >= length) resize(full_);
        lastEffect_ = now;
        return;
    }
    switch (look_.effect) {
        case EndWindowEffect::None:
            timer_->stop();
            return;
        case EndWindowEffect::SpacingFrom128:
        case EndWindowEffect::SpacingFromMinus28: {
            const int s = label1_->spacing();
            if (s == -1) {
                timer_->stop();
                return;
            }
            label1_->setSpacing(s > -1 ? s - 1 : s + 1);
            return;
        }
        case EndWindowEffect::CircleTrail:
            if (now - lastEffect_ < 100) return;
            break;
        case EndWindowEffect::CircleRandom:
        case EndWindowEffect::CircleClear:
            if (now - lastEffect_ < 35) return;
            break;
    }
    lastEffect_ = now;
    drawCircleStep();
}

void EndOfHandWindow::drawCircleStep() {
    const int k = circleStep_ % 36;
    if (k == 0) blue_ = !blue_;
    if (look_.effect != EndWindowEffect::CircleTrail) surface_.fill(Qt::transparent);
    // The text starts on the circle and points through the centre; each step turns it by 10
    // degrees, so it spins about the centre.
    const double r = radius_ * radiusFactor_;
    const QPointF c = centre_ * centreFactor_;
    const double angle = (180.0 + 10.0 * k) * std::numbers::pi / 180.0;
    const QPointF start = c + QPointF(r * std::cos(angle), r * std::sin(angle));
    QPainter p(&surface_);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setFont(circleFont_);
    p.setPen(blue_ ? QColor(0x00, 0x00, 0xFF) : QColor(Qt::black));
    p.translate(start);
    p.rotate(10.0 * k);
    const QFontMetrics fm(circleFont_);
    p.drawText(QPointF(0, (fm.ascent() - fm.descent()) / 2.0), QString::fromLatin1(kClickText));
    p.end();
    ++circleStep_;
    update();
}

void EndOfHandWindow::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QRect all(QPoint(0, 0), full_);
    if (!look_.rounded && !decoration_.isNull()) {
        p.drawImage(all, decoration_);
    } else {
        p.fillRect(all, QColor(0xFF, 0xFF, 0xC0));
    }
    if (look_.rounded) {
        // The border: a rectangle 2 pixels in from the right and bottom, its corners drawn as
        // quarter circles of radius 50 along the rounded cut.
        const int w = full_.width(), h = full_.height();
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(Qt::black, 2));
        p.drawLine(50, 1, w - 52, 1);
        p.drawLine(50, h - 3, w - 52, h - 3);
        p.drawLine(1, 50, 1, h - 52);
        p.drawLine(w - 3, 50, w - 3, h - 52);
        p.drawArc(QRect(1, 1, 100, 100), 90 * 16, 90 * 16);
        p.drawArc(QRect(w - 103, 1, 100, 100), 0, 90 * 16);
        p.drawArc(QRect(1, h - 103, 100, 100), 180 * 16, 90 * 16);
        p.drawArc(QRect(w - 103, h - 103, 100, 100), 270 * 16, 90 * 16);
    }
    p.drawImage(0, 0, surface_);
}

void EndOfHandWindow::setSouthMessage(const QString& text) {
    // South's message is label 4 outside the auction; the table places it.
    if (g_.frontend.setMessageLabel) {
        g_.frontend.setMessageLabel(4, text.toStdString());
        return;
    }
    if (!table_) return;
    if (auto* south = table_->findChild<QLabel*>(QStringLiteral("messagelabel3"))) {
        south->setText(text);
        south->adjustSize();
    }
}

void EndOfHandWindow::okClicked() {
    g_.gameState = 0;
    accept();
}

void EndOfHandWindow::reject() {
    g_.gameState = 0;
    QDialog::reject();
}

void EndOfHandWindow::reviewClicked() {
    g_.gameState = 3;
    setSouthMessage(QStringLiteral("Choose a menu item to continue"));
    if (g_.frontend.hideScoreCard) g_.frontend.hideScoreCard();
    if (g_.frontend.refreshTable) g_.frontend.refreshTable(0, 0);
    accept();
    // The menu opens once the window has gone, while the game loop waits for the review.
    QTimer::singleShot(0, this, &EndOfHandWindow::reviewMenuAtOptions);
}

void EndOfHandWindow::reviewMenuAtOptions() {
    if (menu_ && table_) {
        QPoint at = table_->mapToGlobal(QPoint(0, 0));
        if (const QWidget* options = table_->findChild<QWidget*>(QStringLiteral("reviewbutton")))
            at = options->mapToGlobal(QPoint(options->width(), 0));
        menu_->exec(at);
    }
    bool frontWindows = false;
    if (table_)
        if (const QWidget* book = table_->findChild<QWidget*>(QStringLiteral("vcBid")); book && book->isVisible()) frontWindows = true;
    for (const QWidget* w : QApplication::topLevelWidgets())
        if (w->inherits("table::ScoreTable") && w->isVisible()) frontWindows = true;
    if (frontWindows) core::messageBox(g_, "Click here when you are ready.", "OK?", core::Icon::Information);
    g_.gameState = 4;
    setSouthMessage(QString());
}

void EndOfHandWindow::mousePressEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton) return;
    dragging_ = true;
    grab_ = e->globalPosition().toPoint() - pos();
}

void EndOfHandWindow::mouseMoveEvent(QMouseEvent* e) {
    if (dragging_ && (e->buttons() & Qt::LeftButton)) move(e->globalPosition().toPoint() - grab_);
}

void EndOfHandWindow::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton) dragging_ = false;
}

}  // namespace table
