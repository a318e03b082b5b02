// A front end without windows: every window answers at once, the clock jumps so that waits cost
// nothing, the user's seats are played as the hints suggest, and what the game shows is collected.
// The headless tool and the loop tests use it.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/game_state.h"

namespace game {

struct Headless {
    double clock = 12 * 3600.0;  // seconds since midnight; moves only when the game sleeps
    // How far the clock jumps at each sleep of the wait loop: longer than any timed wait, so that a
    // wait costs one turn of its loop. Set it to 0.01 to let time pass as it would on a screen.
    double secondsPerSleep = 20.0;
    std::uint32_t ticks = 0;
    bool keepMessages = true;    // collect every message, or show none (read as it is attached)
    std::vector<std::string> messages;

    // What the run did, for the tool's summary.
    long deals = 0, calls = 0, illegalCalls = 0, cards = 0, illegalCards = 0, passedOut = 0, made = 0;
    std::uint64_t fingerprint = 14695981039346656037ull;  // FNV-1a over every deal, call and card

    // South's calls: taken in order from this list, then as the bidding hint suggests.
    std::vector<int> southCalls;
    std::size_t southCallsUsed = 0;
    bool bidEntryShown = false, bidHintAsked = false;
    int bidAgainInRow = 0;
    long refusedSouthCalls = 0;  // South's call was refused ("bid again") and replaced by a pass

    // Optional observers for the tool's line-by-line output.
    std::function<void(int round, int seat, int call)> onCall;
    std::function<void(int trick, int seat, int rank, int suit)> onCard;
    std::function<void()> onAuctionDone;
    std::function<void()> onHandScored;
};

// Fills every slot of g.frontend with the headless answers, recording into h (which must outlive g's use).
void attachHeadless(core::GameState& g, Headless& h);

// True when the call may be made after the calls before it (a bid above the last bid; a double
// of an opponent's undoubled bid; a redouble of an opponent's double).
bool callIsLegal(const std::vector<std::pair<int, int>>& earlier, int seat, int call);

}  // namespace game
