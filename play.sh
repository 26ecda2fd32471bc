#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. Options go to the game: ./play.sh --size 1024x768
set -euo pipefail
root=$(dirname "$(readlink -f "$0")")
build=$root/build/release

build_game() (
    cd "$root"
    if [[ ! $build/libquillmoor.so -nt Tools/packages.sh ]]; then
        source Tools/packages.sh
        require_packages "${game_packages[@]}"
    fi
    [[ -f $build/build.ninja ]] || cmake --preset release --log-level=WARNING >/dev/null

    # Two builds at once would spoil each other. Only the first is long enough to show its progress.
    local make=(flock "$build" ninja -C "$build" game) report
    [[ -f $build/libquillmoor.so ]] || exec "${make[@]}"
    report=$("${make[@]}") || { echo "$report" >&2; exit 1; }
)

# Java only passes a few calls on, so it needs no compiler and next to no heap.
java_flags=(-Xint -Xms2m -Xmx16m -XX:+UseSerialGC -XX:-UsePerfData -XX:+DisableAttachMechanism -Xrs)

build_game
# In any other locale Java cannot open a folder whose name is not ASCII.
LC_ALL=C.UTF-8 exec java "${java_flags[@]}" -Djava.library.path="$build" -cp "$build/quillmoor.jar" \
    quillmoor.Quillmoor "$@"
