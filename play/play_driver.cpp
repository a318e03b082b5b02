// The card-play driver: dispatch by role and position, the final adjustments, the hint, and the
// guard that no rule's choice can revoke.
#include "play/play_driver.h"

#include <string>

#include "core/encodings.h"
#include "core/wait.h"
#include "play/adjustments.h"
#include "play/knowledge.h"

namespace play {

using core::GameState;

namespace {

bool onDeclaringSide(const GameState& g, int seat) { return seat == g.declarer || seat == g.dummy; }

bool holdsCard(const GameState& g, int seat, int slot) {
    return slot >= 1 && slot <= 13 && g.handRank[slot][seat] != 0;
}

// The lowest card of the suit (first slot on ties); 0 when the seat holds none.
int lowestOfSuit(const GameState& g, int seat, int suit) {
    int best = 0;
    for (int slot = 1; slot <= 13; ++slot)
        if (holdsInSlot(g, seat, slot, suit) && (best == 0 || g.handRank[slot][seat] < g.handRank[best][seat]))
            best = slot;
    return best;
}

// The lowest card the seat holds (lowest rank, first slot on ties).
int lowestCard(const GameState& g, int seat) {
    int best = 0;
    for (int slot = 1; slot <= 13; ++slot)
        if (holdsCard(g, seat, slot) && (best == 0 || g.handRank[slot][seat] < g.handRank[best][seat])) best = slot;
    return best;
}

bool followsSuit(const GameState& g, const Turn& t, int slot) {
    if (t.position == 1) return true;
    return g.handSuit[slot][t.seat] == g.ledSuit || countInSuit(g, t.seat, g.ledSuit) == 0;
}

// The rules are trusted to choose a held card of the led suit; when one does not, the seat plays
// its lowest card of the led suit instead, and the offending rule's explanation is kept for review.
int legalChoice(GameState& g, const Turn& t, int slot) {
    if (!holdsCard(g, t.seat, slot)) {
        ++g.emptyChoiceFallbacks;
        g.illegalChoiceRule = g.explanation;
        const int led = t.position == 1 ? 0 : lowestOfSuit(g, t.seat, g.ledSuit);
        return led != 0 ? led : lowestCard(g, t.seat);
    }
    if (!followsSuit(g, t, slot)) {
        ++g.illegalChoiceFallbacks;
        g.illegalChoiceRule = g.explanation;
        return lowestOfSuit(g, t.seat, g.ledSuit);
    }
    return slot;
}

int dispatch(GameState& g, const Turn& t) {
    if (t.position == 1) {
        if (onDeclaringSide(g, t.seat))
            return g.trumps == core::NOTRUMPS ? declarerNotrumpLead(g, t) : declarerSuitLead(g, t);
        return defenderLead(g, t);
    }
    if (countInSuit(g, t.seat, g.ledSuit) == 0) return voidPlay(g, t);
    if (t.position == 2) return secondHand(g, t);
    if (t.position == 3) return thirdHand(g, t);
    return fourthHand(g, t);
}

// One adjustment: a different slot replaces the choice and its explanation.
void adjust(GameState& g, int& slot, int adjusted, const char* sentence) {
    if (adjusted != 0 && adjusted != slot) {
        slot = adjusted;
        g.explanation = sentence;
    }
}

void finalAdjustments(GameState& g, const Turn& t, int& slot) {
    const bool side = onDeclaringSide(g, t.seat);
    const char* whichHand = "Consider whether you want\r\nthe lead in your hand\r\n or your partner's";
    if ((t.position == 1 || t.position == 2) && side && !g.keepChoice)
        adjust(g, slot, entryControl(g, t, slot), whichHand);
    if ((t.position == 3 || t.position == 4) && !g.keepChoice) adjust(g, slot, overtaking(g, t, slot), whichHand);
    if ((t.position == 2 || t.position == 3) && t.lho == g.dummy && !(t.position == 2 && g.dummyNextOpenerChose))
        adjust(g, slot, dummyNext(g, t, slot), "As the dummy is\r\nplaying next, look\r\n at his hand");
    if (!side && t.position == 1 && g.suitLed[g.handSuit[slot][t.seat]] == 0)
        adjust(g, slot, signal(g, t, slot),
               "Take the opportunity\r\nto send a signal\r\nto your partner in\r\n the card you play");
    adjust(g, slot, leadRetention(g, t, slot), "It is better that\r\nyou have the lead,\r\n than your partner");
    if ((t.position == 3 || t.position == 4) && t.rho == g.dummy)
        adjust(g, slot, afterDummy(g, t, slot), "As you are playing\r\nafter the dummy,\r\nlook at\r\n his hand");
}

const char* rankName(int rank) {
    static const char* const names[] = {"", "", "2", "3", "4", "5", "6", "7", "8", "9", "10",
                                        "Jack", "Queen", "King", "Ace"};
    return rank >= 2 && rank <= 14 ? names[rank] : "";
}

}  // namespace

std::string hintText(const GameState& g, int seat, int slot) {
    std::string suit = g.strainNames[g.handSuit[slot][seat]];
    if (!suit.empty()) suit[0] = static_cast<char>(suit[0] - 'a' + 'A');
    std::string text = "My suggestion is playing\r\n\r\n" + std::string(rankName(g.handRank[slot][seat])) + " of " +
                       suit + "\r\n - \r\n";
    if (!g.explanation.empty()) text += g.explanation + "\r\n";
    return text;
}

int chooseCard(GameState& g, const Turn& t) {
    g.playHintChecked = 0;
    if (g.frontend.uncheckPlayHint) g.frontend.uncheckPlayHint();
    g.explanation.clear();
    g.keepChoice = false;
    g.dummyNextOpenerChose = false;
    suitCounts(g, t.seat);

    int slot = 0;
    bool lastCard = g.trickNumber == 13;
    if (lastCard) {
        for (int s = 13; s >= 1; --s)
            if (holdsCard(g, t.seat, s)) slot = s;
        g.explanation = "Play your\r\n  last card";
    } else {
        slot = legalChoice(g, t, dispatch(g, t));
    }
    if (slot == 0) return 0;  // the seat holds no card
    if (core::requestPending(g)) return 0;

    if (!lastCard) {
        finalAdjustments(g, t, slot);
        slot = legalChoice(g, t, slot);
    }
    if (t.hint) {
        g.playHintSlot = static_cast<core::i16>(slot);
        core::showMessage(g, hintText(g, t.seat, slot));
    }
    return slot;
}

}  // namespace play
