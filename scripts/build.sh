#!/usr/bin/env bash
# Builds into build/PRESET/. Usage: build.sh [PRESET [TARGET...]]; the default is all of "release".
set -euo pipefail
cd "$(dirname "$0")/.."

preset=${1:-release}
targets=("${@:2}")
scripts/setup.sh
cmake --preset "$preset" --log-level=WARNING >/dev/null
cmake --build --preset "$preset" --parallel "$(nproc)" --target "${targets[@]:-all}"
