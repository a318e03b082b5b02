// Second hand: the card of the seat playing second while it can follow suit.
#include <gtest/gtest.h>

#include <vector>

#include "core/dealing.h"
#include "play/position.h"
#include "play/second_hand.h"

namespace {

using playtest::Position;

struct Case {
    const char* name;
    const char* deal;
    const char* contract;
    const char* play;  // every card played so far, trick after trick
    const char* card;  // second hand's card
    const char* explanation;
};

void expectChoice(const Case& c) {
    Position p(c.deal, c.contract, 'S');
    p.play(c.play);
    ASSERT_EQ(p.cardsInTrick(), 1) << c.name;
    EXPECT_EQ(p.decide(play::secondHand), c.card) << c.name;
    EXPECT_EQ(p.g.explanation, c.explanation) << c.name;
}

// West plays second to declarer's heart lead, with the dummy (North) to play next. South won the
// first trick with the club ace.
const Case dummyNext[] = {
    {"a single card of the led suit is played",
     "N:KJ53.AJ43.KQJ.53 A6.KT9876.97.762 Q.52.A865432.AK4 T98742.Q.T.QJT98", "5D", "CQ C3 C2 CA H5", "HQ",
     "Play the only card\r\nof the led suit\r\n that you have"},
    {"declarer's queen is covered with the king",
     "N:KJ53.765.KJ98.53 A62.A983.T76.762 Q.QJT.AQ5432.AK4 T9874.K42..QJT98", "5D", "CQ C3 C2 CA HQ", "HK",
     "As the 2nd player,\r\nand the dummy\r\nplays next,\r\n play lowest winner"},
    {"A Q 7 under dummy's 9: the queen wins cheaply",
     "N:KJ53.954.KJT9.53 A62.JT863.Q8.762 Q.K2.A765432.AK4 T9874.AQ7..QJT98", "5D", "CQ C3 C2 CA H2", "HQ",
     "As the 2nd player,\r\nand dummy plays next\r\n play your lowest\r\n to win"},
    {"A K 7 under dummy's 9: low, partner can win",
     "N:KJ53.954.KJT9.53 A62.JT863.Q8.762 Q.Q2.A765432.AK4 T9874.AK7..QJT98", "5D", "CQ C3 C2 CA H2", "H7",
     "As the 2nd player,\r\nand the dummy plays\r\nnext with no strength,\r\n play low so your\r\n partner can win"},
    {"A K Q 7 under dummy's 9: three top cards, the ace",
     "N:KJ653.954.KJ9.53 A42.T863.T87.762 Q.J2.AQ65432.AK4 T987.AKQ7..QJT98", "5D", "CQ C3 C2 CA H2", "HA",
     "As the 2nd player,\r\nand you have\r\n3 top cards,\r\n play your highest"},
};

TEST(SecondHand, WithTheDummyToPlayNext) {
    for (const Case& c : dummyNext) expectChoice(c);
}

TEST(SecondHand, DummyNextOpenerMarksItsChoiceForTheDriver) {
    const Case& opener = dummyNext[2];
    Position p(opener.deal, opener.contract, 'S');
    p.play(opener.play);
    p.decide(play::secondHand);
    EXPECT_TRUE(p.g.dummyNextOpenerChose);

    const Case& cover = dummyNext[1];
    Position q(cover.deal, cover.contract, 'S');
    q.play(cover.play);
    q.decide(play::secondHand);
    EXPECT_FALSE(q.g.dummyNextOpenerChose);
}

// After the dummy's lead East plays second: the dummy played just before.
const Case afterDummy[] = {
    {"a defender with A Q over the unseen king takes the ace",
     "N:KJ53.954.Q75.AK9 A6.AQ3.T932.8653 Q.K876.KJ864.T74 T98742.JT2.A.QJ2", "5D", "C2 CA C3 C4 H4", "HA",
     "Play your highest winner"},
    {"A Q over the dummy's king: the queen is as good",
     "N:KJ53.K54.Q75.AK9 A6.AQ3.T932.8653 Q.9876.KJ864.T74 T98742.JT2.A.QJ2", "5D", "C2 CA C3 C4 H4", "HQ",
     "Look at the dummy\r\nand play your\r\nlowest winner\r\n of the suit"},
};

TEST(SecondHand, AfterTheDummysLead) {
    for (const Case& c : afterDummy) {
        // Luck would allow a finesse here; a defender never tries one.
        Position p(c.deal, c.contract, 'S');
        p.play(c.play);
        ASSERT_TRUE(core::dealLuck(p.g, 4)) << c.name;
        expectChoice(c);
    }
}

// A defender plays the highest card worth no more than its lowest eight times in ten; the
// declaring side always plays its lowest.
TEST(SecondHand, LowCardOrItsEquivalent) {
    struct Row {
        const char* play;
        bool luck;
        const char* card;
        const char* explanation;
    };
    const char* defenderDeal = "N:KJ53.AJ6.K97.AK9 A6.5432.J54.8653 Q.QT98.T8632.T74 T98742.K7.AQ.QJ2";
    const Row rows[] = {
        {"CQ CA C3 C4 HJ", false, "H5", "Play a low card\r\n (or equivalent)"},
        {"CJ CA C3 C4 HJ", true, "H2", "Play the lowest card\r\n(or highest equivalent)"},
    };
    for (const Row& r : rows) {
        Position p(defenderDeal, "5D", 'S');
        p.play(r.play);
        ASSERT_EQ(core::dealLuck(p.g, 8), r.luck) << r.play;
        EXPECT_EQ(p.decide(play::secondHand), r.card) << r.play;
        EXPECT_EQ(p.g.explanation, r.explanation) << r.play;
    }

    // Declarer with the same kind of holding, in a position where a defender would not play low.
    Position p("N:KJ53.QT98.K9.953 A6.AJ6.J865.AK86 Q.5432.T7432.T74 T98742.K7.AQ.QJ2", "5D", 'S');
    p.play("CQ C3 CA C4 HJ");
    ASSERT_FALSE(core::dealLuck(p.g, 8));
    EXPECT_EQ(p.decide(play::secondHand), "H2");
    EXPECT_EQ(p.g.explanation, "Play the lowest card\r\n(or highest equivalent)");
}

// Declarer second with A Q 3 over East's lead, the king unseen. The two deals differ in a spot
// card of West's, which is what the luck test reads.
TEST(SecondHand, DeclarerFinessesOnlyWhenLuckAllowsAndTheContractIsNotAtStake) {
    const char* lucky = "N:KJ32.765.Q75.953 A6.J984.T93.AK86 Q.AQ3.KJ8642.T74 T98754.KT2.A.QJ2";
    const char* unlucky = "N:KJ53.765.Q75.953 A6.J984.T93.AK86 Q.AQ3.KJ8642.T74 T98742.KT2.A.QJ2";
    struct Row {
        const char* name;
        const char* deal;
        int declarerTricks;
        bool luck;
        const char* card;
        const char* explanation;
    };
    const Row rows[] = {
        {"luck allows the finesse", lucky, 0, true, "HQ", "Test your luck\r\nand\r\n try a finesse"},
        {"luck says no", unlucky, 0, false, "HA", "Play your highest winner"},
        {"the trick would make the contract", lucky, 10, true, "HA", "Play your highest winner"},
    };
    for (const Row& r : rows) {
        Position p(r.deal, "5D", 'S');
        p.play("C2 C3 CA C4 H4");
        p.g.declarerTricks = static_cast<core::i16>(r.declarerTricks);
        ASSERT_EQ(core::dealLuck(p.g, 4), r.luck) << r.name;
        EXPECT_EQ(p.decide(play::secondHand), r.card) << r.name;
        EXPECT_EQ(p.g.explanation, r.explanation) << r.name;
    }
}

TEST(SecondHand, DeclaringSideTakesTheTrickWithItsMasterOnceTrumpsAreDone) {
    Position p("N:KJ53.J64.K97.953 A6.Q32.J543.AK86 Q.AT985.T862.T74 T98742.K7.AQ.QJ2", "3NT", 'S');
    p.play("C2 C3 CA C4 H2");
    EXPECT_EQ(p.decide(play::secondHand), "HA");
    EXPECT_EQ(p.g.explanation, "On the declaring team\r\nif you have the\r\nhighest, play it");
}

TEST(SecondHand, DefenderFollowsTheFirstTrumpLeadLow) {
    // Dummy leads the trump king; East holds 6 5 4, all worth the same.
    Position p("N:KJ53.Q87.KQ7.AK9 A6.5432.654.8653 Q42.AT.T9832.T74 T987.KJ96.AJ.QJ2", "5D", 'S');
    p.play("C2 CA C3 C4 DK");
    const bool luck = core::dealLuck(p.g, 8);
    EXPECT_EQ(p.decide(play::secondHand), luck ? "D4" : "D6");
    EXPECT_EQ(p.g.explanation, "Play a low trump");
}

TEST(SecondHand, NextPlayerOutOfTheSuitAndOfTrumps) {
    // No trumps: North leads the heart nine, South is known to have no hearts.
    Position p("N:KJ653.9542.Q.AK9 A42.KT3.A98.8653 Q..KJT765432.T74 T987.AQJ876..QJ2", "3NT", 'S');
    p.play("C2 CA C3 C4 H9");
    for (int v = 1; v <= 4; ++v) p.g.believedVoid[core::HEARTS][core::SOUTH][v] = 1;
    EXPECT_EQ(p.decide(play::secondHand), "HT");
    EXPECT_EQ(p.g.explanation, "As the 2nd player,\r\nand the next player has\r\nnone and no trumps,\r\n play lowest winner");
}

}  // namespace

