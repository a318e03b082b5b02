// What every bidding rule uses to make its call: the call with its sentence, and the rule groups
// of the cascade. A group tries its rules in their order and returns a BidCode, or 0 for no call.
#pragma once

#include <string>
#include <string_view>

#include "bidding/auction.h"
#include "bidding/explanations.h"
#include "core/encodings.h"
#include "core/evaluation.h"
#include "core/game_state.h"
#include "core/knowledge.h"

namespace bidding {

using core::GameState;

// The highest bid so far (10 when none).
inline int high(const GameState& g) { return g.contractBid; }

// A rule's call: keeps its sentence for the book and returns the code.
inline int call(GameState& g, int code, std::string_view sentence) {
    g.bidSentence.assign(sentence);
    g.bidLines.clear();
    return code;
}
// A call whose line form is not the regular one made from its sentence: the lines are given
// already joined by "\r\n" (the hint shows them as they are).
inline int callLines(GameState& g, int code, std::string_view sentence, std::string_view lines) {
    call(g, code, sentence);
    g.bidLines.assign(lines);
    return code;
}
inline int bid(GameState& g, int level, int strain, std::string_view sentence) {
    return call(g, core::bidCode(level, strain), sentence);
}
inline int pass(GameState& g, std::string_view sentence) { return call(g, core::PASS, sentence); }
inline int dbl(GameState& g, std::string_view sentence) { return call(g, core::DOUBLE, sentence); }
inline int redbl(GameState& g, std::string_view sentence) { return call(g, core::REDOUBLE, sentence); }

// The rule groups, each in its own file.
int openingRules(GameState& g, int seat);                  // opening.cpp
int responderRules(GameState& g, int seat);                // responses.cpp (responder's first and later rounds)
int openerLaterRounds(GameState& g, int seat);             // later_rounds.cpp (opener's later rounds and raises)
int generalRounds(GameState& g, int seat);                 // general_rounds.cpp
int competitiveRules(GameState& g, int seat);              // competitive.cpp
// Stayman: mode 0 the ask, 1 the asker's continuation (both from the top of the cascade),
// 3 the correction the auction driver applies after a computer call already written into
// auction[auctionRound][seat]: mode 3 returns the replacement call, or 0 to leave the call as it
// is, and when it returns a call bidSentence holds the text to append to the book.
int staymanRules(GameState& g, int seat, int mode);        // stayman.cpp
// The ace convention in force: mode 1 the asker's continuation, 2 the answer to partner's ask.
int aceConventionRules(GameState& g, int seat, int mode);  // ace_conventions.cpp
// The ace convention's ask (mode 0) in the agreed strain: 4NT, or 0 when it declines (its sentence
// is set either way); the slam rules then go on with their own six-level bid.
int aceConventionAsk(GameState& g, int seat, int strain);  // ace_conventions.cpp

// While the cascade runs for South's bidding hint (g.hintRun), three rules differ: the
// responder's Stayman two clubs before the first response, the opener's Stayman answer given
// even over a double, and no long-suit rule opposite no trumps in the responder's later rounds.

}  // namespace bidding
