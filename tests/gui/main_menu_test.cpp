// The splash, the main menu and the round trip between the table and the menu, through the real
// game loop on the offscreen platform: start-up order, leaving a hand for the menu and coming back
// to it, quitting with and without the question, and the menu's layout on wide and tall screens.
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "core/deal_text.h"
#include "core/encodings.h"
#include "core/saved_game.h"
#include "core/screen.h"
#include "core/trick_rules.h"
#include "game/game_loop.h"
#include "game/program_error.h"
#include "menus/main_menu.h"
#include "menus/splash.h"
#include "table/card_images.h"
#include "table/card_table.h"
#include "table/qt_frontend.h"

using namespace core;
using namespace game;
using menus::MainMenu;
using table::CardTable;

namespace {

void useScreen(GameState& g, int w, int h) {
    g.appFolder = std::string(DUDUDU_DATA) + "/";
    g.screenWidth = w * 15;
    g.screenHeight = h * 15;
    computeScale(g);
}

MainMenu* shownMenu() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == "formbrgd" && w->isVisible()) return static_cast<MainMenu*>(w);
    return nullptr;
}

// The game with its real windows: splash, main menu and table. The test scripts the player in
// `script` (after every pump of the loop) and in `onMenu` (whenever the main menu is up, from a
// timer, since the menu shown from the table runs its own event loop).
struct MenuGame {
    QTemporaryDir home;
    GameState g;
    table::QtFrontend f;
    std::vector<std::string> messages;
    std::vector<std::string> order;  // "splash", "menu", "menu modal", "table" as they came
    std::function<void()> script;
    std::function<void(MainMenu&)> onMenu;
    Answer quitAnswer = Answer::No;
    QTimer menuWatch;
    QElapsedTimer watchdog;
    bool timedOut = false;
    bool entryShown = false;

    explicit MenuGame(const std::string& resolution = "/RESOLUTION640x480") {
        qputenv("XDG_DATA_HOME", home.path().toUtf8());
        qunsetenv("APPDATA");
        g.appFolder = std::string(DUDUDU_DATA) + "/";
        table::installQtFrontend(g, f, {resolution});
        menus::installMainMenu(g, f);
        core::Frontend& fe = g.frontend;
        fe.messageBox = [this](const std::string& text, const std::string& title, Icon, Buttons b) {
            messages.push_back(title + ": " + text);
            if (text == "Really Quit?") return quitAnswer;
            return b == Buttons::YesNo ? Answer::Yes : Answer::Ok;
        };
        fe.showMessage = [this](const std::string& text) { messages.push_back(text); };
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
        // The real splash, clicked at once so that it closes at its next tick.
        const auto splash = fe.splash;
        fe.splash = [this, splash] {
            order.push_back("splash");
            QTimer::singleShot(30, [] {
                for (QWidget* w : QApplication::topLevelWidgets())
                    if (auto* s = qobject_cast<menus::Splash*>(w); s && s->isVisible())
                        QTest::mouseClick(s->picture1, Qt::LeftButton);
            });
            splash();
        };
        const auto menu = fe.mainMenu;
        fe.mainMenu = [this, menu](bool modal) {
            order.push_back(modal ? "menu modal" : "menu");
            menu(modal);
        };
        const auto showTable = fe.showTable;
        fe.showTable = [this, showTable] {
            if (order.empty() || order.back() != "table") order.push_back("table");
            showTable();
        };
        f.afterPump = [this] {
            if (watchdog.isValid() && watchdog.elapsed() > 15000) {
                timedOut = true;
                throw EndProgram{};
            }
            if (script) script();
        };
        menuWatch.setInterval(10);
        QObject::connect(&menuWatch, &QTimer::timeout, [this] {
            // The player meets the menu once it is up: activated, focus and pointer on its first button.
            MainMenu* m = shownMenu();
            if (m && onMenu && g.gameState != 5) onMenu(*m);
        });
        menuWatch.start();
    }
    ~MenuGame() {
        menuWatch.stop();
        if (MainMenu* m = shownMenu()) delete m;
        delete f.table;
    }

