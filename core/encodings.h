// Seats, teams, suits, ranks, card numbers and bid codes, and the helpers over them.
#pragma once

#include <cstdint>

namespace core {

// Seats 1 West, 2 North, 3 East, 4 South (the user); teams 1 West-East, 2 North-South.
constexpr int WEST = 1, NORTH = 2, EAST = 3, SOUTH = 4;
// Suits in ascending bridge order; strain 5 is no trumps.
constexpr int CLUBS = 1, DIAMONDS = 2, HEARTS = 3, SPADES = 4, NOTRUMPS = 5;
// Ranks of the honours.
constexpr int JACK = 11, QUEEN = 12, KING = 13, ACE = 14;
// Calls that are not bids.
constexpr int NO_CALL = 0, PASS = 999, DOUBLE = 1000, REDOUBLE = 1001;

constexpr int nextSeat(int s) { return s == 4 ? 1 : s + 1; }
constexpr int previousSeat(int s) { return s == 1 ? 4 : s - 1; }
constexpr int partnerOf(int s) { return s > 2 ? s - 2 : s + 2; }
constexpr int teamOf(int s) { return s <= 2 ? s : s - 2; }
constexpr int otherTeam(int t) { return 3 - t; }

// Defined for bids only: a redouble (1001) would read as a club bid.
constexpr int strainOf(int code) { return code % 10; }
constexpr int levelOf(int code) { return code / 10; }
constexpr bool isBid(int code) { return code > 0 && code < PASS; }
constexpr int bidCode(int level, int strain) { return level * 10 + strain; }

constexpr int cardNumberOf(int rank, int suit) { return (suit - 1) * 13 + rank - 1; }
constexpr int rankOfCardNumber(int n) { return (n - 1) % 13 + 2; }
constexpr int suitOfCardNumber(int n) { return (n - 1) / 13 + 1; }

// Written into handSuit when a card leaves the hand, so the deal can be read after play.
constexpr int playedCardCode(int rank, int suit) { return rank * 10 + suit; }
constexpr int rankOfPlayedCode(int code) { return code / 10; }
constexpr int suitOfPlayedCode(int code) { return code % 10; }

}  // namespace core
