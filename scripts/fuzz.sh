#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (address and undefined-behaviour sanitizers, every report
# fatal) and runs each for the given number of seconds (default 300), starting from the committed
# corpus (fuzz/corpus/NAME), its hand-made seeds (fuzz/seeds/NAME) and its dictionary (fuzz/NAME.dict)
# where there are.  A clean run minimises what it found together with the committed corpus back into
# fuzz/corpus/NAME, so that committing that folder lets the next run start where this one ended.
# Further arguments name the targets to run (all when none is given).
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-300}"
shift || true
bash scripts/install-deps.sh
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz
# The leak check knows what the sanitizer tests know: fontconfig keeps its caches for the life of the
# process.
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
artifacts="build/fuzz/artifacts"
mkdir -p "$artifacts"
max_len=65536
for target in build/fuzz/fuzz/*; do
  [ -x "$target" ] && [ -f "$target" ] || continue
  name=$(basename "$target")
  if [ $# -gt 0 ] && [[ " $* " != *" $name "* ]]; then continue; fi
  found="build/fuzz/corpus/$name"
  committed="fuzz/corpus/$name"
  mkdir -p "$found" "$committed"
  inputs=("$found" "$committed")
  [ -d "fuzz/seeds/$name" ] && inputs+=("fuzz/seeds/$name")
  dict="fuzz/$name.dict"
  log="build/fuzz/$name.log"
  echo "Fuzzing $name for ${seconds}s"
  # A finding prints its whole report (and the failing input is kept in build/fuzz/artifacts); a clean
  # run prints only its final figures.
  if ! "$target" -max_total_time="$seconds" -max_len=$max_len -print_final_stats=1 \
      -artifact_prefix="$artifacts/" $( [ -f "$dict" ] && echo "-dict=$dict" ) \
      "${inputs[@]}" >"$log" 2>&1; then
    grep -v -E '^#[0-9]+' "$log" | tail -n 120
    for input in "$artifacts"/*; do
      [ -f "$input" ] && { echo "failing input $input:"; base64 -w 76 "$input" | head -n 200; }
    done
    exit 1
  fi
  tail -n 5 "$log"
  # The smallest set of inputs that reaches all the coverage of the old corpus and of this run's finds;
  # the seeds stay in their own folder.
  minimised="build/fuzz/minimised/$name"
  rm -rf "$minimised" && mkdir -p "$minimised"
  merge_log="build/fuzz/$name.merge.log"
  "$target" -merge=1 -max_len=$max_len "$minimised" "$committed" "$found" >"$merge_log" 2>&1 ||
    { tail -n 60 "$merge_log"; exit 1; }
  rm -rf "$committed" && mv "$minimised" "$committed"
  echo "$name: $(find "$committed" -type f | wc -l) inputs kept in $committed"
done
