#!/usr/bin/env bash
# Builds the libFuzzer harness of the project-file reader with clang
# (-fsanitize=fuzzer,address,undefined) and runs it; not part of the tests.
#
#   tools/fuzz-projectfile.sh [seconds]      (default 600)
#   tools/fuzz-projectfile.sh --build-only   (builds, runs nothing; exit 77 without clang)
#
# The working corpus grows in build-fuzz/corpus, seeded from the checked-in
# seeds; inputs that fail land in build-fuzz/artifacts. Copy a failing input
# to tests/projectfile/data/fuzz/crashes/ once mended: tst_projectfilerecords
# replays every checked-in input through the reader. The tests build the
# harness with --build-only, so that it keeps building.
set -euo pipefail
cd "$(dirname "$0")/.."
build_only=0
if [ "${1:-}" = "--build-only" ]; then
  build_only=1
  shift
fi
seconds="${1:-600}"
out="${FUZZ_DIR:-build-fuzz}"
mkdir -p "$out/corpus" "$out/artifacts"

if ! command -v clang++ >/dev/null; then
  echo "clang++ is missing: apt-get install clang libclang-rt-14-dev" >&2
  [ "$build_only" -eq 1 ] && exit 77
  exit 1
fi

# The record types and what their reader uses of the store (the password
# digest): the reader needs no database.
sources=(store/ZylPasswordDigest.cpp)
for f in projectfile/*Serialiser.cpp projectfile/ZylPerteEffortRecord.cpp; do
  case "$f" in
    */ZylSerialiser.cpp) ;;
    *) sources+=("$f") ;;
  esac
done

# Qt is built with -reduce-relocations: position-independent code is required.
# The check of the tests only needs it to compile and link: unoptimised, it
# takes a fraction of the time.
optimise=(-g -O1)
[ "$build_only" -eq 1 ] && optimise=(-g0 -O0)
clang++ -std=c++17 "${optimise[@]}" -fPIC -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
  -Iprojectfile -Istore $(pkg-config --cflags Qt5Core) \
  tests/projectfile/fuzz/fuzz_projectfile.cpp "${sources[@]}" \
  $(pkg-config --libs Qt5Core) -o "$out/fuzz_projectfile"
[ "$build_only" -eq 1 ] && exit 0

cp -n tests/projectfile/data/fuzz/seeds/* "$out/corpus/" 2>/dev/null || true
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:allocator_may_return_null=0}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
exec "$out/fuzz_projectfile" "$out/corpus" -artifact_prefix="$out/artifacts/" -max_total_time="$seconds" \
  -rss_limit_mb=2048 -malloc_limit_mb=512 -max_len=65536 -timeout=10 -print_final_stats=1
