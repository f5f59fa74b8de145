#!/usr/bin/env bash
# Builds the libFuzzer harnesses of the payloads that come by the clipboard
# and by drags, of the map rows another writer of a shared database may
# leave, and of project files (tests/fuzz/), with clang
# (-fsanitize=fuzzer,address,undefined) and runs one of them; not part of
# the tests.
#
#   tools/fuzz-payloads.sh HARNESS [seconds]   (cellpayload, treedrag, banddrop, storedmap or projectfile;
#                                               default 600)
#   tools/fuzz-payloads.sh --build-only        (builds them all, or those FUZZ_HARNESSES names,
#                                               runs nothing; exit 77 without clang)
#
# The harnesses and the readers they aim at are compiled instrumented; the
# rest of the program is linked from the libraries of a normal build
# (BUILD_DIR, build/ by default), with the link line of the test that replays
# the harnesses, tst_payloadfuzz. The working corpus grows in
# build-fuzz-payloads/HARNESS/corpus, seeded from the harness' kept seeds
# (tests/fuzz/data/HARNESS/seeds; tests/projectfile/data/fuzz/seeds for
# project files); inputs that fail land in build-fuzz-payloads/HARNESS/artifacts.
# Copy a failing input to the crashes folder beside those seeds once mended:
# tst_payloadfuzz replays every kept input through its harness, in both builds.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
build_only=0
if [ "${1:-}" = "--build-only" ]; then
  build_only=1
  shift
fi
harness="${1:-}"
seconds="${2:-600}"
build="$(cd "${BUILD_DIR:-build}" 2>/dev/null && pwd || true)"
out="${FUZZ_DIR:-build-fuzz-payloads}"
mkdir -p "$out"
out="$(cd "$out" && pwd)"

if ! command -v clang++ >/dev/null; then
  echo "clang++ is missing: apt-get install clang libclang-rt-14-dev" >&2
  [ "$build_only" -eq 1 ] && exit 77
  exit 1
fi
if [ -z "$build" ] || [ ! -f "$build/build.ninja" ]; then
  echo "no Ninja build in ${BUILD_DIR:-build}: run ./test.sh or cmake -G Ninja first" >&2
  exit 1
fi
if [ "$build_only" -eq 0 ]; then
  case "$harness" in
    cellpayload | treedrag | banddrop | storedmap | projectfile) ;;
    *) echo "usage: $0 cellpayload|treedrag|banddrop|storedmap|projectfile [seconds] | --build-only" >&2; exit 2 ;;
  esac
  cmake --build "$build" --target map scales results charts projectfile store_test_fixture >/dev/null
fi

# The readers each harness aims at: instrumented, they guide the fuzzer.
declare -A aimed=(
  [cellpayload]="grid/ZylCellRecord.cpp grid/ZylCellPayloadReader.cpp grid/PasteCommand.cpp
                 scenarios/ZylScenarioTable.cpp sheets/ZylGestionFichesTable.cpp"
  [treedrag]="grid/ZylItemList.cpp map/commands/ZylDroppedTree.cpp map/commands/ZylCartoTreePlacement.cpp
              store/ZylStreamDateTime.cpp"
  [banddrop]="scales/ZylBddBandDrop.cpp grid/ZylSpanLookup.cpp grid/ZylCellRecord.cpp grid/ZylCellPayloadReader.cpp"
  [storedmap]="results/ZylResultsEngine.cpp store/map/ZylBddCartoManager.cpp store/map/ZylBddCartoExtent.cpp store/map/ZylBddSituations.cpp
               store/map/ZylBddCartoTies.cpp map/ZylCartoSpreadsheetStore.cpp charts/ZylCategoryReads.cpp
               charts/ZylCategoryCharts.cpp projectfile/ZylAnalyseGatherer.cpp"
  [projectfile]="$(cd "$root" && echo projectfile/*Serialiser.cpp) projectfile/ZylPerteEffortRecord.cpp
                 projectfile/ZylAnalyseImporter.cpp store/ZylStreamDateTime.cpp store/ZylPasswordDigest.cpp"
)
declare -A seeds=([projectfile]=tests/projectfile/data/fuzz/seeds)
target=tests/fuzz/tst_payloadfuzz
commands="$(ninja -C "$build" -t commands "$target")"

# Include folders and definitions of the replay test; the header it reads
# first (Qt's, the one gcc precompiles there) is precompiled again by clang.
flags=()
prefix=""
compile="$(grep -F -- 'fuzz_cellpayload.cpp.o -c' <<<"$commands" | tail -n 1)"
read -r -a words <<<"$compile"
for ((i = 0; i < ${#words[@]}; i++)); do
  case "${words[i]}" in
    -D*\\\"*) ;; # the test's own quoted paths
    -I* | -D*) flags+=("${words[i]}") ;;
    -isystem) flags+=(-isystem "${words[i + 1]}"); i=$((i + 1)) ;;
    -include) prefix="${words[i + 1]}"; i=$((i + 1)) ;;
  esac
done
# Its link line: the libraries that follow the program's name.
link="$(tail -n 1 <<<"$commands")"
libraries="${link#* -o $target }"
libraries="${libraries% && :}"
read -r -a libraries <<<"$libraries"

