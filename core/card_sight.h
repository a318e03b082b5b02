// The cards of a position as sets of ranks, gathered once for many questions about it (see
// cardSight in core/knowledge.h, which gathers it and answers from it).
#pragma once

#include <array>
#include <cstdint>

namespace core {

struct CardSight {
    // [0][suit]: ranks of the suit played so far (tricks 0 .. current), as bits 1 << rank;
    // [seat 1..4][suit]: ranks of the suit in the seat's hand.
    std::array<std::array<std::uint16_t, 5>, 5> ranks{};
    // [seat 1..4][suit * 16 + rank]: the slot of each card the seat's rank sets hold, 0 at the other
    // places of suits 1..4 (16..79). The rest of a row is where the gathering writes the slots of
    // no card; it is left unset and never read. Read by suitProfile and the discard counts while
    // the sight is regular.
    std::array<std::array<std::uint8_t, 128>, 5> slotOf;
    // Some card appears twice, a rank lies outside 0..15 or a suit outside 0..7, or the trick
    // number outside 0..13 (never so in play): the plain counts answer every question.
    bool irregular = false;
    // Regular, and every card in one place at most, of rank 2..14 (always so in play): then the
    // cards of a suit out of a seat's sight are the ranks in neither its set nor the played one.
    bool distinct = false;
};

// The sight of the position a decision is being made on, pointed at from the record while the
// decision lasts (the sight itself is the decision's, which outlives it). It belongs to that record
// alone: a copy of the record (a scratch position, a layout dealt anew) starts without it, so that
// nothing asks a copy's questions of another position's cards.
struct DecisionSight {
    const CardSight* view = nullptr;

    DecisionSight() = default;
    DecisionSight(const DecisionSight&) {}
    DecisionSight& operator=(const DecisionSight&) {
        view = nullptr;
        return *this;
    }
};

}  // namespace core
