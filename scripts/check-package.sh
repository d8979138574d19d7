#!/usr/bin/env bash
# zevo as another project uses it, from the default build: installed into a temporary prefix, the
# examples built against it with find_package; the source package made, holding exactly the tracked
# files, and the examples built from it through FetchContent (with shared libraries); a small program
# built through pkg-config, and the Qt quick start through pkg-config zevo-qt.  Where the Qt Quick host
# was built: its QML module installed, the QML quick start built against the prefix, and a program
# that links nothing of zevo loading the module's plugin from the shared build's import folder.  Where
# the Qt Designer plugin was built: installed into Qt's plugin folder's designer/ below the prefix and
# loaded from there by a program that links Qt alone.  Each headless example must write its PNG file.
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
version="$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$root/build/default/CMakeCache.txt")"

echo "Every installed header, with only the prefix on the include path"
find "$work/prefix/include" -name '*.h' | sed "s|^$work/prefix/include/\(.*\)|#include <\1>|" >"$work/headers.cpp"
c++ -std=c++20 -fPIC -fsyntax-only -I"$work/prefix/include" $(pkg-config --cflags Qt6Widgets Qt6Quick) "$work/headers.cpp"

echo "Examples against the installed zevo (find_package)"
cmake -S "$root/examples" -B "$work/installed" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_PREFIX_PATH="$work/prefix" >/dev/null
cmake --build "$work/installed"
writes_png "$work/installed/headless_quickstart"

echo "The source package holds the tracked files"
cpack --config "$root/build/default/CPackSourceConfig.cmake" -B "$work/package" >/dev/null
tarball="$work/package/zevo-$version.tar.gz"
[ -f "$tarball" ] || { echo "cpack did not write $(basename "$tarball")" >&2; exit 1; }
tar tzf "$tarball" >"$work/listed.txt"
# One folder zevo-VERSION/ holding the files, as FetchContent and a user unpacking it expect.
if grep -v "^zevo-$version/" "$work/listed.txt" >&2; then
  echo "$(basename "$tarball") has the entries above outside zevo-$version/" >&2
  exit 1
fi
grep -v '/$' "$work/listed.txt" | sed "s|^zevo-$version/||" | sort >"$work/packaged.txt"
if git -C "$root" rev-parse --git-dir >/dev/null 2>&1; then
  # Tracked files deleted in the working tree cannot be packed.
  comm -23 <(git -C "$root" ls-files | sort) <(git -C "$root" ls-files --deleted | sort) >"$work/tracked.txt"
  diff "$work/tracked.txt" "$work/packaged.txt" >&2 || {
    echo "$(basename "$tarball") differs from the tracked files (< missing, > extra)" >&2
    exit 1
  }
fi
echo "$(basename "$tarball"): $(wc -l <"$work/packaged.txt") files, $(du -k "$tarball" | cut -f1) KiB"

echo "Examples with zevo from the source package (FetchContent), shared libraries"
cmake -S "$root/examples" -B "$work/fetched" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DZEVO_SOURCE_URL="file://$tarball" -DBUILD_SHARED_LIBS=ON >/dev/null
cmake --build "$work/fetched"
# Before 1.0 the library's ABI version is the minor version.
[[ "$(ldd "$work/fetched/headless_quickstart")" == *"libzevo.so.${version%.*} => $work/fetched/_deps/"* ]] || {
  echo "headless_quickstart is not linked to the shared libzevo built from the source package" >&2
  exit 1
}
writes_png "$work/fetched/headless_quickstart"

echo "The headless example through pkg-config"
mkdir -p "$work/pkgconfig"
PKG_CONFIG_PATH="$(dirname "$(find "$work/prefix" -name zevo.pc)")"
export PKG_CONFIG_PATH
c++ -std=c++20 -O1 "$root/examples/headless_quickstart.cpp" -o "$work/pkgconfig/headless_quickstart" \
  $(pkg-config --cflags --libs --static zevo)
writes_png "$work/pkgconfig/headless_quickstart"

# A window program that waits for its user: compiled and linked, not run.
if [ -f "$work/prefix/include/zevo/Qt.h" ]; then
  echo "The Qt quick start through pkg-config zevo-qt"
  flags="$(pkg-config --cflags --libs --static zevo-qt)"
  # shellcheck disable=SC2086 # the flags are words
  c++ -std=c++20 -O1 "$root/examples/qt_quickstart/main.cpp" -o "$work/pkgconfig/qt_quickstart" $flags
  echo "$work/pkgconfig/qt_quickstart linked"
