// Scoring: vulnerability, the result of a hand for each team, honours, the score card and its
// cells, games and rubbers, the end of a rubber or a Chicago set and the team wins.
//
// The score card: cells 1..40 in 20 rows; row r is cell 2r-1 (team 1, West-East) and cell 2r
// (team 2, North-South). Row 1 holds each team's running total in the current rubber or set and is
// never drawn; rows 2..20 are the written card, row 2 at the bottom. 999 in both cells of a row is a
// ruled line: under rubber scoring the topmost one separates the points above the line (higher
// rows) from those below it; every other one closes a game.
#pragma once

#include <string>

#include "core/game_state.h"

namespace core {

constexpr int RULED_LINE = 999;

// Points one team scores on a hand: below and above the line (Chicago puts everything below).
struct TeamScore {
    int below = 0;
    int above = 0;
    bool operator==(const TeamScore&) const = default;
};

// ---- The game loop's entry points ----

// When the auction has ended with a contract: sets declarerVulnerable for the declaring team.
void setDeclarerVulnerable(GameState& g);

// End of hand, step 1 (after trick 13): announces made or failed on the status line (with its
// clip) and writes the hand on the score card for both teams, honours included.
void scoreHand(GameState& g);

// End of hand, step 6 (after the end-of-hand window): under rubber scoring, when the contract was
// made, rules the games, makes the winner of a game vulnerable and finds the rubber with its
// bonus; under Chicago, after deal 4 of the set. A won rubber or a finished set names the winner,
// counts the win, saves the set-up file and starts a fresh card.
void rubberAndChicagoBookkeeping(GameState& g);

// Start-up and a change to rubber scoring: an empty card (a ruled line in row 2 under rubber).
void clearScoreCard(GameState& g);

// ---- The parts, for the windows, the tool and the tests ----

// True when the team is vulnerable on this hand: under rubber by vulnerableTeams; under Chicago by
// chicagoDeal (deal 1 nobody, deal 4 both, deals 2 and 3 the dealer's side exactly when
// chicagoDealerVulnerable is 1).
bool teamVulnerable(const GameState& g, int team);

// True when contractBid holds a contract (a bid, not "nobody bid yet" nor "passed out").
bool hasContract(const GameState& g);

// True when the declaring team took at least six tricks plus the level.
bool contractMade(const GameState& g);

// The status-line text of the result: "... made the bid " or "... didn't make the bid ".
std::string resultText(const GameState& g);

// Announces the result on the status line and plays its clip.
void announceResult(GameState& g);

// Honour points of one seat's hand as dealt (played cards included), with the message-scroll text
// of the award (empty when none).
int honourPoints(const GameState& g, int seat, std::string* message = nullptr);

// What the team scores on the hand, honours included; shows each honour award on the message scroll.
TeamScore scoreForTeam(GameState& g, int team);

// The same without any message (the tool and the tests).
TeamScore scoreForTeamQuietly(const GameState& g, int team);

// Writes the two teams' scores of the hand on the card (rubber or Chicago).
void writeHandOnCard(GameState& g, const TeamScore& declaring, const TeamScore& defending);

// Cell arithmetic of the card.
i16& cell(GameState& g, int row, int team);
void pushCardUp(GameState& g);
void writeAboveTheLine(GameState& g, int team, int points);

// Rubber scoring, a made contract: looks for a game and the rubber in the declaring team's column.
// Returns the rubber bonus (700 or 500) when the rubber was won, else 0.
int findGameAndRubber(GameState& g);

// The winner is named and counted, the file saved, the card closed and started afresh.
void endOfRubberOrSet(GameState& g);

}  // namespace core
