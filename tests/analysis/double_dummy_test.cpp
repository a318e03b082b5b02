#include <gtest/gtest.h>

#include <dds/dll.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "analysis/dds_encoding.h"
#include "analysis/double_dummy.h"
#include "analysis/played_hand.h"
#include "analysis/solver.h"
#include "core/deal_text.h"
#include "core/encodings.h"

using namespace analysis;
using core::EAST;
using core::NORTH;
using core::SOUTH;
using core::WEST;

namespace {

// Hands written as a deal text, "N:AQ.K2.. ..." (any equal number of cards, for endings too).
Holdings holdings(const std::string& text) {
    Holdings h{};
    int seat = core::seatFromLetter(text[0]);
    std::istringstream in(text.substr(2));
    for (std::string hand; in >> hand; seat = core::nextSeat(seat)) {
        int suit = core::SPADES;
        for (char c : hand) {
            if (c == '.') {
                --suit;
                continue;
            }
            int rank = 0, s = 0;
            EXPECT_TRUE(core::parseCard(std::string{'S', c}, rank, s)) << c;
            h[seat][suit] = static_cast<std::uint16_t>(h[seat][suit] | (1u << rank));
        }
    }
    return h;
}

std::vector<Card> cards(const std::string& list) {
    std::vector<Card> out;
    std::istringstream in(list);
    for (std::string t; in >> t;) {
        Card c;
        EXPECT_TRUE(core::parseCard(t, c.rank, c.suit)) << t;
        out.push_back(c);
    }
    return out;
}

// Each seat holds one whole suit: North spades, East hearts, South diamonds, West clubs.
const char* FOUR_SUITS = "N:AKQJT98765432... .AKQJT98765432.. ..AKQJT98765432. ...AKQJT98765432";

// North-South can make four hearts, East-West four spades (West ten tricks, East nine).
const char* BOTH_GAMES = "N:AQ3.KQ962.JT962. K982.AT3.AQ7.AT6 4.J874.K85.Q9874 JT765.5.43.KJ532";

}  // namespace

TEST(DdsEncoding, SeatsSuitsAndVulnerabilityTranslateBothWays) {
    // Ours: W1 N2 E3 S4, C1 D2 H3 S4 NT5; the solver's: N0 E1 S2 W3, S0 H1 D2 C3 NT4.
    const int hands[] = {0, 3, 0, 1, 2};
    for (int seat = 1; seat <= 4; ++seat) {
        EXPECT_EQ(ddsHand(seat), hands[seat]) << seat;
        EXPECT_EQ(seatOfDdsHand(ddsHand(seat)), seat);
    }
    const int strains[] = {0, 3, 2, 1, 0, 4};
    for (int strain = 1; strain <= 5; ++strain) {
        EXPECT_EQ(ddsStrain(strain), strains[strain]) << strain;
        EXPECT_EQ(strainOfDds(ddsStrain(strain)), strain);
    }
    // Our mask: 1 West-East, 2 North-South; the solver's: 0 none, 1 both, 2 NS, 3 EW.
    EXPECT_EQ(ddsVulnerability(0), 0);
    EXPECT_EQ(ddsVulnerability(1), 3);
    EXPECT_EQ(ddsVulnerability(2), 2);
    EXPECT_EQ(ddsVulnerability(3), 1);
}

TEST(DoubleDummyTable, EachSeatHoldingOneWholeSuit) {
    DoubleDummyTable t{};
    ASSERT_FALSE(solveTable(holdings(FOUR_SUITS), t));
    // With its own suit (or partner's) as trumps a side ruffs everything; with the other side's,
    // the opponents do; at no trumps the opening leader runs his suit.
    for (int seat : {NORTH, SOUTH}) {
        EXPECT_EQ(t[seat][core::SPADES], 13);
        EXPECT_EQ(t[seat][core::DIAMONDS], 13);
        EXPECT_EQ(t[seat][core::HEARTS], 0);
        EXPECT_EQ(t[seat][core::CLUBS], 0);
    }
    for (int seat : {EAST, WEST}) {
        EXPECT_EQ(t[seat][core::HEARTS], 13);
        EXPECT_EQ(t[seat][core::CLUBS], 13);
        EXPECT_EQ(t[seat][core::SPADES], 0);
        EXPECT_EQ(t[seat][core::DIAMONDS], 0);
    }
    for (int seat = 1; seat <= 4; ++seat) EXPECT_EQ(t[seat][core::NOTRUMPS], 0);
}

TEST(DoubleDummyTable, TopCardsAgainstALongTrumpSuit) {
    // North holds the four top cards of three suits and the club ace; West ten clubs to the jack
    // and a deuce in each other suit. No trumps: North-South cash thirteen tricks whoever leads.
    // Clubs by West or East: North-South take the three side aces (West follows with his deuces)
    // and the club ace, which fells the king and queen; West's clubs take the other nine.
    DoubleDummyTable t{};
    ASSERT_FALSE(solveTable(holdings("N:AKQJ.AKQJ.AKQJ.A T987.T987.T987.K 6543.6543.6543.Q 2.2.2.JT98765432"), t));
    EXPECT_EQ(t[NORTH][core::NOTRUMPS], 13);
    EXPECT_EQ(t[SOUTH][core::NOTRUMPS], 13);
    EXPECT_EQ(t[EAST][core::NOTRUMPS], 0);
    EXPECT_EQ(t[WEST][core::NOTRUMPS], 0);
    EXPECT_EQ(t[WEST][core::CLUBS], 9);
    EXPECT_EQ(t[EAST][core::CLUBS], 9);
}

