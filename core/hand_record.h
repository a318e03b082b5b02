// Hand records in the two formats other bridge programs read: PBN (the export format: the
// mandatory tags, the auction and the play, our explanations as commentary) and LIN (the one-line
// record of online play). PBN files are read back too, every game of a file.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/game_state.h"

namespace core {

struct RecordedCall {
    int seat = 0;
    int code = 0;      // BidCode
    std::string note;  // the engine's explanation; empty for the user's own calls
    bool operator==(const RecordedCall&) const = default;
};

struct RecordedCard {
    int seat = 0;
    int rank = 0;
    int suit = 0;
    std::string note;
    bool operator==(const RecordedCard&) const = default;
};

// One hand as a record of its own, apart from the game: what both formats write and PBN reads.
struct HandRecord {
    std::string event = "Dududu";
    std::string site = "?";
    std::string date = "?";         // "YYYY.MM.DD"
    std::string board = "1";
    std::array<std::string, 5> names{"", "?", "?", "?", "?"};  // [seat 1..4]
    int dealer = 0;                 // seat
    int vulnerable = 0;             // bits: 1 West-East, 2 North-South (as vulnerableTeams)
    std::array<std::array<std::array<bool, 15>, 5>, 5> holds{};  // [seat][suit][rank] as dealt
    std::string scoring = "?";      // "Rubber", "Chicago", or a file's own value
    std::vector<RecordedCall> calls;  // in the order made, from the dealer
    std::vector<RecordedCard> cards;  // in the order played
    // The outcome: contract as "4SX" / "Pass" ("" when not known), its declarer and the tricks
    // declarer took (-1 while the hand is not played out).
    std::string contract;
    int declarer = 0;
    int result = -1;
};

// ---- From the game ----

// The explanations of the engine's calls and cards as the hand goes, for the record: attach once
// to a game; it chains onto the front end's call and card notices and keeps what they had.
struct HandNotes {
    std::vector<RecordedCall> calls;
    std::vector<RecordedCard> cards;
};
void attachHandNotes(GameState& g, HandNotes& notes);

// The hand in play or just played: the deal as dealt, dealer, vulnerability, names, scoring, the
// calls and cards so far with the notes gathered, and the outcome once there is one.
HandRecord handRecordOf(const GameState& g, const HandNotes& notes, const std::string& date = "?");

// ---- Writing ----

std::string writePbn(const HandRecord& r);
std::string writeLin(const HandRecord& r);

// "N:AKQ2.J5.T83.9742 ..." with the given seat first.
std::string dealText(const HandRecord& r, int firstSeat);

// ---- Reading ----

struct PbnGames {
    std::vector<HandRecord> games;
    std::string error;  // empty when every game was read; otherwise the game and the tag at fault
};
PbnGames readPbn(const std::string& text);

// Puts the record's deal and dealer into the game's hands (nothing else of the game changes).
void dealRecordInto(GameState& g, const HandRecord& r);

}  // namespace core
