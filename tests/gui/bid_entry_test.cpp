// South's bid entry: every style hands the same picks over, double and redouble are offered only
// when legal, the keyboard, the Score Table window and a refused bid ("bid again").
#include <gtest/gtest.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QRegion>
#include <QTest>
#include <QTimer>

#include <string>
#include <vector>

#include "bidding/auction.h"
#include "bidding/hand_fixture.h"
#include "core/encodings.h"
#include "core/game_state.h"
#include "core/screen.h"
#include "table/bid_entry.h"
#include "table/masked_picture.h"
#include "table/score_table.h"

using namespace core;

namespace {

constexpr int STANDARD = 0, TILES = 1, BLACKBOARD = 2, LIST = 3;

struct EntryTable {
    GameState g;
    QWidget table;
    table::BidEntry* entry = nullptr;

    explicit EntryTable(int style = STANDARD) {
        g.appFolder = std::string(DUDUDU_DATA) + "/";
        g.playOptions = static_cast<i16>(2 * style + 1);   // the play-for-partner bit must survive
        table.resize(640, 480);
        entry = table::createBidEntry(g, &table);
        table.show();
    }
    template <class T>
    T* find(const QString& name) {
        T* w = table.findChild<T*>(name);
        EXPECT_NE(w, nullptr) << name.toStdString();
        return w;
    }
    QPushButton* button(int i) { return find<QPushButton>(QStringLiteral("bidbutton%1").arg(i)); }
    table::MaskedPicture* tile(int i) { return find<table::MaskedPicture>(QStringLiteral("vcMASKPIC1%1").arg(i)); }
    QComboBox* list() { return find<QComboBox>("ComboBid"); }
    table::ScoreTable* scoreTable() { return find<table::ScoreTable>("formbrgi"); }
    void show(bool doubleLegal = true, bool redoubleLegal = true, const std::string& text = "bid ?") {
        g.frontend.showBidEntry(doubleLegal, redoubleLegal, text);
    }
    std::pair<int, int> picks() const { return {g.bidPickLevel, g.bidPickStrain}; }
    void click(QWidget* w, Qt::MouseButton b = Qt::LeftButton) {
        QTest::mouseClick(w, b, {}, w->rect().center());
    }
    void clickTile(int i) {
        click(tile(i));
        QTest::qWait(260);   // the lit tile shows for 0.2 s before the pick
    }
    QPoint cellCentre(int level, int strain) { return scoreTable()->cellRect(strain - 1, level - 1).center(); }
    void releaseOnCell(int level, int strain) {
        QTest::mouseClick(scoreTable(), Qt::LeftButton, {}, cellCentre(level, strain));
    }
};

const std::pair<int, int> NONE{0, 0}, THREE_HEARTS{3, HEARTS}, PASSED{900, 900}, DOUBLED{200, 200},
    REDOUBLED{300, 300};

// ---------------------------------------------------------------- every style gives the same picks

struct StyleCase {
    const char* name;
    int style;
    std::function<void(EntryTable&)> act;
    std::pair<int, int> expected;
};

void listChoose(EntryTable& t, int index) { emit t.list()->activated(index); }

class EveryStyle : public ::testing::TestWithParam<StyleCase> {};

TEST_P(EveryStyle, HandsOverThePickAndHidesTheBoard) {
    const StyleCase& c = GetParam();
    EntryTable t(c.style);
    t.show();
    ASSERT_TRUE(t.entry->board(c.style)->isVisible());
    c.act(t);
    EXPECT_EQ(t.picks(), c.expected);
    EXPECT_FALSE(t.entry->board(c.style)->isVisible());
    EXPECT_FALSE(t.entry->live());
    EXPECT_FALSE(t.scoreTable()->isVisible());
}

const StyleCase STYLE_CASES[] = {
    {"ButtonsLevelThenStrain", STANDARD, [](EntryTable& t) { t.click(t.button(2)); t.click(t.button(9)); }, THREE_HEARTS},
    {"ButtonsStrainThenLevel", STANDARD, [](EntryTable& t) { t.click(t.button(9)); t.click(t.button(2)); }, THREE_HEARTS},
    {"ButtonsSevenNoTrumps", STANDARD, [](EntryTable& t) { t.click(t.button(6)); t.click(t.button(11)); }, {7, NOTRUMPS}},
    {"ButtonsPass", STANDARD, [](EntryTable& t) { t.click(t.button(12)); }, PASSED},
    {"ButtonsDouble", STANDARD, [](EntryTable& t) { t.click(t.button(13)); }, DOUBLED},
    {"ButtonsRedouble", STANDARD, [](EntryTable& t) { t.click(t.button(14)); }, REDOUBLED},
    {"TilesLevelThenStrain", TILES, [](EntryTable& t) { t.clickTile(2); t.clickTile(9); }, THREE_HEARTS},
    {"TilesPass", TILES, [](EntryTable& t) { t.clickTile(12); }, PASSED},
    {"TilesDouble", TILES, [](EntryTable& t) { t.clickTile(13); }, DOUBLED},
    {"TilesRedouble", TILES, [](EntryTable& t) { t.clickTile(14); }, REDOUBLED},
    {"BlackboardCell", BLACKBOARD, [](EntryTable& t) { t.releaseOnCell(3, HEARTS); }, THREE_HEARTS},
    {"BlackboardOneClub", BLACKBOARD, [](EntryTable& t) { t.releaseOnCell(1, CLUBS); }, {1, CLUBS}},
    {"BlackboardPass", BLACKBOARD, [](EntryTable& t) { t.click(t.find<QPushButton>("PassButton0")); }, PASSED},
    {"BlackboardDouble", BLACKBOARD, [](EntryTable& t) { t.click(t.find<QPushButton>("PassButton1")); }, DOUBLED},
    {"BlackboardRedouble", BLACKBOARD, [](EntryTable& t) { t.click(t.find<QPushButton>("PassButton2")); }, REDOUBLED},
    {"ListThreeHearts", LIST, [](EntryTable& t) { listChoose(t, 13); }, THREE_HEARTS},
    {"ListOneClub", LIST, [](EntryTable& t) { listChoose(t, 1); }, {1, CLUBS}},
    {"ListSevenNoTrumps", LIST, [](EntryTable& t) { listChoose(t, 35); }, {7, NOTRUMPS}},
    {"ListFirstPass", LIST, [](EntryTable& t) { listChoose(t, 0); }, PASSED},
    {"ListLastPass", LIST, [](EntryTable& t) { listChoose(t, 38); }, PASSED},
    {"ListDouble", LIST, [](EntryTable& t) { listChoose(t, 36); }, DOUBLED},
    {"ListRedouble", LIST, [](EntryTable& t) { listChoose(t, 37); }, REDOUBLED},
};
INSTANTIATE_TEST_SUITE_P(BidEntry, EveryStyle, ::testing::ValuesIn(STYLE_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(BidEntry, ListItemsInOrder) {
    EntryTable t(LIST);
    QComboBox* list = t.list();
    ASSERT_EQ(list->count(), 39);
    EXPECT_EQ(list->itemText(0).toStdString(), "Pass        ");
    EXPECT_EQ(list->itemText(1).trimmed().toStdString(), "1 clubs");
    EXPECT_EQ(list->itemText(13).trimmed().toStdString(), "3 hearts");
    EXPECT_EQ(list->itemText(35).trimmed().toStdString(), "7 no trumps");
    EXPECT_EQ(list->itemText(36).toStdString(), "Double      ");
    EXPECT_EQ(list->itemText(37).toStdString(), "ReDouble    ");
    EXPECT_EQ(list->itemText(38).toStdString(), "Pass        ");
}

// ---------------------------------------------------------------- legality of double and redouble

// An auction up to South's turn: the dealer and the calls in order from the dealer.
void auctionTo(GameState& g, int dealer, const std::vector<int>& calls) {
    g.dealer = static_cast<i16>(dealer);
    g.contractBid = 10;
    g.doubleState = 0;
    int seat = dealer, round = 1;
    for (int call : calls) {
        g.auction[round][seat] = static_cast<i16>(call);
        if (isBid(call)) g.contractBid = static_cast<i16>(call), g.doubleState = 0;
        if (call == DOUBLE) g.doubleState = 1;
        if (call == REDOUBLE) g.doubleState = 2;
        seat = nextSeat(seat);
        if (seat == dealer) ++round;
    }
    ASSERT_EQ(seat, SOUTH) << "the calls must lead to South's turn";
    g.auctionRound = static_cast<i16>(round);
}

struct LegalityCase {
    const char* name;
    int dealer;
    std::vector<int> calls;
    bool doubleOffered, redoubleOffered;
};
class Legality : public ::testing::TestWithParam<LegalityCase> {};

TEST_P(Legality, GreysWhatIsNotLegal) {
    const LegalityCase& c = GetParam();
    for (int style : {STANDARD, TILES, BLACKBOARD}) {
        EntryTable t(style);
        auctionTo(t.g, c.dealer, c.calls);
        t.show(bidding::doubleLegal(t.g), bidding::redoubleLegal(t.g));
        EXPECT_EQ(t.button(13)->isEnabled(), c.doubleOffered) << "style " << style;
        EXPECT_EQ(t.button(14)->isEnabled(), c.redoubleOffered) << "style " << style;
        EXPECT_EQ(t.find<QPushButton>("PassButton1")->isEnabled(), c.doubleOffered);
        EXPECT_EQ(t.find<QPushButton>("PassButton2")->isEnabled(), c.redoubleOffered);
        if (style == TILES) {
            EXPECT_EQ(t.tile(13)->isVisible(), c.doubleOffered);
            EXPECT_EQ(t.find<QWidget>("LabelBid8")->isVisible(), c.doubleOffered);   // "D"
            EXPECT_EQ(t.tile(14)->isVisible(), c.redoubleOffered);
            EXPECT_EQ(t.find<QWidget>("LabelBid9")->isVisible(), c.redoubleOffered);  // "R"
        }
        // Whatever is not offered cannot be called by any device.
        if (!c.doubleOffered) {
            t.entry->standardButton(13);
            t.entry->tileClicked(13);
            t.entry->passButton(1);
            t.entry->handleKey(Qt::Key_U, {});
            QTest::qWait(style == TILES ? 260 : 0);
            EXPECT_EQ(t.picks(), NONE) << "style " << style;
        }
        if (!c.redoubleOffered) {
            t.entry->standardButton(14);
            t.entry->tileClicked(14);
            t.entry->passButton(2);
            t.entry->handleKey(Qt::Key_R, {});
            QTest::qWait(style == TILES ? 260 : 0);
            EXPECT_EQ(t.picks(), NONE) << "style " << style;
        }
        EXPECT_TRUE(t.entry->live());
    }
}

const LegalityCase LEGALITY_CASES[] = {
    {"NoBidYet", WEST, {PASS, PASS, PASS}, false, false},
    {"PartnerBidLast", WEST, {13, 22, PASS}, false, false},
    {"OpponentBidLast", WEST, {13, PASS, PASS}, true, false},
    {"OpponentOvercallsPartner", WEST, {PASS, 11, 12}, true, false},
    {"OpponentDoubledPartner", WEST, {PASS, 14, DOUBLE}, false, true},
    {"OpponentDoubledSouthsOwnBid", SOUTH, {11, DOUBLE, PASS, PASS}, false, true},
    {"AlreadyRedoubled", WEST, {13, PASS, PASS, DOUBLE, REDOUBLE, PASS, PASS}, false, false},
};
INSTANTIATE_TEST_SUITE_P(BidEntry, Legality, ::testing::ValuesIn(LEGALITY_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- the keyboard

struct KeyCase {
    const char* name;
    std::vector<std::pair<int, Qt::KeyboardModifiers>> keys;
    std::pair<int, int> expected;
};
class Keyboard : public ::testing::TestWithParam<KeyCase> {};

TEST_P(Keyboard, KeysPickAsTheButtons) {
    const KeyCase& c = GetParam();
    for (int style : {STANDARD, TILES, BLACKBOARD, LIST}) {
        EntryTable t(style);
        t.show(true, false);
        for (const auto& [key, modifiers] : c.keys) EXPECT_TRUE(t.entry->handleKey(key, modifiers));
        EXPECT_EQ(t.picks(), c.expected) << "style " << style;
        EXPECT_EQ(t.entry->board(style)->isVisible(), c.expected.first == 0 || c.expected.second == 0);
    }
}

const KeyCase KEY_CASES[] = {
    {"F3ThenF10", {{Qt::Key_F3, {}}, {Qt::Key_F10, {}}}, THREE_HEARTS},
    {"F10ThenF3", {{Qt::Key_F10, {}}, {Qt::Key_F3, {}}}, THREE_HEARTS},
    {"F1AndF8", {{Qt::Key_F1, {}}, {Qt::Key_F8, {}}}, {1, CLUBS}},
    {"F7AndF12", {{Qt::Key_F7, {}}, {Qt::Key_F12, {}}}, {7, NOTRUMPS}},
    {"DigitAndLetter", {{Qt::Key_3, {}}, {Qt::Key_H, {}}}, THREE_HEARTS},
    {"LettersWithModifiers", {{Qt::Key_S, Qt::ShiftModifier}, {Qt::Key_4, Qt::ControlModifier}}, {4, SPADES}},
    {"DiamondsAndNoTrumps", {{Qt::Key_D, {}}, {Qt::Key_N, {}}, {Qt::Key_2, Qt::AltModifier}}, {2, NOTRUMPS}},
    {"ClubsAfterTheLevel", {{Qt::Key_5, {}}, {Qt::Key_C, {}}}, {5, CLUBS}},
    {"Pass", {{Qt::Key_P, {}}}, PASSED},
    {"Double", {{Qt::Key_U, {}}}, DOUBLED},
    {"RedoubleNotOffered", {{Qt::Key_R, {}}}, NONE},
    {"LevelAloneWaits", {{Qt::Key_6, {}}}, {6, 0}},
};
INSTANTIATE_TEST_SUITE_P(BidEntry, Keyboard, ::testing::ValuesIn(KEY_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(BidEntry, KeysOutsideTheEntryAreLeftToTheTable) {
    EntryTable t;
    EXPECT_FALSE(t.entry->handleKey(Qt::Key_F3, {}));   // no entry shown: F3 plays a card
    t.show();
    EXPECT_FALSE(t.entry->handleKey(Qt::Key_O, Qt::AltModifier));
    EXPECT_FALSE(t.entry->handleKey(Qt::Key_A, {}));
    EXPECT_TRUE(t.entry->handleKey(Qt::Key_Escape, {}));
    EXPECT_EQ(t.picks(), NONE);
    EXPECT_TRUE(t.entry->handleKey(Qt::Key_P, {}));
    EXPECT_FALSE(t.entry->handleKey(Qt::Key_F3, {}));   // the entry is over
    EXPECT_EQ(t.picks(), PASSED);
}

// ---------------------------------------------------------------- the devices' own behaviour

TEST(BidEntry, OutlineFollowsTheLastButtonAndRightButtonClears) {
    EntryTable t;
    t.show();
    QWidget* outline = t.find<QWidget>("buttonpushedshape");
    EXPECT_FALSE(outline->isVisible());
    t.click(t.button(4));
    EXPECT_EQ(t.picks(), std::make_pair(5, 0));
    ASSERT_TRUE(outline->isVisible());
    EXPECT_TRUE(outline->geometry().contains(t.button(4)->geometry()));
    t.click(t.button(9), Qt::RightButton);
    EXPECT_EQ(t.picks(), NONE);
    EXPECT_FALSE(outline->isVisible());
    EXPECT_TRUE(t.entry->live());
    // A half-made pick shown again is cleared and the outline is gone.
    t.click(t.button(1));
    t.show();
    EXPECT_EQ(t.picks(), NONE);
    EXPECT_FALSE(outline->isVisible());
}

TEST(BidEntry, ReserveTileStaysOverTheChosenLevel) {
    EntryTable t(TILES);
    t.show();
    table::MaskedPicture* levelReserve = t.tile(15);
    table::MaskedPicture* strainReserve = t.tile(16);
    EXPECT_FALSE(levelReserve->isVisible());
    t.click(t.tile(3));
    EXPECT_EQ(t.picks(), NONE);   // the pick waits for the lit tile to be seen
    ASSERT_TRUE(levelReserve->isVisible());
    EXPECT_EQ(levelReserve->pos(), t.tile(3)->pos());
    QTest::qWait(260);
    EXPECT_EQ(t.picks(), std::make_pair(4, 0));
    EXPECT_TRUE(levelReserve->isVisible());
    EXPECT_FALSE(strainReserve->isVisible());
    // A click on the lit tile is a click on the tile beneath it.
    t.clickTile(15);
    EXPECT_EQ(t.picks(), std::make_pair(4, 0));
    t.clickTile(10);
    EXPECT_EQ(strainReserve->pos(), t.tile(10)->pos());
    EXPECT_EQ(t.picks(), std::make_pair(4, SPADES));
    // The next entry starts with both lit tiles hidden.
    t.show();
    EXPECT_FALSE(levelReserve->isVisible());
    EXPECT_FALSE(strainReserve->isVisible());
}

TEST(BidEntry, TilesHaveTheirPicturesAndLetters) {
    EntryTable t(TILES);
    t.show();
    for (int i = 0; i < 17; ++i) EXPECT_TRUE(t.tile(i)->hasPicture()) << i;
    // The 640 x 480 class: 57 x 26, the lit ones the same size.
    EXPECT_EQ(t.tile(0)->size(), QSize(57, 26));
    EXPECT_EQ(t.tile(15)->size(), QSize(57, 26));
    // Letters stand on the left part of their tiles.
    QWidget* three = t.find<QWidget>("LabelBid2");
    EXPECT_TRUE(t.tile(2)->geometry().contains(three->geometry().center()));
    EXPECT_LT(three->geometry().center().x(), t.tile(2)->geometry().center().x());
    QWidget* hearts = t.find<QWidget>("vcSuit3");
    EXPECT_TRUE(t.tile(9)->geometry().contains(hearts->geometry().center()));
    // All tiles fit in their board.
    for (int i = 0; i < 15; ++i) EXPECT_TRUE(t.entry->board(TILES)->rect().contains(t.tile(i)->geometry())) << i;
}

TEST(BidEntry, BoardsSitAboveSouthsCards) {
    for (auto [w, h] : {std::pair{640, 480}, std::pair{1024, 768}, std::pair{1280, 1024}}) {
        GameState g;
        g.screenWidth = w * 15;
        g.screenHeight = h * 15;
        g.scaleX = w / 640.0;
        g.scaleY = h / 480.0;
        g.fontScale = g.scaleY;
        QWidget table;
        table.resize(w, h);
        table::BidEntry* entry = table::createBidEntry(g, &table);
        const int southCards = static_cast<int>(g.scaleY * 5550 / 15);
        for (int style = 0; style < 4; ++style) {
            const QRect board = entry->board(style)->geometry();
            EXPECT_LE(board.bottom(), southCards) << w << " style " << style;
            EXPECT_EQ(board.left() % 8, 0) << w;
            for (QWidget* child : entry->board(style)->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                if (child->isWindow() || child->objectName() == "buttonpushedshape") continue;
                EXPECT_TRUE(QRect(QPoint(0, 0), board.size()).contains(child->geometry()))
                    << w << " " << child->objectName().toStdString();
            }
        }
    }
}

TEST(BidEntry, StandardLabelsKeepClearOfEveryButton) {
    // The labels are as tall as the buttons' rows and sit between the columns: on every screen
    // class each keeps a few pixels from every button, and the board stays at its place.
    for (auto [w, h] : {std::pair{640, 480}, std::pair{1024, 768}, std::pair{1600, 1200}, std::pair{1024, 600},
                        std::pair{768, 1024}}) {
        GameState g;
        g.appFolder = std::string(DUDUDU_DATA) + "/";
        g.screenWidth = w * 15;
        g.screenHeight = h * 15;
        computeScale(g);
        QWidget table;
        table.resize(w, h);
        table::BidEntry* entry = table::createBidEntry(g, &table);
        QWidget* board = entry->board(STANDARD);
        EXPECT_EQ(board->x(), static_cast<int>(g.scaleX * 2280 / 120) * 8) << w;
        const int room = std::max(3, static_cast<int>(4 * g.scaleX));
        for (int i = 0; i < 15; ++i) {
            const QLabel* label = board->findChild<QLabel*>(QStringLiteral("Label1%1").arg(i));
            ASSERT_NE(label, nullptr);
            for (int j = 0; j < 15; ++j) {
                const QRect button = board->findChild<QPushButton*>(QStringLiteral("bidbutton%1").arg(j))->geometry();
                EXPECT_FALSE(label->geometry().adjusted(-room, 0, room, 0).intersects(button))
                    << w << "x" << h << " label " << i << " touches button " << j;
            }
        }
    }
}

TEST(BidEntry, ListChoicesThatAreNotCalls) {
    EntryTable t(LIST);
    t.show(false, false);
    EXPECT_EQ(t.list()->currentIndex(), -1);
    EXPECT_EQ(t.list()->placeholderText().toStdString(), "bid ?");
    listChoose(t, 36);   // double, not legal
    EXPECT_EQ(t.picks(), NONE);
    EXPECT_EQ(t.list()->placeholderText().toStdString(), "bid again");
    EXPECT_EQ(t.list()->currentIndex(), -1);
    listChoose(t, 37);   // redouble, not legal
    EXPECT_EQ(t.picks(), NONE);
    listChoose(t, -1);   // nothing chosen
    EXPECT_EQ(t.picks(), NONE);
    EXPECT_TRUE(t.entry->live());
    // With another style the hidden list picks nothing.
    EntryTable buttons(STANDARD);
    buttons.show();
    emit buttons.list()->activated(13);
    EXPECT_EQ(buttons.picks(), NONE);
}

TEST(BidEntry, BidAgainShowsTheBoardWithClearedPicks) {
    EntryTable t(LIST);
    t.show();
    listChoose(t, 13);
    ASSERT_FALSE(t.entry->board(LIST)->isVisible());
    t.g.frontend.hideBidEntry();
    t.show(true, false, "bid again");
    EXPECT_EQ(t.picks(), NONE);
    EXPECT_TRUE(t.entry->live());
    EXPECT_TRUE(t.entry->board(LIST)->isVisible());
    EXPECT_EQ(t.list()->placeholderText().toStdString(), "bid again");
    EXPECT_EQ(t.list()->currentIndex(), -1);
    listChoose(t, 13);   // the same item can be chosen again
    EXPECT_EQ(t.picks(), THREE_HEARTS);
}

// A real auction: West opens one heart, South's one club is refused and the list asks again.
TEST(BidEntry, RefusedBidAsksAgainInARealAuction) {
    EntryTable t(LIST);
    bidding_fixture::dealHands(t.g, {{WEST, "A2.AKJ32.5432.32"}, {SOUTH, "KQJ.Q54.AKQ.AKQJ"}});
    t.g.dealer = SOUTH;   // West deals this hand
    double clock = 1000;
    t.g.frontend.secondsSinceMidnight = [&clock] { return clock; };
    t.g.frontend.sleepMs = [&clock](int ms) { clock += ms / 1000.0; };
    t.g.frontend.pumpEvents = [] { QCoreApplication::processEvents(); };
    t.g.frontend.setMessageLabel = [&t](int seat, const std::string& text) {
        if (seat == SOUTH && !text.empty()) t.g.abortRequested = YES;   // stop once South's call is in
    };
    std::vector<std::string> texts;
    std::vector<std::string> listTexts;
    const auto show = t.g.frontend.showBidEntry;
    t.g.frontend.showBidEntry = [&](bool doubleLegal, bool redoubleLegal, const std::string& text) {
        texts.push_back(text);
        show(doubleLegal, redoubleLegal, text);
        listTexts.push_back(t.list()->placeholderText().toStdString());
        const int item = texts.size() == 1 ? 1 : 4;   // one club, then one spade
        if (texts.size() > 2) t.g.abortRequested = YES;
        else QTimer::singleShot(0, t.list(), [&t, item] { emit t.list()->activated(item); });
    };
    int bidder = 0;
    bidding::runAuction(t.g, bidder);
    ASSERT_EQ(t.g.auction[1][WEST], 13);
    EXPECT_EQ(texts, (std::vector<std::string>{"bid ?", "bid again"}));
    EXPECT_EQ(listTexts, texts);
    EXPECT_EQ(t.g.auction[1][SOUTH], 14);
    EXPECT_FALSE(t.entry->live());
}

// ---------------------------------------------------------------- the Score Table window

TEST(ScoreTable, CellsAtOrBelowTheContractStayRed) {
    EntryTable t(BLACKBOARD);
    t.g.contractBid = 33;   // three hearts
    t.show();
    table::ScoreTable* board = t.scoreTable();
    ASSERT_TRUE(board->isVisible());
    EXPECT_FALSE(board->rect().intersects(board->markerRect()));   // parked out of the grid
    t.entry->handleKey(Qt::Key_2, {});   // a half-made pick
    t.releaseOnCell(3, CLUBS);
    EXPECT_FALSE(board->markerBlack());
    EXPECT_EQ(board->markerRect(), board->cellRect(0, 2));
    EXPECT_EQ(t.picks(), NONE);
    t.releaseOnCell(3, HEARTS);   // the contract itself
    EXPECT_FALSE(board->markerBlack());
    EXPECT_EQ(t.picks(), NONE);
    EXPECT_TRUE(board->isVisible());
    t.releaseOnCell(3, SPADES);
    EXPECT_EQ(t.picks(), std::make_pair(3, SPADES));
    EXPECT_FALSE(board->isVisible());
}

TEST(ScoreTable, MarkerFollowsTheMouse) {
    EntryTable t(BLACKBOARD);
    t.g.contractBid = 24;
    t.show();
    table::ScoreTable* board = t.scoreTable();
    struct {
        int level, strain;
        bool black;
    } cells[] = {{2, SPADES, false}, {2, NOTRUMPS, true}, {1, NOTRUMPS, false}, {7, CLUBS, true}};
    for (const auto& c : cells) {
        const QPointF at = t.cellCentre(c.level, c.strain);
        QMouseEvent move(QEvent::MouseMove, at, board->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(board, &move);
        EXPECT_EQ(board->markerRect(), board->cellRect(c.strain - 1, c.level - 1)) << c.level << c.strain;
        EXPECT_EQ(board->markerBlack(), c.black) << c.level << c.strain;
    }
    EXPECT_EQ(board->cellAt(QPoint(2, 2)), QPoint(-1, -1));
    EXPECT_EQ(board->cellAt(board->cellRect(4, 6).bottomRight() + QPoint(2, 2)), QPoint(-1, -1));
}

TEST(ScoreTable, PictureByScoringAndVulnerability) {
    struct {
        int rubber, vulnerableTeams, chicagoDeal, dealerVulnerable, dealer, picture;
    } cases[] = {
        {1, 0, 0, 1, WEST, 2}, {1, 1, 0, 1, WEST, 2}, {1, 2, 0, 1, WEST, 3}, {1, 3, 0, 1, WEST, 3},
        {0, 0, 1, 1, NORTH, 0}, {0, 0, 4, 1, WEST, 1},
        {0, 0, 2, 1, NORTH, 1}, {0, 0, 3, 1, SOUTH, 1}, {0, 0, 2, 1, EAST, 0},
        {0, 0, 2, 0, WEST, 1}, {0, 0, 3, 0, EAST, 1}, {0, 0, 3, 0, NORTH, 0},
    };
    for (const auto& c : cases) {
        GameState g;
        g.rubberScoring = static_cast<i16>(c.rubber);
        g.vulnerableTeams = static_cast<i16>(c.vulnerableTeams);
        g.chicagoDeal = static_cast<i16>(c.chicagoDeal);
        g.chicagoDealerVulnerable = static_cast<i16>(c.dealerVulnerable);
        g.dealer = static_cast<i16>(c.dealer);
        EXPECT_EQ(table::ScoreTable::pictureIndex(g), c.picture)
            << c.rubber << " " << c.vulnerableTeams << " " << c.chicagoDeal << " " << c.dealer;
    }
}

TEST(ScoreTable, DraggedByItsTopAndNotPickedThen) {
    EntryTable t(BLACKBOARD);
    t.show();
    table::ScoreTable* board = t.scoreTable();
    auto send = [board](QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons buttons) {
        QMouseEvent e(type, QPointF(at), QPointF(board->mapToGlobal(at)), button, buttons, Qt::NoModifier);
        QCoreApplication::sendEvent(board, &e);
    };
    const QPoint start = board->pos();
    const QPoint grip(board->width() / 2, board->height() / 20);   // the top 12% of the picture
    send(QEvent::MouseButtonPress, grip, Qt::LeftButton, Qt::LeftButton);
    send(QEvent::MouseMove, grip + QPoint(30, 20), Qt::NoButton, Qt::LeftButton);
    EXPECT_EQ(board->pos(), start + QPoint(30, 20));
    send(QEvent::MouseButtonRelease, grip + QPoint(30, 20), Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(t.picks(), NONE);
    // A press lower down does not drag, and a release on a cell picks it.
    const QPoint cell = t.cellCentre(1, NOTRUMPS);
    send(QEvent::MouseButtonPress, cell, Qt::LeftButton, Qt::LeftButton);
    send(QEvent::MouseMove, cell + QPoint(0, 1), Qt::NoButton, Qt::LeftButton);
    EXPECT_EQ(board->pos(), start + QPoint(30, 20));
    send(QEvent::MouseButtonRelease, cell + QPoint(0, 1), Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(t.picks(), std::make_pair(1, NOTRUMPS));
    // Shown again, it stays where it was put.
    t.show();
    EXPECT_EQ(board->pos(), start + QPoint(30, 20));
}

TEST(ScoreTable, CutToItsOutline) {
    const int w = 272, h = 226;
    const QRegion shape(table::ScoreTable::outline(w, h), Qt::WindingFill);
    EXPECT_FALSE(shape.contains(QPoint(1, 1)));              // beside the board, above the ledge
    EXPECT_FALSE(shape.contains(QPoint(w - 2, 1)));
    EXPECT_TRUE(shape.contains(QPoint(w / 2, h / 2)));       // the board
    EXPECT_TRUE(shape.contains(QPoint(1, h - 2)));           // the ledge runs the full width
    EXPECT_TRUE(shape.contains(QPoint(w - 2, h - 2)));
}

TEST(ScoreTable, CloseCrossHidesTheWindowAndClearsTheMark) {
    EntryTable t(BLACKBOARD);
    std::vector<bool> marks;
    t.entry->onScoreTableShown = [&marks](bool shown) { marks.push_back(shown); };
    t.show();
    table::ScoreTable* board = t.scoreTable();
    ASSERT_TRUE(board->isVisible());
    QWidget* cross = board->closeCross();
    EXPECT_LE(cross->geometry().right(), board->width() * 1204 / 1238);
    t.click(cross);
    EXPECT_FALSE(board->isVisible());
    EXPECT_EQ(marks, (std::vector<bool>{true, false}));
}

TEST(ScoreTable, MenuItemQuestionWhileBiddingOnTheBoard) {
    for (Answer answer : {Answer::No, Answer::Yes}) {
        EntryTable t(BLACKBOARD);
        std::vector<std::string> titles;
        t.g.frontend.messageBox = [&](const std::string&, const std::string& title, Icon, Buttons b) {
            titles.push_back(title);
            EXPECT_EQ(b, Buttons::YesNo);
            return answer;
        };
        t.show();
        t.entry->scoreTableMenuItem(true);
        ASSERT_EQ(titles, std::vector<std::string>{"Choose know to keep this bidding method"});
        if (answer == Answer::No) {
            EXPECT_EQ(t.g.playOptions, 2 * BLACKBOARD + 1);
            EXPECT_TRUE(t.scoreTable()->isVisible());
        } else {
            EXPECT_EQ(t.g.playOptions, 1);   // standard buttons, play-for-partner kept
            EXPECT_FALSE(t.scoreTable()->isVisible());
            EXPECT_TRUE(t.entry->board(STANDARD)->isVisible());   // South can still bid
            t.click(t.button(0));
            t.click(t.button(7));
            EXPECT_EQ(t.picks(), std::make_pair(1, CLUBS));
        }
    }
}

TEST(ScoreTable, MenuItemTogglesTheWindowOtherwise) {
    EntryTable t(STANDARD);
    int questions = 0;
    t.g.frontend.messageBox = [&](const std::string&, const std::string&, Icon, Buttons) {
        ++questions;
        return Answer::Yes;
    };
    t.entry->scoreTableMenuItem(false);
    EXPECT_TRUE(t.scoreTable()->isVisible());
    t.entry->scoreTableMenuItem(true);
    EXPECT_FALSE(t.scoreTable()->isVisible());
    EXPECT_EQ(questions, 0);
    EXPECT_EQ(t.g.playOptions, 1);
}

}  // namespace
