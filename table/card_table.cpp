#include "table/card_table.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QTextEdit>
#include <QWindowStateChangeEvent>
#include <cmath>

#include "core/encodings.h"
#include "core/hand_sort.h"
#include "core/setup_file.h"
#include "table/bidding_book.h"
#include "table/card_images.h"
#include "table/card_pick.h"
#include "table/double_dummy_review.h"

namespace table {

// ---------------------------------------------------------------- scaling arithmetic

int scaledX(const core::GameState& g, double twips) {
    return static_cast<int>(std::floor(twips * g.scaleX / core::TWIPS_PER_PIXEL + 1e-9));
}

int scaledY(const core::GameState& g, double twips) {
    return static_cast<int>(std::floor(twips * g.scaleY / core::TWIPS_PER_PIXEL + 1e-9));
}

QRect scaledRect(const core::GameState& g, double left, double top, double width, double height) {
    return QRect(scaledX(g, left), scaledY(g, top), std::max(1, static_cast<int>(std::lround(width * g.scaleX / 15))),
                 std::max(1, static_cast<int>(std::lround(height * g.scaleY / 15))));
}

int fontPixels(double points, double scale) {
    return std::max(6, static_cast<int>(std::lround(points * scale * 96.0 / 72.0)));
}

int screenPixelsWide(const core::GameState& g) {
    return static_cast<int>(std::lround(g.screenWidth / core::TWIPS_PER_PIXEL));
}

int screenPixelsHigh(const core::GameState& g) {
    return static_cast<int>(std::lround(g.screenHeight / core::TWIPS_PER_PIXEL));
}

core::ScreenClass chooseScreenClass(core::GameState& g) {
    const core::ScreenClass c = core::screenClass(screenPixelsWide(g), screenPixelsHigh(g));
    g.wideScreenShift = static_cast<std::int32_t>(std::lround(c.shift * core::TWIPS_PER_PIXEL));
    return c;
}

QPoint southFacePlace(const core::GameState& g, int slot) {
    const double x = g.scaleX * (700.0 * slot - 400);
    const double y = g.scaleY * (5550.0 + 5.0 * (slot - 7) * (slot - 7)) - g.wideScreenShift;
    return {static_cast<int>(std::floor(x / 15)), static_cast<int>(std::floor(y / 15))};
}

QPoint cardKeyLabelPlace(const core::GameState& g, int i, int cardW, int cardH, int labelHeight) {
    // Twips: 0.35 of a card width, then the fan's own curve under the cards.
    const double cardWTwips = cardW * 15.0, cardHTwips = cardH * 15.0;
    double left = 0.35 * cardWTwips + g.scaleX * (700.0 * i + 300);
    double top = g.scaleY * (5550.0 + 5.0 * (i - 6) * (i - 6)) + cardHTwips - g.wideScreenShift;
    if (i == 12) {
        left = 0.35 * cardWTwips + g.scaleX * 8700;
        top -= 0.3 * labelHeight * 15.0;
    }
    return {static_cast<int>(std::floor(left / 15)), static_cast<int>(std::floor(top / 15))};
}

QPoint trickPlace(const core::GameState& g, int seat) {
    static const int X[] = {0, 3090, 4185, 5280, 4185}, Y[] = {0, 2370, 1500, 2370, 3240};
    if (seat < 1 || seat > 4) return {};
    return {static_cast<int>(std::lround(X[seat] * g.scaleX / 15)), static_cast<int>(std::lround(Y[seat] * g.scaleY / 15))};
}

int southMessageTop(const core::GameState& g) {
    return static_cast<int>(std::floor((5160 * g.scaleY - 1.5 * g.wideScreenShift) / 15));
}

QPoint backPlace(const core::GameState& g, int seat, int i, int backWidth) {
    switch (seat) {
        case core::WEST: return {scaledX(g, 1200 - 90 * i), scaledY(g, 2250 + 50 * i)};
        case core::EAST: {
            // On the smallest screens the row would run a few pixels past the right edge: it
            // moves in as a whole instead.
            const int overflow = std::max(0, scaledX(g, 8400 + 90 * 12) + backWidth - screenPixelsWide(g));
            return {scaledX(g, 8400 + 90 * i) - overflow, scaledY(g, 2250 + 50 * i)};
        }
        case core::NORTH: return {scaledX(g, 3750 + 130 * i), scaledY(g, 270 + 10 * (i - 6) * (i - 6))};
        default: return {};
    }
}

TextColours textColours(int texture) {
    static const int light[] = {1,  2,  3,  4,  5,  6,  7,  11, 12, 13, 14, 15, 16, 27, 30, 37, 38,
                                40, 41, 42, 43, 44, 46, 49, 50, 51, 52, 53, 55, 57};
    for (int t : light)
        if (t == texture) return {QColor(0x00, 0x00, 0x00), QColor(0x80, 0x00, 0x00), QColor(0x00, 0x00, 0x80)};
    return {QColor(0xFF, 0xFF, 0x00), QColor(0xFF, 0x00, 0x00), QColor(0x00, 0xCC, 0x00)};
}

bool scattersTiles(int texture) { return texture >= 1 && texture <= 18 && texture != 9 && texture != 11; }

QColor tableColourOf(std::int32_t setting) {
    return QColor(setting & 0xff, (setting >> 8) & 0xff, (setting >> 16) & 0xff);
}

std::string scoreHeader(const core::GameState& g) {
    std::string head = g.playerNames[core::WEST].substr(0, 2) + "," + g.playerNames[core::EAST].substr(0, 2);
    while (head.size() < 6) head += ' ';
    return head + g.playerNames[core::NORTH].substr(0, 2) + ",You";
}

QString tableText(const std::string& engineText) {
    QString t = QString::fromStdString(engineText);
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(QStringLiteral("&&"), QStringLiteral("&"));
    return t;
}

// ---------------------------------------------------------------- the task bar layer

namespace {
bool taskbarWanted = true;

const char* const SERIF = "Liberation Serif";
const char* const SANS = "Liberation Sans";
const char* const MONO = "Liberation Mono";

QFont designFont(const char* family, double points, double scale, bool bold, bool italic = false,
                 bool underline = false) {
    QFont f(family);
    f.setPixelSize(fontPixels(points, scale));
    f.setBold(bold);
    f.setItalic(italic);
    f.setUnderline(underline);
    return f;
}

// A label whose text has a one-pixel rim of another colour, so that it reads on a busy ground.
class RimmedLabel : public QLabel {
public:
    explicit RimmedLabel(QWidget* parent) : QLabel(parent) { setContentsMargins(1, 1, 1, 1); }
    void setRim(QColor c) {
        rim_ = c;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setFont(font());
        const QRect r = contentsRect();
        const int flags = static_cast<int>(alignment());
        p.setPen(rim_);
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy)
                if (dx != 0 || dy != 0) p.drawText(r.translated(dx, dy), flags, text());
        p.setPen(palette().color(QPalette::WindowText));
        p.drawText(r, flags, text());
    }

private:
    QColor rim_{0xFF, 0xFF, 0xFF};
};

QLabel* makeLabel(QWidget* parent, const QString& name, const QFont& font, bool rimmed = false) {
    QLabel* l = rimmed ? new RimmedLabel(parent) : new QLabel(parent);
    l->setObjectName(name);
    l->setFont(font);
    l->setAttribute(Qt::WA_TransparentForMouseEvents);
    l->setTextFormat(Qt::PlainText);
    return l;
}

void setColour(QWidget* w, QColor c) {
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, c);
    p.setColor(QPalette::Text, c);
    w->setPalette(p);
}
}  // namespace

