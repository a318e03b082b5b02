// Double-dummy verdicts on a hand: what each seat could make in each strain, the par score and
// contracts, and for a played hand the trick count after every card and what each card cost.
// Each call checks its input first, takes what it needs of the solver from its owner, and turns
// any solver fault into a message in our words (returned; nothing is written on success).
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "analysis/played_hand.h"

namespace analysis {

class Lease;

// [seat 1..4][strain 1..5]: the tricks the seat takes as declarer in the strain.
using DoubleDummyTable = std::array<std::array<int, 6>, 5>;

struct Par {
    int ns = 0;                          // the par score for North-South under duplicate scoring
    std::vector<std::string> contracts;  // in the solver's own text, as "4S*-EW-1" or "3N-NS"
};

struct CardVerdict {
    int seat = 0;
    Card card;
    int tricks = 0;  // declarer's tricks double dummy once the card is played
    int cost = 0;    // tricks the card cost the side that played it (0 keeps the best result)
};

struct PlayVerdict {
    int tricksAtStart = 0;  // declarer's tricks double dummy before the opening lead
    std::vector<CardVerdict> cards;
    int declarerSideLost = 0;  // the costs of declarer's and dummy's cards, added up
    int defenceLost = 0;       // the costs of the defenders' cards
};

// Everything the review shows of a hand; `fault` empty when it all worked.
struct HandAnalysis {
    DoubleDummyTable table{};
    Par par;
    PlayVerdict play;
    std::string fault;
};

std::optional<std::string> solveTable(const Holdings& deal, DoubleDummyTable& out);

// Par for the dealer (seat 1..4) and the vulnerability (team bit mask as in PlayedHand).
std::optional<std::string> findPar(const DoubleDummyTable& table, int dealer, int vulnerable, Par& out);

std::optional<std::string> analysePlay(const PlayedHand& h, PlayVerdict& out);

// The table, the par and (when the hand has a play) the play's verdict.
HandAnalysis analyseHand(const PlayedHand& h);

// A position in the middle of a hand: what each seat still holds, the trumps, and the trick in
// progress (the seat that led it and its cards so far, 0 to 3).
struct Position {
    Holdings hands{};
    int trumps = 0;
    int leader = 0;
    std::vector<Card> trick;
};

// A card the seat to play may play, and the tricks its side takes from here on with it.
struct CardScore {
    Card card;
    int tricks = 0;
};

// The fault of a position, or nothing: no card twice, a strain and a leader, at most three cards
// in the trick, and hands of equal size once the trick's players are counted.
std::optional<std::string> checkPosition(const Position& p);

// Every card the seat to play may play with its double-dummy trick count, solved on the lease's
// thread (the caller holds the lease across many positions).
std::optional<std::string> solvePosition(const Position& p, const Lease& lease, std::vector<CardScore>& out);

// The strain's letter in the solver's par texts and our own tables: C, D, H, S, NT.
std::string strainLetter(int strain);

}  // namespace analysis
