#include "table/message_scroll.h"

#include <QFile>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRegion>
#include <QRegularExpression>
#include <QScreen>
#include <QTextStream>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace table {

namespace {

// A design font (points at 96 dots per inch) times a scale.
QFont designFont(const char* family, double points, bool bold, double scale) {
    QFont f(QString::fromLatin1(family));
    f.setPixelSize(std::max(1, static_cast<int>(std::lround(points * 96.0 / 72.0 * scale))));
    f.setBold(bold);
    return f;
}

QString dataPath(const core::GameState& g, const char* name) {
    return QString::fromStdString(g.appFolder) + QString::fromLatin1(name);
}

// Plain scroll pictures for a data folder without the drawn ones: a parchment sheet between two
// darker rolls, so that a message can always be read.
void plainPictures(QImage& top, QImage& middle, QImage& bottom) {
    const int w = 200;
    top = QImage(w, 24, QImage::Format_RGB32);
    top.fill(QColor(0xD8, 0xC0, 0x90));
    middle = QImage(w, 60, QImage::Format_RGB32);
    middle.fill(QColor(0xFF, 0xF4, 0xD8));
    bottom = QImage(w, 40, QImage::Format_RGB32);
    bottom.fill(QColor(0xD8, 0xC0, 0x90));
}

}  // namespace

std::vector<QPoint> readScrollOutline(const QString& path) {
    std::vector<QPoint> corners;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return corners;
    QTextStream in(&file);
    for (int line = 0; line < 150 && !in.atEnd(); ++line) {
        const QStringList parts = in.readLine().split(QRegularExpression(QStringLiteral("[\\s,]+")), Qt::SkipEmptyParts);
        if (parts.size() < 2) continue;
        bool okX = false, okY = false;
        const int x = parts[0].toInt(&okX), y = parts[1].toInt(&okY);
        if (!okX || !okY) continue;
        corners.emplace_back(x, y);
        if (x == 0 && y == 0) break;
    }
    return corners;
}

QPolygon convertScrollOutline(const std::vector<QPoint>& corners, const ScrollSizes& sizes, int b, int h,
                              double scaleY) {
    QPolygon polygon;
    if (sizes.width <= 0 || sizes.middleH <= 0) return polygon;
    const double m = sizes.topH, o = sizes.topH + sizes.middleH;
    for (const QPoint& c : corners) {
        const double x = c.x() * 2.0 * b / sizes.width;
        const double Y = c.y();
        double y;
        if (Y <= m) y = Y * scaleY;
        else if (Y <= o) y = m * scaleY + (Y - m) * h / sizes.middleH;
        else y = scaleY * (Y - o) + m * scaleY + h;
        polygon << QPoint(static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y)));
    }
    return polygon;
}

QString lineBreaksForDisplay(const std::string& text) {
    QString s = QString::fromStdString(text);
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    s.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return s;
}

MessageScroll::MessageScroll(core::GameState& g, QWidget* table)
    : QDialog(table, Qt::Dialog | Qt::FramelessWindowHint), g_(g), table_(table) {
    setObjectName(QStringLiteral("FormScroll"));
    setModal(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
    setPalette(pal);
    setAutoFillBackground(true);

    label_ = new QLabel(this);
    label_->setObjectName(QStringLiteral("Label1"));
    label_->setTextFormat(Qt::PlainText);
    label_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label_->setAttribute(Qt::WA_TransparentForMouseEvents);  // a press on the text drags the scroll
    QPalette lp = label_->palette();
    lp.setColor(QPalette::WindowText, QColor(0x40, 0x00, 0x00));
    label_->setPalette(lp);

    ok_ = new QPushButton(QStringLiteral("&OK"), this);
    ok_->setObjectName(QStringLiteral("OKButton"));
    ok_->setDefault(true);
    ok_->setAutoDefault(true);
    ok_->setStyleSheet(QStringLiteral("QPushButton { background: white; color: black; border: 1px solid #606060; }"));
    ok_->hide();
    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);

    loadPictures();
}

void MessageScroll::loadPictures() {
    top_ = QImage(dataPath(g_, "scrolltop.png"));
    middle_ = QImage(dataPath(g_, "scrollmiddle.png"));
    bottom_ = QImage(dataPath(g_, "scrollbottom.png"));
    corners_ = readScrollOutline(dataPath(g_, "7.crd"));
    if (top_.isNull() || middle_.isNull() || bottom_.isNull()) {
        plainPictures(top_, middle_, bottom_);
        corners_.clear();
    }
    sizes_ = {middle_.width(), top_.height(), middle_.height(), bottom_.height()};
    if (corners_.size() < 3) {
        // Without an outline the scroll keeps its rectangle.
        const int total = sizes_.topH + sizes_.middleH + sizes_.bottomH;
        corners_ = {{0, 0}, {sizes_.width, 0}, {sizes_.width, total}, {0, total}};
    }
}

