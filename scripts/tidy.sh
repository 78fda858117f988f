#!/usr/bin/env bash
# Runs the checks of .clang-tidy over the game and its tools. Debian's default clang is too old for this
# standard library's ranges.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh clang-tidy-16
cmake --preset dev --log-level=WARNING >/dev/null
find src tools -name '*.cpp' -not -path 'tools/fuzz/*' -print0 |
    xargs -0 -P "$(nproc)" -n 4 clang-tidy-16 -p build/dev --quiet --extra-arg=-Wno-unknown-warning-option
