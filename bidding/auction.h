// The auction driver and the auction model: one whole auction for the game loop, and the queries
// the rules ask about the calls made so far.
#pragma once

#include <string>
#include <vector>

#include "core/game_state.h"

namespace bidding {

// Conducts one auction: moves the deal to the next dealer, gives each seat its turn, records,
// shows and announces every call, and ends on four passes (contractBid 0), on three passes after a
// bid (contractBid, declarer, declaringTeam, trumps, doubleState set), or when a load, abort or
// main-menu request is pending (nothing decided). On return `bidder` is the last seat that had a turn.
void runAuction(core::GameState& g, int& bidder);

// The running state at the start of an auction: no round, no opener or declarer, nothing doubled.
void clearAuctionState(core::GameState& g);

// A computer seat's turn within the auction: the cascade's call with its sentence in the book,
// then the driver's corrections (the game already won with a lower bid, the Stayman correction),
// each noted in the book. The call is in auction[round][seat] and is returned.
int computerTurn(core::GameState& g, int seat, int round);

// Every call of an auction in calling order. The table holds six rounds and is written again
// from the seventh on; the end test reads this history, so a long auction ends as a short one does.
struct CallRecord {
    int seat = 0;
    int code = 0;
};
using CallHistory = std::vector<CallRecord>;

// Records a call in the running state: a bid raises contractBid (keeping previousHigh and
// earlierHigh), makes the seat the last bidder, clears the doubling and, as the first bid, makes
// the opener and responder and notes " - Opening Bid" in the book; a double or redouble sets the
// doubling state. The call is appended to the history.
void recordCall(core::GameState& g, CallHistory& calls, int seat, int code);

// The end test after a call: four passes with no bid (contractBid becomes 0), or three passes after
// a bid (declarer, declaringTeam and trumps are set: the declarer is the first of the last bidder's
// side to name the contract's strain).
enum class AuctionEnd { GoesOn, PassedOut, Contract };
AuctionEnd endTest(core::GameState& g, const CallHistory& calls);

// The round moves on at the dealer's turn. The table holds six rounds: from the seventh on row 6
// is written again, after the contract's bid in row 6 is copied into row 5 so it stays in the table.
void nextRound(core::GameState& g);

// A call and the round it was made in; code 0 and round 0 when there is none.
struct CallAt {
    int code = 0;
    int round = 0;
};

// previousCallAt stepping back one turn at a time (for seats outside the table too).
CallAt previousCallWalk(const core::GameState& g, int target, int from, int round);

// The most recent call of `target` before the turn of `from` in `round`. With target equal to
// from this is the seat's own call one round earlier. (Inline: the rules ask it many times a call.)
inline CallAt previousCallAt(const core::GameState& g, int target, int from, int round) {
    if (target < 1 || target > 4 || from < 1 || from > 4 || g.dealer < 1 || g.dealer > 4)
        return previousCallWalk(g, target, from, round);
    // The seats call in turn from the dealer: a target that calls before `from` has its latest
    // call in this round, any other (`from` itself too) in the round before.
    const int targetTurn = (target - g.dealer + 4) % 4, fromTurn = (from - g.dealer + 4) % 4;
    const int n = targetTurn < fromTurn ? round : round - 1;
    if (n <= 0) return {};
    return {g.auction[n][target], n};
}

// The same, seen from `from` in the current round; the code only.
inline int previousCall(const core::GameState& g, int target, int from) {
    return previousCallAt(g, target, from, g.auctionRound).code;
}

// The correction of a raise under rubber scoring: when a lower bid of the same strain already wins
// the game, the call in auction[round][seat] is lowered (or becomes a pass). Returns true when the
// call changed; the book note is the driver's to write.
bool adjustToGame(core::GameState& g, int seat, int partner, int round);

// Trick score below the line that bid `code` would earn if made, with the current doubleState.
int trickScoreOf(const core::GameState& g, int code);

// Double and redouble legality for South's entry (the same test as the bid controls).
bool doubleLegal(const core::GameState& g);
bool redoubleLegal(const core::GameState& g);

// Display texts. levelText(23) is " 2"; strainWord(g, 15) is "no trump", strainWord(g, 25) "no trumps".
std::string levelText(int code);
std::string strainWord(const core::GameState& g, int code);
// A computer seat's caption: " 1 club", "pass", "double", "redouble".
std::string callCaption(const core::GameState& g, int code);
// South's caption: "you pass", "you double", "you redouble", "you bid 1 club".
std::string southCaption(const core::GameState& g, int code);
// The contract line after a bid: name + " bid " + level + " " + strain word + vulnerabilityText.
std::string contractLine(const core::GameState& g, int seat, int code);
// The vulnerability lines under the contract line (each starts with a line break), or "".
std::string vulnerabilityText(const core::GameState& g);

// The clips that announce a call by a seat (through the sound slot), unless sound is off or the
// setting silences South and the caller is South.
void announceCall(core::GameState& g, int seat, int code);

}  // namespace bidding
