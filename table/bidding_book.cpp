#include "table/bidding_book.h"

#include <QChildEvent>
#include <QCursor>
#include <QFontMetrics>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <algorithm>
#include <cmath>

#include "table/masked_picture.h"

namespace table {

namespace {

constexpr double kPageLeft = 14.4, kPageRight = 222.0, kPageTop = 9.6;  // pixels on the board
constexpr double kMaxStretch = 1.5;  // how much wider than its own shape the book may be drawn

QString lastLine(const QString& s) {
    const qsizetype at = s.lastIndexOf(QLatin1Char('\n'));
    return at < 0 ? s : s.mid(at + 1);
}

// A plain board for a data folder without the drawn book: two pages on a wooden board.
QImage plainBoard() {
    QImage board(436, 300, QImage::Format_RGB32);
    board.fill(QColor(0x00, 0x00, 0xFF));
    QPainter p(&board);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x80, 0x50, 0x20));
    p.drawRoundedRect(QRect(2, 2, 432, 296), 8, 8);
    p.setBrush(QColor(0xFF, 0xFC, 0xF0));
    p.drawRect(QRectF(kPageLeft, kPageTop, 200, 280));
    p.drawRect(QRectF(kPageRight, kPageTop, 200, 280));
    return board;
}

}  // namespace

// ---- Page flow ----

int BookFlow::linesOf(const QString& s) const { return s.isEmpty() ? 0 : static_cast<int>(s.count(QLatin1Char('\n'))) + 1; }

bool BookFlow::fits(const QString& page, const QString& text) const { return linesOf(page + text) <= linesPerPage; }

QString BookFlow::wrap(const QString& current, const QString& text) const {
    const QStringList segments = text.split(QLatin1Char('\n'));
    QStringList out;
    for (int si = 0; si < segments.size(); ++si) {
        // The first segment continues the line already on the page; that part is printed and
        // cannot be broken again.
        int fixed = si == 0 ? static_cast<int>(current.size()) : 0;
        QString line = (si == 0 ? current : QString()) + segments[si];
        QStringList pieces;
        while (lineWidth(line) > pageWidth) {
            int cut = -1;
            for (int p = static_cast<int>(line.size()) - 1; p >= fixed; --p)
                if (line[p] == QLatin1Char(' ') && lineWidth(line.left(p)) <= pageWidth) {
                    cut = p;
                    break;
                }
            if (cut >= 0) {
                pieces << line.left(cut);
                line = line.mid(cut + 1);
            } else if (fixed > 0) {
                // No blank of the new text fits: it starts on a new line.
                pieces << line.left(fixed);
                line = line.mid(fixed);
            } else {
                // A single word wider than the page is cut where it reaches the edge.
                int n = 1;
                while (n < line.size() && lineWidth(line.left(n + 1)) <= pageWidth) ++n;
                pieces << line.left(n);
                line = line.mid(n);
            }
            fixed = 0;
        }
        pieces << line;
        if (si == 0) pieces[0] = pieces[0].mid(current.size());  // the page already holds `current`
        out << pieces.join(QLatin1Char('\n'));
    }
    return out.join(QLatin1Char('\n'));
}

void BookFlow::split(const QString& page, const QString& text, QString& head, QString& rest) const {
    const QStringList parts = text.split(QLatin1Char('\n'));
    int k = 0;
    for (int n = 1; n <= parts.size(); ++n)
        if (fits(page, parts.mid(0, n).join(QLatin1Char('\n')))) k = n;
    head = parts.mid(0, k).join(QLatin1Char('\n'));
    int from = k;
    while (from < parts.size() && parts[from].isEmpty()) ++from;  // line breaks after the head
    rest = parts.mid(from).join(QLatin1Char('\n'));
}

void BookFlow::write(const QString& raw) {
    if (raw == QStringLiteral("clear")) {
        left.clear();
        right.clear();
        onRight = false;
        return;
    }
    QString text = raw;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));

    QString page = onRight ? right : left;
    QString w = wrap(lastLine(page), text);
    if (fits(page, w)) {
        (onRight ? right : left) += w;
        return;
    }
    if (!onRight) {
        // The left page takes what fits, the rest goes to the right page.
        QString head, rest;
        split(left, w, head, rest);
        left += head;
        onRight = true;
        w = rest;
    }
    // The right page: when full, its text and the head that fits move to the left page.
    for (int guard = 0; guard < 1000 && !fits(right, w); ++guard) {
        QString head, rest;
        split(right, w, head, rest);
        if (right.isEmpty() && head.isEmpty()) {  // not even one line fits an empty page
            const qsizetype nl = w.indexOf(QLatin1Char('\n'));
            head = nl < 0 ? w : w.left(nl);
            rest = nl < 0 ? QString() : w.mid(nl + 1);
        }
        left = right + head;
        right.clear();
        w = rest;
    }
    right += w;
}

