#!/usr/bin/env bash
# The tree's one code format (.clang-format), kept: lists every C++ source
# that clang-format would change and fails when there is one.
#   tools/format-check.sh          check (CI runs this)
#   tools/format-check.sh --fix    format those sources in place
# Files a generator in tools/ writes keep the generator's layout: those in a
# generated/ folder (its own .clang-format turns formatting off) and those
# whose first lines say "do not edit".
set -euo pipefail
cd "$(dirname "$0")/.."
fix=0
[ "${1:-}" = --fix ] && fix=1
command -v clang-format >/dev/null || { echo "format check: clang-format is not installed" >&2; exit 2; }

sources() {
  if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    git ls-files -- '*.cpp' '*.h'
  else
    find src app tests tools bench -name '*.cpp' -o -name '*.h'
  fi | while IFS= read -r f; do
    head -n 3 "$f" | grep -qi 'do not edit' || printf '%s\0' "$f"
  done
}

jobs=${JOBS:-$(nproc 2>/dev/null || echo 2)}
if [ "$fix" = 1 ]; then
  sources | xargs -0 -r -n 40 -P "$jobs" clang-format -i --style=file
  exit 0
fi
# --dry-run names each place the format would change; the list of files is
# what a developer needs, the places are in the first lines.
out=$(sources | xargs -0 -r -n 40 -P "$jobs" clang-format --dry-run --style=file 2>&1 || true)
if [ -n "$out" ]; then
  files=$(printf '%s\n' "$out" | sed -n 's/^\([^:]*\):[0-9]*:[0-9]*: warning: code should be clang-formatted.*/\1/p' | sort -u)
  printf '%s\n' "$out" | sed -n '1,30p'
  echo
  echo "format check: $(printf '%s\n' "$files" | grep -c .) file(s) differ from .clang-format:"
  printf '  %s\n' $files
  echo "Run tools/format-check.sh --fix (clang-format $(clang-format --version | grep -o '[0-9][0-9.]*' | head -1))."
  exit 1
fi
echo "format check: every source has the tree's format"
