#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test. Needs no screen or sound card.
# Arguments go to ctest: ./test.sh -R Boss
set -euo pipefail
cd "$(dirname "$0")"

source Tools/packages.sh
require_packages "${game_packages[@]}" "${test_packages[@]}"

find Classes Engine Host Tests Tools \( -name '*.h' -o -name '*.cpp' \) -print0 |
    xargs -0 clang-format --dry-run --Werror

for preset in release checked; do
    cmake --preset $preset --log-level=WARNING >/dev/null
    cmake --build --preset $preset
done
ctest --preset checked --parallel "$(nproc)" "$@"
