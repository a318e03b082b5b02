#!/bin/bash
# Prints the fingerprints of the headless tool over a fixed set of settings, and the md5 of the
# hand tool's output for seeds 1..20: a change meant only to make the engines faster must leave
# every line as it was. Compare with a run of the build before the change.
#   scripts/bench_fingerprints.sh [PATH/TO/dududu-auto]   (default: build/dududu-auto)
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
AUTO="${1:-$ROOT/build/dududu-auto}"
[ -x "$AUTO" ] || { echo "no dududu-auto at $AUTO: build first" >&2; exit 2; }

fingerprint() { "$AUTO" bench "$@" | sed 's/.*"fingerprint":"\([0-9a-f]*\)".*/\1/'; }

echo "seed 1, 1000 hands          $(fingerprint --hands 1000 --seed 1)"
echo "seed 7, rubber              $(fingerprint --hands 3000 --seed 7 --scoring rubber)"
echo "seed 2, chicago             $(fingerprint --hands 2000 --seed 2 --scoring chicago)"
echo "seed 3, acol, stayman       $(fingerprint --hands 2000 --seed 3 --system acol --stayman on)"
echo "seed 4, blackwood, cowboy   $(fingerprint --hands 2000 --seed 4 --aces blackwood --partner-style cowboy)"
echo "seed 5, culbertson, ...     $(fingerprint --hands 2000 --seed 5 --aces culbertson --opposition-style conservative --play-for-partner on)"
echo "seed 6, honours 0, dealer N $(fingerprint --hands 2000 --seed 6 --honours 0 --dealer N)"
echo "seed 8, acol, all on        $(fingerprint --hands 2000 --seed 8 --system acol --stayman on --aces blackwood --scoring chicago)"
echo "seed 12, hand layout 5      $(fingerprint --hands 2000 --seed 12 --hand-layout 5)"
echo "seed 1, 20000 hands         $(fingerprint --hands 20000 --seed 1)"
echo "seed 9, expert, 5 layouts   $(fingerprint --hands 100 --seed 9 --player expert --layouts 5)"
echo "hand --seed 1..20 (md5)     $(for s in $(seq 1 20); do "$AUTO" hand --seed "$s"; done | md5sum | cut -d' ' -f1)"
