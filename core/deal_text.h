// Deals, cards and calls written as text: a deal as the value of a PBN Deal tag
// ("N:AKQ2.J5.T83.9742 ..."), cards as "SA", "HT", "D2", calls as "1C" ... "7NT", "Pass", "X", "XX".
#pragma once

#include <optional>
#include <string>

#include "core/game_state.h"

namespace core {

// Puts the deal into the hand slots of seats 1..4. On a fault returns a message naming it
// and leaves the hands unchanged.
std::optional<std::string> dealFromText(GameState& g, const std::string& text);

// The seat a deal text begins with: the seat letter just before its colon, as dealFromText reads
// it; 0 when there is none.
int firstSeatOfDeal(const std::string& text);

// The hands as dealt (played cards included), North first.
std::string dealToText(const GameState& g);

// dealToText written into out, which has room for DEAL_TEXT_MAX characters; returns the end.
// Each slot gives at most one rank letter: "N:", four hands of 13 letters and 3 dots, 3 spaces.
constexpr int DEAL_TEXT_MAX = 2 + 4 * 16 + 3;
char* writeDealText(const GameState& g, char* out);

std::string cardText(int rank, int suit);
// Returns false when the text is not a card.
bool parseCard(const std::string& text, int& rank, int& suit);

std::string callText(int code);
// Returns 0 when the text is not a call.
int parseCall(const std::string& text);

// Seat letter W, N, E, S for seats 1..4, and back (0 when not a seat letter).
char seatLetter(int seat);
int seatFromLetter(char c);

}  // namespace core
