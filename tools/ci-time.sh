#!/usr/bin/env bash
# Reproduces CI's cost on a small machine: a clean clone of the committed
# HEAD into a temporary folder, `.ci/run` on two cores (taskset), then the
# wall and CPU time, the ten slowest build steps and the ten slowest tests.
#   tools/ci-time.sh [cores, default "0,1"]
# Pass "all" to use every core. The clone is removed afterwards unless
# KEEP=1 is set.
set -euo pipefail
top=$(git -C "$(dirname "$0")/.." rev-parse --show-toplevel)
cores=${1:-0,1}
work=$(mktemp -d /tmp/voj-ci-time.XXXXXX)
git clone -q --no-hardlinks "$top" "$work/src"
cd "$work/src"
runner=(bash .ci/run)
[ "$cores" != all ] && runner=(taskset -c "$cores" "${runner[@]}")
start=$(date +%s)
set +e
CI=true /usr/bin/time -f '%e %U %S' -o "$work/time" "${runner[@]}" >"$work/log" 2>&1
rc=$?
set -e
end=$(date +%s)
# time(1) puts "Command exited with non-zero status N" first when the run fails.
read -r wall user sys < <(tail -n 1 "$work/time")
# The report below cuts sorted lists with head; a closed pipe is no failure.
set +o pipefail
echo "commit $(git rev-parse --short HEAD), cores $cores, exit $rc"
printf 'wall %.0f s (%.1f min); CPU %.0f s (user %.0f s, system %.0f s)\n' \
  "$wall" "$(echo "$wall / 60" | bc -l)" "$(echo "$user + $sys" | bc -l)" "$user" "$sys"
echo
echo "Build steps by kind (CPU-seconds of the steps, from .ninja_log):"
awk 'NR > 1 { d = ($2 - $1) / 1000; k = "other";
  if ($4 ~ /cmake_pch/) k = "precompiled headers";
  else if ($4 ~ /^tests\/.*\.o$/) k = "test objects";
  else if ($4 ~ /^bench\/.*\.o$/) k = "benchmark objects";
  else if ($4 ~ /\.o$/) k = "library objects";
  else if ($4 ~ /\.a$/) k = "archives";
  else if ($4 !~ /\./ || $4 ~ /test_|bench|voj$/) k = "links";
  s[k] += d; n[k]++ }
  END { for (k in s) printf "  %-22s %5d steps %8.0f s\n", k, n[k], s[k] }' build/test/.ninja_log | sort -k5 -n -r
echo
echo "Ten slowest build steps:"
awk 'NR > 1 { printf "%8.1f s  %s\n", ($2 - $1) / 1000, $4 }' build/test/.ninja_log | sort -rn | head -10
echo
echo "Ten slowest tests:"
grep -E 'Test +#[0-9]+: ' "$work/log" | sed -E 's/.*Test +#[0-9]+: ([^ ]+) .* ([0-9.]+) sec/\2 s  \1/' | sort -rn | head -10
echo
grep -E 'tests passed|tests failed' "$work/log" || tail -20 "$work/log"
if [ "${KEEP:-0}" = 1 ]; then echo "kept: $work"; else rm -rf "$work"; fi
exit $rc
