#!/usr/bin/env bash
# Remakes Resources/data from Assets/Courses, building the tool that does it.
#
#   Tools/make-courses.sh [compile|record|audit] [STAGE]...      compiles all twelve when given nothing
#   Tools/make-courses.sh fairness [BOSS]...                      how fair each boss is, all three if none
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
source Tools/packages.sh
require_packages "${game_packages[@]}"

cmake --preset release --log-level=WARNING >/dev/null
# The build is shown only when it fails, so that what the tool says stands alone.
if ! build=$(cmake --build --preset release --target courses 2>&1); then
    printf '%s\n' "$build" >&2
    exit 1
fi
exec build/release/courses "${@:-compile}"
