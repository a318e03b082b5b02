#include "table/bid_entry.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QEvent>
#include <QFont>
#include <QLabel>
#include <QMouseEvent>
#include <QPalette>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

#include <cmath>
#include <vector>

#include "core/encodings.h"
#include "core/screen.h"
#include "core/wait.h"
#include "table/masked_picture.h"
#include "table/score_table.h"

namespace table {

namespace {

// ---------------------------------------------------------------- design measures (twips)

constexpr double TWIPS = core::TWIPS_PER_PIXEL;
constexpr int SNAP = 8 * 15;               // 8 pixels in twips
constexpr int BOARD_LEFT = 2280, BOARD_TOP = 2760, BOARD_WIDTH = 5700;
constexpr int BOARD_BOTTOM = 5550;         // the top of South's cards
constexpr int BUTTON_WIDTH = 660, BUTTON_HEIGHT = 375;

enum { STANDARD = 0, TILES = 1, BLACKBOARD = 2, LIST = 3 };

const QColor TILE_MASK{0x80, 0x80, 0x80};
const QColor SYMBOL_MASK{0xC0, 0xC0, 0xC0};

int px(double twips) { return static_cast<int>(std::lround(twips / TWIPS)); }
int snapDown(double v, int step) { return static_cast<int>(std::floor(v / step)) * step; }
int snapUp(double v, int step) { return static_cast<int>(std::ceil(v / step)) * step; }

// Standard buttons: caption, place, the label beside it and that label's left.
struct ButtonDesign {
    const char* caption;
    int left, top;
    const char* label;   // rich text: the underlined letter is the key that does the same
    int labelLeft;
};
const ButtonDesign BUTTONS[15] = {
    {"F1", 120, 40, "-&nbsp;&nbsp;1", 960},
    {"F2", 120, 440, "-&nbsp;&nbsp;2", 960},
    {"F3", 120, 840, "-&nbsp;&nbsp;3", 960},
    {"F4", 120, 1240, "-&nbsp;&nbsp;4", 960},
    {"F5", 120, 1640, "-&nbsp;&nbsp;5", 960},
    {"F6", 120, 2040, "-&nbsp;&nbsp;6", 960},
    {"F7", 120, 2440, "-&nbsp;&nbsp;7", 960},
    {"F8", 3600, 440, "- <u>c</u>lubs", 4320},
    {"F9", 3600, 840, "- <u>d</u>iamonds", 4320},
    {"F10", 3600, 1240, "- <u>h</u>earts", 4320},
    {"F11", 3600, 1640, "- <u>s</u>pades", 4320},
    {"F12", 3600, 2040, "- <u>n</u>o trumps", 4320},
    {"P", 1680, 840, "- <u>p</u>ass", 2460},
    {"U", 1680, 1240, "- do<u>u</u>ble", 2460},
    {"R", 1680, 1640, "- <u>r</u>edouble", 2460},
};

// Red tiles before the tile rule: levels, strains, then pass / double / redouble.
QPoint tileDesign(int i) {
    if (i <= 6) return {2000, 120 + 840 * i};
    if (i <= 11) return {8640, 840 + 840 * (i - 7)};
    static const int tops[3] = {1680, 2520, 3360};
    return {5300, tops[i - 12]};
}
const char* const TILE_TIPS[15] = {"1 bid ", "2 bid ", "3 bid ", "4 bid ", "5 bid ", "6 bid ", "7 bid ",
                                   "Clubs", "Diamonds", "Hearts", "Spades", "No Trumps",
                                   "PASS", "Double", "Redouble"};
// Letters on the tiles and the tile each stands on.
const char* const LETTERS[11] = {"1", "2", "3", "4", "5", "6", "7", "P", "D", "R", "N"};
const int LETTER_TILE[11] = {0, 1, 2, 3, 4, 5, 6, 12, 13, 14, 11};

// The Pass/Double/ReDouble board of the blackboard style.
const char* const PASS_CAPTIONS[3] = {"PASS", "Double", "ReDouble"};
const char* const PASS_TIPS[3] = {"Pass here", "Double your opponent's bid", "Redouble your opponent's double bid"};
constexpr int PASS_LEFT = 600, PASS_TOPS[3] = {600, 1200, 1800}, PASS_WIDTH = 1500, PASS_HEIGHT = 450;

// The drop-down list's design place (before its rule of / 2.4 and / 1.8).
constexpr int LIST_LEFT = 480, LIST_TOP = 600, LIST_WIDTH = 9600;

// A font of the design's point size, scaled; the design is 96 dots an inch.
QFont font(const char* family, double points, bool bold) {
    QFont f(QString::fromLatin1(family));
    f.setPixelSize(std::max(1, static_cast<int>(std::lround(points * 96 / 72))));
    f.setBold(bold);
    return f;
}

// The list's 39 items: pass, the 35 bids, double, redouble, pass.
QStringList listItems(const core::GameState& g) {
    QStringList items;
    items << QStringLiteral("Pass        ");
    for (int level = 1; level <= 7; ++level)
        for (int strain = 1; strain <= 5; ++strain) {
            QString item = QString::number(level) + ' ' + QString::fromStdString(g.strainNames[strain]);
            items << item.leftJustified(12, ' ');
        }
    items << QStringLiteral("Double      ") << QStringLiteral("ReDouble    ") << QStringLiteral("Pass        ");
    return items;
}

// A suit symbol drawn on the mask colour, for the strain tiles until the card set gives its own.
QImage drawSuitSymbol(int suit, int size) {
    QImage img(size, size, QImage::Format_RGB32);
    img.fill(SYMBOL_MASK);
    static const char16_t glyphs[5] = {0, u'\u2663', u'\u2666', u'\u2665', u'\u2660'};
    QPainter p(&img);
    QFont f("Liberation Sans");
    f.setPixelSize(size);
    QPainterPath path;
    path.addText(0, 0, f, QString(QChar(glyphs[suit])));
    const QRectF box = path.boundingRect();
    const double k = (size - 2) / std::max(box.width(), box.height());
    QTransform t;
    t.translate(size / 2.0, size / 2.0);
    t.scale(k, k);
    t.translate(-box.center().x(), -box.center().y());
    path = t.map(path);
    const bool red = suit == core::DIAMONDS || suit == core::HEARTS;
    p.setRenderHint(QPainter::Antialiasing, false);   // hard edges keep the mask colour exact
    p.setPen(QPen(Qt::white, std::max(1.0, size / 10.0)));
    p.setBrush(red ? QColor(0xFF, 0xE8, 0x40) : QColor(0x10, 0x10, 0x10));   // red suits in gold: red on a red tile is lost
    p.drawPath(path);
    return img;
}

// The rounded red outline round the last standard button pressed; it lets the mouse through.
class Outline : public QWidget {
public:
    explicit Outline(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_TransparentForMouseEvents); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(0xFF, 0x00, 0x00), 3));
        p.setBrush(Qt::NoBrush);
        const QRectF r = QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5);
        const double radius = std::min(r.width(), r.height()) / 4;
        p.drawRoundedRect(r, radius, radius);
    }
};

