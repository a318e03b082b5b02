#include "expert/layouts.h"

#include <algorithm>
#include <random>

#include "bidding/auction_replay.h"
#include "core/encodings.h"
#include "core/evaluation.h"
#include "core/hand_sort.h"
#include "core/knowledge.h"

namespace expert {

namespace {

using core::GameState;

struct Card {
    int rank, suit;
};

// The cards each seat has played so far, as rank bits.
Holdings playedBy(const GameState& g) {
    Holdings played{};
    for (int t = 1; t <= 13; ++t)
        for (int seat = 1; seat <= 4; ++seat) {
            const int rank = g.trickRank[t][seat], suit = g.trickSuit[t][seat];
            if (rank >= 2 && rank <= core::ACE && suit >= 1 && suit <= 4) played[seat][suit] |= 1u << rank;
        }
    return played;
}

int countOf(const std::array<std::uint16_t, 5>& hand) {
    int n = 0;
    for (int suit = 1; suit <= 4; ++suit) n += __builtin_popcount(hand[suit]);
    return n;
}

// Puts the hands as dealt (held and played) into the slots, in display order, nothing played.
void dealInto(GameState& g, const Holdings& held, const Holdings& played) {
    for (int seat = 1; seat <= 4; ++seat) {
        int slot = 1;
        for (int suit = 1; suit <= 4; ++suit)
            for (int rank = 2; rank <= core::ACE; ++rank)
                if (((held[seat][suit] | played[seat][suit]) >> rank) & 1u) {
                    if (slot > 13) return;
                    g.handRank[slot][seat] = static_cast<core::i16>(rank);
                    g.handSuit[slot][seat] = static_cast<core::i16>(suit);
                    ++slot;
                }
        for (; slot <= 13; ++slot) g.handRank[slot][seat] = g.handSuit[slot][seat] = 0;
    }
    core::sortAllHands(g);
}

// The broad limits a person's call implies, for the user's hand in a layout: an opening bid of
// one in a suit shows some strength and at least three cards of it, one no trump a fair hand, and
// a pass before anybody has bid no great strength.
bool userCallsFit(const GameState& g, const std::vector<std::pair<int, int>>& calls) {
    bool bidSeen = false;
    for (const auto& [seat, code] : calls) {
        if (seat == core::SOUTH) {
            const int hcp = core::highCardPoints(g, core::SOUTH);
            if (!bidSeen && code == core::PASS && hcp > 14) return false;
            if (!bidSeen && core::isBid(code) && core::levelOf(code) == 1) {
                const int strain = core::strainOf(code);
                if (hcp < 9) return false;
                if (strain == core::NOTRUMPS && (hcp < 12 || hcp > 19)) return false;
                if (strain != core::NOTRUMPS && core::countInSuit(g, core::SOUTH, strain) < 3) return false;
            }
        }
        if (core::isBid(code)) bidSeen = true;
    }
    return true;
}

}  // namespace

Holdings holdingsOf(const GameState& g) {
    Holdings held{};
    for (int seat = 1; seat <= 4; ++seat)
        for (int slot = 1; slot <= 13; ++slot) {
            const int rank = g.handRank[slot][seat], suit = g.handSuit[slot][seat];
            if (rank >= 2 && rank <= core::ACE && suit >= 1 && suit <= 4) held[seat][suit] |= 1u << rank;
        }
    return held;
}

std::vector<std::pair<int, int>> callsOf(const GameState& g) {
    std::vector<std::pair<int, int>> calls;
    const int dealer = g.dealer >= 1 && g.dealer <= 4 ? g.dealer : core::WEST;
    for (int round = 1; round <= 6; ++round)
        for (int i = 0, seat = dealer; i < 4; ++i, seat = core::nextSeat(seat)) {
            const int code = g.auction[round][seat];
            if (code == core::NO_CALL) return calls;
            calls.emplace_back(seat, code);
        }
    return calls;
}

Sample sampleLayouts(const GameState& g, const SampleRequest& request) {
    Sample out;
    const int viewer = request.viewer;
    const Holdings now = holdingsOf(g), played = playedBy(g);

    // What the viewer sees stays; the rest is dealt anew among the hidden hands, each as many cards
    // as it holds, none of a suit it has shown out of.
    std::array<bool, 5> hidden{};
    std::array<int, 5> room{};
    std::vector<Card> unseen;
    Holdings fixed{};
    for (int seat = 1; seat <= 4; ++seat) {
        hidden[seat] = seat != viewer && !core::seesHand(g, viewer, seat);
        if (!hidden[seat]) fixed[seat] = now[seat];
        else room[seat] = countOf(now[seat]);
    }
    for (int seat = 1; seat <= 4; ++seat)
        if (hidden[seat])
            for (int suit = 1; suit <= 4; ++suit)
                for (int rank = 2; rank <= core::ACE; ++rank)
                    if ((now[seat][suit] >> rank) & 1u) unseen.push_back({rank, suit});
    auto voidIn = [&](int seat, int suit) { return g.knownVoid[suit][seat][viewer] != 0; };

    const std::vector<std::pair<int, int>> calls = callsOf(g);
    bidding::CallHistory history;
    for (const auto& [seat, code] : calls) history.push_back({seat, code});
    out.callsMade = calls.size();
    std::array<bool, 5> check{};
    for (int seat = 1; seat <= 3; ++seat) check[seat] = hidden[seat];
    const bool userHidden = hidden[core::SOUTH];

    const long budget = request.drawBudget > 0 ? request.drawBudget : 250L * std::max(1, request.wanted);
    std::mt19937_64 rng(request.seed);
    GameState scratch = g;
    scratch.frontend = {};

    std::vector<Holdings> drawn;
    std::vector<std::size_t> agreed;  // calls each drawn layout agrees with
    std::size_t complete = 0;
    while (out.draws < budget && complete < static_cast<std::size_t>(request.wanted)) {
        ++out.draws;
        // One draw: the unseen cards in a random order, each to a hidden hand with room for it
        // that may hold its suit, chosen in proportion to the room left.
        std::shuffle(unseen.begin(), unseen.end(), rng);
        Holdings layout = fixed;
        std::array<int, 5> left = room;
        bool dealt = true;
        for (const Card& c : unseen) {
            int total = 0;
            for (int seat = 1; seat <= 4; ++seat)
                if (left[seat] > 0 && !voidIn(seat, c.suit)) total += left[seat];
            if (total == 0) {
                dealt = false;
                break;
            }
            int pick = static_cast<int>(rng() % static_cast<std::uint64_t>(total));
            for (int seat = 1; seat <= 4; ++seat) {
                if (left[seat] <= 0 || voidIn(seat, c.suit)) continue;
                if (pick < left[seat]) {
                    layout[seat][c.suit] |= 1u << c.rank;
                    --left[seat];
                    break;
                }
                pick -= left[seat];
            }
        }
        if (!dealt) continue;

        dealInto(scratch, layout, played);
        if (userHidden && !userCallsFit(scratch, calls)) continue;
        const std::size_t a = bidding::agreeingCalls(scratch, history, check);
        drawn.push_back(layout);
        agreed.push_back(a);
        if (a == calls.size()) ++complete;
    }

    // How far the auction can be held: all of it, else to the end of ever earlier rounds.
    const std::size_t wanted = static_cast<std::size_t>(std::max(1, request.wanted));
    std::size_t hold = calls.size();
    for (;;) {
        const std::size_t enough =
            static_cast<std::size_t>(std::count_if(agreed.begin(), agreed.end(), [&](std::size_t a) { return a >= hold; }));
        if (enough >= wanted || hold == 0) break;
        hold = hold % 4 == 0 ? hold - 4 : hold - hold % 4;
    }
    out.callsHeld = hold;
    for (std::size_t i = 0; i < drawn.size() && out.layouts.size() < wanted; ++i)
        if (agreed[i] >= hold) out.layouts.push_back(drawn[i]);
    return out;
}

}  // namespace expert