void setTaskbar(bool show) { taskbarWanted = show; }
bool taskbarShown() { return taskbarWanted; }

// ---------------------------------------------------------------- trick outline

TrickOutline::TrickOutline(QColor colour, QWidget* parent) : QWidget(parent), colour_(colour) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
}

void TrickOutline::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(colour_, 1));
    const double r = std::max(3.0, width() / 8.0);
    p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), r, r);
}

// ---------------------------------------------------------------- the window

CardTable::CardTable(core::GameState& game) : QWidget(nullptr), g(game) {
    setObjectName("formbrg");
    setWindowTitle("Dududu From Pomelo");
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setFocusPolicy(Qt::StrongFocus);
    setAutoFillBackground(false);
    setAttribute(Qt::WA_OpaquePaintEvent);

    const core::ScreenClass c = chooseScreenClass(g);
    screenClassWidth = c.width;
    screenClassHeight = c.height;
    resize(std::max(1, screenPixelsWide(g)), std::max(1, screenPixelsHigh(g)));

    buildControls();
    buildReplayPanel();
    buildMenu();
    loadCardSet(*this, screenClassWidth, screenClassHeight);
    createCardControls(*this);
    sizeOutlines();
    wireCardPicks(*this);
    loadTile();
    if (g.showToolTips == 0) {
        for (int n = 1; n <= 52; ++n)
            if (vcCard[n]) vcCard[n]->setToolTip({});
        reviewbutton->setToolTip({});
        BackCommand3D->setToolTip({});
        StopCommand3D->setToolTip({});
        ForwardCommand3D->setToolTip({});
    }
    tableFirstActivation = true;
    qApp->installEventFilter(this);
}

