#!/usr/bin/env bash
# The README's plain build, run as a user would type it (Release, default options, no preset), into its
# own folder: it must pass, and our code must not warn in it (a user's build never stops on a warning,
# so CI reads the log instead).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bash "$root/scripts/install-deps.sh"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
git -C "$root" ls-files -z | (cd "$root" && xargs -0 cp --parents -t "$work")

# The configure and build lines of the README's "Building with plain CMake" block, comments dropped.
mapfile -t commands < <(sed -n '/^## Building with plain CMake/,/^## /p' "$root/README.md" |
  sed -n '/^```sh/,/^```/p' | sed 's/ *#.*//' | grep -E '^cmake (-S .*|--build build)$')
[ "${#commands[@]}" -eq 2 ] || { echo "README: the plain configure and build lines were not found" >&2; exit 1; }
cd "$work"
# The environment may ask for parallel jobs; the commands stay as the README has them.
export CMAKE_BUILD_PARALLEL_LEVEL="${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"
for command in "${commands[@]}"; do
  echo "+ $command"
  if ! bash -c "$command" >>plain-build.log 2>&1; then
    tail -n 60 plain-build.log
    echo "The README's plain build failed: $command" >&2
    exit 1
  fi
done
if grep -q 'warning:' plain-build.log; then
  grep -B2 -A8 'warning:' plain-build.log | head -n 200
  echo "The README's plain build warns (listed above)" >&2
  exit 1
fi
echo "The README's plain build passed without warnings"
