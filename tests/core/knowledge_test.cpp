#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/deal_text.h"
#include "core/dealing.h"
#include "core/encodings.h"
#include "core/evaluation.h"
#include "core/hand_sort.h"
#include "core/knowledge.h"
#include "core/trick_rules.h"

using namespace core;

namespace {

// South declares; North is the dummy.
//   SPOTS: spades North A K Q 2, East J T 9, South 8 7 6, West 5 4 3.
const char* SPOTS = "N:AKQ2.J5.T83.9742 JT9.AKQ.AKQ.AKQJ 876.T9876.J9.T86 543.432.76542.53";
//   CAPS: hearts AKQ opposite 432, spades AKQJ opposite T987.
const char* CAPS = "N:T987.432.AKQ.AKQ 2.765.765.T98765 AKQJ.AKQ.432.432 6543.JT98.JT98.J";
//   EVEN: hearts AKQ2 opposite 543, the opponents' six hearts split 3-3.
const char* EVEN = "N:AKQJ.543.432.432 76.876.765.98765 5432.AKQ2.AKQ.AK T98.JT9.JT98.QJT";

struct Hand {
    GameState g;
    int position = 0;

    Hand(const char* deal, int declarer = SOUTH, int trumps = NOTRUMPS) {
        EXPECT_FALSE(dealFromText(g, deal));
        clearKnowledge(g);
        g.declarer = static_cast<i16>(declarer);
        g.dummy = static_cast<i16>(partnerOf(declarer));
        g.declaringTeam = static_cast<i16>(teamOf(declarer));
        g.trumps = static_cast<i16>(trumps);
        g.leader = static_cast<i16>(nextSeat(declarer));
        g.trickNumber = 1;
        startOfPlay(g);
    }

    int slot(int seat, const std::string& card) const {
        int r = 0, s = 0;
        EXPECT_TRUE(parseCard(card, r, s)) << card;
        return slotOfPickedCard(g, seat, cardNumberOf(r, s));
    }

    void play(std::vector<std::string> cards) {
        for (const auto& card : cards) {
            if (position == 0) g.trickLeader[g.trickNumber] = g.leader;
            int seat = g.leader;
            for (int p = 0; p < position; ++p) seat = nextSeat(seat);
            ++position;
            beforeCard(g, seat);
            const int sl = slot(seat, card);
            ASSERT_NE(sl, 0) << card;
            recordCard(g, seat, sl, position);
            afterCard(g, seat, position);
            if (position == 4) {
                position = 0;
                endOfTrick(g);
                ++g.trickNumber;
            }
        }
    }

    int rank(int seat, int slotNumber) const { return slotNumber ? g.handRank[slotNumber][seat] : 0; }
};

}  // namespace

TEST(Knowledge, HigherOutstandingCountsWhatTheSeatCannotAccountFor) {
    Hand h(SPOTS);
    struct Case {
        int seat, rank, suit, count;
    } before[] = {
        {NORTH, 14, SPADES, 0},  // the ace is a master
        {NORTH, 2, SPADES, 9},   // twelve above the two, three of them North's own
        {SOUTH, 8, SPADES, 6},
        {EAST, 11, SPADES, 3},
        {0, 1, SPADES, 13},      // seat 0 holds nothing: every unplayed card counts
        {WEST, 10, CLUBS, 4},
    };
    for (const Case& c : before)
        EXPECT_EQ(higherOutstanding(h.g, c.seat, c.rank, c.suit), c.count) << c.seat << " " << c.rank;

    h.play({"H2", "H5", "HA", "HT"});  // East wins
    h.play({"SJ", "S6", "S3", "SA"});  // and leads a spade; the ace is played
    struct Case after[] = {
        {EAST, 10, SPADES, 2},   // only the king and queen are left above the ten
        {EAST, 13, SPADES, 0},   // the ace is gone: a king would be a master
        {NORTH, 13, SPADES, 0},
        {0, 1, SPADES, 9},
        {0, 1, HEARTS, 9},
    };
    for (const Case& c : after)
        EXPECT_EQ(higherOutstanding(h.g, c.seat, c.rank, c.suit), c.count) << c.seat << " " << c.rank;
}

