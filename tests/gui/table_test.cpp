// The card table on the offscreen platform: placements on the screen classes, and whole hands
// played through the real game loop by clicking the cards and pressing the keys.
#include <QAction>
#include <QDialog>
#include <QTimer>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <memory>
#include <QLabel>
#include <QMessageBox>
#include <QMouseEvent>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "bidding/auction.h"
#include "core/deal_text.h"
#include "core/encodings.h"
#include "core/hand_sort.h"
#include "core/saved_game.h"
#include "core/scoring.h"
#include "core/screen.h"
#include "core/trick_rules.h"
#include "game/game_loop.h"
#include "game/program_error.h"
#include "table/card_images.h"
#include "table/card_movement.h"
#include "table/card_pick.h"
#include "table/card_table.h"
#include "table/qt_frontend.h"

using namespace core;
using namespace game;
using table::CardTable;

namespace {

// A record with the screen of w x h pixels and its scale, reading the built data folder.
void useScreen(GameState& g, int w, int h) {
    g.appFolder = std::string(DUDUDU_DATA) + "/";
    g.screenWidth = w * 15;
    g.screenHeight = h * 15;
    computeScale(g);
}

template <typename W>
W* child(QWidget* top, const char* name) {
    return top->findChild<W*>(QString::fromLatin1(name));
}

}  // namespace

// ---------------------------------------------------------------- placements by screen class

struct ScreenCase {
    int w, h;
    int classWidth, shiftPixels;
    int faceW, faceH;
};

class TableScaling : public ::testing::TestWithParam<ScreenCase> {};

TEST_P(TableScaling, ControlsLieOnTheScreenAtTheirScaledPlaces) {
    const ScreenCase c = GetParam();
    GameState g;
    useScreen(g, c.w, c.h);
    CardTable t(g);

    EXPECT_EQ(t.screenClassWidth, c.classWidth);
    EXPECT_EQ(g.wideScreenShift, c.shiftPixels * 15);
    EXPECT_EQ(t.faceSize, QSize(c.faceW, c.faceH));
    ASSERT_TRUE(t.vcCard[1]->hasPicture()) << "the card sheet of the class is missing";
    EXPECT_EQ(t.vcCard[1]->size(), QSize(c.faceW, c.faceH));

    // South's message label is lifted by one and a half shifts, the card-key labels by one.
    const int unshiftedMessageTop = static_cast<int>(std::floor(5160 * g.scaleY / 15));
    EXPECT_NEAR(t.messagelabel[3]->y(), unshiftedMessageTop - 1.5 * c.shiftPixels, 1.0);
    const int unshiftedKeyTop = static_cast<int>(std::floor((5550 * g.scaleY + 5 * 36 * g.scaleY) / 15)) + c.faceH;
    EXPECT_NEAR(t.Fcardlabel[0]->y(), unshiftedKeyTop - c.shiftPixels, 1.0);

    // The Options button and the score boxes scale with the screen.
    EXPECT_EQ(t.reviewbutton->geometry(), table::scaledRect(g, 8520, 840, 975, 375));
    EXPECT_EQ(t.reviewbutton->x(), static_cast<int>(std::floor(8520 * g.scaleX / 15)));

    // Everything a player needs stays on the screen: South's fan with its key labels, the
    // trick places, the hidden hands' backs, the names and the Options button.
    const QRect screen(0, 0, c.w, c.h);
    for (int slot = 1; slot <= 13; ++slot)
        EXPECT_TRUE(screen.contains(QRect(table::southFacePlace(g, slot), t.faceSize))) << "slot " << slot;
    for (QLabel* l : t.Fcardlabel) EXPECT_TRUE(screen.contains(l->geometry())) << l->objectName().toStdString();
    for (int seat = 1; seat <= 4; ++seat)
        EXPECT_TRUE(screen.contains(QRect(table::trickPlace(g, seat), t.faceSize))) << "trick place " << seat;
    for (auto* backs : {&t.vcBack, &t.vcLeftBack, &t.vcRightBack})
        for (table::MaskedPicture* b : *backs) EXPECT_TRUE(screen.contains(b->geometry())) << b->objectName().toStdString();
    for (QLabel* l : t.namelabel) EXPECT_TRUE(screen.contains(l->geometry())) << l->objectName().toStdString();
    EXPECT_TRUE(screen.contains(t.reviewbutton->geometry()));
    EXPECT_TRUE(screen.contains(t.scorelabel[1]->geometry()));
    // The key labels sit below their cards.
    EXPECT_GT(t.Fcardlabel[6]->y(), table::southFacePlace(g, 7).y() + c.faceH / 2);
}

INSTANTIATE_TEST_SUITE_P(ScreenClasses, TableScaling,
                         ::testing::Values(ScreenCase{640, 480, 640, 0, 53, 73},
                                           ScreenCase{1024, 600, 1024, 34, 85, 116},
                                           ScreenCase{1366, 768, 1280, 32, 106, 146},
                                           ScreenCase{1920, 1080, 1600, 38, 134, 182}),
                         [](const auto& info) {
                             return std::to_string(info.param.w) + "x" + std::to_string(info.param.h);
                         });

