#!/usr/bin/env bash
# Installs missing packages, builds, and runs every test through CTest.
# Extra arguments go to ctest (for example: ./test.sh -R store).
set -euo pipefail
cd "$(dirname "$0")"
./tools/install-packages.sh
BUILD_DIR="${BUILD_DIR:-build}"
cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$BUILD_DIR" -j"${JOBS:-$(nproc)}"
[ "$(id -u)" -eq 0 ] && export QTWEBENGINE_DISABLE_SANDBOX=1
# Database servers on loopback for the tests that switch databases; stopped on exit.
if [ -f tools/test-servers.sh ]; then
  # shellcheck source=tools/test-servers.sh
  source tools/test-servers.sh
fi
ctest --test-dir "$BUILD_DIR" --output-on-failure -j"${JOBS:-$(nproc)}" "$@"
