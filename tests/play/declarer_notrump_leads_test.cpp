// Leads of declarer or dummy in no trumps, and the declaring side's long suits.
#include <gtest/gtest.h>

#include <string>

#include "core/knowledge.h"
#include "play/declarer_notrump_leads.h"
#include "play/rules.h"
#include "position.h"

namespace {

using Table = playtest::Position;

// The long suits are recorded at dummy's first card of the hand; South declares, North is dummy.
TEST(RecordLongSuits, TheLongerSingleHoldingThenTheStrongerSuitWin) {
    struct Row {
        const char* deal;
        int first, second;
    } rows[] = {
        // Clubs 5-3 beat diamonds 4-3 (both qualify); hearts and spades are too short together.
        {"N:32.432.432.AK543 E:8765.876.876.987 S:AK4.AK5.AKQ5.Q62 W:QJT9.QJT9.JT9.JT", 1, 2},
        // Diamonds and clubs both 5-3: diamonds hold more points.
        {"N:32.2.65432.A5432 E:8765.8763.87.T98 S:AK4.AK54.AKQ.K76 W:QJT9.QJT9.JT9.QJ", 2, 1},
        // Diamonds and hearts 4-3 with equal points: the first stays; weak clubs 5-2 never count.
        {"N:32.432.432.76543 E:8765.876.876.T98 S:AK4.AKQ5.AKQ5.J2 W:QJT9.JT9.JT9.AKQ", 2, 3},
        // Both seven-card fits lack the top cards: nothing is recorded.
        {"N:AK2.5432.AK2.876 E:876.JT9.9876.JT9 S:543.876.543.5432 W:QJT9.AKQ.QJT.AKQ", 0, 0},
    };
    for (const Row& r : rows) {
        Table table(r.deal, "3NT", 'S');
        table.play("SQ");  // West's lead; dummy plays next
        core::suitCounts(table.g, 2);
        play::recordLongSuits(table.g, 2);
        EXPECT_EQ(table.g.longSuit1, r.first) << r.deal;
        EXPECT_EQ(table.g.longSuit2, r.second) << r.deal;
    }
}

TEST(RecordLongSuits, TheTableRecordsThemAtDummysFirstCard) {
    Table table("N:32.432.432.AK543 E:8765.876.876.987 S:AK4.AK5.AKQ5.Q62 W:QJT9.QJT9.JT9.JT", "3NT", 'S');
    table.play("SQ S2");
    EXPECT_EQ(table.g.longSuit1, 1);
    EXPECT_EQ(table.g.longSuit2, 2);
}

struct LeadCase {
    const char* name;
    const char* deal;
    const char* cards;
    const char* expected;
    const char* explanation;
};

const LeadCase CASES[] = {
    {"ace-king of a suit: the ace first", "N:765.876.543.8765 E:T98.T95.9876.JT9 S:432.A432.AK2.432 W:AKQJ.KQJ.QJT.AKQ",
     "HK H6 H5 HA", "DA",
     "If you are the\r\ndeclaring side in\r\nNo Trumps, play one\r\nof your multiple winners\r\n in a suit"},
    {"king-queen-jack to five opposite three small: lead high to set the suit up",
     "N:7654.654.654.632 E:T98.T987.T987.87 S:32.A32.A32.KQJ54 W:AKQJ.KQJ.KQJ.AT9", "HK H4 H7 HA", "CK",
     "Lead high from\r\n your long suit"},
    {"three small opposite dummy's ace-king-queen: lead low to them",
     "N:76.654.654.AKQ54 E:T98.T987.T987.87 S:5432.A32.A32.632 W:AKQJ.KQJ.KQJ.JT9", "HK H4 H7 HA", "C2",
     "Lead to your partner's\r\n long suit winners"},
    {"enough tricks for the contract: cash the longest suit from the top",
     "N:432.432.432.6543 E:765.765.8765.987 S:AKQ.AKQ.AKQ.AKQ2 W:JT98.JT98.JT9.JT", "SJ S2 S5 SA", "CA",
     "If you are the\r\ndeclaring side, and have\r\nenough tricks for game,\r\n lead them"},
};

class DeclarerNotrumpLead : public ::testing::TestWithParam<LeadCase> {};

TEST_P(DeclarerNotrumpLead, ChoosesTheCardAndExplainsIt) {
    const LeadCase& c = GetParam();
    Table table(c.deal, "3NT", 'S');
    table.play(c.cards);
    EXPECT_EQ(table.decide(play::declarerNotrumpLead), c.expected);
    EXPECT_EQ(table.g.explanation, c.explanation);
}

INSTANTIATE_TEST_SUITE_P(Positions, DeclarerNotrumpLead, ::testing::ValuesIn(CASES), [](const auto& info) {
    std::string name;
    for (const char* p = info.param.name; *p; ++p)
        if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
    return name;
});

// A long suit of which the two hands hold at most one card between them is forgotten.
TEST(DeclarerNotrumpLongSuits, ASuitDownToOneCardIsForgotten) {
    Table table("N:.876.76543.T9876 E:876543.T9.T98.QJ S:2.A5432.AK2.5432 W:AKQJT9.KQJ.QJ.AK", "3NT", 'S');
    table.play("HK H6 H9 HA");
    ASSERT_EQ(table.g.longSuit1, 2);
    ASSERT_EQ(table.g.longSuit2, 3);
    table.g.longSuit2 = 4;  // spades: a single card between the two hands
    EXPECT_NE(table.decide(play::declarerNotrumpLead), "none");
    EXPECT_EQ(table.g.longSuit1, 2);
    EXPECT_EQ(table.g.longSuit2, 0);
}

// Seven no trumps by East, trick 6: dummy (West) leads a heart to declarer's bare master king, and
// still has the diamond winners to come back to.
TEST(DeclarerNotrumpBackToYou, LeadsToPartnersBareMasterWhenAnEntryRemains) {
    Table table("N:865.Q73.3.AQ5432 E:A74.KJ.QJ7542.KT S:KQJT3.AT962.9.97 W:92.854.AKT86.J86", "7NT", 'E');
    table.play("HA H4 H3 HJ C7 C6 CA CT C3 CK C9 C8 D2 D9 DA D3 DK C2 D4 S3");
    ASSERT_EQ(table.toPlay(), 1);
    EXPECT_EQ(table.decide(play::declarerNotrumpLead), "H5");
    EXPECT_EQ(table.g.explanation, "Lead to your partner\r\nas they can lead\r\n back to you");
}

}  // namespace
