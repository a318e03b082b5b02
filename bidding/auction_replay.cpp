#include "bidding/auction_replay.h"

#include "bidding/explanations.h"
#include "core/encodings.h"

namespace bidding {

std::size_t agreeingCalls(core::GameState& g, const CallHistory& actual, const std::array<bool, 5>& check) {
    if (actual.empty()) return 0;
    // The state at the start of an auction, as the game loop and the driver leave it.
    g.staymanAsker = 0;
    g.staymanSeat = 0;
    clearAuctionState(g);
    g.contractBid = 10;
    g.hintRun = false;
    g.dealer = static_cast<core::i16>(actual.front().seat);
    for (auto& row : g.auction) row.fill(0);
    // The rules read the book (a sentence said once is not said again), so it is written as the
    // driver writes it.
    writeBiddingLogic(g, "clear");

    CallHistory calls;
    for (std::size_t i = 0; i < actual.size(); ++i) {
        const int seat = actual[i].seat, code = actual[i].code;
        writeBiddingLogic(g, (i == 0 ? "" : "\r\n\r\n") + g.playerNames[seat] + " -  ");
        g.callPosition = static_cast<core::i16>(g.callPosition % 4 + 1);
        if (seat == g.dealer) nextRound(g);
        const int round = g.auctionRound;
        if (seat != core::SOUTH) {
            // Every computer seat takes its turn, so that what the rules remember goes on as it did.
            if (computerTurn(g, seat, round) != code && check[seat]) return i;
        } else {
            writeBiddingLogic(g, southCaption(g, code));
        }
        g.auction[round][seat] = static_cast<core::i16>(code);
        recordCall(g, calls, seat, code);
    }
    return actual.size();
}

}  // namespace bidding