TEST(Knowledge, EveryCardIsAMasterWhenTheOthersAreKnownVoid) {
    Hand h(SPOTS);
    EXPECT_EQ(higherOutstanding(h.g, WEST, 5, DIAMONDS), 7);  // above the five, less West's 7 6
    for (int u : {NORTH, EAST, SOUTH}) h.g.knownVoid[DIAMONDS][u][WEST] = 1;
    EXPECT_EQ(higherOutstanding(h.g, WEST, 2, DIAMONDS), 0);
    h.g.knownVoid[DIAMONDS][SOUTH][WEST] = 0;
    h.g.believedVoid[DIAMONDS][SOUTH][WEST] = 1;  // a belief is not enough
    EXPECT_EQ(higherOutstanding(h.g, WEST, 5, DIAMONDS), 7);
}

TEST(Knowledge, CountThatCannotBeMadeIsFive) {
    Hand h(SPOTS);
    EXPECT_EQ(higherOutstanding(h.g, 5, 2, SPADES), 5);
    EXPECT_EQ(higherOutstanding(h.g, -1, 2, SPADES), 5);
    EXPECT_EQ(higherOutstanding(h.g, NORTH, 2, 6), 5);
    EXPECT_EQ(higherOutstandingSide(h.g, 9, 2, SPADES), 5);
    EXPECT_EQ(higherOutstandingSeen(h.g, EAST, 2, -3), 5);
    h.g.trickNumber = 14;
    EXPECT_EQ(higherOutstanding(h.g, NORTH, 2, SPADES), 5);
}

TEST(Knowledge, SideCountLeavesOutPartnersCardsForDeclarerAndDummyOnly) {
    Hand h(SPOTS);
    EXPECT_EQ(higherOutstandingSide(h.g, SOUTH, 8, SPADES), 3);  // less North's A K Q
    EXPECT_EQ(higherOutstandingSide(h.g, NORTH, 2, SPADES), 6);  // less South's 8 7 6
    EXPECT_EQ(higherOutstandingSide(h.g, EAST, 11, SPADES), 3);  // a defender: as higherOutstanding
}

TEST(Knowledge, OpeningLeaderDoesNotSeeTheDummyDuringTrickOne) {
    Hand h(SPOTS);  // West leads against South; North is the dummy with S AKQ2
    EXPECT_EQ(higherOutstandingSeen(h.g, WEST, 5, SPADES), 9);
    EXPECT_EQ(higherOutstandingSeen(h.g, EAST, 11, SPADES), 0);  // East sees the dummy's A K Q
    EXPECT_EQ(higherOutstandingSeen(h.g, NORTH, 2, SPADES), 9);  // the dummy itself: nothing less
    EXPECT_FALSE(seesHand(h.g, WEST, NORTH));
    h.play({"H2", "H5", "HA", "HT"});
    EXPECT_EQ(h.g.trickNumber, 2);
    EXPECT_EQ(higherOutstandingSeen(h.g, WEST, 5, SPADES), 6);
    EXPECT_TRUE(seesHand(h.g, WEST, NORTH));
}

TEST(Knowledge, WhoSeesWhichHand) {
    Hand h(SPOTS);  // South declares, North is the dummy, West leads; trick 1
    struct Case {
        int viewer, seat;
        bool sees;
    } cases[] = {
        {WEST, WEST, true},   {WEST, NORTH, false}, {EAST, NORTH, true},  {SOUTH, NORTH, true},
        {NORTH, SOUTH, true}, {WEST, SOUTH, false}, {EAST, WEST, false},  {WEST, EAST, false},
        {0, NORTH, false},
    };
    for (const Case& c : cases) EXPECT_EQ(seesHand(h.g, c.viewer, c.seat), c.sees) << c.viewer << " " << c.seat;
}

