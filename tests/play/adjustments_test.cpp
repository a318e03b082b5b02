// The final adjustments to a chosen card, run in their order as the driver runs them.
#include <gtest/gtest.h>

#include <string>

#include "core/deal_text.h"
#include "position.h"
#include "play/adjustments.h"

namespace {

using playtest::Position;

const char* const WHICH_HAND = "Consider whether you want\r\nthe lead in your hand\r\n or your partner's";
const char* const SIGNAL = "Take the opportunity\r\nto send a signal\r\nto your partner in\r\n the card you play";

std::string cardIn(const Position& p, int seat, int slot) {
    return core::cardText(p.g.handRank[slot][seat], p.g.handSuit[slot][seat]);
}

// South declares 3NT and wins West's club lead, then leads hearts from A K 5 4 towards dummy's Q J.
Position declarerLeadsFromAceKing() {
    Position p("N:AKQJ.QJ.AKQJ.432 765.7632.765.765 432.AK54.432.AKQ T98.T98.T98.JT98", "3NT", 'S');
    p.play("CJ C2 C5 CA");
    return p;
}

TEST(EntryControl, ShorterHandsEquivalentHonoursWinFirst) {
    Position p = declarerLeadsFromAceKing();
    const play::Turn t = p.turn();
    ASSERT_EQ(t.seat, core::SOUTH);
    p.g.explanation = "rule";
    const int adjusted = play::finalAdjustments(p.g, t, p.slotOf(core::SOUTH, "HA"));
    EXPECT_EQ(cardIn(p, core::SOUTH, adjusted), "H4");
    EXPECT_EQ(p.g.explanation, WHICH_HAND);
}

TEST(EntryControl, KeepChoiceLeavesTheCardToTheLaterAdjustments) {
    Position p = declarerLeadsFromAceKing();
    const play::Turn t = p.turn();
    p.g.keepChoice = true;
    p.g.explanation = "rule";
    const int ace = p.slotOf(core::SOUTH, "HA");
    EXPECT_EQ(play::finalAdjustments(p.g, t, ace), ace);
    EXPECT_EQ(p.g.explanation, "rule");
}

struct SignalCase {
    const char* west;    // West's spades; the rest of the deal is fixed
    const char* chosen;  // the card the lead rule chose
    const char* played;
};

class Signal : public ::testing::TestWithParam<SignalCase> {};

// West's opening lead in a suit nobody has led yet.
// A deal from West's hand; the cards West does not hold go to North, East and South in turn.
std::string dealAroundWest(const std::string& west) {
    const std::string ranks = "AKQJT98765432";
    std::string suits[3][4];
    int held = 0;
    for (int s = 0, pos = 0; s < 4; ++s) {
        const std::size_t end = west.find('.', pos);
        const std::string mine = west.substr(pos, end == std::string::npos ? std::string::npos : end - pos);
        pos = static_cast<int>(end) + 1;
        for (char r : ranks)
            if (mine.find(r) == std::string::npos) suits[held / 13][s] += r, ++held;
    }
    std::string deal = "N:";
    for (int h = 0; h < 3; ++h) deal += suits[h][0] + "." + suits[h][1] + "." + suits[h][2] + "." + suits[h][3] + " ";
    return deal + west;
}

// West's opening lead against 4H in spades, a suit nobody has led yet; clubs fill West's hand.
TEST_P(Signal, DefenderLeadingANewSuitSignalsWithItsCard) {
    const SignalCase& c = GetParam();
    const std::string spades = c.west;
    Position p(dealAroundWest(spades + "..." + std::string("T98765432AKQJ").substr(0, 13 - spades.size())), "4H",
               'S');
    const play::Turn t = p.turn();
    ASSERT_EQ(t.seat, core::WEST);
    p.g.explanation = "rule";
    const int slot = play::finalAdjustments(p.g, t, p.slotOf(core::WEST, c.chosen));
    EXPECT_EQ(cardIn(p, core::WEST, slot), c.played);
    EXPECT_EQ(p.g.explanation, std::string(c.chosen) == c.played ? "rule" : SIGNAL);
}

INSTANTIATE_TEST_SUITE_P(Cases, Signal,
                         ::testing::Values(SignalCase{"KQJ4", "S4", "SK"},    // touching honours: the top
                                           SignalCase{"K8642", "SK", "S4"},   // the fourth highest
                                           SignalCase{"QJ3", "S3", "SQ"},     // three cards, top two equal
                                           SignalCase{"973", "S3", "S9"},     // three weak cards: the top
                                           SignalCase{"AJ4", "S4", "SA"},     // a master leads itself
                                           SignalCase{"9", "S9", "S9"}));     // a singleton stays

TEST(LeadRetention, LeaderCashesFromAllMastersRatherThanLeaveTheLeadToPartner) {
    // West won trick 1 with the ace of spades and holds K Q J T, all masters now.
    Position p("N:987.AKQ.AKQ.AKQ2 654.J98.JT98.JT9 32.765432.765.43 AKQJT.T.432.8765", "4H", 'S');
    p.play("SA S7 S4 S2");
    const play::Turn t = p.turn();
    ASSERT_EQ(t.seat, core::WEST);
    p.g.explanation = "rule";
    const int slot = play::finalAdjustments(p.g, t, p.slotOf(core::WEST, "ST"));
    EXPECT_EQ(cardIn(p, core::WEST, slot), "SK");
    EXPECT_EQ(p.g.explanation, "It is better that\r\nyou have the lead,\r\n than your partner");
}

TEST(AfterDummy, FourthHandBehindPartnersSeenMasterPlaysLow) {
    // South declares 3NT; South (made leader for the test) leads a heart, West takes the ace,
    // dummy follows and East plays last.
    Position p("N:AKQ.J32.AKQ.AKQJ JT9.KQ5.J987.T98 432.T9876.T65.43 8765.A4.432.7652", "3NT", 'S');
    p.g.leader = core::SOUTH;
    p.g.trickLeader[1] = core::SOUTH;
    p.play("H6 HA H2");
    const play::Turn t = p.turn();
    ASSERT_EQ(t.seat, core::EAST);
    p.g.explanation = "rule";
    const int slot = play::finalAdjustments(p.g, t, p.slotOf(core::EAST, "HK"));
    EXPECT_EQ(cardIn(p, core::EAST, slot), "H5");
    EXPECT_EQ(p.g.explanation, "As you are playing\r\nafter the dummy,\r\nlook at\r\n his hand");
}

struct RuffedAfterDummyCase {
    const char* ruff;    // dummy's trump on South's heart lead, over West's ace
    const char* played;  // East's card for a chosen king, holding K Q of hearts
};

class RuffedAfterDummy : public ::testing::TestWithParam<RuffedAfterDummyCase> {};

// Stepping down to an equivalent card stops at the winning card's rank even in a ruffed trick.
TEST_P(RuffedAfterDummy, StepsDownOnlyWhileAboveTheWinningRank) {
    Position p("N:A2..AKQJT.AKQJT9 543.KQ.9876.8765 KQJT9.5432.5.432 876.AJT9876.432.", "4S", 'S');
    p.g.leader = core::SOUTH;
    p.g.trickLeader[1] = core::SOUTH;
    p.play(std::string("H2 HA ") + GetParam().ruff);
    const play::Turn t = p.turn();
    ASSERT_EQ(t.seat, core::EAST);
    p.g.explanation = "rule";
    const int slot = play::finalAdjustments(p.g, t, p.slotOf(core::EAST, "HK"));
    EXPECT_EQ(cardIn(p, core::EAST, slot), GetParam().played);
}

INSTANTIATE_TEST_SUITE_P(Cases, RuffedAfterDummy,
                         ::testing::Values(RuffedAfterDummyCase{"S2", "HQ"},    // both above the two
                                           RuffedAfterDummyCase{"SA", "HK"}));  // the queen is not above the ace

TEST(DummyNext, SecondHandsOpenerChoiceStaysWhileOtherChoicesAreReplaced) {
    // South declares 4S and (made leader for the test) leads a low heart; West plays second with
    // dummy (North) next.
    Position p("N:AKQ.Q3.AKQJ.AKQJ JT9.AJT9.T987.T9 5432.8762.65.432 876.K54.432.8765", "4S", 'S');
    p.g.leader = core::SOUTH;
    p.g.trickLeader[1] = core::SOUTH;
    p.play("H2");
    play::Turn t = p.turn();
    ASSERT_EQ(t.seat, core::WEST);
    const int four = p.slotOf(core::WEST, "H4");

    p.g.dummyNextOpenerChose = true;
    p.g.explanation = "opener";
    EXPECT_EQ(play::finalAdjustments(p.g, t, four), four);
    EXPECT_EQ(p.g.explanation, "opener");

    t = p.turn();  // clears the opener's mark
    p.g.explanation = "rule";
    const int slot = play::finalAdjustments(p.g, t, four);
    EXPECT_EQ(cardIn(p, core::WEST, slot), "HK");
    EXPECT_EQ(p.g.explanation, "As the dummy is\r\nplaying next, look\r\n at his hand");
}

}  // namespace
