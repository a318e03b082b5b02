// The engine's explanations: the Bidding Logic book and the bidding hint.
#pragma once

#include <string>
#include <string_view>

#include "core/game_state.h"

namespace bidding {

// Appends text to the Bidding Logic book and to bookLog; "clear" empties both.
void writeBiddingLogic(core::GameState& g, std::string_view text);

// The book since its last clearing holds the seat's name, " -  " and the sentence: the once-only
// rules use it to tell that the player made that call before.
bool bookHasSentence(const core::GameState& g, int seat, const std::string& sentence);

// The line form of a sentence: lines of at most 28 characters, broken between words, joined by
// "\r\n", with the regular changes ("&" as "and", short bid names written out) and the exceptions.
std::string lineForm(const std::string& sentence);

// The line form of the last rule's explanation: the rule's own lines when it gave them, else
// lineForm(bidSentence).
std::string lastExplanationLines(const core::GameState& g);

// South's bidding hint: runs the cascade for South without changing the auction's state and shows
// "My suggestion is bidding" with the call and its lines in the message scroll. Returns the
// suggested call (also left in hintCall).
int biddingHint(core::GameState& g);

// The call as the hint writes it: "pass" (also for 10), "double", "redouble", " 2 hearts".
std::string hintCallText(const core::GameState& g, int code);

}  // namespace bidding
