// Leads of declarer or dummy in a suit contract.
#include <gtest/gtest.h>

#include <string>

#include "core/knowledge.h"
#include "play/rules.h"
#include "position.h"

namespace {

using Table = playtest::Position;

struct LeadCase {
    const char* name;
    const char* deal;
    const char* cards;  // played before the decision
    int trumpStage;     // -1 leaves the stage the play produced
    const char* expected;
    const char* explanation;
};

// Four spades by South; in each deal South wins the first trick and is on lead at trick 2.
const char* ACE_KING_QUEEN = "N:876.AK5.543.8765 E:432.876.9876.JT9 S:AKQ5.432.AK2.432 W:JT9.QJT9.QJT.AKQ";
const char* ACE_WITH_DUMMY = "N:A76.AK5.543.8765 E:832.876.9876.JT9 S:QJ54.432.AK2.432 W:KT9.QJT9.QJT.AKQ";
const char* SIDE_FINESSE = "N:876.QJ.6543.8765 E:432.7654.987.JT9 S:AKQ5.A32.AK2.432 W:JT9.KT98.QJT.AKQ";
const char* PARTNER_FINESSE = "N:876.A32.6543.876 E:432.7654.987.JT9 S:AKQ5.QJ.AK2.5432 W:JT9.KT98.QJT.AKQ";
const char* OFFSIDE_FINESSE = "N:876.AK5.6543.876 E:932.876.987.JT95 S:AQ54.432.AK2.432 W:KJT.QJT9.QJT.AKQ";
const char* FINESSE_OR_NOT = "N:876.AJ54.6543.87 E:432.762.987.JT96 S:AKQ5.Q3.AK2.5432 W:JT9.KT98.QJT.AKQ";
// Dummy has no trumps and wins the first trick.
const char* DUMMY_NO_TRUMPS = "N:.A543.5432.76543 E:432.876.9876.T98 S:AKQJT98.K2.AK.A2 W:765.QJT9.QJT.KQJ";

const char* DQ_WON_BY_SOUTH = "DQ D3 D7 DA";

const LeadCase CASES[] = {
    {"declarer with the top trumps leads the ace", ACE_KING_QUEEN, "DQ D3 D6 DA", -1, "SA",
     "First player of declaring\r\nside, as opposition still\r\nhave trumps, lead\r\n a winning trump"},
    {"declarer without a master trump leads low towards dummy's ace", ACE_WITH_DUMMY, "DQ D3 D6 DA", -1, "S4",
     "First player of declaring\r\nside, as opposition still\r\nhave trumps, lead to\r\n your partner's high trump"},
    {"trumps done: low towards dummy's queen-jack to finesse", SIDE_FINESSE, DQ_WON_BY_SOUTH, 3, "H2",
     "Play low to your\r\npartner, to try to\r\nmake one of\r\n their tricks"},
    {"trumps done: the second card so that dummy's ace can finesse", PARTNER_FINESSE, DQ_WON_BY_SOUTH, 3, "HJ",
     "Play low so your\r\npartner can finesse\r\n if possible"},
    {"ace-queen of trumps: over to dummy's side-suit ace to finesse on the way back", OFFSIDE_FINESSE,
     DQ_WON_BY_SOUTH, -1, "H2",
     "First player of declaring\r\nside, lead offsuit to\r\nyour partner, so you\r\n can finesse next round"},
    {"queen doubleton opposite ace-jack to four: lead the queen", FINESSE_OR_NOT, DQ_WON_BY_SOUTH, 3, "HQ",
     "Lead high to allow\r\nyour partner to finesse\r\nor not, but you\r\nwill not be stuck\r\n with the lead"},
    {"dummy without trumps leads low to declarer's master", DUMMY_NO_TRUMPS, "HQ HA H6 H2", -1, "C3",
     "Lead the lowest card\r\nto your partner who\r\nhas the highest"},
};

class DeclarerSuitLead : public ::testing::TestWithParam<LeadCase> {};

TEST_P(DeclarerSuitLead, ChoosesTheCardAndExplainsIt) {
    const LeadCase& c = GetParam();
    Table table(c.deal, "4S", 'S');
    table.play(c.cards);
    if (c.trumpStage >= 0) table.g.trumpStage = static_cast<core::i16>(c.trumpStage);
    EXPECT_EQ(table.decide(play::declarerSuitLead), c.expected);
    EXPECT_EQ(table.g.explanation, c.explanation);
}

INSTANTIATE_TEST_SUITE_P(Positions, DeclarerSuitLead, ::testing::ValuesIn(CASES), [](const auto& info) {
    std::string name;
    for (const char* p = info.param.name; *p; ++p)
        if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
    return name;
});

TEST(DeclarerSuitLeadMarks, SideFinesseForPartnerNamesPartner) {
    Table table(PARTNER_FINESSE, "4S", 'S');
    table.play(DQ_WON_BY_SOUTH);
    table.g.trumpStage = 3;
    ASSERT_EQ(table.decide(play::declarerSuitLead), "HJ");
    EXPECT_EQ(table.g.finesseForPartner, 2);
}

TEST(DeclarerSuitLeadMarks, OffsideFinesseSetUpMarksTheSeatForItsNextTurn) {
    Table table(OFFSIDE_FINESSE, "4S", 'S');
    table.play(DQ_WON_BY_SOUTH);
    ASSERT_EQ(table.decide(play::declarerSuitLead), "H2");
    EXPECT_EQ(table.g.finesseMark, 4 + 32);
}

TEST(DeclarerSuitLeadMarks, LeadingHighForPartnersFinesseKeepsTheChoice) {
    Table table(FINESSE_OR_NOT, "4S", 'S');
    table.play(DQ_WON_BY_SOUTH);
    table.g.trumpStage = 3;
    ASSERT_EQ(table.decide(play::declarerSuitLead), "HQ");
    EXPECT_TRUE(table.g.keepChoice);
}

// Tricks that already make the contract: no finesse is set up in a side suit.
TEST(DeclarerSuitLeadFinesse, NoSideSuitFinesseWhenTheTricksSuffice) {
    Table table(SIDE_FINESSE, "4S", 'S');
    table.play(DQ_WON_BY_SOUTH);
    table.g.trumpStage = 3;
    table.g.declarerTricks = 9;
    const std::string card = table.decide(play::declarerSuitLead);
    EXPECT_NE(card, "none");
    EXPECT_NE(table.g.explanation, "Play low to your\r\npartner, to try to\r\nmake one of\r\n their tricks");
}

// Drawing stops when the opponents are out of trumps, or when only one trump is left outside; the
// side-suit winners are cashed instead.
TEST(DeclarerSuitLeadTrumpStage, BothOpponentsKnownOutOfTrumpsEndsTheDrawing) {
    Table table(ACE_KING_QUEEN, "4S", 'S');
    table.play("DQ D3 D6 DA");
    table.opponentsOutOfTrumps(true);
    EXPECT_EQ(table.decide(play::declarerSuitLead), "DK");
    EXPECT_EQ(table.g.trumpStage, 3);
    EXPECT_EQ(table.g.explanation, "Play a non-trump winner");
}

TEST(DeclarerSuitLeadTrumpStage, OneTrumpOutWithNoMasterStopsDrawing) {
    // West cashes the ace of trumps; only the king is left outside when dummy is on lead.
    Table table("N:T98732.AK5.543.8 E:K6.876.876.T9765 S:QJ54.432.AK2.432 W:A.QJT9.QJT9.AKQJ", "4S", 'S');
    table.play("SA S2 S6 S4 HQ HA H6 H2");
    ASSERT_EQ(table.toPlay(), 2);
    EXPECT_EQ(table.decide(play::declarerSuitLead), "HK");
    EXPECT_EQ(table.g.trumpStage, 3);
    EXPECT_EQ(table.g.explanation, "Play a non-trump winner");
}

// East has shown out of trumps and dummy has none: declarer reads West's trumps and goes on drawing
// only while its own trumps between West's second and top trumps outnumber them.
TEST(DeclarerSuitLeadTrumpStage, OneOpponentOutOfTrumpsDrawingDependsOnTheOthersTrumps) {
    struct Row {
        const char* deal;
        const char* cards;
        bool keepsDrawing;
        const char* expected;
    } rows[] = {
        // West keeps the ace and three: the king to ten sit between them.
        {"N:.5432.5432.76543 E:.9876.T9876.JT98 S:KQJT987654.A.A.2 W:A32.KQJT.KQJ.AKQ", "HK H2 H6 HA S4 S2 C3 C8",
         true, nullptr},
        // West keeps the ace and king: nothing between them.
        {"N:.5432.5432.76543 E:.9876.T9876.JT98 S:QJT9876543.A.A.2 W:AK2.KQJT.KQJ.AKQ", "HK H2 H6 HA S3 S2 C3 C8",
         false, "DA"},
    };
    for (const Row& r : rows) {
        Table table(r.deal, "4S", 'S');
        table.play(r.cards);
        ASSERT_EQ(table.toPlay(), 4);
        const std::string card = table.decide(play::declarerSuitLead);
        ASSERT_NE(card, "none");
        if (r.keepsDrawing) {
            EXPECT_LT(table.g.trumpStage, 3) << r.deal;
            EXPECT_EQ(card[0], 'S') << r.deal;
        } else {
            EXPECT_EQ(table.g.trumpStage, 3) << r.deal;
            EXPECT_EQ(card, r.expected) << r.deal;
            EXPECT_EQ(table.g.explanation, "Play a non-trump winner") << r.deal;
        }
    }
}

// One diamond by East: dummy (West) holds a single low trump and no spades, declarer no master trump.
TEST(DeclarerSuitLeadDrawing, LeadsToDummysVoidRatherThanATrump) {
    Table table("N:KQ72.Q3.AJ84.A93 E:AT5.942.KT7532.T S:J9643.A7.Q9.K875 W:8.KJT865.6.QJ642", "1D", 'E');
    table.play("S4 S8 SQ SA");
    EXPECT_EQ(table.decide(play::declarerSuitLead), "S5");
    EXPECT_EQ(table.g.explanation, "Take a chance.\r\nLead to your partner's\r\nvoid, rather than\r\n a trump");
}

}  // namespace