CardTable::~CardTable() { qApp->removeEventFilter(this); }

void CardTable::buildControls() {
    // Players' names.
    static const double nameX[] = {120, 4575, 9375}, nameY[] = {1950, 0, 1950};
    static const Anchor nameKind[] = {Anchor::Left, Anchor::Left, Anchor::Right};
    for (int i = 0; i < 3; ++i) {
        namelabel[i] = makeLabel(this, QString("namelabel%1").arg(i), designFont(SERIF, 11.25, g.scaleX, true));
        nameAnchor_[i] = {scaledX(g, nameX[i]), scaledY(g, nameY[i])};
        nameAnchorKind_[i] = nameKind[i];
        namelabel[i]->setText(QString::fromStdString(g.playerNames[i + 1]));
        placeLabel(namelabel[i], nameAnchor_[i].x(), nameAnchor_[i].y(), nameKind[i]);
    }
    // One message per seat; South's is the status line.
    static const double msgX[] = {0, 5655, 9420, 4710}, msgY[] = {1515, 0, 1515, 5160};
    static const Anchor msgKind[] = {Anchor::Left, Anchor::Centre, Anchor::Right, Anchor::Centre};
    for (int i = 0; i < 4; ++i) {
        messagelabel[i] = makeLabel(this, QString("messagelabel%1").arg(i),
                                    designFont(SERIF, 15.75, g.fontScale, true, false, true), i == 1);
        messageAnchor_[i] = {scaledX(g, msgX[i]), i == 3 ? southMessageTop(g) : scaledY(g, msgY[i])};
        // North's call is centred over North just below the name: on the name's own line even a
        // short call would run into the name or the score box.
        if (i == 1) messageAnchor_[i].setY(std::max(messageAnchor_[i].y(), namelabel[1]->geometry().bottom() + 1));
        messageAnchorKind_[i] = msgKind[i];
        placeLabel(messagelabel[i], messageAnchor_[i].x(), messageAnchor_[i].y(), msgKind[i]);
    }
    // Trick outlines: West and East yellow, North and South green.
    for (int i = 0; i < 4; ++i) {
        displayshape[i] = new TrickOutline(i % 2 == 0 ? QColor(0xFF, 0xFF, 0x00) : QColor(0x00, 0xFF, 0x00), this);
        displayshape[i]->setObjectName(QString("displayshape%1").arg(i));
        displayshape[i]->move(trickPlace(g, i + 1));
    }
    // Scores and tricks.
    const QFont scoreFont = designFont(MONO, 9.75, g.fontScale, true);
    for (int i = 0; i < 3; ++i) {
        QFont f = scoreFont;
        if (i == 0) f.setItalic(true);
        scorelabel[i] = makeLabel(this, QString("scorelabel%1").arg(i), f);
        setColour(scorelabel[i], QColor(0x00, 0x00, 0x40));
    }
    for (int i = 1; i <= 2; ++i) {
        QRect r = scaledRect(g, 6600, i == 1 ? 245 : 480, 2655, 255);
        if (g.portrait) r.setHeight(static_cast<int>(std::lround(255 * g.scaleX / 15)));
        // The text must fit the box whatever the font's own height.
        r.setHeight(std::max(r.height(), QFontMetrics(scoreFont).height() + 2));
        scorelabel[i]->setGeometry(r);
        scorelabel[i]->setFrameShape(QFrame::Box);
        scorelabel[i]->setText(i == 1 ? " scores.." : " tricks..");
    }
    scorelabel[2]->move(scorelabel[2]->x(), std::max(scorelabel[2]->y(), scorelabel[1]->geometry().bottom()));
    // The header lines up after the word " scores." in the scores label.
    const int wordWidth = QFontMetrics(scorelabel[0]->font()).horizontalAdvance(" scores.");
    scorelabel[0]->setText(QString::fromStdString(scoreHeader(g)));
    scorelabel[0]->adjustSize();
    scorelabel[0]->move(scorelabel[1]->x() + wordWidth, std::max(0, scorelabel[1]->y() - scorelabel[0]->height()));

    Bidlabel = makeLabel(this, "Bidlabel", designFont(SERIF, 9.75, g.scaleX, true, true));
    bidLabelPlace_ = {scaledX(g, 100), 0};
    setColour(Bidlabel, QColor(0x00, 0x00, 0x80));
    Bidlabel->move(bidLabelPlace_);

    // Each seat's calls, shown by the bid review.
    static const double panelX[] = {240, 3870, 7440, 3870}, panelY[] = {1680, 300, 1680, 4680};
    for (int i = 0; i < 4; ++i) {
        bidPanel[i] = new QFrame(this);
        bidPanel[i]->setObjectName(QString("bidPanel%1").arg(i));
        bidPanel[i]->setGeometry(scaledRect(g, panelX[i], panelY[i], 1970, 1860));
        bidPanel[i]->setAutoFillBackground(true);
        QPalette p = bidPanel[i]->palette();
        p.setColor(QPalette::Window, QColor(0xFF, 0x00, 0x00));
        p.setColor(QPalette::Base, QColor(0xFF, 0x00, 0x00));
        p.setColor(QPalette::Text, Qt::white);
        bidPanel[i]->setPalette(p);
        bidbox[i] = new QTextEdit(bidPanel[i]);
        bidbox[i]->setObjectName(QString("bidbox%1").arg(i));
        bidbox[i]->setReadOnly(true);
        bidbox[i]->setFrameShape(QFrame::NoFrame);
        bidbox[i]->setFont(designFont(SANS, 9.75, g.scaleX, true));
        bidbox[i]->setPalette(p);
        bidbox[i]->setAlignment(Qt::AlignCenter);
        bidbox[i]->setContextMenuPolicy(Qt::NoContextMenu);
        const QRect box = scaledRect(g, 0, 0, 1695, 1575);
        bidbox[i]->setGeometry((bidPanel[i]->width() - box.width()) / 2, (bidPanel[i]->height() - box.height()) / 2,
                               box.width(), box.height());
        bidPanel[i]->hide();
    }

    reviewbutton = new QPushButton("&Options", this);
    reviewbutton->setObjectName("reviewbutton");
    reviewbutton->setGeometry(scaledRect(g, 8520, 840, 975, 375));
    reviewbutton->setFont(designFont(SERIF, 9.75, g.scaleX, true));
    reviewbutton->setToolTip("Show the OPTIONS available, or press the right mouse button");
    reviewbutton->setFocusPolicy(Qt::NoFocus);  // keys keep reaching the window
    connect(reviewbutton, &QPushButton::clicked, this,
            [this] { popupReviewMenu(reviewbutton->mapToGlobal(reviewbutton->rect().topRight())); });

    // The keys that play South's 1st ... 13th card.
    for (int i = 0; i < 13; ++i) {
        Fcardlabel[i] = makeLabel(this, QString("Fcardlabel%1").arg(i),
                                  designFont(SERIF, i == 12 ? 9.75 : 6.75, g.fontScale, false));
        Fcardlabel[i]->setText(i == 12 ? "+" : QString("F%1").arg(i + 1));
        Fcardlabel[i]->adjustSize();
    }
}

