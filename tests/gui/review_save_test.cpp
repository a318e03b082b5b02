// The Save / Load / Delete dialog, the round trip of a hand through it, and loading a hand while
// the real game loop bids or plays.
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "core/saved_game.h"
#include "core/setup_file.h"
#include "game/game_loop.h"
#include "game/program_error.h"
#include "review_fixture.h"
#include "table/save_dialog.h"

using namespace core;
using review_test::ReviewTable;
using table::SaveDialog;

namespace fs = std::filesystem;

namespace {

SaveDialog* dialogOf(ReviewTable& x) { return x.t().findChild<SaveDialog*>("SaveFile"); }

// Runs the dialog with `script` played once it is up; a dialog the script leaves open is cancelled.
std::string runDialog(SaveDialog* d, SaveDialog::Purpose purpose, const std::function<void(SaveDialog&)>& script) {
    QTimer::singleShot(0, d, [d, script] {
        script(*d);
        if (d->isVisible()) d->reject();
    });
    return d->run(purpose);
}

void writeGame(ReviewTable& x, const std::string& name, const std::string& bytes = std::string(222, '\1')) {
    fs::create_directories(savedGamesFolder(x.g));
    std::ofstream(savedGamesFolder(x.g) + name, std::ios::binary) << bytes;
}

std::vector<std::string> listed(SaveDialog& d) {
    std::vector<std::string> names;
    for (int i = 0; i < d.fileList()->count(); ++i) names.push_back(d.fileList()->item(i)->text().toStdString());
    return names;
}

}  // namespace

TEST(SaveDialog, SaveThenLoadKeepsTheDealTheDealerAndTheScoreCard) {
    ReviewTable x;
    x.g.dealer = EAST;
    x.g.vulnerableTeams = 2;
    x.g.scoreCard[1] = 120;
    x.g.scoreCard[2] = 30;
    x.g.scoreCard[3] = x.g.scoreCard[4] = 999;
    x.g.scoreCard[6] = 60;
    x.fiveTricks(2);  // cards already played are saved as dealt
    const std::string deal = dealToText(x.g);
    const auto card = x.g.scoreCard;
    SaveDialog* d = dialogOf(x);
    ASSERT_NE(d, nullptr);

    QTimer::singleShot(0, d, [&] {
        EXPECT_EQ(d->windowTitle(), "Save Game");
        EXPECT_EQ(d->heading()->text(), "Enter A Name");
        EXPECT_EQ(d->nameBox()->text(), "my game");
        EXPECT_EQ(d->nameBox()->selectedText(), "my game");
        d->nameBox()->setText("  round trip ");
        QTest::mouseClick(d->okButton(), Qt::LeftButton);
    });
    x.row("mnuSave")->trigger();
    EXPECT_EQ(x.boxes.back(), "some might call this cheating....: This game has been saved, you can replay it by choosing "
                              "'Load Game' from the popup menu");
    ASSERT_TRUE(fs::is_regular_file(savedGamesFolder(x.g) + "round trip"));

    // Another deal and another card, then the saved one back through the dialog.
    ASSERT_FALSE(dealFromText(x.g, review_test::OTHER_DEAL).has_value());
    x.g.dealer = WEST;
    x.g.scoreCard = {};
    x.g.auction[1][WEST] = 11;
    x.g.frontend.chooseLoadFile = [&, choose = x.g.frontend.chooseLoadFile] {
        QTimer::singleShot(0, d, [&] {
            EXPECT_EQ(d->windowTitle(), "Load Game");
            EXPECT_EQ(d->heading()->text(), "Choose A Game");
            EXPECT_EQ(d->nameBox()->text(), "round trip");  // no "my game": the first one listed
            QTest::mouseClick(d->okButton(), Qt::LeftButton);
        });
        return choose();
    };
    ASSERT_EQ(loadGame(x.g), LoadResult::Loaded);
    EXPECT_EQ(dealToText(x.g), deal);
    EXPECT_EQ(x.g.dealer, NORTH);  // one before East: the auction moves it on to East for the first call
    EXPECT_EQ(x.g.vulnerableTeams, 2);
    EXPECT_EQ(x.g.scoreCard, card);
    EXPECT_EQ(x.g.auction[1][WEST], 0);
    EXPECT_EQ(x.g.gameState, 2);
}

