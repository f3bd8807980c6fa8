#!/usr/bin/env bash
# Takes a screenshot of the running program under a virtual display.
# Usage: tools/screenshot.sh OUT.png [seconds to wait]   (environment as for the program,
# e.g. ZERUDI_ROOT=/tmp/ship LANG=ja_JP.UTF-8 tools/screenshot.sh /tmp/ja.png)
set -euo pipefail
out=${1:?output PNG}
wait=${2:-3}
exe="$(cd "$(dirname "$0")/.." && pwd)/build/bin/zerudi"
xvfb-run -a -s "-screen 0 1280x800x24" sh -c "'$exe' & pid=\$!; sleep $wait; import -window root '$out'; kill \$pid"
echo "wrote $out"
