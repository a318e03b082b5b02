#include "table/replay.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollBar>

#include <algorithm>
#include <cmath>

#include "core/encodings.h"
#include "core/wait.h"
#include "game/program_error.h"
#include "table/card_images.h"
#include "table/card_table.h"

namespace table {

const char* const NO_CARDS_PLAYED = "No cards have\r\n   been played in\r\n      this hand yet !!";

bool noCardPlayedYet(const core::GameState& g) {
    if (g.gameState == 1 || g.gameState == 2) return true;
    // Between the end of the auction and the opening lead there is nothing to look back at either.
    if (g.gameState != 0 || g.trickNumber != 1) return false;
    for (int seat = 1; seat <= 4; ++seat)
        if (g.trickRank[1][seat] != 0) return false;
    return true;
}

int replaySliderValue(double seconds) {
    return std::clamp(static_cast<int>(std::lround(101 - 10 * seconds)), -20, 100);
}

double replaySpeedOf(int sliderValue) { return (101 - sliderValue) / 10.0; }

bool replayStopped(const core::GameState& g) { return g.replaySpeed >= REPLAY_STOPPED; }

void stopReplay(core::GameState& g) {
    if (!replayStopped(g)) g.replaySpeed += REPLAY_STOPPED;
}

void forwardReplay(core::GameState& g) {
    if (replayStopped(g)) g.replaySpeed -= REPLAY_STOPPED;
    g.replayBackSteps = 0;
}

void reverseOneTrick(core::GameState& g) { g.replayBackSteps = static_cast<core::i16>(g.replayBackSteps - 1); }

int trickAfter(int shown, int backSteps) { return backSteps < 0 ? std::max(1, shown + backSteps) : shown + 1; }

void wireReplayPanel(CardTable& t) {
    core::GameState& g = t.g;
    QObject::connect(t.ReplayScroll, &QScrollBar::valueChanged, &t, [&g](int v) { g.replaySpeed = replaySpeedOf(v); });
    QObject::connect(t.StopCommand3D, &QPushButton::clicked, &t, [&g] { stopReplay(g); });
    QObject::connect(t.ForwardCommand3D, &QPushButton::clicked, &t, [&g] { forwardReplay(g); });
    QObject::connect(t.BackCommand3D, &QPushButton::clicked, &t, [&g] { reverseOneTrick(g); });
}

namespace {

int faceOf(const core::GameState& g, int trick, int seat) {
    const int rank = g.trickRank[trick][seat];
    return rank == 0 ? 0 : core::cardNumberOf(rank, g.trickSuit[trick][seat]);
}

void place(CardTable& t, int n, QPoint at) {
    if (n < 1 || n > 52 || !t.vcCard[n]) return;
    t.vcCard[n]->move(at);
    t.vcCard[n]->raise();
    t.vcCard[n]->show();
}

void hide(CardTable& t, int n) {
    if (n >= 1 && n <= 52 && t.vcCard[n]) t.vcCard[n]->hide();
}

// South's fan as it was dealt: the cards still held and the played ones, each in its slot.
void southAsDealt(CardTable& t) {
    const core::GameState& g = t.g;
    for (int slot = 1; slot <= 13; ++slot) {
        int rank = g.handRank[slot][core::SOUTH], suit = g.handSuit[slot][core::SOUTH];
        if (rank == 0) {
            rank = core::rankOfPlayedCode(suit);
            suit = core::suitOfPlayedCode(suit);
        }
        if (rank >= 2 && rank <= 14 && suit >= 1 && suit <= 4) place(t, core::cardNumberOf(rank, suit), southFacePlace(g, slot));
    }
    for (QLabel* l : t.Fcardlabel) l->raise();
}

// Lets the windows run until `done` holds. False when the replay is to end at once: a load,
// abort or main-menu request is pending (the game loop serves it once the replay is over), or
// the close box was used (the game loop's own next pump ends the program).
bool waitFor(core::GameState& g, const std::function<bool()>& done) {
    while (!done()) {
        try {
            core::pumpEvents(g);
        } catch (const game::EndProgram&) {
            return false;
        }
        if (core::requestPending(g)) return false;
        if (done()) break;
        core::sleepMs(g, 10);
    }
    return true;
}

double elapsedSince(core::GameState& g, double start) {
    const double now = core::secondsSinceMidnight(g);
    return now < start ? 1e9 : now - start;  // past midnight: as good as over
}

}  // namespace

void replayTricks(CardTable& t, bool lastTrickOnly) {
    core::GameState& g = t.g;
    if (noCardPlayedYet(g)) {
        core::showMessage(g, NO_CARDS_PLAYED);
        return;
    }
    // A second review asked for from the menu while one runs waits for the first to end.
    if (t.property("replaying").toBool()) return;
    t.setProperty("replaying", true);

    if (replayStopped(g)) g.replaySpeed -= REPLAY_STOPPED;
    g.replayBackSteps = 0;
    t.ReplayScroll->setValue(replaySliderValue(g.replaySpeed));
    g.replaySpeed = replaySpeedOf(t.ReplayScroll->value());
    t.ReplayTrickLabel->setText(QStringLiteral("Trick No. 1"));
    t.ReplayTrickLabel->adjustSize();
    t.ReplayFrame3D->raise();
    t.ReplayFrame3D->show();
    QLabel* south = t.messagelabel[3];
    const QString southText = south->text();
    const bool southShown = south->isVisibleTo(&t);
    t.setMessage(3, "");
    // A pick made while the replay runs would land on a card that only lies there for the replay.
    const core::i16 pickLock = g.pickLocked;
    g.pickLocked = 1;

    refreshTable(t, 1, openTrickAdjustment(g));
    for (TrickOutline* o : t.displayshape) o->hide();
    if (!lastTrickOnly) {
        southAsDealt(t);
        if (g.gameState == 3 || g.gameState == 4)
            for (int seat : {core::WEST, core::NORTH, core::EAST}) showHandFaceUp(t, seat, 20);
    }

    const int last = std::clamp<int>(g.trickNumber, 1, 13);
    int trick = lastTrickOnly ? std::max(1, last - 1) : 1;
    double trickEnded = core::secondsSinceMidnight(g);
    bool going = true;
    while (going && trick <= last) {
        t.ReplayTrickLabel->setText(QStringLiteral("Trick No. %1").arg(trick));
        t.ReplayTrickLabel->adjustSize();
        const int leader = g.trickLeader[trick] >= 1 && g.trickLeader[trick] <= 4 ? g.trickLeader[trick] : g.leader;
        int seat = leader >= 1 && leader <= 4 ? leader : core::WEST;
        bool any = false;
        for (int i = 0; i < 4 && going; ++i, seat = core::nextSeat(seat)) {
            const int n = faceOf(g, trick, seat);
            if (n == 0) continue;
            if (any) {
                const double laid = core::secondsSinceMidnight(g);
                going = waitFor(g, [&] { return elapsedSince(g, laid) >= 0.2; });
            }
            place(t, n, trickPlace(g, seat));
            any = true;
        }
        if (going && any)
            going = waitFor(g, [&] { return elapsedSince(g, trickEnded) >= g.replaySpeed || g.replayBackSteps != 0; });
        for (int s = 1; s <= 4; ++s) hide(t, faceOf(g, trick, s));
        trickEnded = core::secondsSinceMidnight(g);
        trick = trickAfter(trick, g.replayBackSteps);
        g.replayBackSteps = 0;
    }

    // The table as it was: the played cards off it, the current trick back on its places.
    for (int k = 1; k <= 13; ++k)
        for (int s = 1; s <= 4; ++s) hide(t, faceOf(g, k, s));
    refreshTable(t, 4, openTrickAdjustment(g));
    t.setMessage(3, southText.toStdString());
    south->setVisible(southShown && !southText.isEmpty());
    t.ReplayFrame3D->hide();
    g.pickLocked = pickLock;
    t.setProperty("replaying", false);
}

}  // namespace table
