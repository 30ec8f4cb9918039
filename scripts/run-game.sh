#!/usr/bin/env bash
# Sets up the machine, builds the optimised game and runs its main job headless.
# Arguments go to the game (see: build/release/app/ridgefell --help). The game runs on the
# application package that the build assembles (build/release/package: the shipped game folder
# with its base archive); a --game argument replaces it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
build=build/release
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DRIDGEFELL_TESTS=OFF -DRIDGEFELL_BENCH=ON
cmake --build "$build" -j "$(nproc)"
"$build/app/ridgefell" --game "$build/package" "$@"