// Watches the bid buttons for the right mouse button, which clears a half-made pick.
class RightButtonFilter : public QObject {
public:
    RightButtonFilter(QObject* parent, std::function<void()> onRight) : QObject(parent), onRight_(std::move(onRight)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(e)->button() == Qt::RightButton) {
            onRight_();
            return true;
        }
        return QObject::eventFilter(watched, e);
    }

private:
    std::function<void()> onRight_;
};

}  // namespace

// ---------------------------------------------------------------- building

BidEntry::BidEntry(core::GameState& g, QWidget* table) : QObject(table), g_(g), table_(table) {
    static const char* const names[4] = {"bidpicture0", "bidpicture1", "bidpicture2", "bidpicture3"};
    for (int s = 0; s < 4; ++s) {
        boards_[s] = new QWidget(table);
        boards_[s]->setObjectName(names[s]);
        boards_[s]->hide();   // no background of its own: the table's cloth shows through
    }
    buildStandard();
    buildTiles();
    buildPassButtons();
    buildList();
    scoreTable_ = new ScoreTable(g_, table);
    scoreTable_->onPick = [this](int level, int strain) { scoreTablePick(level, strain); };
    scoreTable_->onClear = [this] {
        if (live_) clearPicks();
    };
    scoreTable_->onClosed = [this] {
        if (onScoreTableShown) onScoreTableShown(false);
    };
    scoreTable_->onKey = [this] {
        table_->activateWindow();
        if (boards_[BLACKBOARD]->isVisible()) passButtons_[0]->setFocus();
        else table_->setFocus();
    };
    const int w = static_cast<int>(std::lround(g_.screenWidth / TWIPS));
    const int h = static_cast<int>(std::lround(g_.screenHeight / TWIPS));
    loadTiles(core::screenClass(w, h).width);
    layout();
}

