#include "table/score_card.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QWidget>

#include <algorithm>
#include <cmath>

#include "core/wait.h"

namespace table {

namespace {

constexpr QRgb kWhite = 0xFFFFFF, kBlack = 0x000000;

std::string firstThree(const std::string& name) { return name.substr(0, std::min<std::size_t>(3, name.size())); }

std::string rightAligned3(const std::string& s) { return std::string(3 - std::min<std::size_t>(3, s.size()), ' ') + s; }
std::string leftAligned3(const std::string& s) { return s + std::string(3 - std::min<std::size_t>(3, s.size()), ' '); }

std::string pairOfNames(const std::string& first, const std::string& second) {
    return rightAligned3(firstThree(first)) + " & " + leftAligned3(firstThree(second));
}

bool isColour(const QImage& img, int x, int y, QRgb rgb) { return (img.pixel(x, y) & 0xFFFFFF) == rgb; }

// A plain card for a data folder without the drawn one: white with a black outline.
QImage plainCard(QSize size) {
    QImage card(size, QImage::Format_RGB32);
    card.fill(Qt::white);
    QPainter p(&card);
    p.setPen(QPen(Qt::black, 2));
    p.drawRect(QRect(4, 4, size.width() - 9, size.height() - 9));
    return card;
}

// Widgets standing in front of the table that the card review hides for its duration.
std::vector<QPointer<QWidget>> hideFrontWindows(QWidget* table) {
    std::vector<QPointer<QWidget>> hidden;
    if (QWidget* book = table->findChild<QWidget*>(QStringLiteral("vcBid")); book && book->isVisible()) {
        hidden.emplace_back(book);
        book->hide();
    }
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->inherits("table::ScoreTable") && w->isVisible()) {
            hidden.emplace_back(w);
            w->hide();
        }
    return hidden;
}

}  // namespace

std::vector<ScoreCardLine> scoreCardText(const core::GameState& g) {
    std::vector<ScoreCardLine> lines;
    lines.push_back({{7, "Score Card"}});
    lines.push_back({{2, pairOfNames(g.playerNames[1], g.playerNames[3])}, {14, pairOfNames(g.playerNames[2], g.playerNames[4])}});
    bool printing = false;  // empty rows above the first written one are left out
    bool firstRule = true;
    for (int row = 20; row >= 2; --row) {
        const int a = g.scoreCard[2 * row - 1], b = g.scoreCard[2 * row];
        if (a == 0 && b == 0 && !printing) continue;
        printing = true;
        if (a == 999 || b == 999) {
            // Under rubber scoring the first rule divides the bonuses from the trick scores.
            const bool doubleRule = g.rubberScoring != 0 && firstRule;
            firstRule = false;
            lines.push_back({{0, std::string(25, doubleRule ? '=' : '-')}});
            continue;
        }
        ScoreCardLine line;
        if (a != 0) line.push_back({4, std::to_string(a)});
        if (b != 0) line.push_back({16, std::to_string(b)});
        lines.push_back(line);
    }
    return lines;
}

std::vector<std::string> scoreCardLines(const core::GameState& g) {
    std::vector<std::string> out;
    for (const ScoreCardLine& line : scoreCardText(g)) {
        std::string s;
        for (const ScoreCardPiece& piece : line) {
            if (static_cast<int>(s.size()) < piece.column) s.append(piece.column - s.size(), ' ');
            s += piece.text;
        }
        out.push_back(s);
    }
    return out;
}

void showTableAround(QImage& card, const QImage& under) {
    if (card.isNull() || under.size() != card.size()) return;
    const int w = card.width(), h = card.height();
    auto take = [&](int x, int y) { card.setPixel(x, y, under.pixel(x, y)); };
    for (int y = 0; y < h && w >= 2 && isColour(card, 0, y, kWhite) && isColour(card, 1, y, kWhite); ++y)
        for (int x = 0; x < w; ++x)
            if (isColour(card, x, y, kWhite)) take(x, y);
    for (int y = h - 1; y >= 0 && isColour(card, w - 1, y, kWhite); --y)
        for (int x = w - 1; x >= 0 && isColour(card, x, y, kWhite); --x) take(x, y);
    for (int y = h - 1; y >= 0 && !isColour(card, 0, y, kBlack); --y)
        for (int x = 0; x < w && !isColour(card, x, y, kBlack); ++x) take(x, y);
}

ScoreCard::ScoreCard(core::GameState& g, QWidget* table) : QObject(table), g_(g), table_(table) {
    setObjectName(QStringLiteral("ScoreCard"));
    panel_ = new QLabel(table);
    panel_->setObjectName(QStringLiteral("ScoreCardPanel"));
    panel_->setAutoFillBackground(true);
    QPalette pal = panel_->palette();
    pal.setColor(QPalette::Window, Qt::white);
    panel_->setPalette(pal);
    const double f = g.fontScale;
    panel_->setGeometry(static_cast<int>(std::lround(g.scaleX * 720 / 15.0)), static_cast<int>(std::lround(g.scaleY * 500 / 15.0)),
                        static_cast<int>(std::lround(f * 3555 / 1.25 / 15.0)), static_cast<int>(std::lround(f * 6240 / 1.25 / 15.0)));
    panel_->hide();
}