TEST(Knowledge, SuitProfileAndFourthHighest) {
    for (int layout : {0, 1}) {  // high cards first, then low cards first
        SCOPED_TRACE(layout);
        Hand h(SPOTS);
        h.g.handLayout = static_cast<i16>(layout);
        sortAllHands(h.g);
        const SuitProfile s = suitProfile(h.g, NORTH, SPADES);  // A K Q 2
        EXPECT_EQ(h.rank(NORTH, s.highest), ACE);
        EXPECT_EQ(h.rank(NORTH, s.second), KING);
        EXPECT_EQ(h.rank(NORTH, s.third), QUEEN);
        EXPECT_EQ(h.rank(NORTH, s.lowest), 2);
        EXPECT_EQ(h.rank(NORTH, fourthHighest(h.g, NORTH, SPADES)), 2);
        EXPECT_EQ(h.rank(WEST, fourthHighest(h.g, WEST, DIAMONDS)), 4);  // 7 6 5 4 2
        EXPECT_EQ(fourthHighest(h.g, NORTH, DIAMONDS), 0);               // T 8 3: three cards
        EXPECT_EQ(fourthHighest(h.g, NORTH, HEARTS), 0);

        const SuitProfile one = suitProfile(h.g, NORTH, HEARTS);  // J 5, then the jack is played
        EXPECT_EQ(h.rank(NORTH, one.highest), JACK);
        EXPECT_EQ(one.third, 0);
        h.g.handSuit[one.highest][NORTH] = static_cast<i16>(playedCardCode(JACK, HEARTS));
        h.g.handRank[one.highest][NORTH] = 0;
        const SuitProfile single = suitProfile(h.g, NORTH, HEARTS);
        EXPECT_EQ(single.highest, single.lowest);
        EXPECT_EQ(h.rank(NORTH, single.highest), 5);
        EXPECT_EQ(single.second, 0);
        for (int slot = 1; slot <= 13; ++slot)
            if (h.g.handSuit[slot][WEST] == SPADES) h.g.handRank[slot][WEST] = 0;
        const SuitProfile gone = suitProfile(h.g, WEST, SPADES);
        EXPECT_EQ(gone.highest + gone.second + gone.third + gone.lowest, 0);
    }
}

TEST(Knowledge, SideWinnersAreCappedAtTheLongerHolding) {
    Hand h(CAPS);
    suitCounts(h.g, SOUTH);
    // A K Q opposite three small: the three honours are the side's winners.
    EXPECT_EQ(h.g.myLength[HEARTS], 3);
    EXPECT_EQ(h.g.myLosers[HEARTS], 0);
    EXPECT_EQ(h.g.partnerLength[HEARTS], 3);
    EXPECT_EQ(h.g.partnerLosers[HEARTS], 3);
    EXPECT_EQ(sideSuitTricks(h.g, SOUTH, HEARTS), 3);
    // A K Q J opposite T 9 8 7: eight masters, but four tricks.
    EXPECT_EQ(h.g.myLosers[SPADES], 0);
    EXPECT_EQ(h.g.partnerLosers[SPADES], 4);
    EXPECT_EQ(h.g.partnerLosers2[SPADES], 4);
    EXPECT_EQ(h.g.partnerLosersOwn[SPADES], 4);  // outside North's own hand the honours are out
    EXPECT_EQ(sideSuitTricks(h.g, SOUTH, SPADES), 4);
    // A defender counts only its own cards.
    suitCounts(h.g, WEST);
    EXPECT_EQ(h.g.partnerLength[SPADES], 0);
    EXPECT_EQ(h.g.myLosers[HEARTS], 4);
    EXPECT_EQ(h.g.myLosersOwn[HEARTS], 4);
    EXPECT_EQ(sideSuitTricks(h.g, WEST, HEARTS), 0);
}