# Qt is built with -reduce-relocations: position-independent code is required.
# The check of the tests only needs them to compile and link: unoptimised, it
# takes a fraction of the time.
optimise=(-g -O1)
[ "$build_only" -eq 1 ] && optimise=(-g0 -O0)
cxx=(clang++ -std=c++17 "${optimise[@]}" -fPIC -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined
     -DQUORVANE_LIBFUZZER "${flags[@]}")
# lld or gold link the whole stack several times faster than the default linker.
linker=-fuse-ld=gold
command -v ld.lld >/dev/null && linker=-fuse-ld=lld
# Through the compiler cache, with paths relative to the clone as in the main
# build (CMakeLists.txt), so that every build folder and clone share it.
launcher=()
command -v ccache >/dev/null &&
  launcher=(env "CCACHE_BASEDIR=$root" CCACHE_NOHASHDIR=1
            "CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime" ccache)

# A word of a Ninja file, and a command of one, into $word: Ninja reads "$"
# itself. In bash alone, without a subshell: on a loaded machine, starting a
# process per path costs a minute.
ninja_path() {
  word="${1//\$/\$\$}"
  word="${word// /\$ }"
  word="${word//:/\$:}"
}
ninja_command() {
  printf -v word '%q ' "$@"
  word="${word//\$/\$\$}"
}

# Ninja compiles each source once, whichever harnesses take it, in parallel
# (FUZZ_JOBS, every core by default), and again only when the source, a
# header it reads or its command changes; it links a harness again when one
# of its objects or the normal build's libraries change.
mkdir -p "$out/obj"
{
  echo "ninja_required_version = 1.5"
  echo "rule pch"
  # The templates the headers use are instantiated once, there, not again in
  # every file: that halves the compile of most of them.
  ninja_command "${cxx[@]}"
  echo "  command = $word -Wno-pragma-system-header-outside-header -fpch-instantiate-templates -x c++-header -MD -MF \$out.d -c \$in -o \$out"
  echo "  depfile = \$out.d"
  echo "  deps = gcc"
  pch_use=""
  pch_dep=""
  if [ -n "$prefix" ]; then
    ninja_path "$prefix"
    pch_source="$word"
    ninja_path "$out/obj/prefix.pch"
    echo "build $word: pch $pch_source"
    pch_use="-include-pch $word"
    pch_dep=" | $word"
  fi
  echo "rule cxx"
  ninja_command "${launcher[@]}" "${cxx[@]}"
  echo "  command = $word $pch_use -MD -MF \$out.d -c \$in -o \$out"
  echo "  depfile = \$out.d"
  echo "  deps = gcc"
  echo "  description = CXX \$out"
  echo "rule link"
  ninja_command "$build"
  link_dir="$word"
  ninja_command "${cxx[@]}" "$linker"
  link_compiler="$word"
  ninja_command "${libraries[@]}"
  echo "  command = cd $link_dir && $link_compiler \$in $word -o \$out"
  echo "  description = LINK \$out"
  # The libraries of the normal build that the harnesses link.
  archives=""
  for library in "${libraries[@]}"; do
    case "$library" in
      /* | -*) ;;
      *) [ -f "$build/$library" ] && ninja_path "$build/$library" && archives+=" $word" ;;
    esac
  done
  declare -A compiled=()
  for name in "${!aimed[@]}"; do
    objects=""
    for source in "tests/fuzz/fuzz_$name.cpp" tests/fuzz/FuzzApplication.cpp ${aimed[$name]}; do
      ninja_path "$out/obj/${source//\//_}.o"
      object="$word"
      if [ -z "${compiled[$source]:-}" ]; then
        ninja_path "$root/$source"
        echo "build $object: cxx $word$pch_dep"
        compiled[$source]=1
      fi
      objects+=" $object"
    done
    ninja_path "$out/fuzz_$name"
    echo "build $word: link$objects |$archives"
  done
} >"$out/build.ninja.new"
mv "$out/build.ninja.new" "$out/build.ninja"
# --build-only builds the harnesses FUZZ_HARNESSES names (all by default).
wanted=("$out/fuzz_$harness")
if [ "$build_only" -eq 1 ]; then
  wanted=()
  for name in ${FUZZ_HARNESSES-${!aimed[*]}}; do
    [ -n "${aimed[$name]:-}" ] || { echo "no harness $name in $0" >&2; exit 2; }
    wanted+=("$out/fuzz_$name")
  done
  [ ${#wanted[@]} -gt 0 ] || { echo "FUZZ_HARNESSES names no harness" >&2; exit 2; }
fi
ninja -C "$out" -j "${FUZZ_JOBS:-$(nproc)}" "${wanted[@]}"
[ "$build_only" -eq 1 ] && exit 0

corpus="$out/$harness/corpus"
artifacts="$out/$harness/artifacts"
mkdir -p "$corpus" "$artifacts"
cp -n "${seeds[$harness]:-tests/fuzz/data/$harness/seeds}/"* "$corpus/" 2>/dev/null || true
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=0:allocator_may_return_null=0}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
exec "$out/fuzz_$harness" "$corpus" -artifact_prefix="$artifacts/" -max_total_time="$seconds" \
  -rss_limit_mb=2048 -malloc_limit_mb=512 -max_len=65536 -timeout=10 -print_final_stats=1