    CardTable& t() { return *f.table; }

    // Start-up through the real menu (its start button clicked), then the deal bid and played.
    void startAndPlay(const std::string& deal, int dealer) {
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

    void pickCall(int level, int strain) {
        g.bidPickLevel = static_cast<i16>(level);
        g.bidPickStrain = static_cast<i16>(strain);
        entryShown = false;
    }

    int legalSlot(int seat) {
        int position = 1;
        for (int s = 1; s <= 4; ++s)
            if (g.trickRank[g.trickNumber][s] != 0) ++position;
        for (int slot = 1; slot <= 13; ++slot)
            if (g.handRank[slot][seat] != 0 && followsSuit(g, seat, slot, position)) return slot;
        return 0;
    }

    void returnToMainMenu() {
        auto* item = t().mnuReview->findChild<QAction*>("mnuMainMenu");
        ASSERT_NE(item, nullptr);
        item->trigger();
    }
};

const char* const SOUTH_3NT = "N:5432.543.543.543 876.876.876.9876 AKQ.AKQ2.AKQ2.K2 JT9.JT9.JT9.AQJT";
const std::string SOUTH_3NT_DEAL = SOUTH_3NT;
const char* const OTHER_DEAL = "N:876.876.876.9876 5432.543.543.543 JT9.JT9.JT9.AQJT AKQ.AKQ2.AKQ2.K2";

struct HandPicture {
    std::array<std::array<i16, 5>, 14> rank{}, suit{}, trick{};
    int declarerTricks = 0, trickNumber = 0, dealer = 0;
    bool operator==(const HandPicture&) const = default;
};

HandPicture pictureOf(const GameState& g) {
    HandPicture p;
    for (int slot = 0; slot <= 13; ++slot)
        for (int seat = 1; seat <= 4; ++seat) {
            p.rank[slot][seat] = g.handRank[slot][seat];
            p.suit[slot][seat] = g.handSuit[slot][seat];
            p.trick[slot][seat] = g.trickRank[slot][seat];
        }
    p.declarerTricks = g.declarerTricks;
    p.trickNumber = g.trickNumber;
    p.dealer = g.dealer;
    return p;
}

}  // namespace

// ---------------------------------------------------------------- start-up

TEST(MainMenuStartUp, SplashThenMenuThenTableThroughTheRealLoop) {
    MenuGame game;
    bool menuAfterSplash = false;
    game.onMenu = [&](MainMenu& m) {
        menuAfterSplash = !game.order.empty() && game.order.front() == "splash";
        EXPECT_EQ(m.gamebutton->text(), "&Start Game");
        EXPECT_EQ(m.windowTitle(), "Main Menu");
        EXPECT_EQ(m.focusWidget(), m.gamebutton);
        QTest::mouseClick(m.gamebutton, Qt::LeftButton);
    };
    startUp(game.g, {"/RESOLUTION640x480"});
    EXPECT_TRUE(menuAfterSplash);
    EXPECT_EQ(game.order, (std::vector<std::string>{"splash", "menu", "table"}));
    EXPECT_EQ(shownMenu(), nullptr);
    EXPECT_EQ(game.g.gameState, 0);
    ASSERT_NE(game.f.table, nullptr);
    EXPECT_TRUE(game.t().isVisible());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);  // the busy pointer is gone
}

TEST(MainMenuStartUp, TheStartButtonIsIgnoredUntilTheMenuIsUp) {
    GameState g;
    useScreen(g, 640, 480);
    table::QtFrontend f;
    f.g = &g;
    g.gameState = 5;
    MainMenu menu(g, f, false);
    menu.startGame();
    EXPECT_EQ(g.gameState, 5);
    menu.show();
    QTRY_COMPARE(g.gameState, 1);
    menu.startGame();
    EXPECT_EQ(g.gameState, 0);
    EXPECT_FALSE(menu.isVisible());
    menus::setBusyPointer(false);
}