TEST(Knowledge, TopCardsThatOutnumberTheOthersRunTheSuit) {
    // West A K Q J 3 2 of clubs, the dummy T 9 8, South 7 6 5 4, East none: the four tops run.
    const char* deal = "N:AKQJ.AKQ.AT9.T98 T98765.T98765.K. 432.432.Q87.7654 .J.J65432.AKQJ32";
    struct Case {
        int ledSuit;
        int losers;
    } cases[] = {{HEARTS, 0}, {CLUBS, 2}};  // the led suit needs one more winner
    for (const Case& c : cases) {
        Hand h(deal, SOUTH, SPADES);
        h.g.ledSuit = static_cast<i16>(c.ledSuit);
        suitCounts(h.g, WEST);
        EXPECT_EQ(h.g.myLength[CLUBS], 6);
        EXPECT_EQ(h.g.myLosers[CLUBS], c.losers) << "led " << c.ledSuit;
        EXPECT_EQ(h.g.myLosersOwn[CLUBS], c.losers) << "led " << c.ledSuit;
    }
    // With T 9 8 7 6 in the dummy, the other hands may hold five, and four tops do not run.
    Hand longDummy("N:AKQJ.AKQ.A.T9876 T98765.T98765.K. 432.432.QT987.54 .J.J65432.AKQJ32", SOUTH, SPADES);
    suitCounts(longDummy.g, WEST);
    EXPECT_EQ(longDummy.g.myLosers[CLUBS], 2);
}

TEST(Knowledge, EvenSplitRunsTheLongSuitUnlessCautious) {
    struct Case {
        int partnerStyle;
        int opponentsBid;  // a call by West, 0 = none
        int tricks;
    } cases[] = {{1, 0, 4}, {2, 0, 4}, {0, 0, 3}, {1, bidCode(2, HEARTS), 3}, {1, bidCode(2, SPADES), 4}};
    for (const Case& c : cases) {
        Hand h(EVEN, SOUTH, SPADES);
        h.g.partnerStyle = static_cast<i16>(c.partnerStyle);
        h.g.auction[1][WEST] = static_cast<i16>(c.opponentsBid);
        suitCounts(h.g, SOUTH);
        EXPECT_EQ(sideSuitTricks(h.g, SOUTH, HEARTS), c.tricks) << "style " << c.partnerStyle << " bid " << c.opponentsBid;
    }
}

TEST(Knowledge, OpponentsBidSuit) {
    struct Case {
        std::vector<std::pair<int, int>> calls;  // (seat, code) in round 1, then round 2
        int stayman, seat, suit;
        bool bid;
    } cases[] = {
        {{{WEST, 12}, {NORTH, PASS}}, 0, SOUTH, DIAMONDS, true},
        {{{WEST, 12}}, 0, EAST, DIAMONDS, false},                   // partner's bid
        {{{WEST, 12}}, 0, WEST, DIAMONDS, false},                   // own bid
        {{{WEST, DOUBLE}, {EAST, REDOUBLE}}, 0, SOUTH, CLUBS, false},  // 1000, 1001 name no strain
        {{{WEST, 15}}, 0, SOUTH, NOTRUMPS, false},
        {{{WEST, 15}, {EAST, 21}}, 1, SOUTH, CLUBS, false},         // Stayman over one no trump
        {{{WEST, 15}, {EAST, 21}}, 0, SOUTH, CLUBS, true},
        {{{WEST, 11}, {EAST, 21}}, 1, SOUTH, CLUBS, true},          // opened one club
        {{{WEST, 15}, {EAST, 31}}, 1, NORTH, CLUBS, true},
    };
    for (const Case& c : cases) {
        GameState g;
        int round = 1, lastSeat = 0;
        for (auto [seat, code] : c.calls) {
            if (seat <= lastSeat) ++round;
            g.auction[round][seat] = static_cast<i16>(code);
            if (g.opener == 0 && isBid(code)) g.opener = static_cast<i16>(seat);
            lastSeat = seat;
        }
        g.stayman = static_cast<i16>(c.stayman);
        EXPECT_EQ(opponentsBidSuit(g, c.seat, c.suit), c.bid) << "seat " << c.seat << " suit " << c.suit;
    }
}

