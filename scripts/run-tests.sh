#!/usr/bin/env bash
# Installs what is missing, builds everything and runs all tests (preset given as $1, default `default`).
set -euo pipefail
cd "$(dirname "$0")/.."
preset="${1:-default}"
bash scripts/install-deps.sh
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset"
QT_QPA_PLATFORM=offscreen ctest --preset "$preset" -j"$(nproc)"