TEST(MainMenuStartUp, ARestartedRunSkipsTheSplashAndMenuAndBidsItsSavedHandAgain) {
    MenuGame game;
    GameState& g = game.g;
    g.restarted = YES;
    int menusSeen = 0;
    game.onMenu = [&](MainMenu&) { ++menusSeen; };
    startUp(g, {"/RESOLUTION640x480"});
    EXPECT_EQ(game.order, (std::vector<std::string>{"menu", "table"}));
    EXPECT_EQ(menusSeen, 0);
    EXPECT_EQ(g.loadRequested, YES);
    EXPECT_EQ(g.gameState, 0);
    // The run before the restart left its hand as the temporary game.
    ASSERT_FALSE(dealFromText(g, SOUTH_3NT_DEAL).has_value());
    g.dealer = WEST;
    ASSERT_TRUE(saveHand(g, SaveMode::Temporary));
    ASSERT_FALSE(dealFromText(g, OTHER_DEAL).has_value());
    g.playDelay = 0;
    std::string dealBid;
    game.script = [&] {
        if (g.gameState == 2 && game.entryShown && g.bidPickLevel == 0) {
            if (dealBid.empty()) dealBid = dealToText(g);
            game.pickCall(900, 900);
        }
    };
    game.watchdog.start();
    runHands(g, LoopLimits{0, true});
    EXPECT_FALSE(game.timedOut);
    EXPECT_EQ(dealBid, SOUTH_3NT_DEAL);
    EXPECT_EQ(g.restarted, 0);
}

// ---------------------------------------------------------------- the splash

TEST(Splash, AClickClosesItAtTheNextTick) {
    GameState g;
    useScreen(g, 1024, 768);
    table::QtFrontend f;
    table::installQtFrontend(g, f, {});
    menus::Splash splash(g);
    EXPECT_EQ(splash.picture1->size(), QSize(490, 280));
    EXPECT_EQ(splash.size(), splash.picture1->size());
    EXPECT_EQ(splash.Timer1->interval(), 100);
    QTimer::singleShot(250, [&] { QTest::mouseClick(splash.picture1, Qt::LeftButton); });
    QElapsedTimer clock;
    clock.start();
    splash.exec();
    ASSERT_GE(splash.pressTick, 0);
    EXPECT_EQ(splash.ticks - splash.pressTick, 1);
    EXPECT_LT(clock.elapsed(), 4000);  // before its own four seconds
}

TEST(Splash, TheRingIsThirtyOneArcsOfATenthOfARadianAroundTheEmblem) {
    const std::vector<menus::SplashArc> ring = menus::splashRing();
    ASSERT_EQ(ring.size(), 31u);
    EXPECT_NEAR(ring.front().start16, 6.082 * 180 / M_PI * 16, 1);
    EXPECT_NEAR(ring.back().start16, 0.082 * 180 / M_PI * 16, 1);
    EXPECT_NEAR(ring[0].span16, 0.1 * 180 / M_PI * 16, 1);
    EXPECT_NEAR(ring[0].circle.center().x(), 380, 0.01);
    EXPECT_NEAR(ring[0].circle.center().y(), 596 / 15.0, 0.01);
    EXPECT_NEAR(ring[0].circle.width(), 2 * 380 / 15.0, 0.01);
}

// ---------------------------------------------------------------- layout

struct PlacementCase {
    int w, h;
    QRect first;      // the game button
    int quitTop;
};

class MenuPlacement : public ::testing::TestWithParam<PlacementCase> {};

