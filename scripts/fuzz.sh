#!/usr/bin/env bash
# Runs the libFuzzer programs, each for SECONDS (default 60), all at once, starting from the
# committed seed corpus; new inputs they find go to build-fuzz/corpus/<harness>, crashes to
# build-fuzz/crashes/. Builds them first with clang (packages clang and libclang-rt-14-dev).
#   scripts/fuzz.sh [SECONDS] [HARNESS...]    harnesses: setup_file saved_game deal_text tool_command_line
# A crash input can be replayed by the normal build: build/fuzz/replay_<harness> FILE.
# DUDUDU_FUZZ_FLAGS adds libFuzzer flags, e.g. "-fork=1 -ignore_crashes=1" to go on past a crash.
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/.." && pwd)
BUILD=${DUDUDU_FUZZ_BUILD:-$ROOT/build-fuzz}
SECONDS_EACH=${1:-60}
shift || true
HARNESSES=("$@")
[[ ${#HARNESSES[@]} -eq 0 ]] && HARNESSES=(setup_file saved_game deal_text tool_command_line)

if ! command -v clang++ >/dev/null; then
    echo "fuzz.sh: clang++ is missing: apt-get install clang libclang-rt-14-dev" >&2
    exit 2
fi
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
    -DDUDUDU_FUZZ=ON "${launcher[@]}" >/dev/null
cmake --build "$BUILD" -j "$(nproc)" --target "${HARNESSES[@]/#/fuzz_}"

mkdir -p "$BUILD/crashes"
for h in "${HARNESSES[@]}"; do
    mkdir -p "$BUILD/corpus/$h"
    (
        status=0
        cd "$BUILD"
        "./fuzz/fuzz_$h" -max_total_time="$SECONDS_EACH" -print_final_stats=1 -timeout=20 -rss_limit_mb=4096 \
            -artifact_prefix="$BUILD/crashes/$h-" ${DUDUDU_FUZZ_FLAGS:-} "$BUILD/corpus/$h" "$ROOT/fuzz/corpus/$h" \
            >"$BUILD/$h.log" 2>&1 || status=$?
        echo "$status" >"$BUILD/$h.status"
    ) &
done
wait

failed=0
for h in "${HARNESSES[@]}"; do
    status=$(cat "$BUILD/$h.status")
    # The final statistics, or in fork mode the last progress line.
    runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$BUILD/$h.log" | grep -o '[0-9]*$' ||
        grep -oE '^#[0-9]+' "$BUILD/$h.log" | tail -1 | tr -d '#' || echo "?")
    cov=$(grep -oE 'cov: [0-9]+ ft: [0-9]+' "$BUILD/$h.log" | tail -1 || true)
    corpus=$(find "$BUILD/corpus/$h" -type f | wc -l)
    echo "$h: exit $status, $runs executions, ${cov:-cov: ?}, $corpus new inputs kept (log: $BUILD/$h.log)"
    [[ "$status" == 0 ]] || failed=1
done
ls "$BUILD/crashes" 2>/dev/null | sed 's/^/crash: /'
exit $failed
