// Third hand: partner has led and the right-hand opponent has played.
#include <gtest/gtest.h>

#include "play/position.h"
#include "play/second_hand.h"

namespace {

using playtest::Position;

struct Case {
    const char* name;
    const char* deal;
    const char* contract;
    const char* play;  // every card played so far, trick after trick
    const char* card;  // third hand's card
    const char* explanation;
};

// South declares; the first rows are East's card to West's opening lead, after the dummy's card.
const Case cases[] = {
    {"a single card of the led suit",
     "N:KJ53.J863.Q7.953 A6.Q.AT9643.AK86 Q.AT54.KJ852.T74 T98742.K972..QJ2", "5D", "H2 H3", "HQ",
     "As 3rd player,\r\nyou have to\r\nfollow suit"},
    {"nothing beats the dummy's ace",
     "N:KJ53.AJ86.Q7.953 A6.K53.AT96.AK86 Q.T4.KJ85432.T74 T98742.Q972..QJ2", "5D", "H2 HA", "H3",
     "As 3rd player,\r\nyou cannot play over\r\nso play your lowest"},
    {"third hand high",
     "N:KJ53.J83.Q75.953 A6.Q94.AT93.AK86 Q.AT5.KJ8642.T74 T98742.K762..QJ2", "5D", "H2 H3", "HQ",
     "As 3rd player,\r\nand next player may\r\nstill have some, play\r\nhighest of partner's lead"},
    {"after the dummy, the cheaper of two winners",
     "N:KJ53.J83.Q75.953 A6.AK4.AT93.AK86 Q.T95.KJ8642.T74 T98742.Q762..QJ2", "5D", "H2 H3", "HK",
     "Look at the dummy\r\nand play your\r\nlowest winner\r\n of the suit"},
    {"partner's king is a master: the lowest card",
     "N:KJ53.8642.Q7.953 A6.A53.T964.AK86 Q.JT9.KJ8532.T74 T98742.KQ7.A.QJ2", "5D", "HK H2", "H3",
     "A low card\r\nis enough, so\r\nplay your lowest\r\n(or equivalent)"},
    {"K Q 2 over partner's ten, the jack and ace out: the king",
     "N:KJ53.83.Q753.953 A6.KQ2.AT94.AK86 Q.AJ54.KJ862.T74 T98742.T976..QJ2", "5D", "HT H3", "HK",
     "As the 3rd player,\r\nplay the highest card\r\nto force the opposition up"},
    // Only the ace is out above the jack as above the king: the jack does the king's work.
    {"K Q 2 over partner's jack, only the ace out: the two",
     "N:KJ53.83.Q753.953 A6.KQ2.AT94.AK86 Q.AT54.KJ862.T74 T98742.J976..QJ2", "5D", "HJ H3", "H2",
     "A low card\r\nis enough, so\r\nplay your lowest\r\n(or equivalent)"},
    // Declarer third to the dummy's lead: the ace chosen first gives way to the equal king.
    {"declarer keeps the ace and wins with the king",
     "N:KJ53.T82.Q75.AK3 A6.9653.T93.9865 Q.AK4.KJ8642.T74 T98742.QJ7.A.QJ2", "5D", "CQ CA C5 C4 H2 H3", "HK",
     "As 3rd player,\r\nand next player may\r\nstill have some, play\r\nhighest of partner's lead"},
    // West third, the dummy next with A Q over West's king: the king drives out the ace.
    {"the dummy plays next with the ace over partner's jack",
     "N:KJ53.AQ5.Q75.J93 A6.JT9.T932.AK86 Q.8763.KJ864.T74 T98742.K42.A.Q52", "5D", "C2 C3 CA C4 HJ H3", "HK",
     "As the 3rd player,\r\nand the dummy plays\r\nnext, force him to\r\nplay his highest"},
};

TEST(ThirdHand, Positions) {
    for (const Case& c : cases) {
        Position p(c.deal, c.contract, 'S');
        p.play(c.play);
        ASSERT_EQ(p.cardsInTrick(), 2) << c.name;
        EXPECT_EQ(p.decide(play::thirdHand), c.card) << c.name;
        EXPECT_EQ(p.g.explanation, c.explanation) << c.name;
    }
}

TEST(ThirdHand, FinessesWhenPartnerAskedAndForgetsTheRequest) {
    Position p("N:KJ53.QT8.Q75.AK3 A6.9632.T93.9865 Q.A54.KJ8642.T74 T98742.KJ7.A.QJ2", "5D", 'S');
    p.play("CQ CA C5 C4 HQ H2");
    p.g.finesseForPartner = core::SOUTH;
    EXPECT_EQ(p.decide(play::thirdHand), "H4");
    EXPECT_EQ(p.g.explanation, "As 3rd player, finesse\r\nhere as it is\r\nbetter, even if\r\n you lose");
    EXPECT_EQ(p.g.finesseForPartner, 0);

    // Without the request the ace goes up over the nine.
    Position q("N:KJ53.QT8.Q75.AK3 A6.9632.T93.9865 Q.A54.KJ8642.T74 T98742.KJ7.A.QJ2", "5D", 'S');
    q.play("CQ CA C5 C4 H8 H9");
    EXPECT_EQ(q.decide(play::thirdHand), "HA");
}

// The dummy leads the first trump; declarer holds A Q 4 3 with the king unseen. Whether it keeps
// the finesse in mind depends on what the next player bid.
TEST(ThirdHand, FirstTrumpLeadFinesseUnlessNextPlayerBidTheSuits) {
    const char* deal = "N:KJ53.Q75.A53.J82 A6.T932.9876.T95 Q.KJ864.KT4.AQ43 T98742.A.QJ2.K76";
    struct Row {
        const char* name;
        int westCall;
        const char* card;
        const char* explanation;
    };
    const Row rows[] = {
        {"no call", 0, "CQ", "As 3rd player,\r\nconsider finessing \r\nand follow your\r\npartner's lead"},
        {"West bid the companion suit", 12, "CQ", "Test your luck\r\nand\r\n try a finesse"},
        {"a redouble names no suit", core::REDOUBLE, "CQ",
         "As 3rd player,\r\nconsider finessing \r\nand follow your\r\npartner's lead"},
    };
    for (const Row& r : rows) {
        Position p(deal, "5C", 'S');
        p.g.auction[1][core::WEST] = static_cast<core::i16>(r.westCall);
        p.play("DQ DA D6 D4 C2 C5");
        ASSERT_EQ(p.g.trumpStage, 0) << r.name;
        ASSERT_TRUE(core::dealLuck(p.g, 4)) << r.name;
        EXPECT_EQ(p.decide(play::thirdHand), r.card) << r.name;
        EXPECT_EQ(p.g.explanation, r.explanation) << r.name;
    }
}

}  // namespace
