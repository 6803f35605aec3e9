#!/usr/bin/env bash
# Fresh machine to green tests: installs what is missing, builds the normal
# and the sanitizer flavours, and runs every test in both.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/deps.sh
export QT_QPA_PLATFORM=offscreen

scripts/build.sh release
(cd build && ctest --output-on-failure -j 2)

scripts/build.sh asan
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp
(cd build-asan && ctest --output-on-failure -j 2)

# A short run of each fuzzer; longer ones by hand with scripts/fuzz.sh SECONDS.
scripts/fuzz.sh "${LW_FUZZ_SECONDS:-60}"
