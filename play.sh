#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. Options go to the game: ./play.sh --size 1024x768
set -euo pipefail

usage="usage: ./play.sh [--size WxH]
Builds the game if need be and starts it, in a window that stands for a screen of W x H pixels:
1136x640 unless told. The game fills a screen of any shape from 4:3 to 2.4:1, and on one of another shape
it is shown at the nearest of those between bars. --size=WxH is the same.
Close the window to quit; the game has no keys. QUILLMOOR_LOG=1 turns on the diagnostics."
for option; do
    if [[ $option == --help || $option == -h ]]; then
        echo "$usage"
        exit 0
    fi
done

root=$(readlink -f "$0")
root=${root%/*}
build=$root/build/release
stamp=$build/game.stamp # as old as the start of the last good build

# Asking ninja would take a fifth of the time that the game needs to start.
is_built() {
    local sources=("$root"/{Classes,Engine,Host,cmake,CMakeLists.txt,CMakePresets.json,Tools/packages.sh})
    [[ -f $stamp && -f $build/libquillmoor.so && -f $build/quillmoor.jar && -x $build/rasteriser_threads ]] &&
        [[ -z $(find "${sources[@]}" -newer "$stamp" -print -quit) ]]
}

build_game() (
    cd "$root"
    source Tools/packages.sh
    require_packages "${game_packages[@]}"

    mkdir -p "$build"
    exec 9<"$build"
    flock 9 # two builds at once would spoil each other
    touch "$stamp.new"
    [[ -f $build/build.ninja ]] || cmake --preset release --log-level=WARNING >/dev/null
    # Only the first build is long enough to show its progress.
    if [[ -f $build/libquillmoor.so ]]; then
        report=$(ninja -C "$build" game) || { echo "$report" >&2 && exit 1; }
    else
        ninja -C "$build" game
    fi
    mv "$stamp.new" "$stamp"
)

java_flags=(
    # Java only passes a few calls on, so it needs no compiler and next to no heap.
    -Xint -Xms2m -Xmx16m -XX:+UseSerialGC -XX:-UsePerfData
    # The JDK's class archive is used where it lies, not copied and patched.
    -XX:+IgnoreUnrecognizedVMOptions -XX:+UnlockDiagnosticVMOptions -XX:ArchiveRelocationMode=0
    # The game answers signals itself.
    -Xrs -XX:+DisableAttachMechanism
)

# Without UTF-8 Java and its compiler cannot open a folder whose name is not ASCII.
export LC_ALL=C.UTF-8
is_built || build_game
# Where software draws, the rasteriser's threads are as many as suit the window and the cores, unless the
# player has chosen. The game's process cannot set them itself: Java's threads run before the game starts.
if [[ -z ${LP_NUM_THREADS:-} ]] && threads=$("$build/rasteriser_threads" "$@") && [[ -n $threads ]]; then
    export LP_NUM_THREADS=$threads
fi
# Or the desktop would list the window under "java". SDL reads it from the environment alone.
export SDL_VIDEO_X11_WMCLASS=${SDL_VIDEO_X11_WMCLASS:-Quillmoor}
export SDL_VIDEO_WAYLAND_WMCLASS=${SDL_VIDEO_WAYLAND_WMCLASS:-Quillmoor}
# Huge pages for the sprite sheets: a page fault for every 4 KB of them is a good part of the launch.
export GLIBC_TUNABLES=glibc.malloc.hugetlb=1${GLIBC_TUNABLES:+:$GLIBC_TUNABLES}
exec java "${java_flags[@]}" -Djava.library.path="$build" -cp "$build/quillmoor.jar" quillmoor.Quillmoor "$@"
