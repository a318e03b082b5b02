#include <gtest/gtest.h>

#include <bit>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <tuple>
#include <vector>

#include "core/deal_text.h"
#include "core/encodings.h"
#include "expert/expert_play.h"
#include "game/game_loop.h"
#include "game/headless.h"

using namespace core;

namespace {

void parse(const std::string& text, int& rank, int& suit) { EXPECT_TRUE(parseCard(text, rank, suit)) << text; }

// One no-trump trick from the end: South (declarer in 1NT, five tricks won, both of the last two
// needed) has led the three of spades, West followed with the four, and dummy North, holding the
// ace and queen, is to play. West still holds the king and East two hearts: East showed out of
// spades on trick 11 (unless `showOut` is false, when that trick is not in the record): the king
// must be with West, and only the finesse of the queen takes both tricks.
GameState finesseEnding(bool showOut = true) {
    GameState g;
    const std::map<int, std::vector<std::string>> now = {
        {WEST, {"SK", "S4"}}, {NORTH, {"SA", "SQ"}}, {EAST, {"H3", "H2"}}, {SOUTH, {"S3", "CA"}}};
    const std::map<int, std::string> eleventh = {{SOUTH, "ST"}, {WEST, "S6"}, {NORTH, "S7"}, {EAST, "D2"}};
    std::set<int> used;
    for (const auto& [seat, cards] : now)
        for (const std::string& c : cards) {
            int r, s;
            parse(c, r, s);
            used.insert(cardNumberOf(r, s));
        }
    for (const auto& [seat, c] : eleventh) {
        int r, s;
        parse(c, r, s);
        used.insert(cardNumberOf(r, s));
    }
    // The other forty cards went in tricks 1..10, East never playing a spade.
    std::map<int, std::vector<int>> earlier;
    for (int n = 1; n <= 52; ++n)
        if (!used.count(n) && suitOfCardNumber(n) != SPADES && earlier[EAST].size() < 10) earlier[EAST].push_back(n), used.insert(n);
    int seat = WEST;
    for (int n = 1; n <= 52; ++n) {
        if (used.count(n)) continue;
        while (earlier[seat].size() >= 10 || seat == EAST) seat = nextSeat(seat);
        earlier[seat].push_back(n);
    }
    for (int s = 1; s <= 4; ++s) {
        int slot = 1;
        for (const std::string& c : now.at(s)) {
            int r, su;
            parse(c, r, su);
            g.handRank[slot][s] = static_cast<i16>(r);
            g.handSuit[slot++][s] = static_cast<i16>(su);
        }
        int r, su;
        parse(eleventh.at(s), r, su);
        g.handSuit[slot++][s] = static_cast<i16>(playedCardCode(r, su));
        for (int n : earlier[s]) g.handSuit[slot++][s] = static_cast<i16>(playedCardCode(rankOfCardNumber(n), suitOfCardNumber(n)));
        if (showOut) {
            g.trickRank[11][s] = static_cast<i16>(r);
            g.trickSuit[11][s] = static_cast<i16>(su);
        }
    }
    if (showOut) {
        g.trickLeader[11] = SOUTH;
        for (int viewer = 0; viewer <= 4; ++viewer) g.knownVoid[SPADES][EAST][viewer] = YES;
    }
    g.contractBid = bidCode(1, NOTRUMPS);
    g.trumps = NOTRUMPS;
    g.declarer = SOUTH;
    g.dummy = NORTH;
    g.declaringTeam = 2;
    g.declarerTricks = 5;
    g.dummyHidden = 0;
    g.trickNumber = 12;
    g.leader = SOUTH;
    g.trickLeader[12] = SOUTH;
    // The trick so far: South's three, West's four.
    for (auto [s, slot, rank] : {std::tuple{SOUTH, 1, 3}, std::tuple{WEST, 2, 4}}) {
        g.handRank[slot][s] = 0;
        g.handSuit[slot][s] = static_cast<i16>(playedCardCode(rank, SPADES));
        g.trickRank[12][s] = static_cast<i16>(rank);
        g.trickSuit[12][s] = SPADES;
    }
    g.ledSuit = SPADES;
    g.winningRank = 4;
    g.winningSuit = SPADES;
    return g;
}

play::Turn turnOf(const GameState& g, int seat) {
    int position = 1;
    for (int s = 1; s <= 4; ++s) position += g.trickRank[g.trickNumber][s] != 0;
    return play::turnOf(g, seat, position);
}

// A decision state from a real hand: the game's state when `seat`'s card number `at` (1..52) of
// the hand is chosen, copied out of the loop, with no windows attached.
std::optional<GameState> midHand(unsigned seed, int at) {
    GameState g;
    game::Headless h;
    game::attachHeadless(g, h);
    g.rng.seed(seed);
    std::optional<GameState> copy;
    int cards = 0;
    h.onCard = [&](int, int, int, int) {
        if (++cards == at && !copy) copy = g;
    };
    game::runHands(g, game::LoopLimits{1, false});
    if (copy) copy->frontend = Frontend{};
    return copy;
}

int seatToPlay(const GameState& g) {
    int seat = g.trickLeader[g.trickNumber];
    while (g.trickRank[g.trickNumber][seat] != 0) seat = nextSeat(seat);
    return seat;
}

}  // namespace