// ---- The pages on the board ----

class BookPage : public QWidget {
public:
    BookPage(BiddingBook& book, QWidget* parent) : QWidget(parent), book_(book) {}
    void setText(const QString& t) {
        text_ = t;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setFont(font());
        p.setPen(QColor(0x00, 0x00, 0x40));
        const QFontMetrics fm(font());
        const QStringList lines = text_.split(QLatin1Char('\n'));
        int y = fm.ascent();
        for (const QString& line : lines) {
            p.drawText(0, y, line);
            y += fm.lineSpacing();
        }
    }
    void mousePressEvent(QMouseEvent* e) override { book_.pressAt(e->globalPosition().toPoint()); }
    void mouseMoveEvent(QMouseEvent* e) override { book_.moveTo(e->globalPosition().toPoint()); }
    void mouseReleaseEvent(QMouseEvent*) override { book_.release(); }

private:
    BiddingBook& book_;
    QString text_;
};

// ---- The book ----

namespace {

// The picture grown or shrunk to `size`; the mask colour stays exact at the outline, so the
// corners stay transparent.
QImage fittedPicture(const QImage& picture, QSize size, QColor mask) {
    if (picture.isNull() || picture.size() == size) return picture;
    QImage smooth = picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).convertToFormat(QImage::Format_RGB32);
    const QImage sharp = picture.scaled(size, Qt::IgnoreAspectRatio, Qt::FastTransformation).convertToFormat(QImage::Format_RGB32);
    const QRgb key = mask.rgb();
    for (int y = 0; y < smooth.height(); ++y) {
        QRgb* out = reinterpret_cast<QRgb*>(smooth.scanLine(y));
        const QRgb* in = reinterpret_cast<const QRgb*>(sharp.constScanLine(y));
        for (int x = 0; x < smooth.width(); ++x)
            if ((in[x] & 0xffffff) == (key & 0xffffff)) out[x] = key;
            else if ((out[x] & 0xffffff) == (key & 0xffffff)) out[x] = in[x];
    }
    return smooth;
}

}  // namespace

BiddingBook::BiddingBook(core::GameState& g, QWidget* table) : QObject(table), g_(g), table_(table) {
    setObjectName(QStringLiteral("BiddingBook"));
    board_ = new MaskedPicture(table);
    board_->setObjectName(QStringLiteral("vcBid"));
    leftPage_ = new BookPage(*this, board_);
    leftPage_->setObjectName(QStringLiteral("PictureBidLeft"));
    rightPage_ = new BookPage(*this, board_);
    rightPage_->setObjectName(QStringLiteral("PictureBidRight"));
    loadBoard();
    board_->hide();

    board_->onMouseDown = [this](Qt::MouseButton) { pressAt(QCursor::pos()); };
    board_->onMouseMove = [this](QPoint local, Qt::MouseButtons) { moveTo(board_->mapToGlobal(local)); };
    board_->onMouseUp = [this](Qt::MouseButton) { release(); };

    // Cards and bid boards are raised in front as they are dealt, placed and shown: the table
    // tells the book, which then comes back in front of them.
    table->installEventFilter(this);
    for (QObject* child : table->children()) child->installEventFilter(this);
}

BiddingBook::~BiddingBook() = default;

int BiddingBook::textPixels() const { return std::max(9, static_cast<int>(std::lround(6.9 * g_.fontScale))); }

void BiddingBook::loadBoard() {
    picture_ = QImage(QString::fromStdString(g_.appFolder) + QStringLiteral("book.png"));
    if (picture_.isNull()) picture_ = plainBoard();
    fitTo(picture_.size());
    board_->move(static_cast<int>(std::lround(g_.scaleX * 650 / 15.0)), static_cast<int>(std::lround(g_.scaleY * 1200 / 15.0)));
}