BidEntry::~BidEntry() = default;

void BidEntry::buildStandard() {
    QWidget* board = boards_[STANDARD];
    auto* filter = new RightButtonFilter(this, [this] {
        clearPicks();
        outline_->hide();
    });
    outline_ = new Outline(board);
    outline_->setObjectName("buttonpushedshape");
    outline_->hide();
    for (int i = 0; i < 15; ++i) {
        auto* b = new QPushButton(QString::fromLatin1(BUTTONS[i].caption), board);
        b->setObjectName(QStringLiteral("bidbutton%1").arg(i));
        b->setFocusPolicy(Qt::NoFocus);   // keys keep reaching the table window
        b->installEventFilter(filter);
        connect(b, &QPushButton::clicked, this, [this, i] { standardButton(i); });
        buttons_[i] = b;
        auto* label = new QLabel(QString::fromLatin1(BUTTONS[i].label), board);
        label->setObjectName(QStringLiteral("Label1%1").arg(i));
        label->setTextFormat(Qt::RichText);
        buttonLabels_[i] = label;
    }
}

void BidEntry::buildTiles() {
    QWidget* board = boards_[TILES];
    for (int i = 0; i < 17; ++i) {
        auto* tile = new MaskedPicture(board);
        tile->setObjectName(QStringLiteral("vcMASKPIC1%1").arg(i));
        if (i < 15) tile->setToolTip(QString::fromLatin1(TILE_TIPS[i]));
        tile->onClick = [this, i](Qt::MouseButton button) {
            if (button == Qt::LeftButton) tileClicked(i);
        };
        if (i >= 15) tile->hide();
        tiles_[i] = tile;
    }
    for (int s = 1; s <= 4; ++s) {
        auto* symbol = new MaskedPicture(board);
        symbol->setObjectName(QStringLiteral("vcSuit%1").arg(s));
        symbol->setAttribute(Qt::WA_TransparentForMouseEvents);
        suits_[s] = symbol;
    }
    for (int i = 0; i < 11; ++i) {
        auto* letter = new QLabel(QString::fromLatin1(LETTERS[i]), board);
        letter->setObjectName(QStringLiteral("LabelBid%1").arg(i));
        letter->setAttribute(Qt::WA_TransparentForMouseEvents);
        letter->setStyleSheet("color: #FFFFFF; background: transparent;");
        letters_[i] = letter;
    }
}

void BidEntry::buildPassButtons() {
    static const char* const names[3] = {"PassButton0", "PassButton1", "PassButton2"};
    for (int i = 0; i < 3; ++i) {
        auto* b = new QPushButton(QString::fromLatin1(PASS_CAPTIONS[i]), boards_[BLACKBOARD]);
        b->setObjectName(names[i]);
        b->setToolTip(QString::fromLatin1(PASS_TIPS[i]));
        connect(b, &QPushButton::clicked, this, [this, i] { passButton(i); });
        passButtons_[i] = b;
    }
}

void BidEntry::buildList() {
    list_ = new QComboBox(boards_[LIST]);
    list_->setObjectName("ComboBid");
    list_->addItems(listItems(g_));
    list_->setMaxVisibleItems(10);
    list_->setStyleSheet("QComboBox { combobox-popup: 0; }");   // a short scrolling list, not the whole screen
    QPalette colours = list_->palette();
    for (auto role : {QPalette::Base, QPalette::Button, QPalette::Window}) colours.setColor(role, Qt::white);
    for (auto role : {QPalette::Text, QPalette::ButtonText, QPalette::WindowText, QPalette::PlaceholderText})
        colours.setColor(role, Qt::black);
    list_->setPalette(colours);
    list_->view()->setPalette(colours);
    list_->setFocusPolicy(Qt::NoFocus);   // typed keys stay bid keys of the table, not a list search
    list_->setCurrentIndex(0);
    connect(list_, &QComboBox::activated, this, [this](int index) { listChosen(index); });
}

