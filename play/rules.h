// What every card-play rule uses: the turn being decided and the choice with its explanation,
// and the rule families. A family returns the slot (1..13) of the chosen card, or 0 for no choice.
#pragma once

#include <string>

#include "core/encodings.h"
#include "core/game_state.h"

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
};

// A rule's choice: keeps its explanation ("\r\n"-joined lines) and returns the slot.
inline int choose(GameState& g, int slot, const std::string& explanation) {
    g.explanation = explanation;
    return slot;
}

// The rule families, each in its own file.
int defenderLead(GameState& g, const Turn& t);         // defender_leads.cpp
int secondHand(GameState& g, const Turn& t);           // second_hand.cpp
int thirdHand(GameState& g, const Turn& t);            // third_hand.cpp
int fourthHand(GameState& g, const Turn& t);           // fourth_hand.cpp
int declarerSuitLead(GameState& g, const Turn& t);     // declarer_suit_leads.cpp
int declarerNotrumpLead(GameState& g, const Turn& t);  // declarer_notrump_leads.cpp
int voidPlay(GameState& g, const Turn& t);             // void_play.cpp (ruffing and discarding)

}  // namespace play
