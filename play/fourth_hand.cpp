// Fourth hand sees the whole trick: win as cheaply as possible when the opponents are winning,
// otherwise keep the cards. A seat void in the led suit is handed to the ruffing and discarding
// rules (which never ruff partner's winning card).
#include "core/knowledge.h"
#include "play/second_hand.h"

namespace play {

using namespace follow;

int fourthHand(GameState& g, const Turn& t) {
    const int me = t.seat, led = g.ledSuit, win = t.winningRank;
    if (countInSuit(g, me, led) == 0) return voidPlay(g, t);

    const core::SuitProfile mine = suitProfile(g, me, led);
    const bool ruffed = trickRuffed(g, t);

    if (!partnerWinning(g, t)) {
        if (!ruffed) {
            if (int c = unblockRule(g, t)) return c;
            if (int b = beat(g, me, win))
                return choose(g, b, "As the 4th player,\r\nand the opposition are\r\nwinning, play just over\r\nthe led suit");
        }
        return lowCardRules(g, t);
    }

    if (ruffed) return lowCardRules(g, t);
    if (int c = unblockRule(g, t)) return c;
    const int top = rankIn(g, me, mine.highest), low = rankIn(g, me, mine.lowest);
    if (top >= win && higherOutstanding(g, me, low, led) == higherOutstanding(g, me, top, led))
        return choose(g, mine.highest,
                      "As the 4th player,\r\nand your highest & lowest\r\ncards are similar,\r\nplay your highest");
    return lowCardRules(g, t);
}

}  // namespace play
