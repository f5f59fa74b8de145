#!/usr/bin/env bash
# Runs every benchmark program, one after another (figures taken side by side
# disturb each other), and ends with the count of goals met and the lines that
# are over. A figure with a goal is one line that starts with "GOAL" and ends
# with "ok" or "OVER" (bench/common/ZylBench.h).
#
#   bench/run-all.sh [--build]
#
# BUILD_DIR       the build folder, "build" beside this folder by default. The
#                 programs are those its configuration lists (bench/programs.txt
#                 there); the missing ones are built, and --build first brings
#                 every one up to date. BUILD_JOBS: parallel jobs of that build.
# BENCH_PROGRAMS  the programs to run in place of that list, paths separated by
#                 spaces, each run offscreen; nothing is built.
# BENCH_TIMEOUT   seconds a program may run before it counts as failed
#                 (3600; 0 for no limit).
#
# Exits non-zero when a program failed or could not be built; goals over are
# reported, not failures.
set -uo pipefail

here="$(cd "$(dirname "$0")/.." && pwd)"
build_dir="${BUILD_DIR:-$here/build}"
limit="${BENCH_TIMEOUT:-3600}"
update=false
for arg in "$@"; do
  case "$arg" in
    --build) update=true ;;
    -h | --help)
      sed -n '2,/^$/s/^# \{0,1\}//p' "$0"
      exit 0
      ;;
    *)
      echo "run-all.sh: unknown argument $arg (see --help)" >&2
      exit 2
      ;;
  esac
done

names=()
platforms=()
paths=()

# The programs the build folder's configuration lists, configured first when
# it has no list yet.
read_list() {
  local list="$build_dir/bench/programs.txt"
  if [ ! -f "$list" ]; then
    local generator=(-G Ninja -DCMAKE_BUILD_TYPE=Release)
    [ -f "$build_dir/CMakeCache.txt" ] && generator=()
    cmake -S "$here" -B "$build_dir" "${generator[@]}" >/dev/null || return 1
  fi
  if [ ! -f "$list" ]; then
    echo "run-all.sh: $build_dir lists no benchmarks (a sanitizer build has none)" >&2
    return 1
  fi
  local name platform path
  while read -r name platform path; do
    [ -n "$name" ] || continue
    names+=("$name")
    platforms+=("$platform")
    paths+=("$path")
  done <"$list"
}

build_programs() {
  local wanted=() i
  for i in "${!names[@]}"; do
    if $update || [ ! -x "${paths[$i]}" ]; then
      wanted+=("${names[$i]}")
    fi
  done
  [ ${#wanted[@]} -eq 0 ] && return 0
  # The build's lines go to the standard error: the output is the report.
  cmake --build "$build_dir" ${BUILD_JOBS:+-j "$BUILD_JOBS"} --target "${wanted[@]}" >&2
}

if [ -n "${BENCH_PROGRAMS:-}" ]; then
  for path in $BENCH_PROGRAMS; do
    names+=("$(basename "$path")")
    platforms+=(offscreen)
    paths+=("$path")
  done
else
  read_list || exit 1
  if ! build_programs; then
    echo "run-all.sh: the benchmarks could not be built" >&2
    exit 1
  fi
fi

[ "$(id -u)" -eq 0 ] && export QTWEBENGINE_DISABLE_SANDBOX="${QTWEBENGINE_DISABLE_SANDBOX:-1}"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT

# One program in a working folder of its own, its output shown and kept in
# $scratch/<index>.log; returns its exit code.
run_one() {
  local i="$1" command=("${paths[$1]}") environment=()
  if [ "${platforms[$i]}" = display ]; then
    environment=(-u QT_QPA_PLATFORM)
    if [ -z "${DISPLAY:-}" ]; then
      command=(xvfb-run -a -s "-screen 0 1920x1080x24" "${command[@]}")
    fi
  else
    # Offscreen there is no OpenGL: Qt Quick and the web engine draw in software.
    environment=("QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}" "QT_QUICK_BACKEND=${QT_QUICK_BACKEND:-software}")
  fi
  [ "$limit" != 0 ] && command=(timeout "$limit" "${command[@]}")
  mkdir -p "$scratch/work$i"
  (cd "$scratch/work$i" && env "${environment[@]}" "${command[@]}") 2>&1 | tee "$scratch/$i.log"
  return "${PIPESTATUS[0]}"
}

echo "== $(date '+%Y-%m-%d %H:%M %Z'), $(nproc) cores, load average $(cut -d' ' -f1-3 /proc/loadavg)"
met=0
total=0
over=()
failed=()
for i in "${!names[@]}"; do
  echo
  echo "== ${names[$i]}"
  run_one "$i"
  code=$?
  log="$scratch/$i.log"
  total=$((total + $(grep -c '^GOAL  ' "$log")))
  met=$((met + $(grep -c '^GOAL  .*  ok$' "$log")))
  if grep -q '^GOAL  .*  OVER$' "$log"; then
    over+=("${names[$i]}")
    while IFS= read -r line; do
      over+=("  $line")
    done < <(grep '^GOAL  .*  OVER$' "$log")
  fi
  [ "$code" -ne 0 ] && failed+=("${names[$i]}: exit code $code")
done

echo
echo "== summary"
echo "goals met: $met of $total"
if [ ${#over[@]} -eq 0 ]; then
  echo "over: none"
else
  echo "over:"
  printf '%s\n' "${over[@]}"
fi
if [ ${#failed[@]} -eq 0 ]; then
  echo "failed: none"
  exit 0
fi
echo "failed:"
printf '%s\n' "${failed[@]}"
exit 1
