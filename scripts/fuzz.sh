#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for a while.
#   scripts/fuzz.sh [SECONDS]    (default 60 per target)
# Corpora grow under build-fuzz/corpus/<target>; a crash leaves its input
# there as crash-* and fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds="${1:-60}"
targets=(lw_fuzz_encoder lw_fuzz_parsers lw_fuzz_video)

CC=clang-14 CXX=clang++-14 cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DLW_FUZZ=ON -DLW_BUILD_TESTS=OFF -DLW_BUILD_BENCH=OFF -DLW_WITH_GUI=OFF >/dev/null
cmake --build build-fuzz -j "${LW_JOBS:-2}" --target "${targets[@]}" lw_fuzz_video_seeds

corpus=build-fuzz/corpus
mkdir -p "$corpus/lw_fuzz_encoder" "$corpus/lw_fuzz_parsers" "$corpus/lw_fuzz_video"
[ -n "$(ls -A "$corpus/lw_fuzz_video")" ] || build-fuzz/fuzz/lw_fuzz_video_seeds "$corpus/lw_fuzz_video"
for seed in "100*100" "320x240" " -7" "12:34:56" "1:02:03" "x" "*"; do
  printf '%s' "$seed" > "$corpus/lw_fuzz_parsers/seed-$(printf '%s' "$seed" | md5sum | cut -c1-8)"
done

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
failed=0
for t in "${targets[@]}"; do
  echo "== $t for ${seconds}s"
  # Known crashers stay in fuzz/regressions/<target> and run first.
  regressions=fuzz/regressions/$t
  [ -d "$regressions" ] || regressions=
  log=build-fuzz/$t.log
  rc=0
  build-fuzz/fuzz/$t -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=65536 \
    -artifact_prefix="$corpus/$t/" -print_final_stats=1 "$corpus/$t" $regressions >"$log" 2>&1 || rc=$?
  grep -E '^(Done|stat::(number_of_executed_units|new_units_added|peak_rss_mb)|==[0-9]+==ERROR|SUMMARY|INFO: seed corpus)' "$log" || true
  echo "corpus: $(ls "$corpus/$t" | wc -l) files"
  if [ "$rc" -ne 0 ]; then
    echo "$t found a fault (exit $rc); see $log and the crash-* input in $corpus/$t/" >&2
    failed=1
  fi
done
exit "$failed"
