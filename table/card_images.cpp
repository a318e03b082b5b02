#include "table/card_images.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <new>

#include "core/encodings.h"
#include "core/saved_game.h"
#include "core/trick_rules.h"
#include "core/wait.h"
#include "game/program_error.h"
#include "table/card_table.h"

namespace table {

namespace {

const QColor CARD_MASK(0x80, 0x80, 0x80);

const SheetLayout LAYOUTS[] = {
    {640, "64.crd", {53, 73}, {435, 301, 31, 36}, {472, 301, 11, 46}, {485, 301, 11, 46}, {24, 22},
     {530, 292}, {556, 292}, {530, 314}, {9, 9}, {530, 337}},
    {800, "8.crd", {67, 91}, {549, 379, 42, 48}, {599, 379, 14, 58}, {619, 379, 14, 58}, {32, 29},
     {670, 364}, {704, 364}, {670, 393}, {11, 11}, {670, 422}},
    {1024, "1.crd", {85, 116}, {689, 478, 53, 61}, {748, 478, 17, 74}, {769, 478, 17, 74}, {41, 38},
     {893, 464}, {850, 464}, {850, 502}, {13, 13}, {850, 540}},
    {1280, "12.crd", {106, 146}, {858, 604, 62, 72}, {932, 604, 22, 92}, {960, 604, 22, 92}, {48, 44},
     {1060, 584}, {1112, 584}, {1060, 628}, {15, 15}, {1060, 673}},
    {1600, "16.crd", {134, 182}, {1098, 758, 84, 96}, {1198, 758, 28, 116}, {1238, 758, 28, 116}, {64, 58},
     {1340, 728}, {1408, 728}, {1340, 786}, {22, 22}, {1340, 844}},
};

const int CLASS_WIDTHS[] = {640, 800, 1024, 1280, 1600};

int classIndex(int classWidth) {
    for (int i = 0; i < 5; ++i)
        if (CLASS_WIDTHS[i] == classWidth) return i;
    return 4;
}

QImage loadSheet(const core::GameState& g, const char* file) {
    return QImage(QString::fromStdString(g.appFolder + file));
}

void hideFace(CardTable& t, int n) {
    if (n >= 1 && n <= 52 && t.vcCard[n]) t.vcCard[n]->hide();
}

void placeFace(CardTable& t, int n, QPoint p) {
    if (n < 1 || n > 52 || !t.vcCard[n]) return;
    MaskedPicture* f = t.vcCard[n];
    f->move(p);
    f->raise();
    f->show();
}

std::array<MaskedPicture*, 13>& backsOf(CardTable& t, int seat) {
    if (seat == core::WEST) return t.vcLeftBack;
    if (seat == core::EAST) return t.vcRightBack;
    return t.vcBack;
}

int heldCount(const core::GameState& g, int seat) {
    int n = 0;
    for (int slot = 1; slot <= 13; ++slot)
        if (g.handRank[slot][seat] != 0) ++n;
    return n;
}

// The face-up place of West's, North's or East's a-th card (pixels).
QPoint faceUpPlace(const core::GameState& g, int seat, int a) {
    switch (seat) {
        case core::WEST: return {scaledX(g, 1200 - 100 * a), scaledY(g, 915 + 300 * a)};
        case core::EAST: return {scaledX(g, 7600 + 100 * a), scaledY(g, 915 + 300 * a)};
        default: return {scaledX(g, 2600 + 300 * a), scaledY(g, 270 + 20 * (a - 6) * (a - 6))};
    }
}

void showCreationError(CardTable& t, int label, const char* what) {
    core::messageBox(t.g,
                     "error number 51 (" + std::string(what) + ") at line " + std::to_string(label) +
                         " of newbackcolor().    If this game does not recognise the screen resolution that you are "
                         "using, force it to use a particular resolution by including it on the command line used to "
                         "call the program, eg. 'DUDUDU.EXE /RESOLUTION640x480'.   Search the help file for 'Screen "
                         "Resolution' to see more details.",
                     "This is sometimes caused by using large screen FONTS.", core::Icon::Information);
}

void showMemoryError(CardTable& t, int label) {
    core::messageBox(t.g,
                     "Not enough MEMORY or SYSTEM RESOURCES to run line " + std::to_string(label) +
                         " of dududuA module.",
                     "Nobody's Perfect", core::Icon::Error);
}

}  // namespace

// The face-up layout itself; showHandFaceUp reports its failures.
void layOutFaceUp(CardTable& t, int seat, int target);

// ---------------------------------------------------------------- sheets

const SheetLayout& sheetLayout(int classWidth) { return LAYOUTS[classIndex(classWidth)]; }

int classOfScreen(int w, int h) {
    auto in = [](int v, int lo, int hi) { return v >= lo && v <= hi; };
    if (in(w, 636, 644) && in(h, 476, 484)) return 640;
    if (in(w, 796, 804) && in(h, 596, 604)) return 800;
    if (in(w, 1020, 1028) && in(h, 764, 772)) return 1024;
    if (in(w, 1276, 1284) && in(h, 1020, 1028)) return 1280;
    return 1600;
}

int faceSheetClass(int screenClassWidth, int cardSize) {
    int i = classIndex(screenClassWidth);
    if (cardSize == 0 && i < 4) ++i;
    if (cardSize == 2 && i > 0) --i;
    return CLASS_WIDTHS[i];
}

int faceCell(int rank, int suit) {
    const int k = suit == core::SPADES ? 0 : suit;  // spades, clubs, diamonds, hearts
    return 4 * (rank - 1) + k;
}

QRect faceRect(const SheetLayout& layout, int rank, int suit) {
    const int f = faceCell(rank, suit);
    return QRect((f % 12) * layout.face.width(), (f / 12) * layout.face.height(), layout.face.width(),
                 layout.face.height());
}

QString cardToolTip(int rank, int suit) {
    static const char* const HIGH[] = {"Jack", "Queen", "King", "Ace"};
    static const char* const SUITS[] = {"", "Clubs", "Diamonds", "Hearts", "Spades"};
    const QString name = rank >= 11 ? QString(HIGH[rank - 11]) : QString::number(rank);
    return name + " of " + SUITS[suit];
}

QRect bidTileRect(int classWidth, bool highlighted) {
    static const int W[] = {57, 72, 92, 114, 143}, H[] = {26, 32, 41, 55, 64};
    static const int X[] = {0, 114, 258, 442, 670}, HX[] = {57, 186, 350, 556, 813};
    const int i = classIndex(classWidth);
    return QRect(highlighted ? HX[i] : X[i], 0, W[i], H[i]);
}

QRect suitSymbolRect(int classWidth, int suit) {
    const SheetLayout& l = sheetLayout(classWidth);
    const int cell = suit % 4;  // spades first, then clubs, diamonds, hearts
    return QRect(l.symbols.x() + cell * l.symbol.width(), l.symbols.y(), l.symbol.width(), l.symbol.height());
}

// ---------------------------------------------------------------- controls

void loadCardSet(CardTable& t, int screenClassWidth, int screenClassHeight) {
    core::GameState& g = t.g;
    const int cls = classOfScreen(screenClassWidth, screenClassHeight);
    t.faceClassWidth = faceSheetClass(cls, g.cardSize);
    const SheetLayout& faces = sheetLayout(t.faceClassWidth);
    t.faceSheet = loadSheet(g, faces.file);
    t.classSheet = loadSheet(g, sheetLayout(cls).file);
    t.faceSize = faces.face;
    int label = 10;
    try {
        for (int suit = 1; suit <= 4; ++suit)
            for (int rank = 2; rank <= 14; ++rank) {
                label = 12;
                const int n = core::cardNumberOf(rank, suit);
                if (!t.vcCard[n]) {
                    t.vcCard[n] = new MaskedPicture(&t);
                    t.vcCard[n]->setObjectName(QString("vcCard%1").arg(n));
                    t.vcCard[n]->hide();
                }
                label = 14;
                t.vcCard[n]->setPicture(clipPicture(t.faceSheet, faceRect(faces, rank, suit)), CARD_MASK);
                t.vcCard[n]->setToolTip(g.showToolTips != 0 ? cardToolTip(rank, suit) : QString());
            }
        label = 20;
        for (auto* backs : {&t.vcBack, &t.vcLeftBack, &t.vcRightBack}) {
            const QRect r = backs == &t.vcBack ? faces.northBack : backs == &t.vcLeftBack ? faces.westBack : faces.eastBack;
            const QImage back = clipPicture(t.faceSheet, r);
            for (MaskedPicture* b : *backs)
                if (b) b->setPicture(back, CARD_MASK);
        }
        label = 30;
        const auto icon = [&](QPoint at) {
            return QIcon(QPixmap::fromImage(clipPicture(t.faceSheet, QRect(at, faces.icon))));
        };
        if (t.ForwardCommand3D) {
            t.ForwardCommand3D->setIcon(icon(faces.forward));
            t.BackCommand3D->setIcon(icon(faces.reverse));
            t.StopCommand3D->setIcon(icon(faces.stop));
            for (QPushButton* b : {t.ForwardCommand3D, t.BackCommand3D, t.StopCommand3D}) b->setIconSize(faces.icon);
        }
    } catch (const std::bad_alloc&) {
        showMemoryError(t, label);
    } catch (const std::exception& e) {
        showCreationError(t, label, e.what());
    }
}

void createCardControls(CardTable& t) {
    core::GameState& g = t.g;
    int label = 40;
    try {
        const SheetLayout& faces = sheetLayout(t.faceClassWidth);
        for (int seat : {core::WEST, core::NORTH, core::EAST}) {
            auto& backs = backsOf(t, seat);
            const QRect r = seat == core::NORTH ? faces.northBack : seat == core::WEST ? faces.westBack : faces.eastBack;
            const QImage picture = clipPicture(t.faceSheet, r);
            static const char* const NAMES[] = {"", "vcLeftBack", "vcBack", "vcRightBack"};
            for (int i = 0; i < 13; ++i) {
                label = 42;
                if (!backs[i]) {
                    backs[i] = new MaskedPicture(&t);
                    backs[i]->setObjectName(QString("%1%2").arg(NAMES[seat]).arg(i));
                    backs[i]->setAttribute(Qt::WA_TransparentForMouseEvents);
                    backs[i]->hide();
                }
                backs[i]->setPicture(picture, CARD_MASK);
                backs[i]->move(backPlace(g, seat, i, r.width()));
                backs[i]->raise();  // later backs overlap earlier ones
            }
        }
        // Enough frames for the slowest move (66 steps use frames 0 .. 64).
        label = 44;
        const int frames = 66;
        while (static_cast<int>(t.vcMovingCard.size()) < frames) {
            auto* f = new MaskedPicture(&t);
            f->setObjectName(QString("vcMovingCard%1").arg(t.vcMovingCard.size()));
            f->setAttribute(Qt::WA_TransparentForMouseEvents);
            f->hide();
            t.vcMovingCard.push_back(f);
        }
    } catch (const std::bad_alloc&) {
        showMemoryError(t, label);
    } catch (const std::exception& e) {
        showCreationError(t, label, e.what());
    }
}

// ---------------------------------------------------------------- hands

bool handFaceUp(const core::GameState& g, int seat) {
    if (seat == core::SOUTH || seat < 1 || seat > 4) return false;
    if (g.showAllHands != 0) return true;
    return g.declarer != 0 && g.dummyHidden == 0 && seat == core::seatTurnedUp(g);
}

int trickOfPlayedSlot(const core::GameState& g, int seat, int slot) {
    if (g.handRank[slot][seat] != 0) return 0;
    const int code = g.handSuit[slot][seat];
    if (core::rankOfPlayedCode(code) < 2) return 0;  // no card was played from it
    for (int k = 1; k <= 13; ++k)
        if (g.trickRank[k][seat] != 0 && core::playedCardCode(g.trickRank[k][seat], g.trickSuit[k][seat]) == code)
            return k;
    return 0;
}

void showHandFaceUp(CardTable& t, int seat, int target) {
    try {
        layOutFaceUp(t, seat, target);
    } catch (const game::EndProgram&) {
        throw;
    } catch (const std::exception& e) {
        // The hand is kept as the temporary game, so nothing is lost if the table cannot go on.
        core::messageBox(t.g, "error 51 (" + std::string(e.what()) + ") at line 60 of dududuD_misscrn",
                         "Nobody's Perfect", core::Icon::Error);
        core::saveHand(t.g, core::SaveMode::Temporary);
    }
    // The top cards of West's and East's rows reach the player's name (large cards, a long
    // name): the name stays in front of the row so it can be read.
    if (seat >= core::WEST && seat <= core::EAST && t.namelabel[seat - 1]) t.namelabel[seat - 1]->raise();
}

void layOutFaceUp(CardTable& t, int seat, int target) {
    core::GameState& g = t.g;
    if (seat == core::SOUTH) {
        t.messagelabel[3]->raise();
        return;
    }
    if (seat < 1 || seat > 3) return;
    for (MaskedPicture* b : backsOf(t, seat))
        if (b) b->hide();
    if (target >= 20) {
        const int lastTrick = target - 20 + 1;
        for (int slot = 1, a = 0; slot <= 13; ++slot, ++a) {
            const int rank = g.handRank[slot][seat];
            if (rank != 0) {
                placeFace(t, core::cardNumberOf(rank, g.handSuit[slot][seat]), faceUpPlace(g, seat, a));
                continue;
            }
            const int code = g.handSuit[slot][seat];
            if (core::rankOfPlayedCode(code) < 2) continue;  // an empty slot (a played two of clubs is 21)
            const int k = trickOfPlayedSlot(g, seat, slot);
            if (k >= 1 && k <= lastTrick) continue;  // played: it stays out of the hand
            placeFace(t, core::cardNumberOf(core::rankOfPlayedCode(code), core::suitOfPlayedCode(code)),
                      faceUpPlace(g, seat, a));
        }
        return;
    }
    // During play the row of held cards stays centred as it shrinks.
    int a = (g.trickNumber - 1) / 2;
    for (int slot = 1; slot <= 13; ++slot) {
        const int rank = g.handRank[slot][seat];
        if (rank == 0) continue;
        placeFace(t, core::cardNumberOf(rank, g.handSuit[slot][seat]), faceUpPlace(g, seat, a++));
    }
}

void showSouthHand(CardTable& t) {
    core::GameState& g = t.g;
    for (int pass = 0; pass < (g.portrait ? 2 : 1); ++pass)
        for (int slot = 1; slot <= 13; ++slot) {
            const int rank = g.handRank[slot][core::SOUTH];
            if (rank == 0) continue;
            placeFace(t, core::cardNumberOf(rank, g.handSuit[slot][core::SOUTH]), southFacePlace(g, slot));
        }
    showKeyLabels(t, true);
}

void showKeyLabels(CardTable& t, bool wanted) {
    // The keys play South's cards: their labels stand under the fan while it holds a card.
    const bool shown = wanted && heldCount(t.g, core::SOUTH) > 0;
    for (QLabel* l : t.Fcardlabel) {
        l->setVisible(shown);
        if (shown) l->raise();
    }
}

void trimBackRow(CardTable& t, int seat) {
    if (seat < 1 || seat > 3) return;
    const int n = heldCount(t.g, seat);
    const int first = (13 - n) / 2;
    auto& backs = backsOf(t, seat);
    for (int i = 0; i < 13; ++i)
        if (backs[i]) backs[i]->setVisible(i >= first && i < first + n);
}

void showHiddenHands(CardTable& t) {
    for (int seat : {core::WEST, core::NORTH, core::EAST})
        if (!handFaceUp(t.g, seat)) trimBackRow(t, seat);
}

int openTrickAdjustment(const core::GameState& g) {
    if (g.leader == 0 || g.trickNumber < 1 || g.trickNumber > 13) return 0;
    int played = 0;
    for (int s = 1; s <= 4; ++s)
        if (g.trickRank[g.trickNumber][s] != 0) ++played;
    return played < 4 ? 1 : 0;
}

// ---------------------------------------------------------------- texts

std::string scoresText(const core::GameState& g) {
    std::string one = std::to_string(g.scoreCard[1]);
    while (one.size() < 6) one += ' ';
    return " scores.." + one + std::to_string(g.scoreCard[2]);
}

std::string tricksText(const core::GameState& g, int adjustment) {
    int team[3] = {0, 0, 0};
    if (g.leader != 0 && g.declaringTeam >= 1 && g.declaringTeam <= 2) {
        team[g.declaringTeam] = g.declarerTricks;
        team[3 - g.declaringTeam] = std::max(0, g.trickNumber - g.declarerTricks - adjustment);
    }
    std::string one = std::to_string(team[1]);
    while (one.size() < 6) one += ' ';
    return " tricks.." + one + std::to_string(team[2]);
}

std::string contractText(const core::GameState& g) {
    if (g.leader == 0 || g.contractBid == 10 || g.contractBid == 0 || g.declarer == 0) return {};
    const int level = core::levelOf(g.contractBid), strain = core::strainOf(g.contractBid);
    if (strain < 1 || strain > 5) return {};
    std::string name = g.strainNames[strain];
    if (level == 1 && !name.empty()) name.pop_back();
    std::string text = g.playerNames[g.declarer] + (g.declarer == core::SOUTH ? " play" : " plays") + " " +
                       std::to_string(level) + " " + name;
    if (g.doubleState == 1) text += " (doubled)";
    if (g.doubleState == 2) text += " (redoubled)";
    return text + "\n" + (g.declarerVulnerable != 0 ? "vulnerable" : "not vulnerable");
}

// ---------------------------------------------------------------- refresh

void refreshTable(CardTable& t, int mode, int adjustment) {
    core::GameState& g = t.g;
    if (mode == 9) {
        for (int n = 1; n <= 52; ++n) hideFace(t, n);
        for (auto* backs : {&t.vcBack, &t.vcLeftBack, &t.vcRightBack})
            for (MaskedPicture* b : *backs)
                if (b) b->hide();
        for (QFrame* p : t.bidPanel) p->hide();
        for (int i = 0; i < 4; ++i) t.setMessage(i, "");
        showKeyLabels(t, false);
        return;
    }
    if (mode == 2) {
        for (int n = 1; n <= 52; ++n) hideFace(t, n);
        showKeyLabels(t, false);
    }

    t.setScoreLabels(scoresText(g), tricksText(g, adjustment));
    const std::string contract = contractText(g);
    if (!contract.empty()) t.setContractLine(contract);
    if (mode == 3) {
        showKeyLabels(t, t.Fcardlabel[0]->isVisibleTo(&t));  // the last trick taken in leaves none
        return;
    }

    const bool review = g.gameState == 3 || g.gameState == 4;
    if ((mode == 0 || mode == 5) && !review && g.showAllHands == 0) showHiddenHands(t);
    if (mode != 2) showSouthHand(t);
    if (mode != 2) {
        const int dummy = core::seatTurnedUp(g);
        if (dummy != core::SOUTH && g.declarer != 0 && g.dummyHidden == 0 && dummy >= 1 && dummy <= 3)
            showHandFaceUp(t, dummy, 20 + g.trickNumber);
    }
    if (g.showAllHands != 0 && (mode == 0 || mode == 5))
        for (int seat : {core::WEST, core::NORTH, core::EAST}) showHandFaceUp(t, seat, 20 + g.trickNumber);

    const int k = g.trickNumber;
    if (mode != 5 && k >= 1 && k <= 13)
        for (int seat = 1; seat <= 4; ++seat) {
            if (g.trickRank[k][seat] == 0) continue;
            const int n = core::cardNumberOf(g.trickRank[k][seat], g.trickSuit[k][seat]);
            if (mode == 1) hideFace(t, n);
            if (mode == 0 || mode == 4) placeFace(t, n, trickPlace(g, seat));
        }
    // No trick is laid out during the auction: its outlines would lie over the bid board.
    const bool auction = g.gameState == 2;
    for (int seat = 1; seat <= 4; ++seat) {
        TrickOutline* o = t.displayshape[seat - 1];
        if (mode == 0 || mode == 4) o->setVisible(!auction && (k < 1 || k > 13 || g.trickRank[k][seat] == 0));
        if (mode == 1 || mode == 2) o->setVisible(!auction);
        if (mode == 5) o->hide();
    }
}

}  // namespace table
