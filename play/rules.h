// What every card-play rule uses: the turn being decided and the choice with its explanation,
// and the rule families. A family returns the slot (1..13) of the chosen card, or 0 for no choice.
#pragma once

#include <string>
#include <utility>

#include "core/encodings.h"
#include "core/game_state.h"
#include "core/knowledge.h"

namespace play {

using core::GameState;

// The arguments of one decision, as the game loop passes them to chooseCard.
struct Turn {
    int seat = 0;        // seat to play
    int lho = 0;         // next seat clockwise: plays after seat
    int partner = 0;
    int rho = 0;         // previous seat
    int position = 1;    // 1..4 in the current trick
    int winningRank = 0; // card winning the trick so far (meaningless at position 1)
    int winningSuit = 0;
    bool hint = false;   // a hint for the user
    // The game loop's view of the cards for this turn; none: the driver gathers its own.
    const core::CardSight* cards = nullptr;
};

// The turn of `seat` at `position` (1..4) in the current trick, against the card winning it so far.
inline Turn turnOf(const GameState& g, int seat, int position) {
    Turn t;
    t.seat = seat;
    t.lho = core::nextSeat(seat);
    t.partner = core::partnerOf(seat);
    t.rho = core::previousSeat(seat);
    t.position = position;
    t.winningRank = g.winningRank;
    t.winningSuit = g.winningSuit;
    return t;
}

// A rule's choice: keeps its explanation ("\r\n"-joined lines) and returns the slot.
// Most explanations are fixed sentences: they are copied into the record's buffer directly,
// without a string of their own on the way.
inline int choose(GameState& g, int slot, const char* explanation) {
    g.explanation = explanation;
    return slot;
}
inline int choose(GameState& g, int slot, const std::string& explanation) {
    g.explanation = explanation;
    return slot;
}
inline int choose(GameState& g, int slot, std::string&& explanation) {
    g.explanation = std::move(explanation);
    return slot;
}

// Second hand's dummy-next opener sets g.dummyNextOpenerChose when it chooses the card, so that
// the driver keeps that card through the dummy-next adjustment (the driver clears it first).

// The rule families, each in its own file.
int defenderLead(GameState& g, const Turn& t);         // defender_leads.cpp
int secondHand(GameState& g, const Turn& t);           // second_hand.cpp
int thirdHand(GameState& g, const Turn& t);            // third_hand.cpp
int fourthHand(GameState& g, const Turn& t);           // fourth_hand.cpp
int declarerSuitLead(GameState& g, const Turn& t);     // declarer_suit_leads.cpp
int declarerNotrumpLead(GameState& g, const Turn& t);  // declarer_notrump_leads.cpp
int voidPlay(GameState& g, const Turn& t);             // void_play.cpp (ruffing and discarding)
// With t.position 1, voidPlay runs the discard chain alone: the lead sequences end with it.
// The long weak suit rule of the discard chain on its own (the declaring side's leads use it).
int longWeakSuit(GameState& g, const Turn& t);  // void_play.cpp

// Lead groups shared by the defenders' and the declaring side's leads (defender_leads.cpp).
// Each tries its rule for the seat on lead and returns the slot it leads, or 0.
int leadTopTrumps(GameState& g, const Turn& t);           // top trumps when partner has none
int leadLonePartner(GameState& g, const Turn& t);         // lone partner out of trumps
int leadPartnerOut(GameState& g, const Turn& t);          // partner out, opponents still in
int leadOneOpponent(GameState& g, const Turn& t);         // one trump left outside
int leadBleed(GameState& g, const Turn& t);               // all but one card master trumps
int leadOpponentsVoid(GameState& g, const Turn& t);       // both opponents out of trumps and a suit
int leadPartnersVoid(GameState& g, const Turn& t);        // to partner's void while he has trumps
int leadPartnersFirstLead(GameState& g, const Turn& t);   // back in partner's first lead
int leadRepeatWinner(GameState& g, const Turn& t);        // an equivalent of last trick's winner
int leadGoodLeadAgain(GameState& g, const Turn& t);       // a suit that won a trick before
int leadSafeLongSuit(GameState& g, const Turn& t);        // a long suit that gives no finesse
int leadWeakSuits(GameState& g, const Turn& t);           // three passes over weak suits
int leadDeclarersLastSuit(GameState& g, const Turn& t);   // after winning declarer's lead
int leadCashWinners(GameState& g, const Turn& t);         // cash winners unless ruffed
int leadAvoidDummy(GameState& g, const Turn& t);          // low, away from dummy's masters
int leadDummysLastTrumps(GameState& g, const Turn& t);    // draw dummy's last trump
int leadThroughWinningSuit(GameState& g, const Turn& t);  // through a suit everybody is out of
int leadDeclarerNext(GameState& g, const Turn& t);        // a suit declarer is out of
int leadWeakSuit(GameState& g, const Turn& t);            // lowest of a weak side suit
int leadDummysWeakness(GameState& g, const Turn& t);      // a suit with a second-best card
int leadPromote(GameState& g, const Turn& t);             // low to promote a second-best card

}  // namespace play