else
  echo "No Qt host in this build: zevo-qt.pc not checked"
fi

if [ -f "$work/prefix/include/zevo/quick/QuickChart.h" ]; then
  echo "The Qt Quick host: the QML module Zevo under the prefix, the QML quick start built against it"
  qmldir="$(find "$work/prefix" -path '*/qml/Zevo/qmldir')"
  [ -n "$qmldir" ] && grep -qx 'module Zevo' "$qmldir" || {
    echo "the installed package has no qmldir of the module Zevo under <libdir>/qml/Zevo" >&2
    exit 1
  }
  grep -q '"Zevo/Chart 1.0"' "$(dirname "$qmldir")/zevo_quick.qmltypes" || {
    echo "the installed module has no type description of Chart for QML tools" >&2
    exit 1
  }
  [ -x "$work/installed/qml_quickstart/qml_quickstart" ] || {
    echo "qml_quickstart was not built against the installed zevo" >&2
    exit 1
  }
  echo "$work/installed/qml_quickstart/qml_quickstart linked; module at $(dirname "$qmldir")"

  echo "The module's plugin (shared libraries) found through the import path alone"
  imports="$work/fetched/_deps/zevo-build/qml"
  grep -qx 'optional plugin zevo_quickplugin' "$imports/Zevo/qmldir" || {
    echo "the shared build's qmldir names no plugin" >&2
    exit 1
  }
  mkdir -p "$work/qmlimport"
  cat >"$work/qmlimport/main.cpp" <<'EOF'
// Links Qt alone: the Chart type can only come from the plugin the engine loads from the import path.
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <cstdio>
#include <cstring>
int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  QQmlEngine engine;
  engine.addImportPath(QString::fromLocal8Bit(argv[1]));
  QQmlComponent component(&engine);
  component.setData("import Zevo\nChart { width: 200; height: 100; caption: \"plugin\" }\n", QUrl("file:///check.qml"));
  QObject* chart = component.create();
  if (chart == nullptr) {
    std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
    return 1;
  }
  std::printf("created %s\n", chart->metaObject()->className());
  return std::strcmp(chart->metaObject()->className(), "zevo::TQuickChart") == 0 ? 0 : 1;
}
EOF
  # shellcheck disable=SC2046 # the flags are words
  c++ -std=c++20 -fPIC -O1 "$work/qmlimport/main.cpp" -o "$work/qmlimport/check" $(pkg-config --cflags --libs Qt6Quick)
  QT_QPA_PLATFORM=offscreen "$work/qmlimport/check" "$imports"
else
  echo "No Qt Quick host in this build: the QML module not checked"
fi

if [ -d "$root/build/default/plugins/designer" ]; then
  echo "The Qt Designer plugin under the prefix, loaded from there by a program that links Qt alone"
  plugin="$(find "$work/prefix" -path '*/plugins/designer/*zevo_designerplugin*.so')"
  [ -n "$plugin" ] || {
    echo "the installed package has no Designer plugin in a plugins/designer folder" >&2
    exit 1
  }
  mkdir -p "$work/designer"
  cat >"$work/designer/main.cpp" <<'EOF'
// Loads a Designer plugin as Designer does and makes its widget.
#include <QApplication>
#include <QPluginLoader>
#include <QWidget>
#include <QtUiPlugin/QDesignerCustomWidgetInterface>
#include <cstdio>
int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QPluginLoader loader(QString::fromLocal8Bit(argv[1]));
  auto* plugin = qobject_cast<QDesignerCustomWidgetInterface*>(loader.instance());
  if (plugin == nullptr) {
    std::fprintf(stderr, "%s\n", qPrintable(loader.errorString()));
    return 1;
  }
  QWidget form;
  QWidget* chart = plugin->createWidget(&form);
  std::printf("%s makes %s\n", qPrintable(plugin->name()), chart->metaObject()->className());
  return plugin->group() == "Zevo" && chart->setProperty("caption", "installed") ? 0 : 1;
}
EOF
  # shellcheck disable=SC2046 # the flags are words
  c++ -std=c++20 -fPIC -O1 "$work/designer/main.cpp" -o "$work/designer/check" $(pkg-config --cflags --libs Qt6Widgets)
  QT_QPA_PLATFORM=offscreen "$work/designer/check" "$plugin"
else
  echo "No Qt Designer plugin in this build: not checked"
fi
