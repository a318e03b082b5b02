// The one owner of the double-dummy solver in the process. The solver is set up once, on first
// use. It keeps a memory per thread index: a caller that solves one position at a time (a card
// position, the analysis of a play) needs an index that no other caller holds meanwhile, and the
// batch functions (the double-dummy table) run on all the solver's threads at once, so they hold
// every index. Leases are handed out here and given back when they go out of scope; a caller
// waits while what it asks for is taken. A waiting batch lets no new single lease pass it.
#pragma once

#include <condition_variable>
#include <mutex>
#include <string>
#include <vector>

namespace analysis {

class Solver;

// A thread index held by one caller (or all of them, for a batch) until destroyed.
class Lease {
public:
    Lease(Lease&& other) noexcept;
    Lease& operator=(Lease&&) = delete;
    Lease(const Lease&) = delete;
    ~Lease();
    int index() const { return index_; }  // -1 for a batch lease

private:
    friend class Solver;
    Lease(Solver* owner, int index) : owner_(owner), index_(index) {}
    Solver* owner_;
    int index_;
};

class Solver {
public:
    int threads() const { return static_cast<int>(busy_.size()); }
    Lease one();  // one index of its own: for single solves and play analyses
    Lease all();  // every index: for the batch functions

private:
    friend Solver& solver();
    friend class Lease;
    Solver();
    void giveBack(int index);

    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<bool> busy_;
    int held_ = 0;
    int batchesWaiting_ = 0;
    bool batchRunning_ = false;
};

// The process's solver.
Solver& solver();

// A solver return code in our words ("" for success).
std::string solverMessage(int code);

}  // namespace analysis
