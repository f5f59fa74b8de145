#!/usr/bin/env bash
# Fuzzes project files: the reader, the password check, the import into a
# temporary store and the writing back, through the projectfile harness of
# tools/fuzz-payloads.sh (which see); not part of the tests.
#
#   tools/fuzz-projectfile.sh [seconds]      (default 600)
#   tools/fuzz-projectfile.sh --build-only   (builds every harness, runs nothing; exit 77 without clang)
#
# Its seeds, and any input that once made it fail, live under
# tests/projectfile/data/fuzz/: tst_payloadfuzz replays them through the
# harness, tst_projectfilerecords through the reader.
set -euo pipefail
here="$(dirname "$0")"
if [ "${1:-}" = "--build-only" ]; then
  exec "$here/fuzz-payloads.sh" --build-only
fi
exec "$here/fuzz-payloads.sh" projectfile "${1:-600}"
