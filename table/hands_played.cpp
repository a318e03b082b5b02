#include "table/hands_played.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include <algorithm>
#include <cmath>

#include "core/encodings.h"
#include "core/screen.h"
#include "table/card_images.h"
#include "table/card_table.h"
#include "table/masked_picture.h"

namespace table {

namespace {

QFont designFont(const char* family, double points, double scale, bool bold) {
    QFont f(QString::fromLatin1(family));
    f.setPixelSize(fontPixels(points, scale));
    f.setBold(bold);
    return f;
}

std::string rightAligned(const std::string& s, std::size_t width) {
    return s.size() >= width ? s : std::string(width - s.size(), ' ') + s;
}

std::string rankText(int rank) {
    static const char* const HONOURS[] = {"J", "Q", "K", "A"};
    return rightAligned(rank >= 11 ? HONOURS[rank - 11] : std::to_string(rank), 2);
}

int twips(double v) { return static_cast<int>(std::lround(v / core::TWIPS_PER_PIXEL)); }

}  // namespace

std::string handsPlayedHeader(const core::GameState& g) {
    std::string header;
    for (int seat : {core::WEST, core::NORTH, core::EAST}) header += rightAligned(g.playerNames[seat].substr(0, 4), 4) + " ";
    header.pop_back();
    return header + "  You";
}

std::vector<std::string> handsPlayedLines(const core::GameState& g) {
    std::vector<std::string> lines;
    const int last = std::clamp<int>(g.trickNumber, 0, 13);
    for (int trick = 1; trick <= last; ++trick) {
        std::string line;
        for (int seat = 1; seat <= 4; ++seat) {
            line += seat == 1 ? " " : "   ";
            const int rank = g.trickRank[trick][seat];
            line += rank == 0 ? "  " : rankText(rank);
        }
        lines.push_back(line);
    }
    return lines;
}

int symbolClassForWidth(int w) {
    if (w <= 700) return 640;
    if (w <= 900) return 800;
    if (w <= 1100) return 1024;
    if (w <= 1400) return 1280;
    return 1600;
}

HandsPlayed::HandsPlayed(core::GameState& g, QWidget* table)
    : QDialog(table, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), g_(g) {
    setObjectName(QStringLiteral("Formbrgl"));
    setWindowTitle(QStringLiteral("Hands Played"));
    setModal(true);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
    setPalette(p);
    const double fs = g.fontScale;
    setFont(designFont("Liberation Sans", 8.25, fs, false));

    header_ = new QLabel(this);
    header_->setObjectName(QStringLiteral("LabelPlayer"));
    header_->setFont(designFont("Liberation Mono", 9, fs, true));
    header_->setTextFormat(Qt::PlainText);
    body_ = new QLabel(this);
    body_->setObjectName(QStringLiteral("LabelHand"));
    body_->setFont(designFont("Liberation Mono", 9, fs, false));
    body_->setTextFormat(Qt::PlainText);
    body_->setWordWrap(true);
    body_->setFrameShape(QFrame::Box);
    body_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    body_->setMargin(0);
    body_->setIndent(0);
    measure_ = new QLabel(this);
    measure_->setObjectName(QStringLiteral("Labelhand1"));
    measure_->setFont(body_->font());
    measure_->hide();
    button_ = new QPushButton(QStringLiteral("&Click To Continue"), this);
    button_->setObjectName(QStringLiteral("Command1"));
    button_->setFont(designFont("Liberation Sans", 8.25, fs, true));
    button_->setDefault(true);
    connect(button_, &QPushButton::clicked, this, &QDialog::accept);

    // The suit pictures of the screen's own sheet, in the sheet's order spades, clubs, diamonds, hearts.
    const int cls = symbolClassForWidth(screenPixelsWide(g));
    const QImage sheet(QString::fromStdString(g.appFolder) + QString::fromLatin1(sheetLayout(cls).file));
    for (int suit = 1; suit <= 4; ++suit) {
        QImage s = clipPicture(sheet, suitSymbolRect(cls, suit)).convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < s.height(); ++y)
            for (int x = 0; x < s.width(); ++x)
                if (s.pixelColor(x, y) == QColor(0xC0, 0xC0, 0xC0)) s.setPixelColor(x, y, Qt::transparent);
        symbols_[suit] = s;
        auto* picture = new QLabel(this);
        picture->setObjectName(QStringLiteral("PictureSuit%1").arg(suit));
        picture->setPixmap(QPixmap::fromImage(s));
        picture->resize(s.size());
        picture->hide();
    }

