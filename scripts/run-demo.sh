#!/usr/bin/env bash
# Installs what is missing, builds and runs the Moving objects demo.  Without a display it runs
# offscreen, plays "Start" and 100 timer steps, and saves a screenshot in the working directory.
set -euo pipefail
here="$(pwd)"
root="$(cd "$(dirname "$0")/.." && pwd)"
bash "$root/scripts/install-deps.sh"
(cd "$root" && cmake --preset default >/dev/null && cmake --build --preset default --target moving_objects)
demo="$root/build/default/demo/moving_objects"
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec "$demo"
fi
cd "$here"
"$demo" --offscreen --script "start; step 100; save-window moving_objects.png"
echo "$here/moving_objects.png"