bool ScoreCard::showing() const { return panel_->isVisible(); }

void ScoreCard::hide() {
    panel_->hide();
    panel_->clear();
    picture_ = QImage();
}

QImage ScoreCard::composeText() const {
    // Character units: a column is 120 twips and a line unit 240 twips, following the font's
    // scale; the 25 columns of a rule are kept inside the card, the font narrowed to its column.
    const double f = g_.fontScale;
    const double margin = 23 * f;
    const double column = std::min(8.0 * f, (panel_->width() * 0.94 - margin) / 25.0);  // inside the card's frame
    QFont font(QStringLiteral("Liberation Mono"));
    font.setBold(true);
    int pixels = std::max(1, static_cast<int>(std::lround(8.25 * 96.0 / 72.0 * f)));
    font.setPixelSize(pixels);
    while (pixels > 6 && QFontMetrics(font).horizontalAdvance(QLatin1Char('M')) > column) font.setPixelSize(--pixels);
    const QFontMetrics fm(font);
    const int lineHeight = std::max(fm.height(), static_cast<int>(std::lround(14 * f)));
    const double unitY = lineHeight * 16.0 / 14.0;

    const std::vector<ScoreCardLine> lines = scoreCardText(g_);
    const int columns = 2 + 9 + 3 + 9 + 1;  // the names' line ends at column 23
    const int width = static_cast<int>(std::lround(columns * column));
    const int height = std::max(static_cast<int>(std::lround(400 * f)), static_cast<int>(lines.size()) * lineHeight + lineHeight);
    QImage box(width, height, QImage::Format_RGB32);
    box.fill(Qt::white);
    QPainter p(&box);
    p.setFont(font);
    p.setPen(Qt::black);
    for (std::size_t n = 0; n < lines.size(); ++n)
        for (const ScoreCardPiece& piece : lines[n])
            p.drawText(QPointF(piece.column * column, n * lineHeight + fm.ascent() + (lineHeight - fm.height()) / 2.0),
                       QString::fromStdString(piece.text));
    p.setPen(QPen(Qt::black, 3));
    const double sideLine = 13.5 * column;  // between the two pairs' columns
    p.drawLine(QPointF(sideLine, 1.85 * unitY), QPointF(sideLine, 17.2 * unitY));
    p.drawLine(QPointF(0, 1.7 * unitY), QPointF(20 * column, 1.7 * unitY));
    return box;
}

QImage ScoreCard::drawCard() {
    const QSize size = panel_->size();
    QImage source(QString::fromStdString(g_.appFolder) + QStringLiteral("scorecard.png"));
    QImage card = source.isNull() ? plainCard(size)
                                  : source.scaled(size, Qt::IgnoreAspectRatio, Qt::FastTransformation)
                                        .convertToFormat(QImage::Format_RGB32);
    // The table beneath the panel shows around the card.
    const bool wasVisible = panel_->isVisible();
    panel_->hide();
    const QImage under = table_->grab(panel_->geometry()).toImage().convertToFormat(QImage::Format_RGB32).scaled(size);
    if (wasVisible) panel_->show();
    showTableAround(card, under);

    // Black text on the card, white leaves it as it is.
    const QImage text = composeText();
    QPainter p(&card);
    p.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
    const double screenHeightPx = g_.screenHeight / 15.0;
    const QPoint at(static_cast<int>(std::lround(23 * g_.fontScale)), static_cast<int>(std::lround(38 * screenHeightPx / 600.0)));
    const QRect area(at, QSize(static_cast<int>(std::lround(800 * g_.fontScale)), static_cast<int>(std::lround(1600 * g_.scaleY))));
    p.setClipRect(area);
    p.drawImage(at, text);
    return card;
}

void ScoreCard::show(bool waitForClick) {
    QApplication::setOverrideCursor(Qt::BusyCursor);
    std::vector<QPointer<QWidget>> hidden;
    if (waitForClick) hidden = hideFrontWindows(table_);
    picture_ = drawCard();
    panel_->setPixmap(QPixmap::fromImage(picture_));
    panel_->raise();
    panel_->show();
    // West's name reaches under the card's left edge: it stays in front, to be read.
    if (auto* west = table_->findChild<QWidget*>(QStringLiteral("namelabel0"), Qt::FindDirectChildrenOnly)) west->raise();
    QApplication::restoreOverrideCursor();
    if (!waitForClick) return;
    core::messageBox(g_, "      click to continue", "score card review", core::Icon::None, core::Buttons::Ok);
    hide();
    for (const QPointer<QWidget>& w : hidden)
        if (w) w->show();
}

}  // namespace table