// The rows of a label's own pixels (its text drawn on nothing), in the table's coordinates.
static QRect inkOf(QLabel* label) {
    QImage img(label->size(), QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    label->render(&img, QPoint(), QRegion(), QWidget::DrawChildren);
    QRect ink;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (qAlpha(img.pixel(x, y)) > 0) ink |= QRect(x, y, 1, 1);
    return ink.translated(label->pos());
}

TEST(TableScaling, CardKeyLabelsAreDrawnBelowSouthsCards) {
    for (auto [w, h] : {std::pair{640, 480}, std::pair{640, 456}, std::pair{1024, 768}, std::pair{1024, 744},
                        std::pair{1600, 1200}, std::pair{1600, 1176}, std::pair{1920, 1080}})
      for (int cardSize : {0, 1, 2}) {
        GameState g;
        useScreen(g, w, h);
        g.cardSize = static_cast<i16>(cardSize);
        CardTable t(g);
        for (QLabel* l : t.Fcardlabel) {
            const QRect ink = inkOf(l);
            ASSERT_FALSE(ink.isEmpty()) << l->text().toStdString();
            for (int slot = 1; slot <= 13; ++slot)
                EXPECT_FALSE(ink.intersects(QRect(table::southFacePlace(g, slot), t.faceSize)))
                    << w << "x" << h << " " << l->text().toStdString() << " on card " << slot;
        }
        // The "+" still sits under the last card, raised above the F labels' line.
        const QRect plus = t.Fcardlabel[12]->geometry(), last(table::southFacePlace(g, 13), t.faceSize);
        EXPECT_GE(plus.left(), last.left());
        EXPECT_LE(plus.right(), last.right());
        EXPECT_LT(plus.top(), t.Fcardlabel[11]->geometry().bottom());
    }
}

// ---------------------------------------------------------------- hands played on the table

namespace {

// Runs the real game loop on a table of 640 x 480 with one known deal; the user is scripted from
// the pump of events, as a player would act while the loop waits.
struct LiveTable {
    QTemporaryDir home;
    GameState g;
    table::QtFrontend f;
    std::function<void()> script;  // runs at every pump while the loop waits
    std::function<void()> onScored;
    bool entryShown = false;
    std::vector<std::string> messages;
    std::vector<std::string> statusLines;
    QElapsedTimer watchdog;
    bool timedOut = false;

    LiveTable() {
        qputenv("XDG_DATA_HOME", home.path().toUtf8());
        qunsetenv("APPDATA");
        g.appFolder = std::string(DUDUDU_DATA) + "/";
        table::installQtFrontend(g, f, {"/RESOLUTION640x480"});
        g.frontend.messageBox = [this](const std::string& text, const std::string& title, Icon, Buttons b) {
            messages.push_back(title + ": " + text);
            return b == Buttons::YesNo ? Answer::Yes : Answer::Ok;
        };
        g.frontend.showMessage = [this](const std::string& text) { messages.push_back(text); };
        // The windows over the table answer at once: the test looks at the table itself.
        f.onTableMade = [this](CardTable&) {
            g.frontend.showMessage = [this](const std::string& text) { messages.push_back(text); };
            g.frontend.endOfHandWindow = [this] { g.gameState = 0; };
            g.frontend.showScoreCard = [](bool) {};
            const auto entry = g.frontend.showBidEntry;
            g.frontend.showBidEntry = [this, entry](bool d, bool r, const std::string& text) {
                if (entry) entry(d, r, text);
                entryShown = true;
            };
        };
        const auto setLabel = g.frontend.setMessageLabel;
        g.frontend.setMessageLabel = [this, setLabel](int label, const std::string& text) {
            setLabel(label, text);
            if (label == core::SOUTH && g.gameState == 0) statusLines.push_back(text);
        };
        const auto scored = g.frontend.handScored;
        g.frontend.handScored = [this, scored] {
            if (scored) scored();
            if (onScored) onScored();
        };
        f.afterPump = [this] {
            if (watchdog.isValid() && watchdog.elapsed() > 8000) {
                timedOut = true;
                throw EndProgram{};
            }
            if (script) script();
        };
    }
    ~LiveTable() { delete f.table; }

    CardTable& t() { return *f.table; }

    // Start-up, then the deal bid and played through to its score.
    void play(const std::string& deal, int dealer) {
        startUp(g, {"/RESOLUTION640x480"});
        g.playDelay = 0;
        g.cardSpeed = 20;
        g.soundChoice = 0;
        g.showAllHands = 0;
        ASSERT_FALSE(dealFromText(g, deal).has_value());
        g.dealer = static_cast<i16>(dealer);
        g.savedGameImage = *savedGameRecord(g);
        g.loadRequested = YES;
        watchdog.start();
        try {
            runHands(g, LoopLimits{0, false});
        } catch (const EndProgram&) {
        }
    }

    // South's call by the picks, at the entry's turn.
    void pickCall(int level, int strain) {
        g.bidPickLevel = static_cast<i16>(level);
        g.bidPickStrain = static_cast<i16>(strain);
        entryShown = false;
    }

    // The first slot of the seat that may be played now.
    int legalSlot(int seat) {
        int position = 1;
        for (int s = 1; s <= 4; ++s)
            if (g.trickRank[g.trickNumber][s] != 0) ++position;
        for (int slot = 1; slot <= 13; ++slot)
            if (g.handRank[slot][seat] != 0 && followsSuit(g, seat, slot, position)) return slot;
        return 0;
    }
    int offSuitSlot(int seat) {
        if (g.leader == seat || g.trickRank[g.trickNumber][g.leader] == 0) return 0;
        bool holdsLed = false;
        int other = 0;
        for (int slot = 1; slot <= 13; ++slot) {
            if (g.handRank[slot][seat] == 0) continue;
            if (g.handSuit[slot][seat] == g.ledSuit) holdsLed = true;
            else if (other == 0) other = slot;
        }
        return holdsLed ? other : 0;
    }
    table::MaskedPicture* face(int seat, int slot) {
        const int n = cardNumberOf(g.handRank[slot][seat], g.handSuit[slot][seat]);
        return child<table::MaskedPicture>(f.table, ("vcCard" + std::to_string(n)).c_str());
    }
    // Clicks a card where a player sees it: its left edge, which no later card covers.
    bool clickFace(table::MaskedPicture* card, Qt::MouseButton button = Qt::LeftButton) {
        const QPoint inCard(6, card->height() / 2);
        if (f.table->childAt(card->mapTo(f.table, inCard)) != card) return false;
        QTest::mouseClick(card, button, Qt::NoModifier, inCard);
        return true;
    }
};

const char* const SOUTH_3NT = "N:5432.543.543.543 876.876.876.9876 AKQ.AKQ2.AKQ2.K2 JT9.JT9.JT9.AQJT";

}  // namespace

TEST(TablePlay, AHandIsPlayedToTheEndByClickingSouthsAndDummysCards) {
    LiveTable live;
    int southClicks = 0, dummyClicks = 0, hiddenClicks = 0, rightClicksPlayed = 0, badCounters = 0;
    bool rightClickTried = false, revokeTried = false, revokeRefused = false, fkeyPlayed = false;
    std::string contractShown;
    int revokeCard = 0, revokeSeat = 0;
    bool calledGame = false;
    live.script = [&] {
        GameState& g = live.g;
        if (g.gameState == 2 && live.entryShown && g.bidPickLevel == 0) {
            if (!calledGame) live.pickCall(3, NOTRUMPS);
            else live.pickCall(900, 900);
            calledGame = true;
            return;
        }
        const int seat = g.userSeatToPlay;
        if (seat == 0 || g.pickedCard != 0) return;
        if (contractShown.empty()) contractShown = live.t().Bidlabel->text().toStdString();
        // The counters show the tricks taken so far, whoever took them.
        const QStringList counts = live.t().scorelabel[2]->text().mid(9).split(' ', Qt::SkipEmptyParts);
        if (counts.size() == 2 && counts[0].toInt() + counts[1].toInt() != g.trickNumber - 1) ++badCounters;
        if (revokeTried && !revokeRefused) {
            // The refused card is still in the hand and the status line says why.
            revokeRefused = live.t().messagelabel[3]->text() == "renegue !! " &&
                            slotOfPickedCard(g, revokeSeat, revokeCard) != 0;
        }
        if (seat == SOUTH && !rightClickTried) {
            rightClickTried = true;
            const int slot = live.legalSlot(SOUTH);
            ASSERT_TRUE(live.clickFace(live.face(SOUTH, slot), Qt::RightButton));
            if (g.pickedCard != 0) ++rightClicksPlayed;
            EXPECT_TRUE(live.t().mnuReview->isVisible());
            live.t().mnuReview->hide();
            return;
        }
        if (!revokeTried) {
            const int off = live.offSuitSlot(seat);
            if (off != 0) {
                revokeTried = true;
                revokeSeat = seat;
                revokeCard = cardNumberOf(g.handRank[off][seat], g.handSuit[off][seat]);
                ASSERT_TRUE(live.clickFace(live.face(seat, off)));
                return;
            }
        }
        // A hidden defender's card is not the user's to play: the loop ignores the pick.
        if (hiddenClicks == 0 && g.trickNumber == 2) {
            for (int slot = 1; slot <= 13; ++slot)
                if (g.handRank[slot][WEST] != 0) {
                    ++hiddenClicks;
                    QTest::mouseClick(live.face(WEST, slot), Qt::LeftButton, Qt::NoModifier, QPoint(6, 20));
                    return;
                }
        }
        const int slot = live.legalSlot(seat);
        ASSERT_NE(slot, 0);
        if (seat == SOUTH && !fkeyPlayed && slot <= 12 && g.trickNumber >= 3) {
            fkeyPlayed = true;
            QTest::keyClick(live.f.table, static_cast<Qt::Key>(Qt::Key_F1 + slot - 1));
            EXPECT_EQ(g.pickedCard, cardNumberOf(g.handRank[slot][SOUTH], g.handSuit[slot][SOUTH]));
            return;
        }
        ASSERT_TRUE(live.clickFace(live.face(seat, slot))) << "card not clickable where it lies";
        (seat == SOUTH ? southClicks : dummyClicks)++;
    };
    int tricksAtScore = -1;
    std::string tricksLabel;
    live.onScored = [&] {
        tricksAtScore = live.g.declarerTricks;
        tricksLabel = live.t().scorelabel[2]->text().toStdString();
    };
    live.play(SOUTH_3NT, EAST);
    GameState& g = live.g;

    ASSERT_FALSE(live.timedOut) << "the hand did not end";
    EXPECT_EQ(g.declarer, SOUTH);
    EXPECT_EQ(contractShown.substr(0, 20), "You play 3 no trumps");
    EXPECT_EQ(rightClicksPlayed, 0);
    EXPECT_EQ(badCounters, 0);
    EXPECT_TRUE(revokeTried);
    EXPECT_TRUE(revokeRefused);
    EXPECT_TRUE(fkeyPlayed);
    EXPECT_EQ(hiddenClicks, 1);
    EXPECT_GE(southClicks, 8);
    EXPECT_GE(dummyClicks, 8);
    for (int seat = 1; seat <= 4; ++seat)
        for (int slot = 1; slot <= 13; ++slot) EXPECT_EQ(g.handRank[slot][seat], 0);
    for (int trick = 1; trick <= 13; ++trick)
        for (int seat = 1; seat <= 4; ++seat) EXPECT_NE(g.trickRank[trick][seat], 0);
    // The counters at the score: the defenders' tricks first (West-East), then ours.
    ASSERT_GE(tricksAtScore, 0);
    std::string defenders = std::to_string(13 - tricksAtScore);
    defenders.resize(6, ' ');
    EXPECT_EQ(tricksLabel, " tricks.." + defenders + std::to_string(tricksAtScore));
    EXPECT_EQ(std::count(live.statusLines.begin(), live.statusLines.end(), "renegue !! "), 1);
}

TEST(MaskedPicture, PixelsOfTheMaskColourLetTheMouseThrough) {
    QWidget below;
    below.resize(20, 20);
    table::MaskedPicture pic(&below);
    QImage image(10, 10, QImage::Format_RGB32);
    image.fill(QColor(0x80, 0x80, 0x80));
    for (int y = 2; y < 8; ++y)
        for (int x = 2; x < 8; ++x) image.setPixelColor(x, y, Qt::white);
    pic.setPicture(image, QColor(0x80, 0x80, 0x80));
    EXPECT_EQ(pic.size(), QSize(10, 10));
    EXPECT_EQ(below.childAt(QPoint(5, 5)), &pic);
    EXPECT_EQ(below.childAt(QPoint(0, 0)), nullptr);  // the mask colour is not part of the picture
    int clicks = 0;
    pic.onClick = [&](Qt::MouseButton) { ++clicks; };
    QTest::mouseClick(&pic, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(table::clipPicture(image, QRect(5, 5, 10, 10)).isNull());  // outside the sheet
    EXPECT_EQ(table::clipPicture(image, QRect(2, 2, 3, 3)).pixelColor(0, 0), QColor(Qt::white));
}

// ---------------------------------------------------------------- a table with a known deal

namespace {

const char* const DEAL = "N:AKQ2.J5.T83.9742 JT9.AKQ.AKQ2.QJT 8765.T98.J97.AK8 43.76432.654.653";

// A 640 x 480 table with the deal laid out, South to lead the first trick of a heart contract.
struct Table640 {
    QTemporaryDir dir;
    GameState g;
    table::QtFrontend f;
    std::unique_ptr<CardTable> t;

    Table640() {
        useScreen(g, 640, 480);
        g.userFolder = dir.path().toStdString() + "/";
        g.setupFilePath = g.userFolder + "scores.vaz";
        table::installQtFrontend(g, f, {});
        g.frontend.messageBox = [](const std::string&, const std::string&, Icon, Buttons) { return Answer::Ok; };
        EXPECT_FALSE(dealFromText(g, DEAL).has_value());
        t = std::make_unique<CardTable>(g);
        f.table = t.get();
        g.gameState = 0;
    }
    ~Table640() { f.table = nullptr; }

    void contract(int declarer, int bid, int doubled = 0) {
        g.declarer = static_cast<i16>(declarer);
        g.dummy = static_cast<i16>(partnerOf(declarer));
        g.declaringTeam = static_cast<i16>(teamOf(declarer));
        g.contractBid = static_cast<i16>(bid);
        g.trumps = static_cast<i16>(strainOf(bid));
        g.doubleState = static_cast<i16>(doubled);
        g.leader = static_cast<i16>(nextSeat(declarer));
    }
    // Plays the seat's card of the given text into trick `trick` (the record only).
    void played(int seat, const std::string& card, int trick) {
        int rank = 0, suit = 0;
        ASSERT_TRUE(parseCard(card, rank, suit));
        const int slot = slotOfPickedCard(g, seat, cardNumberOf(rank, suit));
        ASSERT_NE(slot, 0) << card;
        g.handRank[slot][seat] = 0;
        g.handSuit[slot][seat] = static_cast<i16>(playedCardCode(rank, suit));
        g.trickRank[trick][seat] = static_cast<i16>(rank);
        g.trickSuit[trick][seat] = static_cast<i16>(suit);
    }
    table::MaskedPicture* face(const std::string& card) {
        int rank = 0, suit = 0;
        parseCard(card, rank, suit);
        return t->vcCard[cardNumberOf(rank, suit)];
    }
    void keyUp(Qt::Key key) { QTest::keyRelease(t.get(), key); }
};

}  // namespace

TEST(TableCards, FacesComeFromTheSheetOfTheScreenClassMovedByTheCardSize) {
    struct Case {
        int screenClass, cardSize, faceClass;
    } cases[] = {{1024, 2, 800}, {1024, 0, 1280}, {1024, 1, 1024}, {640, 2, 640}, {1600, 0, 1600}, {800, 0, 1024}};
    for (const Case& c : cases)
        EXPECT_EQ(table::faceSheetClass(c.screenClass, c.cardSize), c.faceClass) << c.screenClass << "/" << c.cardSize;
    EXPECT_EQ(table::sheetLayout(800).face, QSize(67, 91));
    EXPECT_EQ(table::sheetLayout(1280).face, QSize(106, 146));
    // The bid tiles follow the screen class, not the card size.
    EXPECT_EQ(table::bidTileRect(1024, false), QRect(258, 0, 92, 41));
    EXPECT_EQ(table::bidTileRect(1024, true), QRect(350, 0, 92, 41));
    EXPECT_EQ(table::classOfScreen(1366, 768), 1600);  // no class of its own: the largest
    // Cells: spades, clubs, diamonds, hearts for each rank, twelve to a row, the first four empty.
    EXPECT_EQ(table::faceRect(table::sheetLayout(640), 2, SPADES), QRect(4 * 53, 0, 53, 73));
    EXPECT_EQ(table::faceRect(table::sheetLayout(640), 14, HEARTS), QRect(7 * 53, 4 * 73, 53, 73));
    EXPECT_EQ(table::cardToolTip(12, HEARTS), "Queen of Hearts");
    EXPECT_EQ(table::cardToolTip(10, CLUBS), "10 of Clubs");

    // An extra small card set on a 1024 x 768 screen: 800-class faces, trick outlines of that size.
    GameState g;
    useScreen(g, 1024, 768);
    g.cardSize = 2;
    CardTable t(g);
    EXPECT_EQ(t.vcCard[52]->size(), QSize(67, 91));
    EXPECT_EQ(t.displayshape[0]->size(), QSize(67, 91));
    EXPECT_EQ(t.vcCard[52]->toolTip(), "Ace of Spades");
}

TEST(TableCards, HiddenHandsStayCentredAsTheyShrinkAndDummyLiesFaceUp) {
    Table640 x;
    x.contract(SOUTH, 44);
    // Five tricks gone: every hand holds eight cards.
    const char* const gone[5][5] = {{},
                                    {"S4", "S3", "H7", "H6", "H4"},   // West
                                    {"SA", "SK", "SQ", "S2", "HJ"},   // North
                                    {"SJ", "ST", "S9", "HA", "HK"},   // East
                                    {"S8", "S7", "S6", "S5", "HT"}};  // South
    for (int trick = 1; trick <= 5; ++trick)
        for (int seat = 1; seat <= 4; ++seat) x.played(seat, gone[seat][trick - 1], trick);
    x.g.trickNumber = 6;

    // Before dummy is laid down all three hands are backs: 8 of them, indexes 2..9.
    x.g.dummyHidden = YES;
    table::refreshTable(*x.t, 0, 0);
    for (auto* backs : {&x.t->vcLeftBack, &x.t->vcBack, &x.t->vcRightBack})
        for (int i = 0; i < 13; ++i) EXPECT_EQ((*backs)[i]->isVisibleTo(x.t.get()), i >= 2 && i <= 9) << i;

    // Dummy (North) face up: its held cards at their slots' places, the played ones left out.
    x.g.dummyHidden = 0;
    table::refreshTable(*x.t, 0, 0);
    for (table::MaskedPicture* b : x.t->vcBack) EXPECT_FALSE(b->isVisibleTo(x.t.get()));
    EXPECT_TRUE(x.face("H5")->isVisibleTo(x.t.get()));
    EXPECT_FALSE(x.face("SA")->isVisibleTo(x.t.get()));
    // Every slot keeps its place: North's 6th slot is at a = 5.
    const int slot = slotOfPickedCard(x.g, NORTH, cardNumberOf(5, HEARTS));
    EXPECT_EQ(x.face("H5")->pos(), QPoint(table::scaledX(x.g, 2600 + 300 * (slot - 1)),
                                          table::scaledY(x.g, 270 + 20 * (slot - 7) * (slot - 7))));
    // South's fan, and the counters: five tricks, two of them ours.
    x.g.declarerTricks = 2;
    table::refreshTable(*x.t, 0, table::openTrickAdjustment(x.g));
    EXPECT_EQ(x.t->scorelabel[2]->text().toStdString(), " tricks..3     2");
    EXPECT_EQ(x.face("H5")->isVisibleTo(x.t.get()), true);
    for (int s = 1; s <= 13; ++s)
        if (x.g.handRank[s][SOUTH] != 0) {
            const int n = cardNumberOf(x.g.handRank[s][SOUTH], x.g.handSuit[s][SOUTH]);
            EXPECT_EQ(x.t->vcCard[n]->pos(), table::southFacePlace(x.g, s));
        }
}

TEST(TableCards, NamesOfWestAndEastStayInFrontOfTheirFaceUpRows) {
    struct Case {
        int w, h, cardSize;
        const char* west;
        const char* east;
    } cases[] = {{640, 480, 0, "WEST", "EAST"},       {640, 480, 1, "Maximilian", "Bartholomew"},
                 {1024, 768, 0, "WEST", "EAST"},      {1024, 768, 1, "Maximilian", "Bartholomew"},
                 {1600, 1200, 0, "WEST", "EAST"},     {1600, 1200, 1, "WEST", "EAST"}};
    int crossings = 0;
    for (const Case& c : cases) {
        QTemporaryDir dir;
        GameState g;
        useScreen(g, c.w, c.h);
        g.userFolder = dir.path().toStdString() + "/";
        g.setupFilePath = g.userFolder + "scores.vaz";
        g.cardSize = static_cast<i16>(c.cardSize);
        g.playerNames[WEST] = c.west;
        g.playerNames[EAST] = c.east;
        table::QtFrontend f;
        table::installQtFrontend(g, f, {});
        ASSERT_FALSE(dealFromText(g, DEAL).has_value());
        CardTable t(g);
        f.table = &t;
        t.firstActivation();
        g.gameState = 0;
        g.showAllHands = 1;
        table::refreshTable(t, 0, 0);
        const QObjectList& stack = t.children();  // later children lie in front
        for (int seat : {WEST, EAST}) {
            QLabel* name = t.namelabel[seat - 1];
            ASSERT_TRUE(name->isVisibleTo(&t));
            for (int n = 1; n <= 52; ++n) {
                table::MaskedPicture* face = t.vcCard[n];
                if (!face->isVisibleTo(&t) || !face->geometry().intersects(name->geometry())) continue;
                ++crossings;
                EXPECT_GT(stack.indexOf(name), stack.indexOf(face))
                    << c.w << " card size " << c.cardSize << ": " << c.west << "/" << c.east << " under card " << n;
            }
        }
        f.table = nullptr;
    }
    EXPECT_GT(crossings, 0) << "no case lays a card over a name";
}

TEST(TableCards, RefreshModesShowTakeAndClearTheTrick) {
    Table640 x;
    x.contract(SOUTH, 44);
    x.g.dummyHidden = 0;
    x.played(WEST, "S4", 1);
    x.played(NORTH, "SA", 1);
    auto visible = [&](const char* c) { return x.face(c)->isVisibleTo(x.t.get()); };

    table::refreshTable(*x.t, 4, 1);  // the trick so far on its places, outlines hidden under it
    EXPECT_EQ(x.face("S4")->pos(), table::trickPlace(x.g, WEST));
    EXPECT_EQ(x.face("SA")->pos(), table::trickPlace(x.g, NORTH));
    EXPECT_TRUE(visible("S4"));
    EXPECT_FALSE(x.t->displayshape[0]->isVisibleTo(x.t.get()));
    EXPECT_TRUE(x.t->displayshape[2]->isVisibleTo(x.t.get()));
    EXPECT_EQ(x.t->scorelabel[2]->text().toStdString(), " tricks..0     0");

    table::refreshTable(*x.t, 1, 0);  // taken away, every outline back
    EXPECT_FALSE(visible("S4"));
    EXPECT_FALSE(visible("SA"));
    for (table::TrickOutline* o : x.t->displayshape) EXPECT_TRUE(o->isVisibleTo(x.t.get()));

    x.t->setMessage(0, "pass");
    table::refreshTable(*x.t, 9, 1);  // the table cleared
    for (int n = 1; n <= 52; ++n) EXPECT_FALSE(x.t->vcCard[n]->isVisibleTo(x.t.get())) << n;
    EXPECT_TRUE(x.t->messagelabel[0]->text().isEmpty());
}

TEST(TableCards, NoTrickOutlineShowsDuringTheAuction) {
    Table640 x;
    x.g.gameState = 2;
    for (int mode : {0, 4, 1, 2, 5}) {
        table::refreshTable(*x.t, mode, 0);  // as a hand-arrangement item or a return from the menu does
        for (table::TrickOutline* o : x.t->displayshape)
            EXPECT_FALSE(o->isVisibleTo(x.t.get())) << "mode " << mode << " " << o->objectName().toStdString();
    }
    x.contract(SOUTH, 44);
    x.g.gameState = 0;
    table::refreshTable(*x.t, 4, 0);
    for (table::TrickOutline* o : x.t->displayshape) EXPECT_TRUE(o->isVisibleTo(x.t.get()));
}

TEST(TableCards, KeyLabelsStandUnderSouthsCardsOnlyWhileSouthHoldsOne) {
    Table640 x;
    x.contract(SOUTH, 44);
    auto shown = [&] {
        int n = 0;
        for (QLabel* l : x.t->Fcardlabel) n += l->isVisibleTo(x.t.get()) ? 1 : 0;
        return n;
    };
    table::refreshTable(*x.t, 0, 0);
    EXPECT_EQ(shown(), 13);
    for (QLabel* l : x.t->Fcardlabel)  // in front of the fan
        for (int slot = 1; slot <= 13; ++slot) {
            QWidget* card = x.t->vcCard[cardNumberOf(x.g.handRank[slot][SOUTH], x.g.handSuit[slot][SOUTH])];
            const QList<QObject*> order = x.t->children();
            EXPECT_GT(order.indexOf(l), order.indexOf(card));
        }
    // The last trick taken in leaves South's hand empty: the labels go with it.
    for (int slot = 1; slot <= 12; ++slot) x.g.handRank[slot][SOUTH] = 0;
    table::refreshTable(*x.t, 1, 0);
    EXPECT_EQ(shown(), 13);
    x.g.handRank[13][SOUTH] = 0;
    table::refreshTable(*x.t, 3, 0);
    EXPECT_EQ(shown(), 0);
    table::refreshTable(*x.t, 0, 0);
    EXPECT_EQ(shown(), 0);
    // A new deal brings them back; a cleared table has none.
    EXPECT_FALSE(dealFromText(x.g, DEAL).has_value());
    table::refreshTable(*x.t, 5, 0);
    EXPECT_EQ(shown(), 13);
    table::refreshTable(*x.t, 9, 0);
    EXPECT_EQ(shown(), 0);
}

TEST(TableTexts, ContractLineAndCounters) {
    struct Case {
        int declarer, bid, doubled, vulnerable;
        const char* text;
    } cases[] = {
        {SOUTH, 44, 0, 0, "You play 4 spades\nnot vulnerable"},
        {WEST, 15, 1, 1, "WEST plays 1 no trump (doubled)\nvulnerable"},
        {NORTH, 11, 2, 0, "NORTH plays 1 club (redoubled)\nnot vulnerable"},
    };
    for (const Case& c : cases) {
        GameState g;
        g.declarer = static_cast<i16>(c.declarer);
        g.leader = static_cast<i16>(nextSeat(c.declarer));
        g.contractBid = static_cast<i16>(c.bid);
        g.doubleState = static_cast<i16>(c.doubled);
        g.declarerVulnerable = static_cast<i16>(c.vulnerable);
        EXPECT_EQ(table::contractText(g), c.text);
    }
    GameState g;
    EXPECT_EQ(table::contractText(g), "");  // no contract before the auction ends
    g.scoreCard[1] = 120;
    g.scoreCard[2] = 30;
    EXPECT_EQ(table::scoresText(g), " scores..120   30");
    // During a trick the open trick is not counted for the defenders.
    g.leader = WEST;
    g.declaringTeam = 2;
    g.trickNumber = 4;
    g.declarerTricks = 2;
    EXPECT_EQ(table::tricksText(g, 1), " tricks..1     2");
    EXPECT_EQ(table::tricksText(g, 0), " tricks..2     2");
    EXPECT_EQ(table::scoreHeader(g), "WE,EA NO,You");
}

TEST(TableTexts, ColoursFollowTheTexture) {
    EXPECT_EQ(table::textColours(4).text, QColor(0, 0, 0));
    EXPECT_EQ(table::textColours(4).names, QColor(0x80, 0, 0));
    EXPECT_EQ(table::textColours(0).text, QColor(0xFF, 0xFF, 0));
    EXPECT_EQ(table::textColours(0).contract, QColor(0, 0xCC, 0));
    EXPECT_EQ(table::textColours(8).names, QColor(0xFF, 0, 0));
    EXPECT_TRUE(table::scattersTiles(1));
    EXPECT_FALSE(table::scattersTiles(9));
    EXPECT_FALSE(table::scattersTiles(11));
    EXPECT_FALSE(table::scattersTiles(19));
    EXPECT_EQ(table::tableColourOf(8585087), QColor(0x7F, 0xFF, 0x82));
}

TEST(TableTexts, AnAmpersandOfTheEngineShowsAsOne) {
    Table640 x;
    x.contract(NORTH, 34);
    x.g.declarerTricks = 9;
    x.g.trickNumber = 14;
    x.t->setMessage(3, resultText(x.g));
    EXPECT_EQ(x.t->messagelabel[3]->text(), "NORTH & You made the bid ");
    x.g.rubberScoring = 1;
    x.g.vulnerableTeams = 2;
    x.t->setContractLine("EAST bid 1 heart" + bidding::vulnerabilityText(x.g));
    EXPECT_EQ(x.t->Bidlabel->text(), "EAST bid 1 heart\nNOR & You are vulnerable\nWES & EAS are not vulnerable");
}

// Every call a seat can show, in the message label of West, North and East, at each screen class:
// the label keeps clear of the score boxes, the names and the Options button, and North's is
// centred on its place.
TEST(TableTexts, MessageLabelsKeepClearOfTheScoresTheNamesAndTheOptionsButton) {
    for (auto [w, h] : {std::pair{640, 480}, std::pair{1024, 768}, std::pair{1600, 1200}, std::pair{1366, 768}}) {
        GameState g;
        useScreen(g, w, h);
        CardTable t(g);
        t.firstActivation();
        std::vector<std::string> calls = {"pass", "double", "redouble"};
        for (int level = 1; level <= 7; ++level)
            for (int strain = 1; strain <= 5; ++strain) calls.push_back(bidding::callCaption(g, 10 * level + strain));
        std::vector<QWidget*> others = {t.scorelabel[0], t.scorelabel[1], t.scorelabel[2], t.reviewbutton};
        for (QLabel* n : t.namelabel) others.push_back(n);
        for (int seat = 0; seat < 3; ++seat)
            for (const std::string& call : calls) {
                t.setMessage(seat, call);
                const QRect m = t.messagelabel[seat]->geometry();
                for (QWidget* o : others) {
                    EXPECT_FALSE(m.intersects(o->geometry()))
                        << w << "x" << h << " seat " << seat + 1 << " \"" << call << "\" on "
                        << o->objectName().toStdString();
                }
                if (seat == 1) {
                    EXPECT_NEAR(m.center().x(), table::scaledX(g, 5655), 1.0) << call;
                }
            }
    }
}

// ---------------------------------------------------------------- picks and keys

TEST(TablePicks, KeysPlaySouthsSlotsAndNothingFromAnEmptyOne) {
    Table640 x;
    x.contract(WEST, 44);
    x.g.leader = SOUTH;
    // Only four cards left, in slots 1 to 4; slot 13 holds none either.
    for (int slot = 5; slot <= 13; ++slot) {
        const int r = x.g.handRank[slot][SOUTH], s = x.g.handSuit[slot][SOUTH];
        x.g.handRank[slot][SOUTH] = 0;
        x.g.handSuit[slot][SOUTH] = static_cast<i16>(playedCardCode(r, s));
    }
    struct Case {
        Qt::Key key;
        int slot;  // 0: nothing picked
    } cases[] = {{Qt::Key_F1, 1}, {Qt::Key_F4, 4}, {Qt::Key_F5, 0}, {Qt::Key_F12, 0}, {Qt::Key_Equal, 0}};
    for (const Case& c : cases) {
        x.g.pickedCard = 0;
        x.keyUp(c.key);
        EXPECT_EQ(x.g.pickedCard, c.slot ? table::southSlotCard(x.g, c.slot) : 0) << c.key;
    }
    // "=" plays the 13th slot when it holds a card.
    x.g.handRank[13][SOUTH] = 14;
    x.g.handSuit[13][SOUTH] = CLUBS;
    x.g.pickedCard = 0;
    x.keyUp(Qt::Key_Equal);
    EXPECT_EQ(x.g.pickedCard, cardNumberOf(14, CLUBS));
    // While the loop handles a pick the keys are ignored; during the auction they are bid keys.
    x.g.pickedCard = 0;
    x.g.pickLocked = 1;
    x.keyUp(Qt::Key_F1);
    EXPECT_EQ(x.g.pickedCard, 0);
    x.g.pickLocked = 0;
    x.g.gameState = 2;
    int bidKeys = 0;
    x.t->auctionKeys = [&](QKeyEvent*) { return ++bidKeys, true; };
    x.keyUp(Qt::Key_F1);
    EXPECT_EQ(x.g.pickedCard, 0);
    EXPECT_EQ(bidKeys, 1);
}

TEST(TablePicks, EscapePlaysTheObviousCard) {
    struct Case {
        const char* south;  // South's cards left
        int leader, ledSuit, trick;
        const char* expected;  // "" = nothing
    } cases[] = {
        {"S2.H3H4.", WEST, HEARTS, 11, ""},           // two cards of the suit led
        {"S2S3.H9.", WEST, HEARTS, 11, "H9"},          // a singleton in the suit led
        {"H2H9HQ.", SOUTH, 0, 11, "HQ"},               // leading with one suit left: the highest
        {"D4D8DK.", WEST, CLUBS, 11, "D4"},            // void in the suit led, one suit left: the lowest
        {"S2.H4.", SOUTH, 0, 12, ""},                  // two suits: nothing obvious
    };
    for (const Case& c : cases) {
        GameState g;
        g.trickNumber = static_cast<i16>(c.trick);
        g.leader = static_cast<i16>(c.leader);
        g.ledSuit = static_cast<i16>(c.ledSuit);
        int slot = 1;
        std::string text = c.south;
        for (std::size_t i = 0; i + 1 < text.size(); ++i) {
            if (text[i] == '.') continue;
            int rank = 0, suit = 0;
            ASSERT_TRUE(parseCard(text.substr(i, 2), rank, suit));
            g.handRank[slot][SOUTH] = static_cast<i16>(rank);
            g.handSuit[slot][SOUTH] = static_cast<i16>(suit);
            ++slot;
            ++i;
        }
        int rank = 0, suit = 0;
        const int expected = *c.expected && parseCard(c.expected, rank, suit) ? cardNumberOf(rank, suit) : 0;
        EXPECT_EQ(table::obviousCard(g), expected) << c.south;
    }
}

TEST(TablePicks, ARightClickOnACardOpensTheMenuAndNeverPlaysIt) {
    Table640 x;
    x.t->show();
    table::refreshTable(*x.t, 4, 0);
    table::MaskedPicture* card = x.t->vcCard[table::southSlotCard(x.g, 1)];
    QTest::mouseClick(card, Qt::RightButton, Qt::NoModifier, QPoint(6, 30));
    EXPECT_EQ(x.g.pickedCard, 0);
    EXPECT_TRUE(x.t->mnuReview->isVisible());
    x.t->mnuReview->hide();
    // The next left click picks the card; a drop on a card picks it too.
    QTest::mouseClick(card, Qt::LeftButton, Qt::NoModifier, QPoint(6, 30));
    EXPECT_EQ(x.g.pickedCard, table::southSlotCard(x.g, 1));
    x.g.pickedCard = 0;
    table::cardDropped(*x.t, 17);
    EXPECT_EQ(x.g.pickedCard, 17);
    // The right button on the cloth opens the same menu.
    x.t->mnuReview->hide();
    QTest::mouseClick(x.t.get(), Qt::RightButton, Qt::NoModifier, QPoint(300, 150));
    EXPECT_TRUE(x.t->mnuReview->isVisible());
    x.t->mnuReview->hide();
}

TEST(TableMenu, TrumpsOnLeftSortsSouthsHandAndKeepsTheSetting) {
    Table640 x;
    x.contract(WEST, 33);  // hearts
    x.g.handLayout = 1;
    x.t->trumpsLeft->trigger();
    EXPECT_EQ(x.g.handLayout, 3);
    EXPECT_TRUE(x.t->trumpsLeft->isChecked());
    EXPECT_FALSE(x.t->trumpsStandard->isChecked());
    EXPECT_TRUE(x.t->sortLeftToRight->isChecked());
    // South holds 8765.T98.J97.AK8: hearts first, then clubs, diamonds, spades, low cards on the left.
    std::string order;
    for (int slot = 1; slot <= 13; ++slot) order += cardText(x.g.handRank[slot][SOUTH], x.g.handSuit[slot][SOUTH]);
    EXPECT_EQ(order, "H8H9HTC8CKCAD7D9DJS5S6S7S8");
    EXPECT_EQ(x.t->vcCard[cardNumberOf(8, HEARTS)]->pos(), table::southFacePlace(x.g, 1));
    EXPECT_TRUE(QFileInfo::exists(QString::fromStdString(x.g.setupFilePath)));
    // Sorting high to low, then back to the standard position.
    x.t->sortLeftToRight->trigger();
    x.t->trumpsStandard->trigger();
    EXPECT_EQ(x.g.handLayout, 0);
    EXPECT_TRUE(x.t->trumpsStandard->isChecked());
    EXPECT_EQ(cardText(x.g.handRank[1][SOUTH], x.g.handSuit[1][SOUTH]), "DJ");
}

// ---------------------------------------------------------------- movement

TEST(TableMovement, AFaceGlidesInHalfItsStepsOfTwentyMillisecondsEach) {
    Table640 x;
    x.t->show();
    table::refreshTable(*x.t, 4, 0);
    const int n = table::southSlotCard(x.g, 3);
    const QPoint target = table::trickPlace(x.g, SOUTH);
    QElapsedTimer clock;
    clock.start();
    table::moveFace(*x.t, n, target, table::userMoveSteps(18));  // 12 steps
    const auto& ticks = table::lastMoveFrameTicks(*x.t);
    ASSERT_EQ(ticks.size(), 6u);
    for (std::size_t i = 1; i < ticks.size(); ++i) EXPECT_GE(ticks[i] - ticks[i - 1], 20u);
    EXPECT_GE(clock.elapsed(), 120);
    EXPECT_EQ(x.t->vcCard[n]->pos(), target);
    EXPECT_TRUE(x.t->vcCard[n]->isVisibleTo(x.t.get()));
    EXPECT_FALSE(x.t->displayshape[3]->isVisibleTo(x.t.get()));
    for (table::MaskedPicture* f : x.t->vcMovingCard) EXPECT_FALSE(f->isVisibleTo(x.t.get()));

    // The slowest speed has the frames it needs; a pending request ends the waits at once.
    EXPECT_EQ(table::userMoveSteps(0), 66);
    EXPECT_GE(static_cast<int>(x.t->vcMovingCard.size()), 65);
    const int m = table::southSlotCard(x.g, 5);
    x.g.menuRequested = YES;
    clock.restart();
    table::moveFace(*x.t, m, table::trickPlace(x.g, NORTH), table::userMoveSteps(0));
    EXPECT_EQ(table::lastMoveFrameTicks(*x.t).size(), 33u);
    EXPECT_LT(clock.elapsed(), 300);
    EXPECT_EQ(x.t->vcCard[m]->pos(), table::trickPlace(x.g, NORTH));
    EXPECT_EQ(table::faceUpMoveSteps(20), 4);
}

TEST(TableMovement, TheDealLeavesEveryBackInItsRow) {
    Table640 x;
    x.t->show();
    table::dealAnimation(*x.t);
    for (int seat : {WEST, NORTH, EAST}) {
        auto& backs = seat == WEST ? x.t->vcLeftBack : seat == EAST ? x.t->vcRightBack : x.t->vcBack;
        for (int i = 0; i < 13; ++i) {
            EXPECT_TRUE(backs[i]->isVisibleTo(x.t.get()));
            EXPECT_EQ(backs[i]->pos(), table::backPlace(x.g, seat, i, backs[i]->width())) << seat << "/" << i;
        }
    }
    for (table::MaskedPicture* f : x.t->vcMovingCard) EXPECT_FALSE(f->isVisibleTo(x.t.get()));
}

// ---------------------------------------------------------------- the seam

TEST(TableSeam, EachSeatHasItsMessageLabelAndSouthsIsTheStatusLine) {
    Table640 x;
    x.g.gameState = 2;
    x.g.frontend.setMessageLabel(EAST, "1 heart");
    EXPECT_EQ(x.t->messagelabel[2]->text(), "1 heart");
    x.g.gameState = 0;
    x.g.frontend.setMessageLabel(SOUTH, "play a card");
    EXPECT_EQ(x.t->messagelabel[3]->text(), "play a card");
    EXPECT_EQ(x.t->messagelabel[2]->text(), "1 heart");
    x.g.frontend.setMessageLabel(5, "nobody");  // no such seat: nothing changes
    for (int seat = 1; seat <= 4; ++seat) x.g.frontend.setMessageLabel(seat, "");
    for (QLabel* l : x.t->messagelabel) EXPECT_TRUE(l->text().isEmpty()) << l->objectName().toStdString();
}

TEST(TableSeam, TheCloseBoxEndsTheProgramAtTheNextPump) {
    Table640 x;
    x.t->show();
    EXPECT_NO_THROW(x.g.frontend.pumpEvents());
    x.t->close();
    EXPECT_TRUE(x.t->closedByUser);
    EXPECT_TRUE(table::taskbarShown());
    EXPECT_THROW(x.g.frontend.pumpEvents(), EndProgram);
}

TEST(TableWindow, TheReplayPanelFollowsTheMouseWhileItsButtonIsHeld) {
    Table640 x;
    x.t->show();
    QWidget* panel = x.t->ReplayFrame3D;
    panel->show();
    const QPoint start = panel->pos();
    QTest::mousePress(panel, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QMouseEvent move(QEvent::MouseMove, QPointF(35, 25), panel->mapToGlobal(QPointF(35, 25)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(panel, &move);
    QTest::mouseRelease(panel, Qt::LeftButton, Qt::NoModifier, QPoint(35, 25));
    EXPECT_EQ(panel->pos(), start + QPoint(30, 20));
    // Without the button held it stays.
    QMouseEvent idle(QEvent::MouseMove, QPointF(60, 60), panel->mapToGlobal(QPointF(60, 60)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(panel, &idle);
    EXPECT_EQ(panel->pos(), start + QPoint(30, 20));
    EXPECT_EQ(x.t->windowTitle(), "Dududu From Pomelo");
    EXPECT_EQ(x.t->objectName(), "formbrg");
}

TEST(TableWindow, TheClothIsTheColourOrTheTextureInRows) {
    // No texture: the table colour, and the yellow, red and green texts.
    {
        GameState g;
        useScreen(g, 640, 480);
        g.texture = 0;
        g.tableColour = 0x102030;  // blue 0x10, green 0x20, red 0x30
        CardTable t(g);
        t.show();
        ASSERT_EQ(t.cloth.size(), t.size());
        EXPECT_EQ(t.cloth.pixelColor(5, 5), QColor(0x30, 0x20, 0x10));
        EXPECT_EQ(t.namelabel[0]->palette().color(QPalette::WindowText), QColor(0xFF, 0, 0));
        EXPECT_EQ(t.messagelabel[3]->palette().color(QPalette::WindowText), QColor(0xFF, 0xFF, 0));
    }
    // "bat" (9): the tile in rows from the top left corner and nothing else.
    {
        GameState g;
        useScreen(g, 640, 480);
        g.texture = 9;
        CardTable t(g);
        ASSERT_EQ(t.tile.size(), QSize(120, 100)) << "no texture sheet";
        t.show();
        int off = 0;
        for (int y = 0; y < 480; y += 7)
            for (int x = 0; x < 640; x += 7)
                if (t.cloth.pixel(x, y) != t.tile.pixel(x % 120, y % 100)) ++off;
        EXPECT_EQ(off, 0);
    }
    // "love" (3): 40 more tiles at random places break the rows somewhere; black texts.
    {
        GameState g;
        useScreen(g, 640, 480);
        g.texture = 3;
        CardTable t(g);
        t.show();
        int off = 0;
        for (int y = 0; y < 480; y += 3)
            for (int x = 0; x < 640; x += 3)
                if (t.cloth.pixel(x, y) != t.tile.pixel(x % 120, y % 100)) ++off;
        EXPECT_GT(off, 0);
        EXPECT_EQ(t.messagelabel[3]->palette().color(QPalette::WindowText), QColor(0, 0, 0));
    }
}

TEST(TableWindow, MissingSheetsLeaveTheCardsWithoutPicturesAndTheTableGoesOn) {
    GameState g;
    useScreen(g, 800, 600);
    g.appFolder = "/nonexistent/";
    ASSERT_FALSE(dealFromText(g, DEAL).has_value());
    std::vector<std::string> boxes;
    g.frontend.messageBox = [&](const std::string& text, const std::string&, Icon, Buttons) {
        boxes.push_back(text);
        return Answer::Ok;
    };
    CardTable t(g);
    t.show();
    EXPECT_FALSE(t.vcCard[1]->hasPicture());
    EXPECT_TRUE(t.tile.isNull());
    table::refreshTable(t, 0, 0);
    table::dealAnimation(t);
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(t.cloth.pixelColor(3, 3), table::tableColourOf(g.tableColour));
}

// A question asked while a modal window is up (the main menu, Preferences) stands over that window,
// not over the table, so the window stays in sight while the question waits.
TEST(MessageBoxes, AQuestionFromAModalWindowStandsOverThatWindow) {
    Table640 x;
    x.t->show();
    table::installQtFrontend(x.g, x.f, {});  // the real message boxes again
    x.f.table = x.t.get();
    QDialog modal(x.t.get());
    QWidget* parentSeen = nullptr;
    bool answered = false;
    QTimer::singleShot(0, &modal, [&] {
        QTimer::singleShot(50, [&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                parentSeen = box->parentWidget();
                box->button(QMessageBox::No)->click();
            }
        });
        answered = x.g.frontend.messageBox("Really Quit?", "OK?", Icon::Question, Buttons::YesNo) == Answer::No;
        modal.accept();
    });
    modal.exec();
    EXPECT_TRUE(answered);
    EXPECT_EQ(parentSeen, &modal);
}