TEST(Knowledge, DealLuckReadsWestsCardsAndTheTrickNumber) {
    Hand h(SPOTS);  // West: S 5 4 3, H 4 3 2, D 7 6 5 4 2, C 5 3; trick 1
    // 1 + rank and suit of each card: 1 + 24 + 18 + 34 + 10 = 87
    EXPECT_TRUE(dealLuck(h.g, 7));
    EXPECT_FALSE(dealLuck(h.g, 8));
    EXPECT_EQ(dealLuck(h.g, 8), dealLuck(h.g, 8));  // no chance of its own
    h.g.trickNumber = 4;  // 90
    EXPECT_FALSE(dealLuck(h.g, 1));
    EXPECT_TRUE(dealLuck(h.g, 0));
    // A card leaving West's hand changes the sum: the heart two takes 5 off, 85.
    for (int slot = 1; slot <= 13; ++slot)
        if (h.g.handSuit[slot][WEST] == HEARTS && h.g.handRank[slot][WEST] == 2) h.g.handRank[slot][WEST] = 0;
    EXPECT_TRUE(dealLuck(h.g, 5));
    EXPECT_FALSE(dealLuck(h.g, 6));
}

TEST(Knowledge, LeadingIntoTheDummy) {
    // South declares spades; North is the dummy with hearts A Q 5 2, no diamonds, clubs K 9 3.
    // East holds hearts K J 4 and clubs A J 4; West hearts T 9 8 7 6 and clubs Q 2.
    const char* deal = "N:AT9876.AQ52..K93 KQ.KJ4.AKQ32.AJ4 J54.3.JT98.T8765 32.T9876.7654.Q2";
    Hand h(deal, SOUTH, SPADES);
    struct Case {
        int suit, seat;
        bool danger;
    } cases[] = {
        {HEARTS, EAST, true},     // the dummy plays last with the ace and the queen over the king
        {HEARTS, WEST, false},    // the dummy plays second
        {DIAMONDS, WEST, true},   // the dummy ruffs
        {DIAMONDS, EAST, true},
        {DIAMONDS, SOUTH, false}, // the seat before South is a defender
        {CLUBS, EAST, true},      // East's A J 4 round the dummy's K 9 3
        {CLUBS, WEST, false},     // West's queen has two cards above it out
        {SPADES, EAST, false},    // trumps are never led into a ruff
    };
    for (const Case& c : cases)
        EXPECT_EQ(intoDummyDanger(h.g, c.suit, c.seat), c.danger) << "suit " << c.suit << " seat " << c.seat;

    Hand noTrumps(deal, SOUTH, NOTRUMPS);  // the dummy's void in diamonds is no ruff in no trumps
    EXPECT_FALSE(intoDummyDanger(noTrumps.g, DIAMONDS, WEST));
}

TEST(Knowledge, NoDangerWithoutATenaceOrACardToCatch) {
    // The dummy (North) A K 2 of hearts: two masters, no tenace. Clubs: East's bare ace over K 3 2.
    Hand h("N:T9876.AK2.32.K32 KQJ.543.AKQJ54.A 5432.QJ.T9876.54 A.T9876..QJT9876", SOUTH, SPADES);
    EXPECT_FALSE(intoDummyDanger(h.g, HEARTS, EAST));  // the king has no card above it out
    EXPECT_FALSE(intoDummyDanger(h.g, CLUBS, EAST));   // East has no card below the king to catch it with
}

