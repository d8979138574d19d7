#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (address and undefined-behaviour sanitizers, every report
# fatal) and runs each for the given number of seconds (default 300), starting from its seeds
# (fuzz/seeds/NAME) and with its dictionary (fuzz/NAME.dict) where there are.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-300}"
bash scripts/install-deps.sh
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz
# The leak check knows what the sanitizer tests know: fontconfig keeps its caches for the life of the
# process.
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
artifacts="build/fuzz/artifacts"
mkdir -p "$artifacts"
for target in build/fuzz/fuzz/*; do
  [ -x "$target" ] && [ -f "$target" ] || continue
  name=$(basename "$target")
  corpus="build/fuzz/corpus/$name"
  mkdir -p "$corpus"
  seeds="fuzz/seeds/$name"
  dict="fuzz/$name.dict"
  log="build/fuzz/$name.log"
  echo "Fuzzing $name for ${seconds}s"
  # A finding prints its whole report (and the failing input is kept in build/fuzz/artifacts); a clean
  # run prints only its final figures.
  if ! "$target" -max_total_time="$seconds" -max_len=65536 -print_final_stats=1 \
      -artifact_prefix="$artifacts/" $( [ -f "$dict" ] && echo "-dict=$dict" ) \
      "$corpus" $( [ -d "$seeds" ] && echo "$seeds" ) >"$log" 2>&1; then
    grep -v -E '^#[0-9]+' "$log" | tail -n 120
    for input in "$artifacts"/*; do
      [ -f "$input" ] && { echo "failing input $input:"; base64 -w 76 "$input" | head -n 200; }
    done
    exit 1
  fi
  tail -n 5 "$log"
done
