#!/usr/bin/env bash
# Installs missing packages, builds, and runs every test through CTest.
# Extra arguments go to ctest (for example: ./test.sh -R store).
#
# SANITIZE=1 ./test.sh builds in build-sanitize with AddressSanitizer and
# UndefinedBehaviorSanitizer (benchmarks left out) and runs the same tests
# there; any report from our code fails its test. BUILD_DIR and JOBS override
# the build folder and the parallel jobs.
set -euo pipefail
cd "$(dirname "$0")"

if [ "${SANITIZE:-0}" = "1" ]; then
  BUILD_DIR="${BUILD_DIR:-build-sanitize}"
  config=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUORVANE_SANITIZE=ON)
else
  BUILD_DIR="${BUILD_DIR:-build}"
  config=(-DCMAKE_BUILD_TYPE=Release -DQUORVANE_SANITIZE=OFF)
fi
jobs="${JOBS:-$(nproc)}"

phase_start=$SECONDS
phase() {
  echo "test.sh: $1 took $((SECONDS - phase_start)) s" >&2
  phase_start=$SECONDS
}

./tools/install-packages.sh
phase "install"
cmake -S . -B "$BUILD_DIR" -G Ninja "${config[@]}" >/dev/null
phase "configure ($BUILD_DIR)"
cmake --build "$BUILD_DIR" -j"$jobs"
phase "build ($BUILD_DIR)"
[ "$(id -u)" -eq 0 ] && export QTWEBENGINE_DISABLE_SANDBOX=1
# Database servers on loopback for the tests that switch databases; stopped on exit.
if [ -f tools/test-servers.sh ]; then
  # shellcheck source=tools/test-servers.sh
  source tools/test-servers.sh
fi
phase "test servers"
status=0
ctest --test-dir "$BUILD_DIR" --output-on-failure -j"$jobs" "$@" || status=$?
phase "tests ($BUILD_DIR)"
exit "$status"
