#!/usr/bin/env bash
# Sets up what is missing, then builds and runs every test: the normal build,
# the AddressSanitizer + UndefinedBehaviorSanitizer build, and the fuzz targets
# for a few seconds each. Exits non-zero when anything fails.
set -euo pipefail
cd "$(dirname "$0")"
source tools/setup.sh
zerudi_setup
zerudi_comma_locale

jobs=$(nproc 2>/dev/null || echo 2)
export QT_QPA_PLATFORM=offscreen
# One leak inside libdbus at exit is Qt's, not ours.
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"

status=0
run_suite() {
  local dir=$1; shift
  echo "== $dir"
  cmake -S . -B "$dir" -G Ninja "$@" >/dev/null
  cmake --build "$dir" -j "$jobs"
  (cd "$dir" && ctest --output-on-failure -j "$jobs") || status=1
}

# Each benchmark once, briefly: one that stops with an error (a box on the
# officer's road, a step that failed) fails the run, so that a change which
# breaks a benchmark is seen at once and not when someone next measures.
smoke_benchmarks() {
  local dir=$1 bench out
  echo "== benchmarks, one short run each"
  for bench in "$dir"/bin/bench_*; do
    [ -x "$bench" ] || continue
    # The bare Qt program that bench_startup measures against.
    [ "$(basename "$bench")" = bench_bare_window ] && continue
    if ! out=$("$bench" --benchmark_min_time=0.01 2>&1) || grep -q "ERROR OCCURRED" <<<"$out"; then
      echo "$out"
      echo "zerudi: $(basename "$bench") failed" >&2
      status=1
    fi
  done
}

run_suite build -DCMAKE_BUILD_TYPE=RelWithDebInfo
smoke_benchmarks build
echo "== format"
cmake --build build --target check-format || { echo "zerudi: code differs from .clang-format; run: cmake --build build --target format" >&2; status=1; }
# The Debian package: built, checked by lintian, unpacked, and the unpacked
# program started on an empty and on a set-up data root, its sea map and help
# found in its own share/zerudi.
check_package() {
  local dir=$1 deb unpacked
  echo "== package"
  rm -f "$dir"/zerudi_*.deb
  cmake --build "$dir" --target package >/dev/null || { echo "zerudi: the package was not built" >&2; status=1; return; }
  deb=$(ls "$dir"/zerudi_1.0.0_amd64.deb)
  if lintian --fail-on error "$deb"; then :; else echo "zerudi: lintian found errors in $deb" >&2; status=1; fi
  appstreamcli validate --no-net resources/desktop/io.github.zerudi.metainfo.xml >/dev/null ||
    { echo "zerudi: the AppStream metainfo does not validate" >&2; status=1; }
  unpacked=$(mktemp -d)
  dpkg-deb -x "$deb" "$unpacked"
  (cd "$dir/bin" && ZERUDI_PROGRAM_UNDER_TEST="$unpacked/usr/bin/zerudi" ./zerudi_qt_tests --gtest_filter='InstalledCopy.*') ||
    { echo "zerudi: the unpacked program failed its checks" >&2; status=1; }
  rm -rf "$unpacked"
}

check_package build
run_suite build-asan -DCMAKE_BUILD_TYPE=Debug -DZERUDI_SANITIZE=ON -DZERUDI_BENCH=OFF
CC=clang CXX=clang++ run_suite build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZERUDI_FUZZ=ON

if [ "$status" -ne 0 ]; then
  echo "zerudi: some tests FAILED" >&2
else
  echo "zerudi: all tests passed"
fi
exit "$status"