namespace {

// The sight gathered once per position answers as the plain counts do, for every seat (0 too),
// rank and suit, card after card of whole hands, in a suit contract and in no trumps, with the
// void tables filling up as the tricks go.
void expectSightAgrees(const GameState& g) {
    const CardSight sight = cardSight(g);
    for (int seat = 0; seat <= 4; ++seat)
        for (int suit = 1; suit <= 4; ++suit)
            for (int rank = 0; rank <= 15; ++rank) {
                ASSERT_EQ(higherOutstanding(g, sight, seat, rank, suit), higherOutstanding(g, seat, rank, suit))
                    << "seat " << seat << " rank " << rank << " suit " << suit << " trick " << g.trickNumber;
                ASSERT_EQ(higherOutstandingSide(g, sight, seat, rank, suit), higherOutstandingSide(g, seat, rank, suit))
                    << "seat " << seat << " rank " << rank << " suit " << suit << " trick " << g.trickNumber;
            }
}

// The profile and the length of every seat's suits, and the cards out above each rank as the
// side and the seat that sees the dummy count them, read off the sight a decision holds are the
// ones counted from the tables.
void expectProfilesAgree(GameState& g) {
    auto profiles = [&] {
        std::vector<int> slots;
        for (int seat = 0; seat <= 5; ++seat)
            for (int suit = 0; suit <= 8; ++suit) {
                const SuitProfile p = suitProfile(g, seat, suit);
                slots.insert(slots.end(), {p.highest, p.second, p.third, p.lowest, countInSuit(g, seat, suit)});
                if (suit == 0) {
                    const LongSuit longest = longestSuit(g, seat);
                    slots.insert(slots.end(), {longest.length, longest.suit, isBalanced(g, seat) ? 1 : 0,
                                               totalPoints(g, seat)});
                }
                for (int rank = -1; rank <= 16; ++rank)
                    slots.insert(slots.end(), {higherOutstandingSide(g, seat, rank, suit),
                                               higherOutstandingSeen(g, seat, rank, suit)});
            }
        return slots;
    };
    g.decisionSight.view = nullptr;
    const std::vector<int> plain = profiles();
    const CardSight sight = cardSight(g);
    g.decisionSight.view = &sight;
    const std::vector<int> fromSight = profiles();
    g.decisionSight.view = nullptr;
    ASSERT_EQ(fromSight, plain) << "trick " << g.trickNumber;
}

// The counts every seat makes from the gathered sight are the ones made card by card (a sight
// marked irregular sends every question to the plain queries).
void expectCountsAgree(GameState& g) {
    auto counts = [](const GameState& g) {
        return std::vector<std::array<i16, 6>>{g.myLength,    g.partnerLength,    g.myLosers,    g.myLosers2,
                                               g.partnerLosers, g.partnerLosers2, g.myLosersOwn, g.myLosers2Own,
                                               g.partnerLosersOwn, g.partnerLosers2Own};
    };
    CardSight byCards;
    byCards.irregular = true;
    for (int viewer = 1; viewer <= 4; ++viewer) {
        suitCounts(g, viewer);
        const auto fromSight = counts(g);
        suitCounts(g, viewer, byCards);
        ASSERT_EQ(fromSight, counts(g)) << "viewer " << viewer << " trick " << g.trickNumber;
    }
}

// A random deal in play: declarer, dummy (0: not known yet) and trumps set, the seat on declarer's
// left to lead.
GameState dealtForPlay(unsigned seed, int declarer, int dummy, int trumps) {
    GameState g;
    g.rng.seed(seed);
    dealHands(g);
    clearKnowledge(g);
    g.declarer = static_cast<i16>(declarer);
    g.dummy = static_cast<i16>(dummy);
    g.declaringTeam = static_cast<i16>(teamOf(declarer));
    g.trumps = static_cast<i16>(trumps);
    g.leader = static_cast<i16>(nextSeat(declarer));
    startOfPlay(g);
    return g;
}

}  // namespace

TEST(Knowledge, GatheredSightAnswersAsThePlainCounts) {
    for (int trumps : {SPADES, NOTRUMPS}) {
        GameState g = dealtForPlay(static_cast<unsigned>(trumps), SOUTH, NORTH, trumps);
        for (int trick = 1; trick <= 13; ++trick) {
            g.trickNumber = static_cast<i16>(trick);
            g.trickLeader[trick] = g.leader;
            int seat = g.leader;
            for (int position = 1; position <= 4; ++position, seat = nextSeat(seat)) {
                expectSightAgrees(g);
                expectProfilesAgree(g);
                int slot = 1;
                while (g.handRank[slot][seat] == 0 || !followsSuit(g, seat, slot, position)) ++slot;
                recordCard(g, seat, slot, position);
                afterCard(g, seat, position);
            }
            endOfTrick(g);
        }
        expectSightAgrees(g);
        // A card written twice into the tricks (never so in play) is still counted twice.
        g.trickSuit[0][WEST] = g.trickSuit[13][WEST];
        g.trickRank[0][WEST] = g.trickRank[13][WEST];
        expectSightAgrees(g);
        // Outside the shapes the sight holds, it hands the question to the plain count.
        const CardSight sight = cardSight(g);
        EXPECT_EQ(higherOutstanding(g, sight, SOUTH, -1, CLUBS), higherOutstanding(g, SOUTH, -1, CLUBS));
        EXPECT_EQ(higherOutstanding(g, sight, 7, 5, CLUBS), 5);
    }
}

