// What every bidding rule uses to make its call: the call with its sentence, and the rule groups
// of the cascade. A group tries its rules in their order and returns a BidCode, or 0 for no call.
#pragma once

#include <string>

#include "core/encodings.h"
#include "core/game_state.h"

namespace bidding {

using core::GameState;

// The highest bid so far (10 when none).
inline int high(const GameState& g) { return g.contractBid; }

// A rule's call: keeps its sentence for the book and returns the code.
inline int call(GameState& g, int code, const std::string& sentence) {
    g.bidSentence = sentence;
    return code;
}
inline int bid(GameState& g, int level, int strain, const std::string& sentence) {
    return call(g, core::bidCode(level, strain), sentence);
}
inline int pass(GameState& g, const std::string& sentence) { return call(g, core::PASS, sentence); }
inline int dbl(GameState& g, const std::string& sentence) { return call(g, core::DOUBLE, sentence); }
inline int redbl(GameState& g, const std::string& sentence) { return call(g, core::REDOUBLE, sentence); }

// The rule groups, each in its own file.
int openingRules(GameState& g, int seat);                  // opening.cpp
int responderRules(GameState& g, int seat);                // responses.cpp (responder's first and later rounds)
int openerLaterRounds(GameState& g, int seat);             // later_rounds.cpp (opener's later rounds and raises)
int generalRounds(GameState& g, int seat);                 // general_rounds.cpp
int competitiveRules(GameState& g, int seat);              // competitive.cpp
int staymanRules(GameState& g, int seat, int mode);        // stayman.cpp
int aceConventionRules(GameState& g, int seat, int mode);  // ace_conventions.cpp

}  // namespace bidding
