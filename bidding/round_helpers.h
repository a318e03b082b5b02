// Small notions the later-round rule groups share: kinds of strain and call, the one extra card a
// suit named by the opponents asks for, and whether Stayman is played.
#pragma once

#include "core/encodings.h"
#include "core/evaluation.h"
#include "core/game_state.h"
#include "core/knowledge.h"

namespace bidding {

inline bool isMinor(int s) { return s == core::CLUBS || s == core::DIAMONDS; }
inline bool isMajor(int s) { return s == core::HEARTS || s == core::SPADES; }
inline bool isSuit(int s) { return s >= core::CLUBS && s <= core::SPADES; }

// A bid (not a pass, double, redouble or empty cell) in strain s.
inline bool isBidIn(int code, int s) { return core::isBid(code) && core::strainOf(code) == s; }
inline bool isNoTrumpBid(int code) { return isBidIn(code, core::NOTRUMPS); }
// A bid in one of the four suits.
inline bool isSuitBid(int code) { return core::isBid(code) && isSuit(core::strainOf(code)); }

// 1 when an opponent of the seat has bid the suit, else 0: that suit needs one card more.
inline int opp(const core::GameState& g, int seat, int suit) { return opponentsBidSuit(g, seat, suit) ? 1 : 0; }

// `count` cards of the suit are enough when they reach `need`, or `need + extra` once an opponent
// has bid the suit: count >= need + extra * opp (the auction is looked at only when it can matter).
inline bool enoughCards(const core::GameState& g, int seat, int suit, int count, int need, int extra = 1) {
    return count >= need + extra || (count >= need && !opponentsBidSuit(g, seat, suit));
}

inline bool staymanOn(const core::GameState& g) { return g.stayman != 0; }

}  // namespace bidding