TEST(ExpertPlay, TakesTheFinesseThatMustBeTakenAndSaysWhy) {
    GameState g = finesseEnding();
    expert::Options o;
    o.layouts = 16;
    expert::Decision d;
    const int slot = expert::chooseCard(g, turnOf(g, NORTH), o, &d);
    ASSERT_GE(slot, 1);
    EXPECT_EQ(cardText(g.handRank[slot][NORTH], g.handSuit[slot][NORTH]), "SQ");
    EXPECT_EQ(d.reached, 16);
    EXPECT_EQ(d.nextReached, 0);
    EXPECT_EQ(g.explanation, "In 16 of 16 likely layouts\r\nthis card makes the contract\r\nagainst 0 for the next best");

    // Not knowing that East is out of spades, East holds the king with a heart in two layouts of
    // three: then the ace drops it, and the finesse is the lesser chance.
    GameState guess = finesseEnding(false);
    const int again = expert::chooseCard(guess, turnOf(guess, NORTH), o, &d);
    EXPECT_EQ(cardText(guess.handRank[again][NORTH], guess.handSuit[again][NORTH]), "SA");
    EXPECT_GT(d.reached, d.nextReached);
    EXPECT_GT(d.nextReached, 0);
    EXPECT_EQ(d.reached + d.nextReached, 16);
}

TEST(ExpertPlay, TheSameSeedGivesTheSameCard) {
    const std::optional<GameState> start = midHand(5, 6);
    ASSERT_TRUE(start);
    const int seat = seatToPlay(*start);
    expert::Options o;
    o.layouts = 24;
    o.seed = 77;
    GameState a = *start, b = *start;
    expert::Decision da, db;
    const int first = expert::chooseCard(a, turnOf(a, seat), o, &da);
    const int second = expert::chooseCard(b, turnOf(b, seat), o, &db);
    ASSERT_GE(first, 1);
    EXPECT_EQ(first, second);
    EXPECT_EQ(a.explanation, b.explanation);
    EXPECT_EQ(da.reached, db.reached);
    EXPECT_EQ(da.layouts, 24);
}

TEST(ExpertPlay, ARequestEndsTheThinking) {
    const std::optional<GameState> start = midHand(5, 2);
    ASSERT_TRUE(start);
    GameState g = *start;
    int pumps = 0;
    g.frontend.pumpEvents = [&] {
        if (++pumps == 1) g.menuRequested = YES;
    };
    expert::Options o;
    o.layouts = 300;
    o.threads = 1;
    expert::Decision d;
    EXPECT_EQ(expert::chooseCard(g, turnOf(g, seatToPlay(g)), o, &d), 0);
    EXPECT_TRUE(d.stopped);
    EXPECT_GE(pumps, 1);
}

TEST(ExpertPlay, AWindowEndingTheProgramMidThoughtStopsTheWorkersFirst) {
    const std::optional<GameState> start = midHand(5, 2);
    ASSERT_TRUE(start);
    GameState g = *start;
    struct Closed {};
    g.frontend.pumpEvents = [] { throw Closed{}; };
    expert::Options o;
    o.layouts = 300;
    o.threads = 2;
    EXPECT_THROW(expert::chooseCard(g, turnOf(g, seatToPlay(g)), o), Closed);
}