void CardTable::buildReplayPanel() {
    ReplayFrame3D = new QFrame(this);
    ReplayFrame3D->setObjectName("ReplayFrame3D");
    ReplayFrame3D->setGeometry(scaledRect(g, 2690, 4400, 3975, 1095));
    ReplayFrame3D->setAutoFillBackground(true);
    ReplayFrame3D->setFrameShape(QFrame::Panel);
    ReplayFrame3D->setFrameShadow(QFrame::Raised);
    QPalette p = ReplayFrame3D->palette();
    p.setColor(QPalette::Window, QColor(0x80, 0x80, 0x80));
    ReplayFrame3D->setPalette(p);
    auto button = [this](const char* name, double left, const char* tip) {
        auto* b = new QPushButton(ReplayFrame3D);
        b->setObjectName(name);
        b->setGeometry(scaledRect(g, left, 120, 500, 450));
        QPalette bp = b->palette();
        bp.setColor(QPalette::Button, QColor(0xC0, 0xC0, 0xC0));
        b->setPalette(bp);
        b->setToolTip(tip);
        b->setFocusPolicy(Qt::NoFocus);
        return b;
    };
    BackCommand3D = button("BackCommand3D", 240, "Reverse one trick");
    StopCommand3D = button("StopCommand3D", 900, "Stop");
    ForwardCommand3D = button("ForwardCommand3D", 1560, "Forward");
    ReplayScroll = new QScrollBar(Qt::Horizontal, ReplayFrame3D);
    ReplayScroll->setObjectName("ReplayScroll");
    ReplayScroll->setGeometry(scaledRect(g, 120, 700, 2160, 255));
    ReplayScroll->setRange(-20, 100);
    ReplayScroll->setPageStep(10);
    ReplayScroll->setFocusPolicy(Qt::NoFocus);
    const QFont f = designFont(SANS, 8.25, g.scaleX, true);
    ReplayTrickLabel = makeLabel(ReplayFrame3D, "ReplayTrickLabel", f);
    ReplayTrickLabel->setText("Trick No.");
    ReplayTrickLabel->move(scaledX(g, 2400), scaledY(g, 240));
    ReplaySpeedLabel = makeLabel(ReplayFrame3D, "ReplaySpeedLabel", f);
    ReplaySpeedLabel->setText("Replay Speed");
    ReplaySpeedLabel->move(scaledX(g, 2400), scaledY(g, 705));
    for (QLabel* l : {ReplayTrickLabel, ReplaySpeedLabel}) {
        setColour(l, QColor(0xFF, 0xFF, 0x00));
        l->adjustSize();
    }
    ReplayFrame3D->installEventFilter(this);
    ReplayFrame3D->hide();
}