TEST_P(MenuPlacement, ButtonsStandInTheirColumnOnTheScreen) {
    const PlacementCase c = GetParam();
    GameState g;
    useScreen(g, c.w, c.h);
    table::QtFrontend f;
    f.g = &g;
    MainMenu menu(g, f, false);
    EXPECT_EQ(menu.gamebutton->geometry(), c.first);
    EXPECT_EQ(menu.quitbutton->y(), c.quitTop);
    // Every button keeps the first one's column, and the column stays where the design puts it.
    const double column = (3840 + 1695 / 2.0) * g.scaleX / 15;
    for (QPushButton* b : menu.buttons()) {
        EXPECT_EQ(b->width(), c.first.width());
        EXPECT_NEAR(b->x() + b->width() / 2.0, column, 1.0) << b->objectName().toStdString();
        EXPECT_LE(b->geometry().bottom(), c.h);
    }
    // The picture's frame is centred across the screen.
    EXPECT_NEAR(menu.Panel3D1->x() + menu.Panel3D1->width() / 2.0, (c.w - 4) / 2.0, 1.5);
}

INSTANTIATE_TEST_SUITE_P(Screens, MenuPlacement,
                         ::testing::Values(PlacementCase{640, 480, QRect(256, 32, 113, 43), 406},
                                           PlacementCase{1024, 768, QRect(410, 51, 181, 69), 650},
                                           // Portrait: the buttons grow by scaleY about their column.
                                           PlacementCase{768, 1024, QRect(254, 68, 241, 92), 866}));

TEST(MenuPicture, OnlyThePictureOfItsOwnSizeIsStretchedToTheScreen) {
    GameState g;
    useScreen(g, 640, 480);
    EXPECT_EQ(menus::menuPicturePlace(g, QSize(746, 700)).picture, QSize(466, 438));
    EXPECT_EQ(menus::menuPicturePlace(g, QSize(500, 400)).picture, QSize(500, 400));
    useScreen(g, 1024, 768);
    EXPECT_EQ(menus::menuPicturePlace(g, QSize(746, 700)).picture, QSize(746, 700));
    const menus::PicturePlace p = menus::menuPicturePlace(g, QSize(746, 700));
    // 20 x scaleX pixels of white frame around it, the picture in its middle.
    EXPECT_EQ(p.frame.size(), QSize(778, 732));
    EXPECT_EQ(p.inFrame, QPoint(16, 16));
}

// ---------------------------------------------------------------- the round trip

