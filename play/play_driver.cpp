// The card-play driver: dispatch by role and position, the final adjustments, the hint, and the
// guard that no rule's choice can revoke.
#include "play/play_driver.h"

#include <string>

#include "core/encodings.h"
#include "core/knowledge.h"
#include "core/trick_rules.h"
#include "core/wait.h"
#include "play/adjustments.h"

namespace play {

using core::GameState;

namespace {

bool onDeclaringSide(const GameState& g, int seat) { return seat == g.declarer || seat == g.dummy; }

bool holdsCard(const GameState& g, int seat, int slot) {
    return slot >= 1 && slot <= 13 && g.handRank[slot][seat] != 0;
}

// The lowest card the seat holds (lowest rank, first suit on ties).
int lowestCard(const GameState& g, int seat) {
    int best = 0;
    for (int slot = 1; slot <= 13; ++slot) {
        if (!holdsCard(g, seat, slot)) continue;
        const int r = g.handRank[slot][seat], b = best == 0 ? 99 : g.handRank[best][seat];
        if (r < b || (r == b && g.handSuit[slot][seat] < g.handSuit[best][seat])) best = slot;
    }
    return best;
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

const char* rankName(int rank) {
    static const char* const names[] = {"", "", "2", "3", "4", "5", "6", "7", "8", "9", "10",
                                        "Jack", "Queen", "King", "Ace"};
    return rank >= 2 && rank <= 14 ? names[rank] : "";
}

}  // namespace

namespace {

// legalChoice for a card that is no card or revokes: the fallback card, with the rule that chose
// the bad card kept for the record.
[[gnu::noinline]] int checkedChoice(GameState& g, const Turn& t, int slot) {
    if (!holdsCard(g, t.seat, slot)) {
        ++g.emptyChoiceFallbacks;
        g.illegalChoiceRule = g.explanation;
        const int led = t.position == 1 ? 0 : suitProfile(g, t.seat, g.ledSuit).lowest;
        return led != 0 ? led : lowestCard(g, t.seat);
    }
    if (!core::followsSuit(g, t.seat, slot, t.position)) {
        ++g.illegalChoiceFallbacks;
        g.illegalChoiceRule = g.explanation;
        return suitProfile(g, t.seat, g.ledSuit).lowest;
    }
    return slot;
}

}  // namespace

int legalChoice(GameState& g, const Turn& t, int slot) {
    // A lead, a card of the led suit, or any card of a seat out of it follows suit: the rules'
    // choice nearly always is one.
    if (holdsCard(g, t.seat, slot) && (t.position == 1 || g.handSuit[slot][t.seat] == g.ledSuit ||
                                       countInSuit(g, t.seat, g.ledSuit) == 0))
        return slot;
    return checkedChoice(g, t, slot);
}

std::string hintText(const GameState& g, int seat, int slot) {
    const int s = g.handSuit[slot][seat];
    std::string suit = s >= 1 && s <= 4 ? g.strainNames[s] : "";
    if (!suit.empty()) suit[0] = static_cast<char>(suit[0] - 'a' + 'A');
    // Written into one buffer: a hint is asked at every card the user plays.
    std::string text;
    text.reserve(64 + suit.size() + g.explanation.size());
    text += "My suggestion is playing\r\n\r\n";
    text += rankName(g.handRank[slot][seat]);
    text += " of ";
    text += suit;
    text += "\r\n - \r\n";
    if (!g.explanation.empty()) {
        text += g.explanation;
        text += "\r\n";
    }
    return text;
}

namespace {

// The card for the turn on the cards as they lie (`cards`), with its explanation in g.explanation;
// 0 when a request is pending. The counts and every outstanding-card question of the rules read
// the view; the rules change no card, so it holds until the decision ends.
int decideOn(GameState& g, const Turn& t, const core::CardSight& cards) {
    struct Scope {
        GameState& g;
        ~Scope() { g.decisionSight.view = nullptr; }
    } scope{g};
    g.decisionSight.view = &cards;
    suitCounts(g, t.seat, cards);
    const int slot = legalChoice(g, t, dispatch(g, t));
    if (slot == 0 || core::requestPending(g)) return 0;
    // The card the rule family chose is legal already; only a changed one needs the check again.
    const int adjusted = finalAdjustments(g, t, slot);
    return adjusted == slot ? slot : legalChoice(g, t, adjusted);
}

// The last trick: the one card left.
[[gnu::noinline]] int lastCard(GameState& g, const Turn& t) {
    int slot = 0;
    for (int s = 13; s >= 1; --s)
        if (holdsCard(g, t.seat, s)) slot = s;
    g.explanation = "Play your\r\n  last card";
    return core::requestPending(g) ? 0 : slot;
}

// decideOn on a view of the cards gathered here.
[[gnu::noinline]] int decideOnOwnSight(GameState& g, const Turn& t) {
    const core::CardSight own = core::cardSight(g);
    return decideOn(g, t, own);
}

// The card for the turn, on the game loop's view of the cards or on one gathered here.
int decide(GameState& g, const Turn& t) {
    g.explanation.clear();
    g.keepChoice = false;
    g.dummyNextOpenerChose = false;
    if (g.trickNumber == 13) return lastCard(g, t);
    return t.cards ? decideOn(g, t, *t.cards) : decideOnOwnSight(g, t);
}

// chooseCard for a hint, which only advises: the plans the rules record for later tricks stay as
// they were.
[[gnu::noinline]] int hintedCard(GameState& g, const Turn& t) {
    const core::i16 trumpStage = g.trumpStage, finesseForPartner = g.finesseForPartner,
                    finesseMark = g.finesseMark;
    const bool keepChoice = g.keepChoice;
    const int slot = decide(g, t);
    g.trumpStage = trumpStage;
    g.finesseForPartner = finesseForPartner;
    g.finesseMark = finesseMark;
    g.keepChoice = keepChoice;
    if (slot == 0) return 0;
    g.playHintSlot = static_cast<core::i16>(slot);
    if (g.frontend.showMessage) core::showMessage(g, hintText(g, t.seat, slot));
    return slot;
}

}  // namespace

int chooseCard(GameState& g, const Turn& t) {
    g.playHintChecked = 0;
    if (g.frontend.uncheckPlayHint) g.frontend.uncheckPlayHint();
    return t.hint ? hintedCard(g, t) : decide(g, t);
}

}  // namespace play