void CardTable::buildMenu() {
    mnuReview = new QMenu("Review Options", this);
    mnuReview->setObjectName("mnuReview");
    // The menu's own size suits screens up to 1024 x 768; on larger ones it grows with the table.
    if (g.fontScale > 1.6) {
        QFont f = mnuReview->font();
        if (f.pointSizeF() > 0) f.setPointSizeF(f.pointSizeF() * g.fontScale / 1.6);
        else f.setPixelSize(static_cast<int>(std::lround(f.pixelSize() * g.fontScale / 1.6)));
        mnuReview->setFont(f);
    }
    // ---- Return to MAIN menu: the game loop shows the menu once it notices the request.
    QAction* mainMenu = mnuReview->addAction("Return to MAIN menu");
    mainMenu->setObjectName("mnuMainMenu");
    connect(mainMenu, &QAction::triggered, this, [this] {
        g.menuRequested = core::YES;
        g.loadRequested = 0;
        g.abortRequested = 0;
    });
    mnuReview->addSeparator()->setObjectName("mnuMainMenuSeparator");
    // ----
    // ---- The double-dummy review (table/double_dummy_review.h) ----
    addDoubleDummyReview(g, this, mnuReview);
    // ---- end of the double-dummy review ----
    arrangementStart = mnuReview->addSeparator();
    sortLeftToRight = mnuReview->addAction("Sort Cards Left to Right");
    trumpsStandard = mnuReview->addAction("Trumps in Standard Position");
    trumpsLeft = mnuReview->addAction("Trumps on Left");
    trumpsRight = mnuReview->addAction("Trumps on Right");
    arrangementEnd = mnuReview->addSeparator();
    sortLeftToRight->setObjectName("mnuSortLeftToRight");
    trumpsStandard->setObjectName("mnuTrumpsStandard");
    trumpsLeft->setObjectName("mnuTrumpsLeft");
    trumpsRight->setObjectName("mnuTrumpsRight");
    for (QAction* a : {sortLeftToRight, trumpsStandard, trumpsLeft, trumpsRight}) {
        a->setCheckable(true);
        connect(a, &QAction::triggered, this, [this, a] { arrangementChosen(a); });
    }
    markArrangement();
}

