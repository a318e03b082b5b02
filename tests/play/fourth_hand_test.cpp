// Fourth hand: declarer plays last to West's opening heart lead.
#include <gtest/gtest.h>

#include "play/position.h"
#include "play/second_hand.h"

namespace {

using playtest::Position;

TEST(FourthHand, WinsCheaplyOrKeepsItsCards) {
    struct Case {
        const char* name;
        const char* deal;
        const char* play;
        const char* card;
        const char* explanation;
    };
    const Case cases[] = {
        {"the opponents win with the nine: K T 4 plays the ten",
         "N:KJ53.A63.K97654. A6.8752.T.AJT754 Q.KT4.J83.K98632 T98742.QJ9.AQ2.Q", "H9 H3 H5", "HT",
         "As the 4th player,\r\nand the opposition are\r\nwinning, play just over\r\nthe led suit"},
        {"the opponents win with the ace: the lowest",
         "N:KJ53.8764.K9765. A6.AJ3.T3.AQJ865 Q.K5.J82.KT97432 T98742.QT92.AQ4.", "H2 H4 HA", "H5",
         "Play the lowest card\r\n(or highest equivalent)"},
        {"partner's jack wins and A K Q are all masters: the ace",
         "N:KJ53.J64.K97654. A6.T53.T.AQJ8652 Q.AKQ.J83.KT9743 T98742.9872.AQ2.", "H2 HJ H3", "HA",
         "As the 4th player,\r\nand your highest & lowest\r\ncards are similar,\r\nplay your highest"},
        {"partner's king wins over Q 5: the five",
         "N:KJ53.K764.K9765. A6.JT3.T3.AQJ865 Q.Q5.J82.KT97432 T98742.A982.AQ4.", "H2 HK H3", "H5",
         "Play the lowest card\r\n(or highest equivalent)"},
        // The king is a master only with partner's ace: it wins now, and the nine goes over to partner.
        {"K 9 opposite partner's A Q J, the opponents winning with the eight: the king unblocks",
         "N:KJ53.AQJ52.K976. A6.43.T53.AQJ865 Q.K9.J82.KT97432 T98742.T876.AQ4.", "H8 H2 H3", "HK",
         "Play high to win\r\nthe lead, so next\r\nlead low to\r\n your partner"},
        {"A 3 under partner's K Q J: the ace unblocks",
         "N:KJ53.KQJ5.K9765. A6.642.T3.AQJ865 Q.A3.J82.KT97432 T98742.T987.AQ4.", "HT HJ H2", "HA",
         "Play high to win\r\nthe lead, so next\r\nlead low to\r\n your partner"},
    };
    for (const Case& c : cases) {
        Position p(c.deal, "3NT", 'S');
        p.play(c.play);
        ASSERT_EQ(p.cardsInTrick(), 3) << c.name;
        EXPECT_EQ(p.decide(play::fourthHand), c.card) << c.name;
        EXPECT_EQ(p.g.explanation, c.explanation) << c.name;
    }
}

}  // namespace
