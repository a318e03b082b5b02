#include "game/game_loop.h"

#include <cmath>
#include <exception>
#include <new>
#include <stdexcept>

#include "bidding/auction.h"
#include "core/clip_table.h"
#include "core/dealing.h"
#include "core/encodings.h"
#include "core/folder_lock.h"
#include "core/hand_sort.h"
#include "core/knowledge.h"
#include "core/saved_game.h"
#include "core/scoring.h"
#include "core/screen.h"
#include "core/setup_file.h"
#include "core/trick_rules.h"
#include "core/user_folder.h"
#include "core/wait.h"
#include "expert/expert_play.h"
#include "expert/settings.h"
#include "game/program_error.h"
#include "play/declarer_notrump_leads.h"
#include "play/play_driver.h"

namespace game {

using namespace core;

namespace {

const char* const MAIN_MODULE = "main module";

// Where the loop goes next. The steps of one hand follow each other; requests jump.
enum class Next { NewDeal, Auction, Play, EndOfHand, Bookkeeping, Return };

// The loop's own working values: where it is (the step label shown in an error report) and
// how far the caller lets it run.
struct Loop {
    GameState& g;
    LoopLimits limits;
    long dealsStarted = 0;
    int label = 0;
};

// Calls a window slot when it is filled. A picture the window could not show (error 50003) is
// ignored wherever it happens; the loop goes on with its next step.
template <class Slot, class... Args>
void show(const Slot& slot, Args&&... args) {
    if (!slot) return;
    try {
        slot(std::forward<Args>(args)...);
    } catch (const ProgramError& e) {
        if (e.number != ERROR_PICTURE) throw;
    }
}

void refresh(GameState& g, int mode, int adjustment) {
    show(g.frontend.refreshTable, mode, adjustment);
}

void playClip(GameState& g, int from, int to) {
    show(g.frontend.playClip, from, to);
}

void clearMessageLabels(GameState& g) {
    for (int label = 1; label <= 4; ++label) show(g.frontend.setMessageLabel, label, std::string());
}

void setStatusLine(GameState& g, const std::string& text) {
    show(g.frontend.setMessageLabel, SOUTH, text);  // South's message label is the status line
}

void orientationWatch(GameState& g) {
    show(g.frontend.orientationWatch);
}

void notify(const std::function<void()>& slot) { show(slot); }

// Every trick rank, the first leads, the auction and the play of the hand back to nothing;
// the knowledge of the card-play engine cleared. Shared by New deal, Abort and Load.
void clearHandTables(GameState& g) {
    for (int seat = 1; seat <= 4; ++seat) {
        for (int trick = 0; trick <= 13; ++trick) g.trickRank[trick][seat] = 0;
        g.firstLeadSuit[seat] = 0;
        for (int round = 0; round <= 6; ++round) g.auction[round][seat] = 0;
    }
    g.leader = 0;
    g.declarer = 0;
    g.trumps = 0;
    core::clearKnowledge(g);
}

// ---- Requests ----

void runMainMenu(GameState& g) {
    g.menuRequested = 0;
    show(g.frontend.mainMenu, true);
}

void runAbort(GameState& g) {
    g.trickNumber = 1;
    g.declarerTricks = 0;
    g.gameState = 2;
    g.dummyHidden = YES;
    clearHandTables(g);
    g.abortRequested = 0;
    refresh(g, 9, 1);
}

// Serves the pending requests in the fixed order load, abort, orientation watch, main menu.
// Returns where the loop goes next, or Next::Return when it carries on where it was.
Next serveRequests(Loop& loop) {
    GameState& g = loop.g;
    if (g.loadRequested) {
        switch (loadGame(g)) {
            case LoadResult::Loaded: return Next::Auction;
            case LoadResult::Problem: return Next::NewDeal;
            case LoadResult::Cancelled: break;
        }
    }
    if (g.abortRequested) {
        runAbort(g);
        return Next::NewDeal;
    }
    orientationWatch(g);
    if (g.menuRequested) runMainMenu(g);
    return Next::Return;
}

// ---- New deal ----

Next newDeal(Loop& loop) {
    GameState& g = loop.g;
    if (loop.limits.deals >= 0 && loop.dealsStarted >= loop.limits.deals) return Next::Return;
    ++loop.dealsStarted;
    loop.label = 100;
    if (g.soundChoice != 0) playClip(g, 22910, 23710);
    for (int seat = 1; seat <= 4; ++seat)
        for (int slot = 0; slot <= 13; ++slot) g.handRank[slot][seat] = 0;
    clearHandTables(g);
    g.chicagoDeal = static_cast<i16>(g.chicagoDeal == 4 ? 1 : g.chicagoDeal + 1);
    g.dummyHidden = YES;
    g.finesseMark = 0;
    loop.label = 105;
    refresh(g, 2, 0);
    g.longSuit1 = 0;
    g.longSuit2 = 0;
    dealHands(g);
    notify(g.frontend.dealDone);
    return Next::Auction;
}

// ---- Auction ----

Next auction(Loop& loop) {
    GameState& g = loop.g;
    loop.label = 200;
    g.gameState = 2;
    g.staymanAsker = 0;  // the Stayman memory lasts one auction
    g.staymanSeat = 0;
    for (;;) {
        loop.label = 202;
        int seat = g.dealer;
        bidding::runAuction(g, seat);
        loop.label = 203;
        if (g.loadRequested) {
            const LoadResult r = loadGame(g);
            if (r == LoadResult::Loaded) return Next::Auction;  // the loaded deal is bid from the start
            if (r == LoadResult::Problem) return Next::NewDeal;
            g.dealer = static_cast<i16>(previousSeat(g.dealer));  // cancelled: the same deal again
            continue;
        }
        if (g.abortRequested) {
            runAbort(g);
            return Next::NewDeal;
        }
        orientationWatch(g);
        if (g.menuRequested) {
            runMainMenu(g);
            g.dealer = static_cast<i16>(previousSeat(g.dealer));
            clearMessageLabels(g);
            for (int round = 0; round <= 6; ++round)
                for (int s = 0; s <= 4; ++s) g.auction[round][s] = 0;
            show(g.frontend.clearBidBoxes);
            showMessage(g, "I will\r\nre-start the\r\n     bidding now");
            continue;
        }
        break;
    }
    loop.label = 204;
    takeScoreCardSnapshot(g);
    g.gameState = 0;
    clearMessageLabels(g);
    notify(g.frontend.auctionDone);
    if (loop.limits.auctionOnly) return Next::Return;

    loop.label = 205;
    if (g.contractBid == 0) {
        if (g.rubberScoring == 0) {
            g.dealer = static_cast<i16>(previousSeat(g.dealer));
            g.chicagoDeal = static_cast<i16>(g.chicagoDeal - 1);
            return Next::NewDeal;
        }
        refresh(g, 2, 0);
        return Next::Bookkeeping;
    }
    loop.label = 206;
    g.leader = static_cast<i16>(nextSeat(g.declarer));
    g.pickedCard = 0;
    sortAllHands(g);
    setDeclarerVulnerable(g);
    setStatusLine(g, "");
    refresh(g, 0, 1);
    g.dummy = static_cast<i16>(partnerOf(g.declarer));
    return Next::Play;
}

// ---- Play of the hand ----

// The move of a played card to its place in the middle of the table, in pixels.
void moveToMiddle(GameState& g, int seat, int slotCardNumber, int x, int y, int speed) {
    if (!g.frontend.moveCard) return;  // no table to move it on
    show(g.frontend.moveCard, seat, slotCardNumber, static_cast<int>(std::lround(x * g.scaleX / 15.0)),
         static_cast<int>(std::lround(y * g.scaleY / 15.0)), speed);
}

int speedOfComputerCard(const GameState& g) { return 66 - 3 * g.cardSpeed; }

// The user's turn: wait for a pick of a card the seat holds that follows suit. Returns the slot,
// or 0 when a request ended the wait.
int userTurn(Loop& loop, int seat, int position, const play::Turn& turn) {
    GameState& g = loop.g;
    if (g.frontend.setMessageLabel) setStatusLine(g, statusLineText(g, seat, position));
    if (g.trickNumber == 13) return firstHeldSlot(g, seat);
    g.userSeatToPlay = static_cast<i16>(seat);
    g.playHintSlot = 0;
    for (;;) {
        pumpEvents(g);
        if (requestPending(g)) break;
        if (g.playHintChecked) {
            g.playHintChecked = 0;
            play::Turn hint = turn;
            hint.hint = true;
            expert::computerCard(g, hint);
            if (requestPending(g)) break;
        }
        if (g.pickedCard != 0 && g.pickLocked == 0) {
            g.pickLocked = 1;
            const int slot = slotOfPickedCard(g, seat, g.pickedCard);
            if (slot != 0 && checkFollowsSuit(g, seat, slot, position)) {
                g.userSeatToPlay = 0;
                return slot;
            }
            g.pickedCard = 0;
            g.pickLocked = 0;
        }
        orientationWatch(g);
        sleepMs(g, 10);
    }
    g.userSeatToPlay = 0;
    return 0;
}

Next playHand(Loop& loop) {
    GameState& g = loop.g;
    loop.label = 300;
    g.pickedCard = 0;
    g.trickNumber = 1;
    startOfPlay(g);
    for (;;) {
        loop.label = 302;
        g.trickLeader[g.trickNumber] = g.leader;
        if (g.leader != SOUTH) g.pickedCard = 0;
        g.finesseForPartner = 0;
        int seat = previousSeat(g.leader);
        int winner = 0;
        for (int position = 1; position <= 4; ++position) {
            loop.label = 303;
            seat = nextSeat(seat);
            if (g.trickNumber == 1 && position == 2) {
                show(g.frontend.exposeDummy, seatTurnedUp(g), g.trickNumber + 20);
                g.dummyHidden = 0;
            }
            beforeCard(g, seat);
            g.keepChoice = false;
            // The turn's view of the cards: gathered as the turn begins, handed to the counts of
            // the decision, moved on by the turn's own card for the upkeep after it and, after the
            // fourth card, the trick's; dropped with the turn.
            CardSight view = cardSight(g);
            // The counts are made once per turn, by the card-play driver as it decides; the side's
            // long suits are read from dummy's counts before its first card in no trumps.
            if (g.trickNumber == 1 && seat == g.dummy && g.trumps == NOTRUMPS) {
                core::suitCounts(g, seat, view);
                play::recordLongSuits(g, seat);
            }

            play::Turn turn = play::turnOf(g, seat, position);
            turn.cards = &view;

            loop.label = 304;
            const bool user = userPlaysSeat(g, seat);
            int slot = 0;
            if (!user) {
                loop.label = 305;
                slot = expert::computerCard(g, turn);
                countDownFinesseMark(g, seat);
                if (requestPending(g)) {
                    const Next next = serveRequests(loop);
                    if (next != Next::Return) return next;
                    --position;  // after the main menu the choice is made afresh
                    seat = previousSeat(seat);
                    continue;
                }
                show(g.frontend.cardChosen, seat, slot);
                const int card = cardNumberOf(g.handRank[slot][seat], g.handSuit[slot][seat]);
                movePlayedCard(view, g, seat, slot);
                recordCard(g, seat, slot, position);
                static const int X[] = {0, 3090, 4185, 5280, 4185}, Y[] = {0, 2370, 1500, 2370, 3240};
                moveToMiddle(g, seat, card, X[seat], Y[seat], speedOfComputerCard(g));
                afterCard(g, view, seat, position);
                waitDelay(g, 0.5, WaitOrder::EventsWatchSleep);
            } else {
                loop.label = 306;
                slot = userTurn(loop, seat, position, turn);
                if (slot == 0) {
                    const Next next = serveRequests(loop);
                    if (next != Next::Return) return next;
                    --position;
                    seat = previousSeat(seat);
                    continue;
                }
                show(g.frontend.cardChosen, seat, slot);
                const int card = cardNumberOf(g.handRank[slot][seat], g.handSuit[slot][seat]);
                movePlayedCard(view, g, seat, slot);
                recordCard(g, seat, slot, position);
                moveToMiddle(g, seat, card, 4185, 1500 + 1740 * (seat / 4), 66 - 3 * g.cardSpeed);
                g.pickedCard = 0;
                g.pickLocked = 0;
                setStatusLine(g, "");
                afterCard(g, view, seat, position);
            }
            if (position == 4) {
                loop.label = 308;
                winner = endOfTrick(g, view);
            }
        }
        if (g.frontend.setMessageLabel)
            setStatusLine(g, std::string(winner == SOUTH ? "You" : g.playerNames[winner]) + " won this trick");
        if (g.trickNumber == 13) return Next::EndOfHand;
        loop.label = 309;
        if (g.soundChoice > 1) playClip(g, 7260, 7970);
        waitDelay(g, 1.5, WaitOrder::EventsSleepWatch);
        refresh(g, 1, 0);
        ++g.trickNumber;
        show(g.frontend.gatherTrick, winner);
        g.pickedCard = 0;
    }
}

// ---- End of hand ----

Next endOfHand(Loop& loop) {
    GameState& g = loop.g;
    loop.label = 400;
    refresh(g, 2, 0);
    scoreHand(g);
    notify(g.frontend.handScored);
    waitDelay(g, 2.5, WaitOrder::EventsSleepWatch);
    waitDelay(g, 1.5, WaitOrder::EventsSleepWatch);
    loop.label = 402;
    setStatusLine(g, "");
    refresh(g, 2, 0);
    g.endWindowStyle = static_cast<i16>(std::lround(1000 * rnd(g)));
    g.endWindowOpening = static_cast<i16>(std::lround(1000 * rnd(g)));
    for (;;) {
        loop.label = 403;
        const bool lastChicagoDeal = g.rubberScoring == 0 && g.chicagoDeal == 4;
        if (g.showScoreCard == YES && !lastChicagoDeal) show(g.frontend.showScoreCard, false);
        loop.label = 404;
        show(g.frontend.endOfHandWindow);
        show(g.frontend.hideScoreCard);
        loop.label = 405;
        while (g.gameState == 3) pumpEvents(g);
        if (g.loadRequested) {
            const LoadResult r = loadGame(g);
            if (r == LoadResult::Loaded) return Next::Auction;
            if (r == LoadResult::Problem) return Next::NewDeal;
        }
        orientationWatch(g);
        if (g.menuRequested) runMainMenu(g);
        if (g.gameState != 4) break;
    }
    return Next::Bookkeeping;
}

Next bookkeeping(Loop& loop) {
    GameState& g = loop.g;
    loop.label = 406;
    rubberAndChicagoBookkeeping(g);
    loop.label = 407;
    refresh(g, 2, 0);
    g.declarerTricks = 0;
    g.trumpStage = 0;
    g.trickNumber = 1;
    if (g.abortRequested) runAbort(g);
    if (g.menuRequested) runMainMenu(g);
    return Next::NewDeal;
}

// Error numbers and descriptions for failures the program did not raise itself.
ProgramError asProgramError(const std::exception& e) {
    if (dynamic_cast<const std::bad_alloc*>(&e)) return ProgramError(ERROR_OUT_OF_MEMORY, "Out of memory");
    if (dynamic_cast<const std::out_of_range*>(&e)) return ProgramError(ERROR_SUBSCRIPT, "Subscript out of range");
    return ProgramError(ERROR_INTERNAL, e.what());
}

void runLoop(Loop& loop, Next next) {
    while (next != Next::Return) {
        switch (next) {
            case Next::NewDeal: next = newDeal(loop); break;
            case Next::Auction: next = auction(loop); break;
            case Next::Play: next = playHand(loop); break;
            case Next::EndOfHand: next = endOfHand(loop); break;
            case Next::Bookkeeping: next = bookkeeping(loop); break;
            case Next::Return: break;
        }
    }
}

}  // namespace

void runHands(GameState& g, const LoopLimits& limits) {
    Loop loop{g, limits};
    try {
        Next first = Next::NewDeal;
        if (g.loadRequested && loadGame(g) == LoadResult::Loaded) first = Next::Auction;
        runLoop(loop, first);
    } catch (ProgramError& e) {
        if (e.routine.empty()) {
            e.routine = MAIN_MODULE;
            e.label = loop.label;
        }
        throw;
    } catch (const EndProgram&) {
        throw;
    } catch (const std::exception& e) {
        ProgramError err = asProgramError(e);
        err.routine = MAIN_MODULE;
        err.label = loop.label;
        throw err;
    }
}

void startUp(GameState& g, const std::vector<std::string>& commandLine) {
    // 1-3: the generator, the phase, the folders.
    seedFromClock(g);
    g.gameState = 5;
    g.playerNames[4] = "You";
    g.replaySpeed = 2.1;
    // The user folder, kept by one copy of the game at a time; what a save cut short left is swept away.
    setUpUserFolder(g);
    if (!lockUserFolder(g)) throw EndProgram{};
    clearStaleTemporaries(g);
    g.setupFilePath = g.userFolder.empty() ? "" : g.userFolder + "scores.vaz";
    // (end of the user folder steps)
    g.loadRequested = g.menuRequested = g.abortRequested = 0;
    g.belowLineTotals = {};
    readClipTable(g, g.appFolder + CLIP_TABLE_FILE);  // a phrase it cannot find stays silent
    // 4-5: the screen size and the set-up file.
    readScreenSize(g, commandLine);
    readSetupFile(g);
    expert::readCardPlaySettings(g);  // beside the set-up file, in a file of its own
    // 6-9: errors here are ignored and start-up goes on.
    try {
        computeScale(g);
        if (!g.restarted) show(g.frontend.splash);
    } catch (const ProgramError&) {
    }
    g.strainNames = {"", "clubs", "diamonds", "hearts", "spades", "no trumps", "pass"};
    // The menu sets gameState to 1 once it is up; its start button lets the game go on.
    try {
        if (g.frontend.mainMenu) {
            g.frontend.mainMenu(false);
            if (!g.restarted)
                waitUntil(g, [&] { return g.gameState != 1 && g.gameState != 5; }, WaitOrder::EventsSleep);
        }
    } catch (const ProgramError&) {
    }
    g.gameState = 0;
    // 10-12: the table, the empty card, the first dealer.
    show(g.frontend.showTable);
    pumpEvents(g);
    if (g.rubberScoring == 1) {
        g.scoreCard[3] = 999;
        g.scoreCard[4] = 999;
    }
    takeScoreCardSnapshot(g);
    g.dealer = static_cast<i16>(std::lround(4 * rnd(g)));
    g.trickNumber = 1;
    g.chicagoDeal = 0;
    refresh(g, 4, 1);
}

int runGame(GameState& g, const std::vector<std::string>& commandLine) {
    try {
        startUp(g, commandLine);
        for (;;) runHands(g, {});
    } catch (const EndProgram&) {
        return 0;
    } catch (const ProgramError& e) {
        ProgramError shown = e;
        if (shown.routine.empty()) shown.routine = MAIN_MODULE;
        messageBox(g, shown.text(), "Nobody's Perfect", Icon::Error);
        return 1;
    } catch (const std::exception& e) {
        ProgramError shown = asProgramError(e);
        shown.routine = MAIN_MODULE;
        messageBox(g, shown.text(), "Nobody's Perfect", Icon::Error);
        return 1;
    }
}

}  // namespace game
