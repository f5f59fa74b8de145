#!/usr/bin/env bash
# Installs missing packages, builds in Release and starts Quorvane VNX on the
# default SQLite file "quorvane_bdd.db" of the current folder.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
"$here/tools/install-packages.sh"
BUILD_DIR="${BUILD_DIR:-$here/build}"
cmake -S "$here" -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$BUILD_DIR" -j"$(nproc)" --target quorvane
[ "$(id -u)" -eq 0 ] && export QTWEBENGINE_DISABLE_SANDBOX=1
program="$BUILD_DIR/app/quorvane"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display found: starting Quorvane VNX under a virtual display (xvfb-run)."
  exec xvfb-run -a -s "-screen 0 1920x1080x24" "$program" "$@"
fi
exec "$program" "$@"