TEST(MainMenuRoundTrip, DuringThePlayTheHandGoesOnExactlyWhereItWas) {
    MenuGame game;
    GameState& g = game.g;
    int starts = 0, continues = 0;
    game.onMenu = [&](MainMenu& m) {
        if (m.gamebutton->text() == "Continue &Game") ++continues;
        else ++starts;
        QTest::mouseClick(m.gamebutton, Qt::LeftButton);
    };
    bool returned = false, checked = false;
    HandPicture before;
    std::string southBefore, southAfter, countersBefore, countersAfter;
    bool cardFacesShown = true;
    game.script = [&] {
        if (g.gameState == 2 && game.entryShown && g.bidPickLevel == 0) {
            if (g.auction[1][SOUTH] == 0) game.pickCall(3, NOTRUMPS);
            else game.pickCall(900, 900);
            return;
        }
        const int seat = g.userSeatToPlay;
        if (seat == 0 || g.pickedCard != 0) return;
        int onTable = 0;  // a seat whose card lies in the current trick
        for (int s = 1; s <= 4; ++s)
            if (g.trickRank[g.trickNumber][s] != 0) onTable = s;
        if (!returned && seat == SOUTH && g.trickNumber >= 4 && onTable != 0) {
            returned = true;
            before = pictureOf(g);
            southBefore = game.t().messagelabel[3]->text().toStdString();
            countersBefore = game.t().scorelabel[2]->text().toStdString();
            game.returnToMainMenu();
            return;
        }
        if (returned && !checked) {
            checked = true;
            EXPECT_EQ(seat, SOUTH);
            EXPECT_TRUE(pictureOf(g) == before) << "the hand changed across the menu";
            southAfter = game.t().messagelabel[3]->text().toStdString();
            countersAfter = game.t().scorelabel[2]->text().toStdString();
            for (int slot = 1; slot <= 13; ++slot) {
                if (g.handRank[slot][SOUTH] == 0) continue;
                const int n = cardNumberOf(g.handRank[slot][SOUTH], g.handSuit[slot][SOUTH]);
                cardFacesShown &= game.t().vcCard[n]->isVisible();
            }
            // The cards already played to this trick are still on the table.
            ASSERT_NE(onTable, 0);
            const int n = cardNumberOf(g.trickRank[g.trickNumber][onTable], g.trickSuit[g.trickNumber][onTable]);
            EXPECT_TRUE(game.t().vcCard[n]->isVisible());
            EXPECT_EQ(game.t().vcCard[n]->pos(), table::trickPlace(g, onTable));
        }
        const int slot = game.legalSlot(seat);
        ASSERT_NE(slot, 0);
        g.pickedCard = static_cast<i16>(cardNumberOf(g.handRank[slot][seat], g.handSuit[slot][seat]));
    };
    game.startAndPlay(SOUTH_3NT, EAST);
    ASSERT_FALSE(game.timedOut);
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(continues, 1);
    EXPECT_TRUE(checked);
    EXPECT_FALSE(southBefore.empty());
    EXPECT_EQ(southAfter, southBefore);
    EXPECT_EQ(countersAfter, countersBefore);  // the open trick is nobody's yet
    EXPECT_TRUE(cardFacesShown);
    EXPECT_EQ(game.order, (std::vector<std::string>{"splash", "menu", "table", "menu modal", "table"}));
    // The hand was played to its end: every card of every trick.
    for (int trick = 1; trick <= 13; ++trick)
        for (int seat = 1; seat <= 4; ++seat) EXPECT_NE(g.trickRank[trick][seat], 0);
}

TEST(MainMenuRoundTrip, DuringTheAuctionTheSameDealIsBidAgainFromItsDealer) {
    MenuGame game;
    GameState& g = game.g;
    game.onMenu = [&](MainMenu& m) { QTest::mouseClick(m.gamebutton, Qt::LeftButton); };
    bool returned = false;
    int southTurns = 0;
    HandPicture before, again;
    std::vector<int> firstCallers;
    int callsAtRestart = -1;
    game.script = [&] {
        if (g.gameState == 2 && game.entryShown && g.bidPickLevel == 0) {
            ++southTurns;
            if (!returned) {
                returned = true;
                before = pictureOf(g);
                game.entryShown = false;
                game.returnToMainMenu();
                return;
            }
            if (southTurns == 2) {
                again = pictureOf(g);
                callsAtRestart = 0;
                for (int round = 1; round <= 6; ++round)
                    for (int seat = 1; seat <= 4; ++seat) callsAtRestart += g.auction[round][seat] != 0;
            }
            game.pickCall(900, 900);
        }
        if (g.gameState == 0 && g.userSeatToPlay != 0 && g.pickedCard == 0) {
            const int seat = g.userSeatToPlay;
            const int slot = game.legalSlot(seat);
            if (slot) g.pickedCard = static_cast<i16>(cardNumberOf(g.handRank[slot][seat], g.handSuit[slot][seat]));
        }
    };
    game.startAndPlay(SOUTH_3NT, EAST);
    ASSERT_FALSE(game.timedOut);
    ASSERT_EQ(southTurns >= 2, true);
    EXPECT_TRUE(again == before) << "other cards or another dealer after the menu";
    EXPECT_EQ(std::count(game.messages.begin(), game.messages.end(), "I will\r\nre-start the\r\n     bidding now"), 1);
    // East deals, so South bids second: only West's call stands when South's turn comes again.
    EXPECT_EQ(callsAtRestart, 1);
    EXPECT_EQ(game.order, (std::vector<std::string>{"splash", "menu", "table", "menu modal", "table"}));
}

