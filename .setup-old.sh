#!/usr/bin/env bash
# Installs what the build needs, configures, builds, and then either starts
# the program (./setup.sh run) or runs every test (./setup.sh test).
set -euo pipefail
cd "$(dirname "$0")"

PACKAGES=(g++ cmake ninja-build pkg-config mold
  qt6-base-dev libgl-dev qt6-webengine-dev qt6-positioning-dev qt6-networkauth-dev qt6-pdf-dev
  qt6-sensors-dev qtkeychain-qt6-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  zlib1g-dev libzip-dev libssl-dev libsqlite3-dev libmd4c-dev libmd4c-html0-dev libfontconfig-dev
  libswe-dev swe-standard-data
  fonts-noto-cjk fonts-noto-color-emoji fonts-hanazono fonts-babelstone-han tzdata unicode-data rime-data-stroke opencc xvfb xauth poppler-utils
  libgeonames0 libgeonames-common unicode-cldr-core faketime clang-format)

install_packages() {
  local missing=()
  for p in "${PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  echo "Installing: ${missing[*]}"
  $sudo env DEBIAN_FRONTEND=noninteractive apt-get update -qq
  $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# Build jobs: JOBS when set, else every core.
jobs() { echo "${JOBS:-$(nproc 2>/dev/null || echo 2)}"; }
# Test programs spend most of their time waiting (web pages, timers, child
# processes): on a small machine twice as many run at once as there are
# cores, on a larger one two more.
test_jobs() { local j; j=$(jobs); echo $((j < 4 ? j * 2 : j + 2)); }

case "${1:-}" in
  run)
    install_packages
    # Unity batches of the libraries, as in the test build: a first build
    # parses the Qt headers once per batch (docs/ARCHITECTURE.md, Build).
    cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DVOJ_BUILD_TESTS=OFF -DVOJ_BUILD_BENCH=OFF \
      -DVOJ_UNITY_LIBS=ON
    cmake --build build/release --target voj -j "$(jobs)"
    if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
      exec xvfb-run -a build/release/app/voj
    fi
    exec build/release/app/voj
    ;;
  test)
    install_packages
    # Every source keeps the tree's one format (.clang-format); a source the
    # format would change fails the run before anything is built.
    tools/format-check.sh
    # The test build is the sanitizer build: unity batches instead of
    # precompiled headers, and line tables only (all a sanitizer report needs)
    # keep it within CI's time on two cores (docs/ARCHITECTURE.md, Build).
    cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVOJ_SANITIZE=ON -DVOJ_BUILD_BENCH=ON \
      -DCMAKE_CXX_FLAGS_DEBUG=-g1 -DVOJ_UNITY_LIBS=ON -DVOJ_UNITY_TESTS=ON \
      -DVOJ_LIBRARY_PCH=OFF -DVOJ_TEST_PCH=OFF
    cmake --build build/test -j "$(jobs)"
    # No source compiles only inside its unity batch (docs/ARCHITECTURE.md,
    # Build): the default configuration has none.
    python3 tools/include-check.py build/test -j "$(jobs)"
    export QT_QPA_PLATFORM=offscreen
    export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1
    export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
    ctest --test-dir build/test --output-on-failure -j "$(test_jobs)"
    # The tests that mean a day, once more with the system's clock on a far
    # day in another zone (the night daylight saving ends there): the
    # program's clock stays fixed in every test, so a test that reads the
    # system's clock past it fails here on every machine.
    # (libfaketime is preloaded ahead of the sanitizer's runtime.)
    ASAN_OPTIONS="$ASAN_OPTIONS:verify_asan_link_order=0" TZ=America/New_York \
      faketime -f '@2031-11-02 23:45:00' ctest --test-dir build/test --output-on-failure -j "$(test_jobs)" -L clock
    ;;
  *)
    echo "usage: $0 run|test" >&2
    exit 2
    ;;
esac