TEST(Par, BothSidesHaveAGameAndTheSacrificeDependsOnVulnerability) {
    DoubleDummyTable t{};
    ASSERT_FALSE(solveTable(holdings(BOTH_GAMES), t));
    ASSERT_EQ(t[NORTH][core::HEARTS], 10);
    ASSERT_EQ(t[WEST][core::SPADES], 10);
    // Over West's four spades North-South save in five hearts doubled, one down: 100 not
    // vulnerable, 200 vulnerable, either way cheaper than the game.
    struct Case {
        int vulnerable, ns;
    } cases[] = {{0, -100}, {1, -100}, {2, -200}, {3, -200}};
    for (const Case& c : cases) {
        analysis::Par p;
        ASSERT_FALSE(findPar(t, NORTH, c.vulnerable, p));
        EXPECT_EQ(p.ns, c.ns) << "vulnerable " << c.vulnerable;
        EXPECT_EQ(p.contracts, std::vector<std::string>{"5H*-NS-1"});
    }
    // Dealt the other way round (East-West hold the hearts), the sign turns.
    DoubleDummyTable turned{};
    for (int seat = 1; seat <= 4; ++seat) turned[core::nextSeat(seat)] = t[seat];
    analysis::Par p;
    ASSERT_FALSE(findPar(turned, EAST, 0, p));
    EXPECT_EQ(p.ns, 100);
    EXPECT_EQ(p.contracts, std::vector<std::string>{"5H*-EW-1"});
}

TEST(PlayVerdict, TheWrongAceInATwoCardEndingCostsATrick) {
    // No trumps, South declares, West leads the small spade: North's queen wins the finesse and
    // the ace the last trick. Going up with the ace lets West's king take the queen.
    PlayedHand h;
    h.deal = holdings("N:AQ.. .32.. ..32. K3...");
    h.declarer = SOUTH;
    h.trumps = core::NOTRUMPS;
    h.play = cards("S3 SA H3 D3 SQ H2 D2 SK");
    PlayVerdict v;
    ASSERT_FALSE(analysePlay(h, v));
    EXPECT_EQ(v.tricksAtStart, 2);
    ASSERT_EQ(v.cards.size(), 8u);
    const int seats[] = {WEST, NORTH, EAST, SOUTH, NORTH, EAST, SOUTH, WEST};
    const int costs[] = {0, 1, 0, 0, 0, 0, 0, 0};
    const int tricks[] = {2, 1, 1, 1, 1, 1, 1, 1};
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(v.cards[i].seat, seats[i]) << i;
        EXPECT_EQ(v.cards[i].cost, costs[i]) << i;
        EXPECT_EQ(v.cards[i].tricks, tricks[i]) << i;
    }
    EXPECT_EQ(v.declarerSideLost, 1);
    EXPECT_EQ(v.defenceLost, 0);
}

TEST(PlayVerdict, AWholeHandAddsUpToTheTricksTaken) {
    // Every seat runs its own suit from the top; West leads his clubs and wins every trick at
    // no trumps, which is what double dummy says too: nobody's card costs anything.
    PlayedHand h;
    h.deal = holdings(FOUR_SUITS);
    h.declarer = SOUTH;
    h.trumps = core::NOTRUMPS;
    const char* RANKS = "AKQJT98765432";
    for (int i = 0; i < 13; ++i) {
        const std::string r(1, RANKS[i]);
        for (const char* suit : {"C", "S", "H", "D"}) h.play.push_back(cards(suit + r)[0]);
    }
    PlayVerdict v;
    ASSERT_FALSE(analysePlay(h, v));
    EXPECT_EQ(v.tricksAtStart, 0);
    ASSERT_EQ(v.cards.size(), 52u);
    EXPECT_EQ(v.cards.back().tricks, 0);
    EXPECT_EQ(v.declarerSideLost + v.defenceLost, 0);
    EXPECT_EQ(v.cards[51].seat, SOUTH);  // West leads every trick; South plays fourth
}