TEST(SaveDialog, AnUnsafeNameIsRefusedForSavingLoadingAndDeleting) {
    const char* const names[] = {"../outside", "sub/dir", ".hidden", "line\nbreak"};
    for (const char* name : names) {
        ASSERT_FALSE(savedGameNameOk(name)) << name;
        for (SaveDialog::Purpose purpose : {SaveDialog::Purpose::Save, SaveDialog::Purpose::Load}) {
            for (const bool deleting : {false, true}) {
                if (deleting && purpose == SaveDialog::Purpose::Save) continue;
                ReviewTable x;
                SCOPED_TRACE(std::string(name) + (deleting ? " delete" : purpose == SaveDialog::Purpose::Save ? " save" : " load"));
                writeGame(x, "my game");
                std::ofstream(x.g.userFolder + "outside") << "the user's own file";
                SaveDialog* d = dialogOf(x);
                bool stayedOpen = false;
                QString left;
                const std::string chosen = runDialog(d, purpose, [&](SaveDialog& dlg) {
                    dlg.nameBox()->setText(QString::fromLatin1(name));
                    QTest::mouseClick(deleting ? dlg.deleteButton() : dlg.okButton(), Qt::LeftButton);
                    stayedOpen = dlg.isVisible();
                    left = dlg.nameBox()->text();
                });
                EXPECT_EQ(chosen, "");
                EXPECT_TRUE(stayedOpen);
                EXPECT_EQ(left, "");
                ASSERT_FALSE(x.boxes.empty());
                EXPECT_EQ(x.boxes.back(), "Give 'er another name....: This Saved Game name contains characters which I cannot handle!!!!");
                EXPECT_TRUE(fs::exists(x.g.userFolder + "outside"));
                EXPECT_TRUE(fs::exists(savedGamesFolder(x.g) + "my game"));
            }
        }
    }
}

TEST(SaveDialog, WithoutAUserFolderDeleteNeverReachesAFileOfTheCurrentFolder) {
    ReviewTable x;
    const fs::path here = fs::current_path();
    const fs::path elsewhere = fs::path(::testing::TempDir()) / ("no_user_folder_" + std::to_string(getpid()));
    fs::create_directories(elsewhere);
    fs::current_path(elsewhere);
    std::ofstream("victim") << "the user's own file";
    x.g.userFolder.clear();  // the options and saved games cannot be kept this time
    runDialog(dialogOf(x), SaveDialog::Purpose::Save, [&](SaveDialog& dlg) {
        dlg.nameBox()->setText("victim");
        QTest::mouseClick(dlg.deleteButton(), Qt::LeftButton);
    });
    EXPECT_TRUE(fs::exists("victim"));
    ASSERT_FALSE(x.boxes.empty());
    EXPECT_EQ(x.boxes.back(), "never mind: I could not delete this file");
    fs::current_path(here);
    fs::remove_all(elsewhere);
}