TEST(Knowledge, EntriesTheSightCannotPlaceLeaveTheQuestionsToThePlainCounts) {
    // Each case writes one entry into the tables of a position in play (never so in play itself);
    // the sight is irregular exactly when the entry is not a card or an empty place it can hold,
    // and answers as the plain counts either way.
    struct Case {
        const char* what;
        bool inHand;  // a hand slot of East, else East's place in trick 0
        int rank, suit;
        bool irregular;
    };
    const Case cases[] = {
        {"a rank above 15 in a hand", true, 16, CLUBS, true},
        {"a negative rank in a hand", true, -1, CLUBS, true},
        {"a suit above 7 with a rank in a hand", true, 5, 9, true},
        {"a negative suit with a rank in a hand", true, 5, -2, true},
        {"a played-card code with no rank in a hand", true, 0, playedCardCode(14, SPADES), false},
        {"a suit 5 with a rank in a hand", true, 7, 5, false},
        {"a rank 15 in a hand", true, 15, HEARTS, false},
        {"a rank 1 in a hand", true, 1, DIAMONDS, false},
        {"a rank above 15 in a trick", false, 16, HEARTS, true},
        {"a suit above 7 with a rank in a trick", false, 3, 8, true},
        {"a suit with no rank in a trick", false, 0, 200, false},
    };
    for (const Case& c : cases) {
        GameState g = dealtForPlay(31, SOUTH, NORTH, SPADES);
        g.trickNumber = 1;
        if (c.inHand) {
            g.handRank[5][EAST] = static_cast<i16>(c.rank);
            g.handSuit[5][EAST] = static_cast<i16>(c.suit);
        } else {
            g.trickRank[0][EAST] = static_cast<i16>(c.rank);
            g.trickSuit[0][EAST] = static_cast<i16>(c.suit);
        }
        EXPECT_EQ(cardSight(g).irregular, c.irregular) << c.what;
        expectSightAgrees(g);
        expectProfilesAgree(g);
        expectCountsAgree(g);
    }
    // A card both played and held (never so in play): North's spade ace, with the king out, so that
    // counting the ace once or twice decides whether North's queen can lose.
    {
        Hand h("N:AQJ2.J5.T83.9742 KT9.AKQ.AKQ.AKQJ 876.T9876.J9.T86 543.432.76542.53");
        h.g.trickRank[0][EAST] = 14;
        h.g.trickSuit[0][EAST] = SPADES;
        expectSightAgrees(h.g);
        expectCountsAgree(h.g);
    }
    // A card held twice in one hand: the profile compares card after card.
    GameState g;
    g.rng.seed(32);
    dealHands(g);
    clearKnowledge(g);
    g.trickNumber = 1;
    g.handRank[5][EAST] = g.handRank[6][EAST];
    g.handSuit[5][EAST] = g.handSuit[6][EAST];
    EXPECT_TRUE(cardSight(g).irregular);
    expectSightAgrees(g);
    expectProfilesAgree(g);
}