namespace {

// Whole hands on random deals: whenever a later seat holds the led suit, the family for its
// position picks one of its cards of that suit. Leads and discards are picked at random.
TEST(LaterPositions, FollowSuitThroughWholeHands) {
    const char* contracts[] = {"1C", "2D", "4H", "4S", "6S", "1NT", "3NT", "7NT"};
    int decisions = 0;
    for (int deal = 0; deal < 400; ++deal) {
        core::GameState dealt;
        dealt.rng.seed(static_cast<unsigned>(deal) + 1);
        core::dealHands(dealt);
        const char declarer = "WNES"[deal % 4];
        Position p(core::dealToText(dealt), contracts[deal % 8], declarer);
        p.g.rng.seed(static_cast<unsigned>(deal) * 7 + 3);
        while (!p.finished && !::testing::Test::HasFailure()) {
            const play::Turn t = p.turn();
            const bool follows = t.position > 1 && core::countInSuit(p.g, t.seat, p.g.ledSuit) > 0;
            int slot = 0;
            if (follows) {
                ++decisions;
                if (t.position == 2) slot = play::secondHand(p.g, t);
                if (t.position == 3) slot = play::thirdHand(p.g, t);
                if (t.position == 4) slot = play::fourthHand(p.g, t);
                ASSERT_TRUE(core::holdsInSlot(p.g, t.seat, slot, p.g.ledSuit))
                    << "deal " << deal << " trick " << p.g.trickNumber << " position " << t.position
                    << " chose slot " << slot << " after: " << p.g.explanation;
                core::countDownFinesseMark(p.g, t.seat);
            } else {
                std::vector<int> held;
                for (int s = 1; s <= 13; ++s)
                    if (p.g.handRank[s][t.seat] != 0) held.push_back(s);
                slot = held[static_cast<std::size_t>(core::rnd(p.g) * static_cast<double>(held.size()))];
            }
            p.play(core::cardText(p.g.handRank[slot][t.seat], p.g.handSuit[slot][t.seat]));
        }
    }
    EXPECT_GT(decisions, 10000);
}

}  // namespace
