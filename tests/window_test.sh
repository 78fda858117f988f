#!/usr/bin/env bash
# Starts the real game on the current display, clicks on a cube with the mouse, and sees a ball used.
# Usage: window_test.sh BUILD_DIR
set -euo pipefail

build=$1
work=$(mktemp -d)
trap 'kill "${game:-}" 2>/dev/null || true; rm -rf "$work"' EXIT

fail() {
    echo "window test: $1" >&2
    tail -n 30 "$work/log" >&2
    exit 1
}

await() {
    for _ in {1..600}; do
        "$@" && return
        sleep 0.1
    done
    return 1
}

has_event() { grep -qs "$1" "$work/data/services/firebase.jsonl"; }

env -u DISPLAY -u WAYLAND_DISPLAY "$build/vantor" --data-dir "$work/data" 2>"$work/log" && fail "it started with no display"
[[ $(wc -l <"$work/log") == 1 ]] || fail "no display should give one line"

# The scripted player tells where a cube of the first level is on the screen.
read -r x y < <(printf 'wait 5\nstate\n' | "$build/vantor-playtest" --data-dir "$work/scout" 2>/dev/null |
    jq -r 'select(.cubes) | .cubes[0] | "\(.screenX) \(.screenY)"')

ALSOFT_DRIVERS=null "$build/vantor" --data-dir "$work/data" 2>"$work/log" &
game=$!
await has_event level_start || fail "the first level never opened"

"$build/vantor" --data-dir "$work/data" 2>"$work/second" && fail "a second copy started on the same data"
grep -q "another copy" "$work/second" || fail "the second copy did not say why it stopped"

eval "$(xdotool search --name '^Vantor$' getwindowgeometry --shell)"
has_event ball_count_intro && fail "a ball was used before the click"
xdotool mousemove --window "$WINDOW" "$(jq -n "$x * $WIDTH | floor")" "$(jq -n "$y * $HEIGHT | floor")" click 1

# The game reports this step of the introduction when it uses its first ball.
await has_event ball_count_intro || fail "the click used no ball"
await grep -q '^Released: ' "$work/log" || fail "the ball hit no cube"

kill -TERM "$game"
wait "$game" || fail "the game did not quit cleanly"
echo "window test passed"
