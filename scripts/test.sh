#!/usr/bin/env bash
# Everything that CI checks: format, layers, that each program a documented script runs still builds, the
# fuzzers for a few seconds each, the game in a real window, and the tests under the sanitizers.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh
find src tests tools \( -name '*.h' -o -name '*.cpp' \) -print0 | xargs -0 clang-format --dry-run --Werror
scripts/check_layers.sh

# The release build holds the game and its tools; the fuzzers have a build of their own.
scripts/build.sh release
xvfb-run --auto-servernum --server-args='-screen 0 1280x1200x24' tests/window_test.sh build/release
scripts/fuzz.sh 3

scripts/build.sh sanitize vantor-tests
ctest --test-dir build/sanitize --parallel "$(nproc)" --output-on-failure --no-tests=error