TEST(Checks, FaultyDealsAndPlaysAreRefusedInOurWordsBeforeTheSolverSeesThem) {
    // The solver would write a dump file into the current folder on a fault: none may appear.
    const char* base = std::getenv("TEST_TMPDIR");
    const auto folder =
        (base && *base ? std::filesystem::path(base) : std::filesystem::temp_directory_path()) / "dududu-analysis-checks";
    std::filesystem::create_directories(folder);
    std::filesystem::remove(folder / "dump.txt");
    const auto before = std::filesystem::current_path();
    std::filesystem::current_path(folder);

    DoubleDummyTable t{};
    Holdings twice = holdings(FOUR_SUITS);
    twice[EAST][core::SPADES] = 1u << core::ACE;  // North's ace of spades, in East's hand as well
    twice[EAST][core::HEARTS] &= static_cast<std::uint16_t>(~(1u << 2));
    EXPECT_EQ(solveTable(twice, t).value_or(""), "a card is in two hands (E's among them)");

    Holdings short12 = holdings(FOUR_SUITS);
    short12[WEST][core::CLUBS] &= static_cast<std::uint16_t>(~(1u << 2));
    EXPECT_EQ(solveTable(short12, t).value_or(""), "the hands do not hold the same number of cards (1 to 13 each)");

    struct Case {
        const char* play;
        int declarer, trumps;
        const char* fault;
    } cases[] = {
        {"HA", SOUTH, core::NOTRUMPS, "card 1 of the play (HA) is not in W's hand"},
        {"SA", SOUTH, core::NOTRUMPS, "card 1 of the play (SA) is not in W's hand"},
        {"CA SA HA DA SK", SOUTH, core::NOTRUMPS, "card 5 of the play (SK) is not in W's hand"},
        {"CA", 0, core::NOTRUMPS, "the hand has no declarer"},
        {"CA", SOUTH, 0, "the contract has no strain"},
        {"", SOUTH, core::NOTRUMPS, "no card has been played"},
    };
    for (const Case& c : cases) {
        PlayedHand h;
        h.deal = holdings(FOUR_SUITS);
        h.declarer = c.declarer;
        h.trumps = c.trumps;
        h.play = cards(c.play);
        PlayVerdict v;
        EXPECT_EQ(analysePlay(h, v).value_or(""), c.fault) << c.play;
    }
    // North discards the heart queen while he holds the spade ace.
    PlayedHand revoke;
    revoke.deal = holdings("N:A.Q.. .32.. ..32. K3...");
    revoke.declarer = SOUTH;
    revoke.trumps = core::NOTRUMPS;
    revoke.play = cards("S3 HQ");
    PlayVerdict v;
    EXPECT_EQ(analysePlay(revoke, v).value_or(""), "card 2 of the play (HQ) does not follow suit");

    std::filesystem::current_path(before);
    EXPECT_FALSE(std::filesystem::exists(folder / "dump.txt"));
}

TEST(SolverMessage, EveryReturnCodeReadsInOurWords) {
    const int codes[] = {RETURN_UNKNOWN_FAULT,   RETURN_ZERO_CARDS,     RETURN_TARGET_TOO_HIGH, RETURN_DUPLICATE_CARDS,
                         RETURN_TARGET_WRONG_LO, RETURN_TARGET_WRONG_HI, RETURN_SOLNS_WRONG_LO,  RETURN_SOLNS_WRONG_HI,
                         RETURN_TOO_MANY_CARDS,  RETURN_SUIT_OR_RANK,   RETURN_PLAYED_CARD,     RETURN_CARD_COUNT,
                         RETURN_THREAD_INDEX,    RETURN_MODE_WRONG_LO,  RETURN_MODE_WRONG_HI,   RETURN_TRUMP_WRONG,
                         RETURN_FIRST_WRONG,     RETURN_PLAY_FAULT,     RETURN_PBN_FAULT,       RETURN_TOO_MANY_BOARDS,
                         RETURN_THREAD_CREATE,   RETURN_THREAD_WAIT,    RETURN_THREAD_MISSING,  RETURN_NO_SUIT,
                         RETURN_TOO_MANY_TABLES, RETURN_CHUNK_SIZE};
    for (int code : codes) {
        const std::string m = solverMessage(code);
        EXPECT_FALSE(m.empty()) << code;
        EXPECT_EQ(m.find("code"), std::string::npos) << code << ": " << m;
    }
    EXPECT_EQ(solverMessage(RETURN_NO_FAULT), "");
    EXPECT_EQ(solverMessage(-777), "the solver failed with code -777");
}

TEST(Position, EachCardOfTheSeatToPlayWithItsTricksAndFaultsRefused) {
    // West has led the three of spades from K3 (the king left); North holds the ace and queen.
    Position p;
    p.hands = holdings("N:AQ.. .32.. ..32. K...");
    p.trumps = core::NOTRUMPS;
    p.leader = WEST;
    p.trick = cards("S3");
    std::vector<CardScore> scores;
    const Lease lease = solver().one();
    ASSERT_FALSE(solvePosition(p, lease, scores));
    ASSERT_EQ(scores.size(), 2u);
    for (const CardScore& s : scores) EXPECT_EQ(s.tricks, s.card.rank == core::QUEEN ? 2 : 1);

    p.trick = cards("SK");  // the king is still in West's hand
    EXPECT_EQ(checkPosition(p).value_or(""), "a card of the trick (SK) is still in a hand");
    p.trick = cards("H2");  // East's deuce played by West: the hands no longer match
    EXPECT_EQ(solvePosition(p, lease, scores).value_or(""), "a card is in two hands (E's among them)");
    p.trick.clear();
    p.leader = 0;
    EXPECT_EQ(checkPosition(p).value_or(""), "the position has no leader");
}