TEST(MainMenuRoundTrip, TheReviewMenuOpensWithReturnToMainMenuAndItsSeparator) {
    MenuGame game;
    game.onMenu = [&](MainMenu& m) { QTest::mouseClick(m.gamebutton, Qt::LeftButton); };
    startUp(game.g, {"/RESOLUTION640x480"});
    const QList<QAction*> items = game.t().mnuReview->actions();
    ASSERT_GE(items.size(), 2);
    EXPECT_EQ(items[0]->text(), "Return to MAIN menu");
    EXPECT_TRUE(items[1]->isSeparator());
    game.g.loadRequested = YES;
    game.g.abortRequested = YES;
    items[0]->trigger();
    EXPECT_EQ(game.g.menuRequested, YES);
    EXPECT_EQ(game.g.loadRequested, 0);
    EXPECT_EQ(game.g.abortRequested, 0);
}

TEST(MainMenuRoundTrip, ACardSizeChangedInTheMenuRebuildsTheCardsOnReturn) {
    MenuGame game;
    GameState& g = game.g;
    g.cardSize = 1;
    bool sizeChanged = false;
    game.f.openPreferences = [&](QWidget* parent) {
        EXPECT_EQ(parent, shownMenu());
        g.cardSize = 0;  // "EXTRA LARGE"
        sizeChanged = true;
    };
    game.onMenu = [&](MainMenu& m) {
        if (m.gamebutton->text() == "Continue &Game" && !sizeChanged) QTest::mouseClick(m.preferencesbutton, Qt::LeftButton);
        QTest::mouseClick(m.gamebutton, Qt::LeftButton);
    };
    startUp(game.g, {"/RESOLUTION640x480"});
    const QSize small = game.t().faceSize;
    game.g.menuRequested = YES;
    g.gameState = 0;
    g.frontend.mainMenu(true);
    EXPECT_TRUE(sizeChanged);
    EXPECT_EQ(game.t().faceSize, table::sheetLayout(800).face);
    EXPECT_NE(game.t().faceSize, small);
    EXPECT_EQ(game.t().displayshape[0]->size(), game.t().faceSize);
    EXPECT_EQ(game.t().vcCard[1]->size(), game.t().faceSize);
}

// ---------------------------------------------------------------- quitting

TEST(MainMenuQuit, NoLeavesTheMenuAsItWasWithTheFocusOnTheFirstButton) {
    MenuGame game;
    game.quitAnswer = Answer::No;
    bool asked = false;
    std::vector<QRect> placesBefore, placesAfter;
    game.onMenu = [&](MainMenu& m) {
        if (asked) return;
        asked = true;
        for (QPushButton* b : m.buttons()) placesBefore.push_back(b->geometry());
        m.rulesbutton->setFocus();
        QTest::mouseClick(m.quitbutton, Qt::LeftButton);
        for (QPushButton* b : m.buttons()) placesAfter.push_back(b->geometry());
        EXPECT_TRUE(m.isVisible());
        EXPECT_EQ(m.focusWidget(), m.gamebutton);
        EXPECT_FALSE(game.f.quitRequested);
        QTest::mouseClick(m.gamebutton, Qt::LeftButton);
    };
    startUp(game.g, {"/RESOLUTION640x480"});
    EXPECT_TRUE(asked);
    EXPECT_EQ(placesAfter, placesBefore);
    EXPECT_EQ(std::count(game.messages.begin(), game.messages.end(), "Dududu From Pomelo: Really Quit?"), 1);
}

// Yes, Escape and the close box, at start-up and on a return from the table: the program
// unwinds to the end of runGame with exit code 0.
enum class Way { QuitYes, Escape, CloseBox };

struct QuitCase {
    Way way;
    bool fromTable;
};

class MainMenuQuitting : public ::testing::TestWithParam<QuitCase> {};

