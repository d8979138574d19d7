#!/usr/bin/env bash
# Installs what is missing, builds and runs the Moving objects demo.  Without a display it runs
# offscreen, plays "Start" and 100 timer steps, and saves a screenshot in the working directory.
set -euo pipefail
here="$(pwd)"
root="$(cd "$(dirname "$0")/.." && pwd)"
bash "$root/scripts/install-deps.sh"
(cd "$root" && cmake --preset default >/dev/null && cmake --build --preset default)
demo="$root/build/default/demo/moving_objects"
if [ -x "$demo" ]; then
  if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
    exec "$demo"
  fi
  cd "$here"
  "$demo" --offscreen --script "start; step 100; save-window moving_objects.png"
  echo "$here/moving_objects.png"
else
  # Until the demo is built: the mark sheet sheet.
  "$root/build/default/examples/mark_sheet" "$here/mark_sheet.png"
  echo "$here/mark_sheet.png"
fi