TEST(SaveDialog, TheListTheButtonsAndEveryMessage) {
    ReviewTable x;
    SaveDialog* d = dialogOf(x);
    // Nothing to load: the message, and no dialog.
    EXPECT_EQ(d->run(SaveDialog::Purpose::Load), "");
    EXPECT_EQ(x.boxes.back(), "Save one first, then you can load it: I'm sorry, but there are no Saved Games to load.");
    EXPECT_FALSE(d->isVisible());

    writeGame(x, "beta");
    writeGame(x, "My Game");
    writeGame(x, "alpha");
    writeGame(x, ".secret");
    writeGame(x, "ZZZqvxTempGame");
    fs::create_directories(savedGamesFolder(x.g) + "a folder");
    EXPECT_EQ(table::savedGameNames(savedGamesFolder(x.g)), (std::vector<std::string>{"alpha", "beta", "My Game"}));

    // Loading: "my game" proposed as the folder spells it; a click names a game, a double click loads it.
    std::vector<std::string> shown;
    bool okWhenBlank = true, deleteWhenBlank = true;
    std::string chosen = runDialog(d, SaveDialog::Purpose::Load, [&](SaveDialog& dlg) {
        shown = listed(dlg);
        EXPECT_EQ(dlg.nameBox()->text(), "My Game");
        dlg.nameBox()->setText("   ");
        okWhenBlank = dlg.okButton()->isEnabled();
        deleteWhenBlank = dlg.deleteButton()->isEnabled();
        QListWidgetItem* beta = dlg.fileList()->item(1);
        const QPoint at = dlg.fileList()->visualItemRect(beta).center();
        QTest::mouseClick(dlg.fileList()->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        EXPECT_EQ(dlg.nameBox()->text(), "beta");
        QTest::mouseDClick(dlg.fileList()->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    });
    EXPECT_EQ(shown, (std::vector<std::string>{"alpha", "beta", "My Game"}));
    EXPECT_FALSE(okWhenBlank);
    EXPECT_FALSE(deleteWhenBlank);
    EXPECT_EQ(chosen, "beta");

    // A game that is not there.
    chosen = runDialog(d, SaveDialog::Purpose::Load, [&](SaveDialog& dlg) {
        dlg.nameBox()->setText("gamma");
        QTest::mouseClick(dlg.okButton(), Qt::LeftButton);
        EXPECT_TRUE(dlg.nameBox()->text().isEmpty());
    });
    EXPECT_EQ(chosen, "");
    EXPECT_EQ(x.boxes.back(), "Give 'er another go....: This Saved Game does not exist!!!!");

    // Deleting: a game that is not there, then one that is (the list follows).
    chosen = runDialog(d, SaveDialog::Purpose::Load, [&](SaveDialog& dlg) {
        dlg.nameBox()->setText("gamma");
        QTest::mouseClick(dlg.deleteButton(), Qt::LeftButton);
        EXPECT_EQ(x.boxes.back(), "never mind: I could not delete this file");
        dlg.nameBox()->setText("alpha");
        QTest::mouseClick(dlg.deleteButton(), Qt::LeftButton);
        EXPECT_EQ(listed(dlg), (std::vector<std::string>{"beta", "My Game"}));
        QTest::mouseClick(dlg.cancelButton(), Qt::LeftButton);
    });
    EXPECT_EQ(chosen, "");
    EXPECT_FALSE(fs::exists(savedGamesFolder(x.g) + "alpha"));

    // Saving over a game: No stays in the dialog and keeps the file, Yes goes on.
    int asked = 0;
    x.answer = [&](const std::string& text) {
        EXPECT_EQ(text, "Really over write this existing Saved Game?");
        return ++asked == 1 ? Answer::No : Answer::Yes;
    };
    bool stayed = false;
    chosen = runDialog(d, SaveDialog::Purpose::Save, [&](SaveDialog& dlg) {
        EXPECT_EQ(dlg.nameBox()->text(), "my game");
        dlg.nameBox()->setText("beta");
        QTest::mouseClick(dlg.okButton(), Qt::LeftButton);
        stayed = dlg.isVisible();
        QTest::mouseClick(dlg.okButton(), Qt::LeftButton);
    });
    EXPECT_TRUE(stayed);
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(x.boxes.back(), "Last chance....: Really over write this existing Saved Game?");
    EXPECT_EQ(chosen, "beta");
    // Escape cancels.
    chosen = runDialog(d, SaveDialog::Purpose::Save, [&](SaveDialog& dlg) { QTest::keyClick(&dlg, Qt::Key_Escape); });
    EXPECT_EQ(chosen, "");
}

// ---------------------------------------------------------------- loading while the loop runs

namespace {

// The real game loop at 640 x 480 on DEAL, South passing at every turn; the test's script runs at
// every pump.
struct LiveGame {
    QTemporaryDir home;
    GameState g;
    table::QtFrontend f;
    std::function<void()> script;
    std::vector<std::pair<int, int>> calls;  // seat, round of every call
    bool entryShown = false, finished = false, timedOut = false;
    QElapsedTimer watchdog;

    LiveGame() {
        qputenv("XDG_DATA_HOME", home.path().toUtf8());
        qunsetenv("APPDATA");
        g.appFolder = std::string(DUDUDU_DATA) + "/";
        table::installQtFrontend(g, f, {"/RESOLUTION640x480"});
        g.frontend.messageBox = [](const std::string&, const std::string&, Icon, Buttons b) {
            return b == Buttons::YesNo ? Answer::Yes : Answer::Ok;
        };
        f.onTableMade = [this](table::CardTable&) {
            g.frontend.showMessage = [](const std::string&) {};
            g.frontend.endOfHandWindow = [this] { g.gameState = 0; };
            g.frontend.showScoreCard = [](bool) {};
            const auto entry = g.frontend.showBidEntry;
            g.frontend.showBidEntry = [this, entry](bool d, bool r, const std::string& text) {
                if (entry) entry(d, r, text);
                entryShown = true;
            };
        };
        g.frontend.callMade = [this](int seat, int round, int) { calls.emplace_back(seat, round); };
        f.afterPump = [this] {
            if (watchdog.elapsed() > 8000) timedOut = true;
            if (finished || timedOut) throw game::EndProgram{};
            if (script) script();
            if (entryShown && g.bidPickLevel == 0) {
                g.bidPickLevel = g.bidPickStrain = 900;  // South passes
                entryShown = false;
            }
        };
    }
    ~LiveGame() { delete f.table; }

    void run() {
        game::startUp(g, {"/RESOLUTION640x480"});
        g.playDelay = 0;
        g.cardSpeed = 20;
        g.soundChoice = 0;
        EXPECT_FALSE(dealFromText(g, review_test::DEAL).has_value());
        g.dealer = WEST;
        g.savedGameImage = *savedGameRecord(g);
        g.loadRequested = YES;
        watchdog.start();
        try {
            game::runHands(g, game::LoopLimits{0, false});
        } catch (const game::EndProgram&) {
        }
    }

    // Saves OTHER_DEAL dealt by North as "other deal", then asks for a load through the menu with
    // the dialog answered by that name.
    void loadTheOtherDeal() {
        GameState other;
        EXPECT_FALSE(dealFromText(other, review_test::OTHER_DEAL).has_value());
        other.dealer = NORTH;
        fs::create_directories(savedGamesFolder(g));
        ASSERT_TRUE(replaceFile(savedGamesFolder(g) + "other deal", *savedGameRecord(other) + "\r\n"));
        auto* d = f.table->findChild<SaveDialog*>("SaveFile");
        QTimer::singleShot(0, d, [d] {
            d->nameBox()->setText("other deal");
            QTest::mouseClick(d->okButton(), Qt::LeftButton);
        });
        f.table->mnuReview->findChild<QAction*>("mnuLoad")->trigger();
        calls.clear();
    }
};

}  // namespace

TEST(LoadInTheLoop, DuringTheAuctionTheLoadedDealIsBidFromItsFirstCall) {
    LiveGame live;
    bool asked = false;
    std::string southDuringLoadedAuction;
    live.script = [&] {
        GameState& g = live.g;
        if (!asked && live.entryShown) {
            asked = true;
            live.loadTheOtherDeal();
            return;
        }
        if (asked && !live.calls.empty()) {
            southDuringLoadedAuction = dealToText(g);
            live.finished = true;
        }
    };
    live.run();
    ASSERT_FALSE(live.timedOut);
    ASSERT_TRUE(asked);
    EXPECT_EQ(southDuringLoadedAuction, review_test::OTHER_DEAL);
    ASSERT_FALSE(live.calls.empty());
    EXPECT_EQ(live.calls.front(), std::make_pair(NORTH, 1));  // the loaded dealer calls first
}

TEST(LoadInTheLoop, DuringThePlayTheHandStopsAndTheLoadedDealIsBidAgain) {
    LiveGame live;
    bool asked = false;
    int trickWhenAsked = 0;
    std::string dealAtFirstCall;
    live.script = [&] {
        GameState& g = live.g;
        if (!asked && g.userSeatToPlay != 0) {
            asked = true;
            trickWhenAsked = g.trickNumber;
            live.loadTheOtherDeal();
            return;
        }
        if (asked && !live.calls.empty()) {
            dealAtFirstCall = dealToText(g);
            EXPECT_EQ(g.gameState, 2);
            EXPECT_EQ(g.trickRank[1][WEST] + g.trickRank[1][NORTH] + g.trickRank[1][EAST], 0);
            live.finished = true;
        }
    };
    live.run();
    ASSERT_FALSE(live.timedOut);
    ASSERT_TRUE(asked);
    EXPECT_GE(trickWhenAsked, 1);
    EXPECT_EQ(dealAtFirstCall, review_test::OTHER_DEAL);
    ASSERT_FALSE(live.calls.empty());
    EXPECT_EQ(live.calls.front(), std::make_pair(NORTH, 1));
}