    // Columns and line height measured with the hidden label.
    const QFontMetrics fm(measure_->font());
    std::string columns = "  1";
    for (int seat = 1; seat <= 4; ++seat) {
        if (seat > 1) columns += "   " + rightAligned(std::to_string(seat), 2);
        measure_->setText(QString::fromStdString(columns));
        columnEnd_[seat] = fm.horizontalAdvance(measure_->text());
    }
    lineHeight_ = fm.lineSpacing();

    // Design places in twips, scaled by the font scale.
    const std::vector<std::string> lines = handsPlayedLines(g);
    const int margin = twips(60 * fs);
    header_->setText(QString::fromStdString(handsPlayedHeader(g)));
    header_->adjustSize();
    header_->move(margin, twips(90 * fs));
    const int textWidth = columnEnd_[4] + symbolSize().width() + 2 * body_->frameWidth() + 4;
    int bodyWidth = std::max(twips(2200 * fs), textWidth);
    const int bodyHeight = std::max(twips(2800 * fs), 13 * lineHeight_ + 2 * body_->frameWidth() + lineHeight_ / 2);
    int width = bodyWidth + twips(100 * fs);
    // A long header widens the window, and the body and the button follow.
    if (header_->width() > width) {
        width = header_->width() + 2 * margin + twips(200);
        bodyWidth = width - twips(100 * fs);
    }
    const int bodyTop = header_->y() + header_->height() + twips(30 * fs);
    body_->setGeometry((width - bodyWidth) / 2, bodyTop, bodyWidth, bodyHeight);
    QStringList text;
    for (const std::string& l : lines) text << QString::fromStdString(l);
    body_->setText(text.join(QLatin1Char('\n')));
    const QSize buttonSize(bodyWidth, std::max(twips(375 * fs), button_->sizeHint().height()));
    button_->setGeometry((width - bodyWidth) / 2, body_->geometry().bottom() + twips(120 * fs), buttonSize.width(),
                         buttonSize.height());
    const int height = std::max(twips(3840 * fs) - twips(400), button_->geometry().bottom() + twips(120 * fs));
    setFixedSize(width, height);
    const QPoint at(twips(g.scaleX * 160), twips(g.scaleY * 560));
    move(table ? table->mapToGlobal(at) : at);
}

QPoint HandsPlayed::symbolPlace(int trick, int seat) const {
    if (trick < 1 || trick > 13 || seat < 1 || seat > 4 || g_.trickRank[trick][seat] == 0) return {};
    const QPoint text = body_->geometry().topLeft() + body_->contentsRect().topLeft();
    return {text.x() + columnEnd_[seat], text.y() + static_cast<int>(std::lround((trick - 0.7) * lineHeight_))};
}

int HandsPlayed::circleUnit() const { return std::max(1, symbolSize().width() / 16); }

void HandsPlayed::paintEvent(QPaintEvent* e) {
    QDialog::paintEvent(e);
    QPainter p(this);
    const int last = std::clamp<int>(g_.trickNumber, 0, 13);
    const int a = circleUnit();
    for (int trick = 1; trick <= last; ++trick)
        for (int seat = 1; seat <= 4; ++seat) {
            const int suit = g_.trickSuit[trick][seat];
            if (g_.trickRank[trick][seat] == 0 || suit < 1 || suit > 4) continue;
            const QPoint at = symbolPlace(trick, seat);
            p.drawImage(at, symbols_[suit]);
            if (seat != g_.trickLeader[trick]) continue;
            const QPointF centre = QRectF(at, symbols_[suit].size()).center();
            p.setPen(QPen(QColor(0x00, 0xFF, 0xFF), 1));
            p.setBrush(Qt::NoBrush);
            // Two rings a apart around the symbol, so that the leader shows at a glance.
            const double around = symbols_[suit].width() / 2.0;
            p.drawEllipse(centre, around + 2.0 * a, around + 2.0 * a);
            p.drawEllipse(centre, around + 1.0 * a, around + 1.0 * a);
        }
}

void showHandsPlayed(core::GameState& g, QWidget* table) {
    HandsPlayed window(g, table);
    window.exec();
}

}  // namespace table
