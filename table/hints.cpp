#include "table/hints.h"

#include "core/encodings.h"
#include "core/wait.h"

namespace table {

std::string bidHintRefusal(const core::GameState& g) {
    if (g.trumps != 0) return "I can only give you a bidding tip if bidding is in progress";
    return {};
}

std::string playHintRefusal(const core::GameState& g) {
    if (g.trumps == 0) return "I can only give you a hint of which card to play if the play is in progress";
    const bool userPlaysForPartner = (g.playOptions & 1) != 0;
    const bool southIsDummy = g.declarer == core::NORTH;
    const int trick = g.trickNumber >= 1 && g.trickNumber <= 13 ? g.trickNumber : 13;
    const bool southPlayed = g.trickRank[trick][core::SOUTH] != 0;
    const bool northPlayed = g.trickRank[trick][core::NORTH] != 0;
    if ((southIsDummy && !userPlaysForPartner) || (southPlayed && (northPlayed || g.declaringTeam == 1)))
        return "Wait until it is your turn to play a card";
    return {};
}

bool askBiddingHint(core::GameState& g) {
    const std::string refusal = bidHintRefusal(g);
    if (!refusal.empty()) {
        core::messageBox(g, refusal, "", core::Icon::None, core::Buttons::Ok);
        return false;
    }
    g.bidHintChecked = core::YES;
    return true;
}

bool askPlayingHint(core::GameState& g) {
    const std::string refusal = playHintRefusal(g);
    if (!refusal.empty()) {
        core::messageBox(g, refusal, "", core::Icon::None, core::Buttons::Ok);
        return false;
    }
    g.playHintChecked = 1;
    return true;
}

}  // namespace table
