#!/usr/bin/env bash
# Sets up what is missing, builds the program and starts it.
set -euo pipefail
cd "$(dirname "$0")"
source tools/setup.sh
zerudi_setup

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --target zerudi

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ "${QT_QPA_PLATFORM:-}" != offscreen ]; then
  echo "zerudi: no display to show the program on (DISPLAY is not set)." >&2
  echo "Run it under a virtual display instead:  xvfb-run -a ./run.sh" >&2
  exit 1
fi
exec build/bin/zerudi "$@"
