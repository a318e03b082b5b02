#include "analysis/solver.h"

#include <dds/dll.h>

#include <algorithm>

namespace analysis {

Lease::Lease(Lease&& other) noexcept : owner_(other.owner_), index_(other.index_) { other.owner_ = nullptr; }

Lease::~Lease() {
    if (owner_) owner_->giveBack(index_);
}

Solver::Solver() {
    SetMaxThreads(0);  // the solver sizes itself to the cores and the memory
    DDSInfo info{};
    GetDDSInfo(&info);
    busy_.assign(static_cast<std::size_t>(std::max(1, info.noOfThreads)), false);
}

Solver& solver() {
    static Solver s;
    return s;
}

Lease Solver::one() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return !batchRunning_ && batchesWaiting_ == 0 && held_ < threads(); });
    const auto free = std::find(busy_.begin(), busy_.end(), false);
    *free = true;
    ++held_;
    return Lease(this, static_cast<int>(free - busy_.begin()));
}

Lease Solver::all() {
    std::unique_lock lock(mutex_);
    ++batchesWaiting_;
    changed_.wait(lock, [this] { return !batchRunning_ && held_ == 0; });
    --batchesWaiting_;
    batchRunning_ = true;
    return Lease(this, -1);
}

void Solver::giveBack(int index) {
    {
        std::lock_guard lock(mutex_);
        if (index < 0) {
            batchRunning_ = false;
        } else {
            busy_[static_cast<std::size_t>(index)] = false;
            --held_;
        }
    }
    changed_.notify_all();
}

std::string solverMessage(int code) {
    switch (code) {
        case RETURN_NO_FAULT: return "";
        case RETURN_ZERO_CARDS: return "the position to solve holds no cards";
        case RETURN_TOO_MANY_CARDS: return "a hand holds more than thirteen cards";
        case RETURN_CARD_COUNT: return "the hands do not hold the same number of cards";
        case RETURN_DUPLICATE_CARDS: return "a card is in two hands";
        case RETURN_PLAYED_CARD: return "a card of the trick in progress is still in a hand";
        case RETURN_SUIT_OR_RANK: return "a card of the trick in progress is not a card";
        case RETURN_TARGET_TOO_HIGH:
        case RETURN_TARGET_WRONG_LO:
        case RETURN_TARGET_WRONG_HI: return "the number of tricks asked for is out of range";
        case RETURN_SOLNS_WRONG_LO:
        case RETURN_SOLNS_WRONG_HI: return "the kind of answer asked for is out of range";
        case RETURN_MODE_WRONG_LO:
        case RETURN_MODE_WRONG_HI: return "the search mode is out of range";
        case RETURN_TRUMP_WRONG: return "the trump suit is not a strain";
        case RETURN_FIRST_WRONG: return "the player on lead is not a seat";
        case RETURN_THREAD_INDEX: return "the solver was asked for a thread it does not have";
        case RETURN_PLAY_FAULT: return "a card of the play was not held by the player whose turn it was";
        case RETURN_PBN_FAULT: return "a deal written as text could not be read";
        case RETURN_TOO_MANY_BOARDS:
        case RETURN_TOO_MANY_TABLES: return "too many deals were handed to the solver at once";
        case RETURN_THREAD_CREATE: return "the solver could not start its threads";
        case RETURN_THREAD_WAIT: return "the solver lost track of its threads";
        case RETURN_THREAD_MISSING: return "the solver has no such way of running threads";
        case RETURN_NO_SUIT: return "no strain was asked for";
        case RETURN_CHUNK_SIZE: return "the solver was handed an empty batch";
        case RETURN_UNKNOWN_FAULT: return "the solver failed (it could not write a file, or the batch did not match)";
        default: return "the solver failed with code " + std::to_string(code);
    }
}

}  // namespace analysis