void CardTable::markArrangement() {
    sortLeftToRight->setChecked((g.handLayout & 1) != 0);
    const int trumpBits = g.handLayout & 6;
    trumpsStandard->setChecked(trumpBits == 0);
    trumpsLeft->setChecked(trumpBits == 2);
    trumpsRight->setChecked(trumpBits == 4);
}

void CardTable::arrangementChosen(QAction* item) {
    if (item == sortLeftToRight) g.handLayout = static_cast<core::i16>(g.handLayout ^ 1);
    else if (item == trumpsStandard) g.handLayout = static_cast<core::i16>(g.handLayout & 1);
    else if (item == trumpsLeft) g.handLayout = static_cast<core::i16>((g.handLayout & 17) | 2);
    else if (item == trumpsRight) g.handLayout = static_cast<core::i16>((g.handLayout & 17) | 4);
    core::sortHand(g, core::SOUTH);
    refreshTable(*this, 4, openTrickAdjustment(g));
    core::saveFile(g);
    markArrangement();
}

void CardTable::popupReviewMenu(QPoint globalPos) {
    if (mnuReview) mnuReview->popup(globalPos);
}

void CardTable::loadTile() {
    tile = QImage();
    if (g.texture <= 0) return;
    const QImage sheet(QString::fromStdString(g.appFolder + "5.crd"));
    tile = clipPicture(sheet, QRect((g.texture - 1) * 120, 0, 120, 100));
}

