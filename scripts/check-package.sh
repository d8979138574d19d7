#!/usr/bin/env bash
# zevo as another project uses it, from the default build: installed into a temporary prefix, the
# examples built against it with find_package and then with the source tree as a subdirectory (with
# shared libraries), a small program built through pkg-config; each time a headless example must write
# its PNG file.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# The headless example of a build writes a PNG file.
writes_png() {
  local program="$1" png="$work/$(basename "$(dirname "$1")")-chart.png"
  "$program" "$png"
  [ "$(head -c 8 "$png" | od -An -tx1 | tr -d ' \n')" = "89504e470d0a1a0a" ] || {
    echo "$program did not write a PNG file" >&2
    return 1
  }
  echo "$program wrote $png"
}

cmake --install "$root/build/default" --prefix "$work/prefix" >/dev/null

echo "Every installed header, with only the prefix on the include path"
find "$work/prefix/include" -name '*.h' | sed "s|^$work/prefix/include/\(.*\)|#include <\1>|" >"$work/headers.cpp"
c++ -std=c++20 -fPIC -fsyntax-only -I"$work/prefix/include" $(pkg-config --cflags Qt6Widgets) "$work/headers.cpp"

echo "Examples against the installed zevo (find_package)"
cmake -S "$root/examples" -B "$work/installed" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_PREFIX_PATH="$work/prefix" >/dev/null
cmake --build "$work/installed"
writes_png "$work/installed/headless_quickstart"

echo "Examples with the zevo sources as a subdirectory, shared libraries"
cmake -S "$root/examples" -B "$work/subdirectory" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DZEVO_SOURCE_TREE="$root" -DBUILD_SHARED_LIBS=ON >/dev/null
cmake --build "$work/subdirectory"
[[ "$(ldd "$work/subdirectory/headless_quickstart")" == *libzevo.so.0.3* ]] || {
  echo "headless_quickstart is not linked to the shared libzevo" >&2
  exit 1
}
writes_png "$work/subdirectory/headless_quickstart"

echo "The headless example through pkg-config"
mkdir -p "$work/pkgconfig"
PKG_CONFIG_PATH="$(dirname "$(find "$work/prefix" -name zevo.pc)")"
export PKG_CONFIG_PATH
c++ -std=c++20 -O1 "$root/examples/headless_quickstart.cpp" -o "$work/pkgconfig/headless_quickstart" \
  $(pkg-config --cflags --libs --static zevo)
writes_png "$work/pkgconfig/headless_quickstart"
