#!/usr/bin/env bash
# Feeds the rules mutations of the twelve stage files, and leaves any input that breaks them in build/fuzz.
#
#   Tools/fuzz-stages.sh [SECONDS]      ten minutes when none are given
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
source Tools/packages.sh
require_packages clang libclang-rt-dev rapidjson-dev

mapfile -t rules < <(find Engine/Core Classes/App/Services Classes/Game/{Model,Logic,Manager} -name '*.cpp')
mkdir -p build/fuzz/corpus
# The pointer-overflow check is off because RapidJSON grows its stack by adding to a null pointer.
clang++ -std=c++20 -O1 -g -I. -ffp-contract=off \
    -fsanitize=fuzzer,address,undefined -fno-sanitize=pointer-overflow -fno-sanitize-recover=all \
    Tools/Fuzz/StageFuzzer.cpp Tools/Replay/{Replay,StageReplay}.cpp "${rules[@]}" -o build/fuzz/stage_fuzzer
exec build/fuzz/stage_fuzzer -max_total_time="${1:-600}" -artifact_prefix=build/fuzz/ \
    build/fuzz/corpus Resources/data
