#!/usr/bin/env bash
# Runs libFuzzer on each reader of outside text. Usage: fuzz.sh [SECONDS [TARGET...]]; the default is a
# minute for each folder of tools/fuzz/seeds. Logs, grown corpora and failing inputs stay in build/fuzz/runs.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-60}
targets=("${@:2}")
((${#targets[@]})) || mapfile -t targets < <(ls tools/fuzz/seeds)

# Debian's default clang, 14, cannot compile the standard library's ranges.
scripts/setup.sh clang-16 libclang-rt-16-dev llvm-16
scripts/build.sh fuzz vantor-fuzz

status=0
for target in "${targets[@]}"; do
    run=build/fuzz/runs/$target
    mkdir -p "$run/corpus"
    # Leaks are still reported at the end; looking for them after each input is twenty times slower.
    if build/fuzz/vantor-fuzz --target="$target" -max_total_time="$seconds" -timeout=10 -max_len=8192 \
        -detect_leaks=0 -artifact_prefix="$run/" "$run/corpus" "tools/fuzz/seeds/$target" \
        >"$run/log" 2>&1; then
        echo "$target: $(tail -n 1 "$run/log")"
    else
        echo "$target: FAILED; see $run/log"
        tail -n 80 "$run/log"
        status=1
    fi
done
exit $status
