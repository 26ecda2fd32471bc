#!/usr/bin/env bash
# Remakes Resources/images, fonts and sounds from Assets/, installing the tools that this needs.
#
#   Tools/make-assets.sh [pictures|fonts|sounds]...      all three when none is named
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
source Tools/packages.sh

kinds=("$@")
[ $# -gt 0 ] || kinds=(pictures fonts sounds)

packages=()
for kind in "${kinds[@]}"; do
    case "$kind" in
        pictures) packages+=(python3-pil python3-numpy librsvg2-bin fonts-mplus) ;;
        fonts) packages+=(python3-pil python3-numpy fonts-mplus) ;;
        sounds) packages+=(python3-numpy abcmidi fluidsynth fluid-soundfont-gm lame) ;;
        *)
            echo "usage: $0 [pictures|fonts|sounds]..." >&2
            exit 2
            ;;
    esac
done
require_packages "${packages[@]}"

for kind in "${kinds[@]}"; do
    # Only Debian's own Python sees Debian's Python packages, and it need not be first on the path.
    /usr/bin/python3 -B "Tools/Assets/$kind.py"
done
