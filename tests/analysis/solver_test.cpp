#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <set>
#include <thread>
#include <vector>

#include "analysis/solver.h"

using namespace analysis;

TEST(Solver, SingleLeasesHoldDistinctIndicesWithinTheSolversLimit) {
    Solver& s = solver();
    ASSERT_GE(s.threads(), 1);
    std::vector<Lease> held;
    std::set<int> seen;
    for (int i = 0; i < s.threads(); ++i) {
        held.push_back(s.one());
        const int index = held.back().index();
        EXPECT_GE(index, 0);
        EXPECT_LT(index, s.threads());
        EXPECT_TRUE(seen.insert(index).second) << "index " << index << " handed out twice";
    }
    held.clear();
    EXPECT_EQ(s.one().index(), 0);  // every index was given back
}

TEST(Solver, ABatchWaitsForTheSingleLeasesAndHoldsTheNextOnesBack) {
    Solver& s = solver();
    std::atomic<int> stage{0};
    std::optional<Lease> single(s.one());
    std::thread batch([&] {
        const Lease all = s.all();
        stage = 1;
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        stage = 2;
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    EXPECT_EQ(stage.load(), 0) << "the batch ran while a single lease was out";
    single.reset();
    // A new single lease asked for now waits until the batch has finished.
    while (stage.load() == 0) std::this_thread::yield();
    const Lease after = s.one();
    EXPECT_EQ(stage.load(), 2);
    batch.join();
}
