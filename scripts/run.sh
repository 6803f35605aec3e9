#!/usr/bin/env bash
# Fresh machine to a running program: installs what is missing, builds, then
# starts the window when a display is available, or converts the bundled
# sample clip with the command-line tool when there is none.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/deps.sh
scripts/build.sh release

if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] && [ -x build/src/app/loopwright ]; then
  exec build/src/app/loopwright "$@"
fi

out="${LW_OUT:-$PWD/build/sample-avatar.gif}"
build/src/cli/loopwright-cli convert loopwright-data/sample.mp4 -o "$out" \
  --start 00:00:01 --end 00:00:06 --fps 10 --size '100*100' --alternate
echo "Avatar written to $out"