void BidEntry::loadTiles(int classWidth) {
    struct Tile {
        int width, w, h, normalX, highlightX;
    };
    static const Tile classes[5] = {{640, 57, 26, 0, 57},
                                    {800, 72, 32, 114, 186},
                                    {1024, 92, 41, 258, 350},
                                    {1280, 114, 55, 442, 556},
                                    {1600, 143, 64, 670, 813}};
    const Tile* t = &classes[0];
    for (const Tile& c : classes)
        if (c.width == classWidth) t = &c;
    const QImage sheet(QString::fromStdString(g_.appFolder + "40.crd"));
    const QImage normal = clipPicture(sheet, QRect(t->normalX, 0, t->w, t->h));
    const QImage highlighted = clipPicture(sheet, QRect(t->highlightX, 0, t->w, t->h));
    for (int i = 0; i < 17; ++i) {
        QImage picture = i < 15 ? normal : highlighted;
        if (picture.isNull()) {
            // No tile sheet: a plain tile of the class's size keeps the board usable.
            picture = QImage(t->w, t->h, QImage::Format_RGB32);
            picture.fill(i < 15 ? QColor(0xD0, 0x10, 0x10) : QColor(0xFF, 0x70, 0x20));
        }
        tiles_[i]->setPicture(picture, TILE_MASK);
    }
    const int symbolSize = std::max(8, t->h * 7 / 10);
    for (int s = 1; s <= 4; ++s) suits_[s]->setPicture(drawSuitSymbol(s, symbolSize), SYMBOL_MASK);
    if (boards_[TILES]->width() > 0) layout();
}

// A card-set symbol made readable on a red tile: grown to about 0.6 of the tile's height (by
// whole pixels, so the mask colour stays exact) and ringed in white.
static QImage symbolForTile(const QImage& symbol, QColor mask, int tileHeight) {
    QImage img = symbol.convertToFormat(QImage::Format_RGB32);
    const int factor = std::max(1, static_cast<int>(std::lround(0.6 * tileHeight / std::max(1, img.height()))));
    if (factor > 1) img = img.scaled(img.size() * factor, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    QImage ringed(img.width() + 2, img.height() + 2, QImage::Format_RGB32);
    ringed.fill(mask);
    const QRgb key = mask.rgb();
    auto isSymbol = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < img.width() && y < img.height() && img.pixel(x, y) != key;
    };
    for (int y = 0; y < ringed.height(); ++y)
        for (int x = 0; x < ringed.width(); ++x) {
            if (isSymbol(x - 1, y - 1)) {
                ringed.setPixel(x, y, img.pixel(x - 1, y - 1));
                continue;
            }
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    if (isSymbol(x - 1 + dx, y - 1 + dy)) ringed.setPixel(x, y, qRgb(255, 255, 255));
        }
    return ringed;
}

void BidEntry::setSuitSymbols(const std::array<QImage, 5>& symbols, QColor mask) {
    for (int s = 1; s <= 4; ++s)
        if (!symbols[s].isNull()) suits_[s]->setPicture(symbolForTile(symbols[s], mask, tiles_[0]->height()), mask);
    placeLetters();
}

// ---------------------------------------------------------------- layout

