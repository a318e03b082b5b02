#!/usr/bin/env bash
# The whole test suite built with AddressSanitizer and UndefinedBehaviorSanitizer, in build-asan/:
# any memory fault, undefined behaviour or leak of our own fails the test it happens in. Leaks of
# the toolkit's own libraries are suppressed in scripts/lsan.supp.
ROOT=$(cd "$(dirname "$0")/.." && pwd)
export DUDUDU_BUILD=${DUDUDU_ASAN_BUILD:-$ROOT/build-asan}
source "$ROOT/scripts/common.sh"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:strict_string_checks=1:detect_stack_use_after_return=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions=$ROOT/scripts/lsan.supp:print_suppressions=0
install_packages
configure_and_build -DDUDUDU_SANITIZE=ON
export QT_QPA_PLATFORM=offscreen
cd "$BUILD"
ctest --output-on-failure -j "$(nproc)" --timeout 1200
