#!/usr/bin/env bash
# Fails when a folder of src/ includes from a higher one, or uses a library that it should not know.
set -euo pipefail
cd "$(dirname "$0")/.."

mapfile -t layers < <(sed -n 's/^vantor_layer(\([a-z_]*\).*/\1/p' CMakeLists.txt)
libraries='SDL|AL/|EGL/|GLES|bt[A-Z]|Bullet|LinearMath|imgui|sqlite3|curl/|nlohmann/|openssl/|date/|libav|libsw|CLI/|png\.h|jpeglib\.h|zlib\.h'
status=0

for index in "${!layers[@]}"; do
    layer=${layers[index]}
    higher=$(IFS='|' && echo "${layers[*]:index+1}")
    if grep -rnE "^#include \"(${higher:+$higher|}playtest)/" "src/$layer"; then
        echo "src/$layer includes from a higher layer" >&2
        status=1
    fi
    if [[ ! $layer =~ ^(core|engine|desktop|app)$ ]] && grep -rnE "^#include <($libraries)" "src/$layer"; then
        echo "src/$layer includes a third-party header" >&2
        status=1
    fi
done
exit $status