void CardTable::paintCloth() {
    const QSize size = this->size().expandedTo(QSize(1, 1));
    cloth = QImage(size, QImage::Format_RGB32);
    cloth.fill(tableColourOf(g.tableColour));
    if (!tile.isNull() && g.texture > 0) {
        QPainter p(&cloth);
        for (int y = 0; y < size.height(); y += tile.height())
            for (int x = 0; x < size.width(); x += tile.width()) p.drawImage(x, y, tile);
        if (scattersTiles(g.texture)) {
            // 40 more tiles at random places, never at the very edge.
            const double tw = tile.width() * core::TWIPS_PER_PIXEL, th = tile.height() * core::TWIPS_PER_PIXEL;
            for (int n = 0; n < 40; ++n) {
                int x = 0, y = 0;
                do x = static_cast<int>((g.screenWidth - tw) * core::rnd(g) + 1);
                while (x <= core::TWIPS_PER_PIXEL);
                do y = static_cast<int>((g.screenHeight - th) * core::rnd(g) + 1);
                while (y <= core::TWIPS_PER_PIXEL);
                p.drawImage(static_cast<int>(x / core::TWIPS_PER_PIXEL), static_cast<int>(y / core::TWIPS_PER_PIXEL), tile);
            }
        }
    }
    update();
}

void CardTable::applyTextColours() {
    const TextColours c = textColours(g.texture);
    for (QLabel* l : messagelabel) setColour(l, c.text);
    for (QLabel* l : Fcardlabel) setColour(l, c.text);
    for (QLabel* l : scorelabel) setColour(l, c.text);
    for (QLabel* l : namelabel) setColour(l, c.names);
    setColour(Bidlabel, c.contract);
    // North's call lies partly over North's backs: a rim of the opposite brightness keeps it
    // readable there.
    if (auto* north = dynamic_cast<RimmedLabel*>(messagelabel[1]))
        north->setRim(c.text.lightness() < 128 ? QColor(0xFF, 0xFF, 0xFF) : QColor(0x00, 0x00, 0x00));
}

void CardTable::placeLabel(QLabel* label, int x, int y, Anchor anchor) {
    label->adjustSize();
    int left = x;
    if (anchor == Anchor::Centre) left = x - label->width() / 2;
    if (anchor == Anchor::Right) left = x - label->width();
    label->move(std::max(0, left), y);
}

void CardTable::setMessage(int index, const std::string& text) {
    if (index < 0 || index > 3) return;
    messagelabel[index]->setText(tableText(text));
    placeLabel(messagelabel[index], messageAnchor_[index].x(), messageAnchor_[index].y(), messageAnchorKind_[index]);
    messagelabel[index]->setVisible(!text.empty());
    messagelabel[index]->raise();
}

void CardTable::setContractLine(const std::string& text) {
    Bidlabel->setText(tableText(text));
    Bidlabel->adjustSize();
    Bidlabel->move(bidLabelPlace_);
}

void CardTable::setScoreLabels(const std::string& scores, const std::string& tricks) {
    scorelabel[1]->setText(QString::fromStdString(scores));
    scorelabel[2]->setText(QString::fromStdString(tricks));
}

void CardTable::sizeOutlines() {
    for (TrickOutline* o : displayshape) o->resize(faceSize);
    // The card-key labels follow the fan of South's cards.
    for (int i = 0; i < 13; ++i)
        Fcardlabel[i]->move(cardKeyLabelPlace(g, i, faceSize.width(), faceSize.height(), Fcardlabel[i]->height()));
    // The "+" is raised above the other key labels, but its sign stays a little below the last
    // card: with a large font the raise alone would put it on the card's lower edge.
    QLabel* plus = Fcardlabel[12];
    const QFontMetrics fm(plus->font());
    const int inkTop = (plus->height() - fm.height()) / 2 + fm.ascent() + fm.tightBoundingRect(plus->text()).top();
    const int clear = southFacePlace(g, 13).y() + faceSize.height() + std::max(2, scaledY(g, 30));
    if (plus->y() + inkTop < clear) plus->move(plus->x(), clear - inkTop);
}