void BiddingBook::fitTo(QSize size) {
    const QImage picture = fittedPicture(picture_, size, QColor(0x00, 0x00, 0xFF));
    board_->setPicture(picture, QColor(0x00, 0x00, 0xFF));
    const double kx = static_cast<double>(picture.width()) / std::max(1, picture_.width());
    const double ky = static_cast<double>(picture.height()) / std::max(1, picture_.height());

    // The two pages share the board between them: the left one from its left margin to the
    // spine, the right one from the spine to the same margin on the right.
    const int pageW = static_cast<int>(std::lround((picture_.width() - kPageRight - kPageLeft) * kx));
    const int pageH = static_cast<int>(std::lround((picture_.height() - 2 * kPageTop) * ky));
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(textPixels());
    for (BookPage* page : {leftPage_, rightPage_}) {
        page->setFont(font);
        page->resize(std::max(pageW, 1), std::max(pageH, 1));
    }
    leftPage_->move(static_cast<int>(std::lround(kPageLeft * kx)), static_cast<int>(std::lround(kPageTop * ky)));
    rightPage_->move(static_cast<int>(std::lround(kPageRight * kx)), static_cast<int>(std::lround(kPageTop * ky)));

    const QFontMetrics fm(font);
    flow_.lineWidth = [fm](const QString& s) { return fm.horizontalAdvance(s); };
    flow_.pageWidth = pageW;
    flow_.linesPerPage = std::max(1, pageH / fm.lineSpacing());
    // What was written flows again over the new pages.
    flow_.write(QStringLiteral("clear"));
    for (const QString& text : written_) flow_.write(text);
    refreshPages();
}

QSize bookSizeIn(QSize room, QSize picture) {
    if (room.isEmpty() || picture.isEmpty()) return {};
    const double shape = static_cast<double>(picture.width()) / picture.height();
    int h = room.height(), w = room.width();
    if (w > h * shape * kMaxStretch) w = static_cast<int>(std::lround(h * shape * kMaxStretch));
    if (w < h * shape) h = static_cast<int>(std::lround(w / shape));
    return {w, h};
}

void BiddingBook::placeHome() {
    if (!homeArea) return;
    const QRect area = homeArea();
    if (area == home_ || area.isEmpty()) return;
    home_ = area;
    const QSize size = bookSizeIn(area.size(), picture_.size());
    fitTo(size);
    board_->move(area.left() + (area.width() - size.width()) / 2, area.top());
}

void BiddingBook::writeText(const std::string& text) {
    const QString t = QString::fromStdString(text);
    if (t == QStringLiteral("clear")) written_.clear();
    else written_ << t;
    flow_.write(t);
    refreshPages();
}

void BiddingBook::refreshPages() {
    leftPage_->setText(flow_.left);
    rightPage_->setText(flow_.right);
}

void BiddingBook::setShowing(bool visible) {
    if (visible && !board_->isVisible()) placeHome();
    board_->setVisible(visible);
    if (visible) board_->raise();
}

bool BiddingBook::showing() const { return board_->isVisible(); }

bool BiddingBook::eventFilter(QObject* watched, QEvent* event) {
    if (watched == table_) {
        if (event->type() == QEvent::ChildAdded) static_cast<QChildEvent*>(event)->child()->installEventFilter(this);
        return false;
    }
    if (event->type() != QEvent::ZOrderChange || watched == board_ || !board_->isVisible()) return false;
    auto* w = qobject_cast<QWidget*>(watched);
    if (w && w->parentWidget() == table_ &&
        (qobject_cast<MaskedPicture*>(w) || w->objectName().startsWith(QStringLiteral("bidpicture"))))
        board_->raise();
    return false;
}

void BiddingBook::pressAt(QPoint global) {
    pressed_ = true;
    moving_ = false;
    pressGlobal_ = global;
    pressPos_ = board_->pos();
}

void BiddingBook::moveTo(QPoint global) {
    if (!pressed_) return;
    const QPoint delta = global - pressGlobal_;
    if (!moving_ && std::max(std::abs(delta.x()), std::abs(delta.y())) <= 5) return;
    moving_ = true;
    board_->move(pressPos_ + delta);
}

void BiddingBook::release() {
    pressed_ = false;
    moving_ = false;
}

}  // namespace table
