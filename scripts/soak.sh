#!/usr/bin/env bash
# The long forms of the reliability scenarios, then the fuzzers. See docs/reliability.md.
# Usage: scripts/soak.sh [PRESET]
set -euo pipefail
cd "$(dirname "$0")/.."
preset=${1:-sanitize}

scripts/build.sh "$preset" vantor-tests

# Each seed is a test of its own. They run outside ctest, whose time limit is meant for the short forms.
export VANTOR_SOAK=1
tests=build/$preset/vantor-tests
"$tests" --gtest_filter='Soak/*' --gtest_list_tests |
    awk '/^Soak/ { suite = $1 } /^ / { print "--gtest_filter=" suite $1 }' |
    xargs --max-args=1 --max-procs="${JOBS:-$(nproc)}" "$tests" --gtest_brief=1

scripts/fuzz.sh
