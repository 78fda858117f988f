#!/usr/bin/env bash
# Builds the game and starts it. Arguments go to the game.
set -euo pipefail
root=$(dirname "$0")/..

"$root/scripts/build.sh" release vantor
exec "$root/build/release/vantor" "$@"
