#!/usr/bin/env bash
# Installs missing packages, builds in Release and starts Quorvane VNX on the
# default SQLite file "quorvane_bdd.db" of the current folder.
#
#   ./run.sh --sample   writes the sample analysis once into
#                       build/sample/quorvane_bdd.db and starts the program there.
#
# Other arguments go to the program.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
sample=0
if [ "${1:-}" = "--sample" ]; then
  sample=1
  shift
fi
"$here/tools/install-packages.sh"
BUILD_DIR="${BUILD_DIR:-$here/build}"
cmake -S "$here" -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$BUILD_DIR" -j"$(nproc)" --target quorvane
if [ "$sample" = 1 ]; then
  cmake --build "$BUILD_DIR" -j"$(nproc)" --target sample-analysis
  "$here/tools/sample-database.sh" "$BUILD_DIR/tools/sample-analysis/sample-analysis" "$BUILD_DIR/sample"
  cd "$BUILD_DIR/sample"
fi
[ "$(id -u)" -eq 0 ] && export QTWEBENGINE_DISABLE_SANDBOX=1
program="$BUILD_DIR/app/quorvane"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display found: starting Quorvane VNX under a virtual display (xvfb-run)."
  exec xvfb-run -a -s "-screen 0 1920x1080x24" "$program" "$@"
fi
exec "$program" "$@"
