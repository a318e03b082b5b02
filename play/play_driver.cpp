// The card-play driver: dispatch by role and position, the final adjustments, the hint.
#include "play/play_driver.h"

#include "core/wait.h"

namespace play {

int chooseCard(core::GameState& g, const play::Turn& t) {
    // Placeholder until the driver is filled in: the first card of the led suit, else the first card.
    int first = 0;
    for (int s = 1; s <= 13; ++s) {
        if (g.handRank[s][t.seat] == 0) continue;
        if (first == 0) first = s;
        if (t.position > 1 && g.handSuit[s][t.seat] == g.ledSuit) { first = s; break; }
    }
    if (core::requestPending(g)) return 0;
    return first;
}

}  // namespace play