void BidEntry::layout() {
    const double sx = g_.scaleX, sy = g_.scaleY, fs = g_.fontScale;
    const int left = snapDown(sx * BOARD_LEFT, SNAP);
    const int top = snapDown(sy * BOARD_TOP - g_.wideScreenShift, SNAP);
    const double width = BOARD_WIDTH * sx;
    const double height = sy * BOARD_BOTTOM - top - 10;
    for (QWidget* board : boards_) board->setGeometry(px(left), px(top), px(width), px(height));

    // Standard buttons and their labels by the generic rule.
    const QFont buttonFont = font("Liberation Sans", 8.25 * sx, true);
    for (int i = 0; i < 15; ++i) {
        const ButtonDesign& d = BUTTONS[i];
        buttons_[i]->setFont(buttonFont);
        buttons_[i]->setGeometry(px(d.left * sx), px(d.top * sy), px(BUTTON_WIDTH * sx), px(BUTTON_HEIGHT * sy));
        buttonLabels_[i]->setFont(buttonFont);
        buttonLabels_[i]->adjustSize();
        buttonLabels_[i]->move(px(d.labelLeft * sx),
                               px(d.top * sy) + (px(BUTTON_HEIGHT * sy) - buttonLabels_[i]->height()) / 2);
    }
    const double lowest = BUTTONS[6].top * sy + BUTTON_HEIGHT * sy + 30;
    if (lowest > height) {
        const int grow = snapUp(lowest - height, SNAP);
        boards_[STANDARD]->setGeometry(px(left), px(top - grow), px(width), px(height + grow));
    }

    // Red tiles by their own rule, then the letters and symbols on them.
    for (int i = 0; i < 15; ++i) {
        const QPoint d = tileDesign(i);
        tiles_[i]->move(px(sx * d.x() / 2.4), px(sy * d.y() / 1.8));
    }
    const double tileBottom = sy * tileDesign(6).y() / 1.8 + tiles_[6]->height() * TWIPS + 480;
    if (height < tileBottom) {
        const int grow = snapUp(tileBottom - height, SNAP);
        boards_[TILES]->setGeometry(px(left), px(top - grow), px(width), px(height + grow));
    }
    const QFont letterFont = font("Liberation Sans", fs * 13.5 / 1.8, true);
    for (QLabel* letter : letters_) letter->setFont(letterFont);
    placeLetters();

    // The Pass/Double/ReDouble buttons.
    for (int i = 0; i < 3; ++i) {
        passButtons_[i]->setFont(buttonFont);
        passButtons_[i]->setGeometry(px(PASS_LEFT * sx), px(PASS_TOPS[i] * sy), px(PASS_WIDTH * sx),
                                     px(PASS_HEIGHT * sy));
    }

    // The list.
    list_->setFont(font("Liberation Mono", fs * 28.5 / 1.8, true));
    list_->view()->setFont(list_->font());
    list_->move(px(sx * LIST_LEFT / 2.4), px(sy * LIST_TOP / 1.8));
    list_->resize(px(sx * LIST_WIDTH / 2.4), list_->sizeHint().height());
}

void BidEntry::placeLetters() {
    auto centreOn = [](QWidget* w, const QWidget* tile) {
        const int x = tile->x() + static_cast<int>(0.22 * tile->width()) - w->width() / 2;
        const int y = tile->y() + static_cast<int>(0.43 * tile->height()) - w->height() / 2;
        w->move(x, y);
    };
    for (int i = 0; i < 11; ++i) {
        letters_[i]->adjustSize();
        centreOn(letters_[i], tiles_[LETTER_TILE[i]]);
    }
    for (int s = 1; s <= 4; ++s) centreOn(suits_[s], tiles_[6 + s]);
    for (QLabel* letter : letters_) letter->raise();
    for (int s = 1; s <= 4; ++s) suits_[s]->raise();
}

void BidEntry::setLabelColour(QColor colour) {
    for (QLabel* label : buttonLabels_) {
        QPalette p = label->palette();
        p.setColor(QPalette::WindowText, colour);
        label->setPalette(p);
    }
}

int BidEntry::style() const { return ((g_.playOptions & 14) / 2) & 3; }

QRect BidEntry::controlsRect(int style) const {
    QRect r;
    std::vector<QWidget*> controls;
    switch (style & 3) {
        case STANDARD:
            controls.insert(controls.end(), buttons_.begin(), buttons_.end());
            controls.insert(controls.end(), buttonLabels_.begin(), buttonLabels_.end());
            break;
        case TILES:
            controls.insert(controls.end(), tiles_.begin(), tiles_.begin() + 15);
            break;
        case BLACKBOARD:
            controls.insert(controls.end(), passButtons_.begin(), passButtons_.end());
            r = scoreTable_->designPlace();
            break;
        default: controls.push_back(list_); break;
    }
    for (QWidget* w : controls) r |= QRect(w->mapTo(table_, QPoint(0, 0)), w->size());
    return r;
}