QRect CardTable::bookRoom(const QRect& board) const {
    const int gap = std::max(4, scaledY(g, 90));
    const QRect band(QPoint(scaledX(g, 1900), scaledY(g, 800)), QPoint(scaledX(g, 7500), board.top() - gap));
    int fanTop = height();
    for (int slot = 1; slot <= 13; ++slot) fanTop = std::min(fanTop, southFacePlace(g, slot).y());
    const int westBottom = vcLeftBack[12] ? vcLeftBack[12]->geometry().bottom() : scaledY(g, 2850);
    const QRect corner(QPoint(gap, westBottom + gap), QPoint(board.left() - gap, fanTop - gap));
    const QSize book(438, 296);
    const QSize inBand = bookSizeIn(band.size(), book), inCorner = bookSizeIn(corner.size(), book);
    return inCorner.width() * inCorner.height() > inBand.width() * inBand.height() ? corner : band;
}

void CardTable::paintEvent(QPaintEvent*) {
    if (cloth.size() != size()) paintCloth();
    QPainter p(this);
    p.drawImage(0, 0, cloth);
}

void CardTable::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    firstActivation();
}

void CardTable::firstActivation() {
    if (!tableFirstActivation) return;
    // The first activation after a load (or a return from the main menu) paints the cloth once.
    tableFirstActivation = false;
    loadTile();
    paintCloth();
    applyTextColours();
    markArrangement();
    for (int i = 0; i < 3; ++i) {
        namelabel[i]->setText(QString::fromStdString(g.playerNames[i + 1]));
        placeLabel(namelabel[i], nameAnchor_[i].x(), nameAnchor_[i].y(), nameAnchorKind_[i]);
    }
    refreshTable(*this, 3, openTrickAdjustment(g));  // an open trick is nobody's yet
    showSouthHand(*this);
}

void CardTable::changeEvent(QEvent* e) {
    if (e->type() == QEvent::WindowStateChange) setTaskbar(isMinimized());
    if (e->type() == QEvent::ActivationChange && isActiveWindow()) firstActivation();
    QWidget::changeEvent(e);
}

void CardTable::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() == Qt::RightButton) popupReviewMenu(e->globalPosition().toPoint());
}

void CardTable::closeEvent(QCloseEvent* e) {
    if (!closingByProgram) {
        // The close box ends the whole program: the loop's next pump unwinds it.
        closedByUser = true;
        if (onUserClose) onUserClose();
        setTaskbar(true);
    }
    e->accept();
}

bool CardTable::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (watched == ReplayFrame3D) {
        // The replay panel follows the mouse while its left button is held.
        if (type == QEvent::MouseButtonPress) {
            auto* m = static_cast<QMouseEvent*>(event);
            if (m->button() == Qt::LeftButton) {
                replayGrab_ = m->globalPosition().toPoint();
                replayDragging_ = true;
                ReplayFrame3D->lower();
            }
        } else if (type == QEvent::MouseMove && replayDragging_) {
            auto* m = static_cast<QMouseEvent*>(event);
            if (!replayMoving_ && (m->buttons() & Qt::LeftButton)) {
                replayMoving_ = true;
                const QPoint now = m->globalPosition().toPoint();
                ReplayFrame3D->move(ReplayFrame3D->pos() + (now - replayGrab_));
                replayGrab_ = now;
                replayMoving_ = false;
            }
        } else if (type == QEvent::MouseButtonRelease) {
            replayDragging_ = false;
        }
        return false;
    }
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease) return false;
    auto* w = qobject_cast<QWidget*>(watched);
    if (!w || w->window() != this) return false;
    auto* k = static_cast<QKeyEvent*>(event);
    // A key event travels from the focus widget up to the window: look at it once.
    QWidget* focus = QApplication::focusWidget();
    const QWidget* first = focus && focus->window() == this ? focus : this;
    if (w != first) return false;
    if (k->key() == Qt::Key_F10) {
        if (type == QEvent::KeyRelease) keyReleased(*this, k);
        return true;  // no menu mode
    }
    if (type == QEvent::KeyRelease && !k->isAutoRepeat()) return keyReleased(*this, k);
    return false;
}

}  // namespace table
