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
  # One query for all packages: a start on a ready machine costs a few
  # milliseconds here, not one process per package.
  local missing
  mapfile -t missing < <(dpkg-query -W -f='${Package} ${Status}\n' "${PACKAGES[@]}" 2>/dev/null |
    awk -v want="${PACKAGES[*]}" '$NF == "installed" && $(NF-1) == "ok" {ok[$1] = 1}
      END {n = split(want, w, " "); for (i = 1; i <= n; i++) if (!(w[i] in ok)) print w[i]}')
  [ ${#missing[@]} -eq 0 ] && return 0
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  echo "Installing: ${missing[*]}"
  $sudo env DEBIAN_FRONTEND=noninteractive apt-get update -qq
  $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# Build jobs: JOBS when set, else every core.
jobs() { echo "${JOBS:-$(nproc 2>/dev/null || echo 2)}"; }
# Test programs spend much of their time waiting (web pages, timers, child
# processes): three times as many run at once as there are cores, at most
# four more.
test_jobs() { local j; j=$(jobs); echo $((j * 3 < j + 4 ? j * 3 : j + 4)); }

case "${1:-}" in
  run)
    install_packages
    # Unity batches of the libraries, as in the test build: a first build
    # parses the Qt headers once per batch (docs/ARCHITECTURE.md, Build).
    # Configured once: the build itself configures again when a CMake file
    # changed, so a start on a built tree only checks that nothing is stale.
    # The configure's report (which optional packages it did not find) goes
    # to a log and is shown only when the configure fails.
    if [ ! -f build/release/build.ninja ]; then
      echo "Configuring the build (first start only)..."
      mkdir -p build/release
      cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DVOJ_BUILD_TESTS=OFF -DVOJ_BUILD_BENCH=OFF \
        -DVOJ_UNITY_LIBS=ON >build/release/configure.log 2>&1 || { cat build/release/configure.log >&2; exit 1; }
    fi
    # ninja's "no work to do" and the check of the source lists say nothing
    # a user needs; a real build still shows its progress and its errors.
    set +e
    cmake --build build/release --target voj -j "$(jobs)" |
      grep -v -e '^ninja: no work to do\.$' -e '^\[0/[0-9]*\] Re-checking globbed directories\.\.\.$'
    built=${PIPESTATUS[0]}
    set -e
    [ "$built" -eq 0 ] || exit "$built"
    if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
      # Without a desktop there is no session folder either; a private one
      # keeps Qt from warning that it had to choose its own.
      [ -n "${XDG_RUNTIME_DIR:-}" ] || export XDG_RUNTIME_DIR="$(mktemp -d)"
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
    # The benchmarks are measured in a release build, so this one leaves
    # them out.
    cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVOJ_SANITIZE=ON -DVOJ_BUILD_BENCH=OFF \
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
    # (libfaketime is preloaded ahead of the sanitizer's runtime.) The walks
    # that draw the screens in every style, size and language and press
    # their keys mean no day, and are a third of these programs' time: this
    # pass leaves them out (the suite above ran them).
    ASAN_OPTIONS="$ASAN_OPTIONS:verify_asan_link_order=0" TZ=America/New_York \
      GTEST_FILTER='-Keyboard*:*Walk*:MainFormEnglishTest.*:EnglishFormsTest.*:*BothDeliveredStyles*:*BothStyles*' \
      faketime -f '@2031-11-02 23:45:00' ctest --test-dir build/test --output-on-failure -j "$(test_jobs)" -L clock
    ;;
  *)
    echo "usage: $0 run|test" >&2
    exit 2
    ;;
esac