TEST_P(MainMenuQuitting, EndsTheProgramCleanlyThroughThePump) {
    const QuitCase c = GetParam();
    MenuGame game;
    game.quitAnswer = Answer::Yes;
    GameState& g = game.g;
    std::vector<qint64> steps;
    QPoint quitStart, quitEnd;
    bool leftTable = false;
    game.onMenu = [&](MainMenu& m) {
        if (c.fromTable && m.gamebutton->text() == "&Start Game") {
            QTest::mouseClick(m.gamebutton, Qt::LeftButton);
            return;
        }
        if (!quitStart.isNull()) return;
        quitStart = m.quitbutton->pos();
        switch (c.way) {
            case Way::QuitYes: QTest::mouseClick(m.quitbutton, Qt::LeftButton); break;
            case Way::Escape: QTest::keyClick(&m, Qt::Key_Escape); break;
            case Way::CloseBox: m.close(); break;
        }
        steps = m.scatterTimes;
        quitEnd = m.quitbutton->pos();
    };
    game.script = [&] {
        if (c.fromTable && g.gameState == 2 && !leftTable && game.f.table) {
            leftTable = true;
            game.returnToMainMenu();
        }
    };
    game.watchdog.start();
    const int code = runGame(g, {"/RESOLUTION640x480"});
    EXPECT_EQ(code, 0);
    EXPECT_FALSE(game.timedOut);
    EXPECT_TRUE(game.f.quitRequested);
    EXPECT_EQ(leftTable, c.fromTable);
    const bool asked = std::count(game.messages.begin(), game.messages.end(), "Dududu From Pomelo: Really Quit?") == 1;
    EXPECT_EQ(asked, c.way != Way::CloseBox);
    // The buttons flew apart in 61 steps at least 20 ms apart; Quit rose.
    ASSERT_EQ(steps.size(), 61u);
    for (std::size_t i = 1; i < steps.size(); ++i) EXPECT_GE(steps[i] - steps[i - 1], 20);
    EXPECT_LT(quitEnd.y(), quitStart.y());
    EXPECT_TRUE(table::taskbarShown());
}

INSTANTIATE_TEST_SUITE_P(Ways, MainMenuQuitting,
                         ::testing::Values(QuitCase{Way::QuitYes, false}, QuitCase{Way::Escape, false},
                                           QuitCase{Way::CloseBox, false}, QuitCase{Way::QuitYes, true},
                                           QuitCase{Way::CloseBox, true}));

TEST(MainMenuQuit, TheFarewellWaitsForItsClipAndClosesThePlayers) {
    MenuGame game;
    game.quitAnswer = Answer::Yes;
    std::vector<std::string> calls;
    game.g.soundChoice = 2;
    game.g.frontend.playClip = [&](int from, int to) { calls.push_back("play " + std::to_string(from) + "-" + std::to_string(to)); };
    game.f.waitForClip = [&] { calls.push_back("wait"); };
    game.f.closeSound = [&] { calls.push_back("close"); };
    game.f.closeHelp = [&] { calls.push_back("help"); };
    game.g.frontend.splash = nullptr;
    bool done = false;
    game.onMenu = [&](MainMenu& m) {
        if (done) return;
        done = true;
        game.g.soundChoice = 2;
        calls.clear();  // the greeting, when it came
        QTest::mouseClick(m.quitbutton, Qt::LeftButton);
    };
    EXPECT_EQ(runGame(game.g, {"/RESOLUTION640x480"}), 0);
    ASSERT_EQ(calls.size(), 4u);
    static const std::vector<std::string> farewells = {"play 12620-13440", "play 22180-22910", "play 19-0", "play 29-0"};
    EXPECT_NE(std::find(farewells.begin(), farewells.end(), calls[0]), farewells.end()) << calls[0];
    EXPECT_EQ(std::vector<std::string>(calls.begin() + 1, calls.end()),
              (std::vector<std::string>{"help", "wait", "close"}));
}
