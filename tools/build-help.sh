#!/usr/bin/env bash
# Regenerates the compiled help files that are committed beside their sources,
# so that the program needs no CHM compiler:
#   resources/help/<Base>_<J|E>/  ->  resources/help/compiled/<Base>_<J|E>.CHM
#   tests/data/help/<Name>/       ->  tests/data/help/<Name>.CHM   (test fixtures)
# Each source folder holds one .hhp project, its pages (HTML, UTF-8), pictures
# and a .hhc contents file. Needs chmcmd (Debian fp-utils: apt-get install fp-utils).
# Usage: tools/build-help.sh        then commit the changed .CHM files.
# chmcmd stamps the time into each file, so every run changes the bytes of every
# CHM; the test "CompiledHelp" checks that the committed files hold exactly the
# pages of their sources.
set -euo pipefail
cd "$(dirname "$0")/.."
chmcmd=$(command -v chmcmd) || {
  echo "build-help: chmcmd is missing; install the Debian package fp-utils" >&2
  exit 1
}
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT

compile() {  # project folder, output CHM
  cmake -DCHMCMD="$chmcmd" -DPROJECT="$PWD/$1" -DSTAGE="$stage/$(basename "$1")" -DOUTPUT="$PWD/$2" \
        -P cmake/CompileHelp.cmake
  echo "build-help: $2"
}

mkdir -p resources/help/compiled
for project in resources/help/*/; do
  project=${project%/}
  [ "$(basename "$project")" = compiled ] && continue
  compile "$project" "resources/help/compiled/$(basename "$project").CHM"
done
for project in tests/data/help/*/; do
  project=${project%/}
  compile "$project" "tests/data/help/$(basename "$project").CHM"
done