// ---------------------------------------------------------------- showing and hiding

void BidEntry::showEntry(bool doubleLegal, bool redoubleLegal, const std::string& text) {
    doubleLegal_ = doubleLegal;
    redoubleLegal_ = redoubleLegal;
    g_.bidPickLevel = 0;
    g_.bidPickStrain = 0;

    outline_->hide();
    tiles_[15]->hide();
    tiles_[16]->hide();
    buttons_[13]->setEnabled(doubleLegal);
    buttons_[14]->setEnabled(redoubleLegal);
    tiles_[13]->setVisible(doubleLegal);
    letters_[8]->setVisible(doubleLegal);
    tiles_[14]->setVisible(redoubleLegal);
    letters_[9]->setVisible(redoubleLegal);
    passButtons_[1]->setEnabled(doubleLegal);
    passButtons_[2]->setEnabled(redoubleLegal);

    // The list shows the prompt with no item chosen, so any item may be chosen.
    list_->setPlaceholderText(QString::fromStdString(text));
    list_->setCurrentIndex(-1);

    live_ = true;
    for (int s = 0; s < 4; ++s) boards_[s]->setVisible(s == style());
    boards_[style()]->raise();
    if (style() == BLACKBOARD) {
        scoreTable_->open();
        if (onScoreTableShown) onScoreTableShown(true);
    }
}

void BidEntry::hideEntry() {
    live_ = false;
    for (QWidget* board : boards_) board->hide();
    if (style() == BLACKBOARD && scoreTable_->isVisible()) {
        scoreTable_->hide();
        if (onScoreTableShown) onScoreTableShown(false);
    }
}

void BidEntry::completeIfDone() {
    if (g_.bidPickLevel == 0 || g_.bidPickStrain == 0) return;
    live_ = false;
    boards_[style()]->hide();
    if (scoreTable_->isVisible()) {
        scoreTable_->hide();
        if (onScoreTableShown) onScoreTableShown(false);
    }
}

// ---------------------------------------------------------------- the devices

void BidEntry::standardButton(int i) {
    if (!live_ || i < 0 || i > 14) return;
    QPushButton* b = buttons_[i];
    if (!b->isEnabled()) return;
    outline_->setGeometry(b->x() - px(36), b->y() - px(30), b->width() + px(60), b->height() + px(60));
    outline_->show();
    outline_->raise();   // over the button's edge; it lets the mouse through
    if (i <= 6) {
        g_.bidPickLevel = static_cast<core::i16>(i + 1);
    } else if (i <= 11) {
        g_.bidPickStrain = static_cast<core::i16>(i - 6);
    } else {
        static const core::i16 both[3] = {900, 200, 300};
        g_.bidPickLevel = g_.bidPickStrain = both[i - 12];
    }
    completeIfDone();
}

void BidEntry::clearPicks() {
    g_.bidPickLevel = 0;
    g_.bidPickStrain = 0;
}

void BidEntry::tileClicked(int i) {
    if (!live_ || i < 0 || i > 16) return;
    if (i >= 15) {
        // A reserve tile stands over a tile of the board: the click is that tile's.
        for (int k = 0; k < 15; ++k)
            if (tiles_[k]->pos() == tiles_[i]->pos()) {
                tileClicked(k);
                return;
            }
        return;
    }
    if ((i == 13 && !doubleLegal_) || (i == 14 && !redoubleLegal_)) return;
    MaskedPicture* reserve = tiles_[i > 6 ? 16 : 15];
    reserve->move(tiles_[i]->pos());
    reserve->show();
    reserve->raise();
    for (QLabel* letter : letters_) letter->raise();
    for (int s = 1; s <= 4; ++s) suits_[s]->raise();
    // The lit tile is seen for a moment before the pick is handed over.
    QTimer::singleShot(200, this, [this, i] { standardButton(i); });
}

