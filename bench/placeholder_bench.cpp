#include <benchmark/benchmark.h>

#include "core/encodings.h"

// Keeps the benchmark program building until the real benchmarks arrive.
static void BM_CardNumber(benchmark::State& state) {
    int n = 0;
    for (auto _ : state) benchmark::DoNotOptimize(n += core::cardNumberOf(14, 4));
}
BENCHMARK(BM_CardNumber);
