// Ruffing and discarding when the seat holds none of the led suit.
#include <gtest/gtest.h>

#include <string>

#include "core/knowledge.h"
#include "play/rules.h"
#include "position.h"

namespace {

using Table = playtest::Position;

struct VoidCase {
    const char* name;
    const char* deal;
    const char* contract;
    char declarer;
    const char* cards;  // played before the decision
    const char* expected;
    const char* explanation;
};

// South declares four spades; West leads hearts, South (fourth hand) has none.
const char* PARTNER_WINS =
    "N:432.AKQJ.KQJ2.65 E:876.432.T9876.87 S:AKQJ5..5.AKQJ432 W:T9.T98765.A43.T9";
const char* EAST_WINS = "N:432.J32.KQJ2.765 E:876.A654.T9876.8 S:AKQJ5..5.AKQJ432 W:T9.KQT987.A43.T9";
const char* EAST_RUFFS = "N:32.J432.KQJ2.765 E:A876..T98763.T98 S:KQJ54..5.AKQJ432 W:T9.AKQT98765.A4.";
const char* ALL_TRUMPS = "N:.AKQJT.AKQJ.AKQJ E:.5432.5432.65432 S:AKQJT98765432... W:.9876.T9876.T987";
// East is second hand to dummy's diamond lead, void in diamonds, with the three and two of trumps.
const char* LOW_TRUMPS = "N:987.QJ2.AKQJ.543 E:32.T9876..T98762 S:AKQJT.AK.32.AKQJ W:654.543.T987654.";
const char* LOW_TRUMPS_2 = "N:987.QJ2.AKQJ.543 E:32.T9873..T98762 S:AKQJT.AK.32.AKQJ W:654.654.T987654.";
// West, second hand, is out of clubs, and so is dummy (North), who still has trumps.
const char* DUMMY_RUFFS = "N:5432.QJ543.QJ43. E:76.6.5.T98765432 S:AKQ.AK2.AK2.AKQJ W:JT98.T987.T9876.";

const VoidCase CASES[] = {
    {"fourth hand does not ruff partner's winner but throws a losing singleton", PARTNER_WINS, "4S", 'S',
     "H5 HA H2", "D5", "Play a non-trump\r\nlosing singleton suit\r\n your partner has"},
    {"fourth hand ruffs low when an opponent wins with a side-suit card", EAST_WINS, "4S", 'S', "HK H2 HA", "S5",
     "Trump or overtrump\r\nwith your lowest"},
    {"fourth hand overruffs with the lowest trump that beats the ruff", EAST_RUFFS, "4S", 'S', "HA H2 S6", "SJ",
     "Trump or overtrump\r\nwith your lowest"},
    {"fourth hand that cannot overruff discards instead", EAST_RUFFS, "4S", 'S', "HA H2 SA", "D5",
     "Play a non-trump\r\nlosing singleton suit\r\n your partner has"},
    {"third hand never ruffs partner's master: it throws the lowest of a long weak suit", EAST_RUFFS, "4S", 'S',
     "HA H2", "D3", "Play the lowest of\r\na long weak suit"},
    {"a hand of trumps only ruffs with its lowest trump", ALL_TRUMPS, "4S", 'S', "H6 HA H2", "S2", "Play a low trump"},
    {"second hand with the next player able to ruff plays its highest trump", DUMMY_RUFFS, "4S", 'S',
     "H7 H3 H6 HA CA", "SJ", "As 2nd player, and\r\nthe next player may\r\ntrump in, play\r\nyour highest trump"},
};

class VoidPlay : public ::testing::TestWithParam<VoidCase> {};

TEST_P(VoidPlay, ChoosesTheCardAndExplainsIt) {
    const VoidCase& c = GetParam();
    Table table(c.deal, c.contract, c.declarer);
    table.play(c.cards);
    EXPECT_EQ(table.decide(play::voidPlay), c.expected);
    EXPECT_EQ(table.g.explanation, c.explanation);
}

INSTANTIATE_TEST_SUITE_P(Positions, VoidPlay, ::testing::ValuesIn(CASES), [](const auto& info) {
    std::string name;
    for (const char* p = info.param.name; *p; ++p)
        if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
    return name;
});

// A defender in second hand ruffs with the highest of its equivalent low trumps, except when the
// deal's chance test passes (two times in ten), when it ruffs with the lowest.
TEST(VoidPlayLowTrump, DefenderRuffsWithTheHighestEquivalentUnlessLuckSaysLowest) {
    struct Row {
        const char* deal;
        const char* cards;
        bool luck;
        const char* expected;
    } rows[] = {
        {LOW_TRUMPS, "D4 DA C2 D2 DK", false, "S3"},
        {LOW_TRUMPS_2, "D5 DA C2 D2 DK", true, "S2"},
    };
    for (const Row& r : rows) {
        Table table(r.deal, "4S", 'S');
        table.play(r.cards);
        ASSERT_EQ(core::dealLuck(table.g, 8), r.luck) << r.deal;
        EXPECT_EQ(table.decide(play::voidPlay), r.expected) << r.deal;
        EXPECT_EQ(table.g.explanation, "Play a low trump");
    }
}

// The same hand on lead: the discard chain alone, ending in the low trump when only trumps remain.
TEST(VoidPlayOnLead, DiscardChainOnLeadPlaysTheLowTrumpFromAHandOfTrumps) {
    Table table(ALL_TRUMPS, "4S", 'S');
    table.play("H6 HA H2 S2");  // South ruffs and wins
    play::Turn t = table.turn();
    ASSERT_EQ(t.seat, 4);
    ASSERT_EQ(t.position, 1);
    const int slot = play::voidPlay(table.g, t);
    ASSERT_NE(slot, 0);
    EXPECT_EQ(table.g.handRank[slot][4], 3);
    EXPECT_EQ(table.g.explanation, "Play a low trump");
}

// East, out of spades with the king of diamonds guarded and only clubs that nobody else holds,
// throws a club winner rather than unguard the king.
TEST(VoidPlayProtectTheEntry, ThrowsAMasterOfASuitNobodyElseHoldsToKeepAGuardedKing) {
    Table table("N:T932.QJT84.T97.6 E:A6.3.K6.KJT95432 S:754.K65.AQJ842.8 W:KQJ8.A972.53.AQ7", "7NT", 'S');
    table.play("HA H4 H3 H5 CA C6 C2 C8 C7 S2 CK S4 SA S5 S8 S3 CJ S7 CQ D7 SK S9 S6 D2 SQ ST");
    ASSERT_EQ(table.toPlay(), 3);
    EXPECT_EQ(table.decide(play::voidPlay), "C3");
    EXPECT_EQ(table.g.explanation,
              "You have to protect\r\nthe only way you can\r\nget the lead, so\r\n throw out this winner");
}

}  // namespace