void BidEntry::passButton(int i) {
    if (!live_ || i < 0 || i > 2) return;
    if ((i == 1 && !doubleLegal_) || (i == 2 && !redoubleLegal_)) return;
    static const core::i16 both[3] = {900, 200, 300};
    g_.bidPickLevel = g_.bidPickStrain = both[i];
    completeIfDone();
}

void BidEntry::listChosen(int index) {
    if (!live_ || !boards_[LIST]->isVisible() || index < 0 || index > 38) return;
    if (index == 0 || index == 38) {
        g_.bidPickLevel = g_.bidPickStrain = 900;
    } else if (index == 36 || index == 37) {
        const bool legal = index == 36 ? doubleLegal_ : redoubleLegal_;
        if (!legal) {
            list_->setPlaceholderText(QStringLiteral("bid again"));
            list_->setCurrentIndex(-1);
            return;
        }
        g_.bidPickLevel = g_.bidPickStrain = index == 36 ? 200 : 300;
    } else {
        const int level = (index - 1) / 5 + 1;
        g_.bidPickLevel = static_cast<core::i16>(level);
        g_.bidPickStrain = static_cast<core::i16>(index - 5 * level + 5);
    }
    completeIfDone();
}

void BidEntry::scoreTablePick(int level, int strain) {
    if (!live_) return;
    clearPicks();
    if (level < 1 || level > 7 || strain < 1 || strain > 5) return;
    g_.bidPickLevel = static_cast<core::i16>(level);
    g_.bidPickStrain = static_cast<core::i16>(strain);
    completeIfDone();
}

// ---------------------------------------------------------------- keyboard

bool BidEntry::handleKey(int key, Qt::KeyboardModifiers) {
    if (!live_) return false;
    if (key >= Qt::Key_F1 && key <= Qt::Key_F12) {
        standardButton(key - Qt::Key_F1);
        return true;
    }
    if (key >= Qt::Key_1 && key <= Qt::Key_7) {
        standardButton(key - Qt::Key_1);
        return true;
    }
    switch (key) {
        case Qt::Key_C: standardButton(7); return true;
        case Qt::Key_D: standardButton(8); return true;
        case Qt::Key_H: standardButton(9); return true;
        case Qt::Key_S: standardButton(10); return true;
        case Qt::Key_N: standardButton(11); return true;
        case Qt::Key_P: standardButton(12); return true;
        case Qt::Key_U: standardButton(13); return true;   // nothing while the button is disabled
        case Qt::Key_R: standardButton(14); return true;
        case Qt::Key_Escape: return true;
        default: return false;
    }
}

// ---------------------------------------------------------------- the Score Table menu item

void BidEntry::scoreTableMenuItem(bool checked) {
    if (style() == BLACKBOARD && scoreTable_->isVisible()) {
        const core::Answer answer = core::messageBox(
            g_,
            "You chose to bid via the Score Table.   Do you want me to turn this off, and you can bid by the "
            "standard display?",
            "Choose know to keep this bidding method", core::Icon::Question, core::Buttons::YesNo);
        if (answer != core::Answer::Yes) return;
        g_.playOptions = static_cast<core::i16>(g_.playOptions & 1);
        scoreTable_->hide();
        if (onScoreTableShown) onScoreTableShown(false);
        // During South's turn the standard board takes over from the blackboard's buttons.
        if (live_) {
            boards_[BLACKBOARD]->hide();
            boards_[STANDARD]->show();
            boards_[STANDARD]->raise();
        }
        return;
    }
    if (checked) {
        scoreTable_->hide();
        if (onScoreTableShown) onScoreTableShown(false);
    } else {
        scoreTable_->open();
        if (onScoreTableShown) onScoreTableShown(true);
    }
}

// ---------------------------------------------------------------- creation

BidEntry* createBidEntry(core::GameState& g, QWidget* table) {
    QPointer<BidEntry> entry = new BidEntry(g, table);
    g.frontend.showBidEntry = [entry](bool doubleLegal, bool redoubleLegal, const std::string& text) {
        if (entry) entry->showEntry(doubleLegal, redoubleLegal, text);
    };
    g.frontend.hideBidEntry = [entry] {
        if (entry) entry->hideEntry();
    };
    return entry;
}

}  // namespace table
