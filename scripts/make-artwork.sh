#!/usr/bin/env bash
# Redraws loopwright-data/gs.bmp, loopwright-data/logo.bmp and the skin's arrows.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -G Ninja >/dev/null
cmake --build build --target lw_make_artwork -j "${LW_JOBS:-2}"
QT_QPA_PLATFORM=offscreen build/src/app/lw_make_artwork loopwright-data src/app/skin
