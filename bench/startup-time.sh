#!/usr/bin/env bash
# Start-up time of the program: from the process start to its main screen
# shown (the module list built), over several runs in a fresh home each,
# under Xvfb when no display is set. Prints every run and the median in ms.
#   bench/startup-time.sh [program] [runs]
set -euo pipefail
cd "$(dirname "$0")/.."
PROGRAM=${1:-build/release/app/voj}
RUNS=${2:-7}
[ -x "$PROGRAM" ] || { echo "no program at $PROGRAM (build a release first)" >&2; exit 1; }

run_once() {
  local home start shown
  home=$(mktemp -d)
  start=$(date +%s%3N)
  shown=$(HOME="$home" VOJ_STARTUP_PROBE=1 "$PROGRAM" 2>/dev/null | sed -n 's/^shown //p' | head -n1)
  rm -rf "$home"
  [ -n "$shown" ] || { echo "the program did not report its main screen" >&2; return 1; }
  echo $((shown - start))
}

main() {
  local times=() t
  run_once >/dev/null # a warm-up run: caches filled, as on a warm machine
  for _ in $(seq "$RUNS"); do
    t=$(run_once)
    echo "run: $t ms"
    times+=("$t")
  done
  printf '%s\n' "${times[@]}" | sort -n | awk '{a[NR]=$1} END {m=(NR%2)?a[(NR+1)/2]:(a[NR/2]+a[NR/2+1])/2; print "median: " m " ms over " NR " runs"}'
}

if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] && [ -z "${VOJ_IN_XVFB:-}" ]; then
  exec env VOJ_IN_XVFB=1 xvfb-run -a "$0" "$@"
fi
main