QString MessageScroll::text() const { return label_->text(); }

void MessageScroll::prepare(const std::string& text) {
    // The text decides the size: the scroll is twice as wide as the text, its sheet as high.
    label_->setFont(designFont("Liberation Serif", 8.25, true, g_.scaleX));
    const QString shown = lineBreaksForDisplay(text);
    label_->setText(shown);
    const QRect measured = QFontMetrics(label_->font()).boundingRect(QRect(0, 0, 100000, 100000),
                                                                     Qt::AlignLeft | Qt::AlignTop, shown);
    ok_->setFont(designFont("Liberation Serif", 8.25, true, g_.scaleX));
    const QSize button = QSize(std::max(ok_->sizeHint().width(), static_cast<int>(57 * g_.scaleX)),
                               std::max(ok_->sizeHint().height(), static_cast<int>(25 * g_.scaleY)));
    topH_ = static_cast<int>(std::lround(sizes_.topH * g_.scaleY));
    bottomH_ = static_cast<int>(std::lround(sizes_.bottomH * g_.scaleY));
    // The label starts a little inside the top roll; its text is held down to a small gap below
    // the roll by a top margin, and the label is measured with that margin.
    const int labelTop = static_cast<int>(std::lround(0.8 * topH_));
    const int gap = std::max(2, static_cast<int>(std::lround(2 * g_.scaleY)));
    const int margin = topH_ - labelTop + gap;
    label_->setContentsMargins(0, margin, 0, 0);
    // An empty or very short text still leaves room for the button.
    b_ = std::max(measured.width(), button.width());
    h_ = std::max(measured.height(), QFontMetrics(label_->font()).height()) + margin;
    const int width = 2 * b_;
    setFixedSize(width, topH_ + h_ + bottomH_);

    outline_ = convertScrollOutline(corners_, sizes_, b_, h_, g_.scaleY);
    setMask(QRegion(outline_, Qt::WindingFill));

    label_->setGeometry(static_cast<int>(std::lround((0.8 * width - b_) / 2)), labelTop, b_, h_);
    ok_->resize(button);
    ok_->move((width - button.width()) / 2,
              topH_ + h_ + static_cast<int>(std::lround((bottomH_ - button.height()) / 1.5)));
    ok_->hide();
    placeWindow();
}

void MessageScroll::placeWindow() {
    QPoint at;
    if (g_.scrollLeft != 0 || g_.scrollTop != 0) {
        at = QPoint(static_cast<int>(g_.scrollLeft / 15), static_cast<int>(g_.scrollTop / 15));
    } else {
        // Centred on the screen, its bottom edge on the top of South's message.
        QRect screen(0, 0, 640, 480);
        if (QScreen* s = table_ ? table_->screen() : QGuiApplication::primaryScreen()) screen = s->geometry();
        int bottom = static_cast<int>(std::lround(5160 * g_.scaleY / 15.0));
        if (table_) {
            const QWidget* south = table_->findChild<QWidget*>(QStringLiteral("messagelabel3"));
            bottom = south ? south->mapToGlobal(QPoint(0, 0)).y() : table_->mapToGlobal(QPoint(0, bottom)).y();
        }
        at = QPoint(screen.left() + (screen.width() - width()) / 2, bottom - height());
    }
    move(at);
}

void MessageScroll::showText(const std::string& text) {
    if (isVisible()) {  // a second message while one is open replaces its text
        prepare(text);
        ok_->show();
        return;
    }
    prepare(text);
    exec();
}

void MessageScroll::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    repaint();
    // After a short pause the text is centred on the sheet and the button appears.
    QTimer::singleShot(100, this, [this] {
        label_->move((width() - b_) / 2, label_->y());
        ok_->show();
        ok_->raise();
        label_->raise();
        ok_->setFocus();
    });
}

void MessageScroll::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const int w = width();
    p.drawImage(QRect(0, 0, w, topH_), top_);
    p.drawImage(QRect(0, topH_, w, h_), middle_);
    p.drawImage(QRect(0, topH_ + h_, w, bottomH_), bottom_);
}

void MessageScroll::mousePressEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton) return;
    dragging_ = true;
    grab_ = e->globalPosition().toPoint() - pos();
}

void MessageScroll::mouseMoveEvent(QMouseEvent* e) {
    if (dragging_ && (e->buttons() & Qt::LeftButton)) move(e->globalPosition().toPoint() - grab_);
}

void MessageScroll::mouseReleaseEvent(QMouseEvent* e) {
    if (!dragging_ || e->button() != Qt::LeftButton) return;
    dragging_ = false;
    // Remembered in twips for the next message; (0, 0) would read as "none".
    g_.scrollLeft = std::max<std::int32_t>(x(), 0) * 15;
    g_.scrollTop = std::max<std::int32_t>(y(), 0) * 15;
    if (g_.scrollLeft == 0 && g_.scrollTop == 0) g_.scrollTop = 15;
}

}  // namespace table
