#include "bidding/evaluation.h"

#include "core/encodings.h"

namespace bidding {

int biddingStyleOf(const core::GameState& g, int seat) {
    // The user's side bids in partner's style; the opponents in their own when it is set apart.
    if (core::teamOf(seat) == 1 && (g.oppositionStyle & 1)) return (g.oppositionStyle & 6) / 2;
    return g.partnerStyle;
}

}  // namespace bidding