TEST(Knowledge, SightMovedByTheCardPlayedIsTheSightGatheredAfterIt) {
    for (int trumps : {HEARTS, NOTRUMPS}) {
        GameState g = dealtForPlay(static_cast<unsigned>(10 + trumps), NORTH, SOUTH, trumps);
        for (int trick = 1; trick <= 13; ++trick) {
            g.trickNumber = static_cast<i16>(trick);
            g.trickLeader[trick] = g.leader;
            int seat = g.leader;
            for (int position = 1; position <= 4; ++position, seat = nextSeat(seat)) {
                int slot = 1;
                while (g.handRank[slot][seat] == 0 || !followsSuit(g, seat, slot, position)) ++slot;
                CardSight moved = cardSight(g);
                movePlayedCard(moved, g, seat, slot);
                recordCard(g, seat, slot, position);
                const CardSight gathered = cardSight(g);
                ASSERT_FALSE(moved.irregular) << "trick " << trick << " seat " << seat;
                ASSERT_EQ(moved.ranks, gathered.ranks) << "trick " << trick << " seat " << seat;
                for (int s = 1; s <= 4; ++s)
                    ASSERT_EQ(countInSuit(g, moved, seat, s), countInSuit(g, seat, s)) << "suit " << s;
                afterCard(g, moved, seat, position);
            }
            endOfTrick(g);
        }
    }

    // A seat's place in the trick already taken (never so in play): the sight cannot follow the
    // move and leaves every question to the plain counts.
    Hand h(SPOTS, SOUTH, SPADES);
    h.g.trickSuit[1][WEST] = CLUBS;
    h.g.trickRank[1][WEST] = 9;
    CardSight sight = cardSight(h.g);
    movePlayedCard(sight, h.g, WEST, 1);
    EXPECT_TRUE(sight.irregular);
    // So does a slot that holds no card; the sight no longer counts as distinct cards either.
    Hand fresh(SPOTS, SOUTH, SPADES);
    CardSight moved = cardSight(fresh.g);
    ASSERT_TRUE(moved.distinct);
    movePlayedCard(moved, fresh.g, WEST, 0);
    EXPECT_TRUE(moved.irregular);
    EXPECT_FALSE(moved.distinct);
}

TEST(Knowledge, CountsFromTheSightAreTheCountsCardByCard) {
    // The counts made from the rank sets are the plain ones for every seat at every card of whole
    // hands, with the dummy known and (as before the play starts) not yet.
    for (int deal = 0; deal < 8; ++deal) {
        const int dummyKnown = deal % 2 == 0;
        GameState g = dealtForPlay(static_cast<unsigned>(20 + deal), WEST, dummyKnown ? EAST : 0, SPADES);
        for (int trick = 1; trick <= 13; ++trick) {
            g.trickNumber = static_cast<i16>(trick);
            g.trickLeader[trick] = g.leader;
            int seat = g.leader;
            for (int position = 1; position <= 4; ++position, seat = nextSeat(seat)) {
                expectCountsAgree(g);
                if (::testing::Test::HasFatalFailure()) return;
                int slot = 1;
                while (g.handRank[slot][seat] == 0 || !followsSuit(g, seat, slot, position)) ++slot;
                recordCard(g, seat, slot, position);
                afterCard(g, seat, position);
            }
            endOfTrick(g);
        }
    }
}

TEST(Knowledge, ACopyOfTheRecordAsksItsOwnCards) {
    // While a decision is made the record holds its sight; a copy (a scratch position, a layout
    // dealt anew) starts without it and counts from its own tables.
    Hand h(SPOTS, SOUTH, SPADES);
    const CardSight sight = cardSight(h.g);
    h.g.decisionSight.view = &sight;
    GameState copy = h.g;
    EXPECT_EQ(copy.decisionSight.view, nullptr);
    const int suit = h.g.handSuit[1][WEST];
    const int before = higherOutstanding(h.g, WEST, 1, suit);
    copy.handRank[1][WEST] = 0;  // a different position: West no longer holds that card
    EXPECT_EQ(higherOutstanding(copy, WEST, 1, suit), before + 1);
    GameState assigned;
    assigned = h.g;
    EXPECT_EQ(assigned.decisionSight.view, nullptr);
    EXPECT_EQ(h.g.decisionSight.view, &sight);
}
