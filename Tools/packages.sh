# Sourced by the project's scripts: which Debian packages they need, and how to get them.

game_packages=(g++ cmake ninja-build pkgconf default-jdk-headless libsdl2-dev libsdl2-image-dev
    libsdl2-mixer-dev libgles-dev libegl1 libgl1-mesa-dri libx11-dev rapidjson-dev libpugixml-dev)
test_packages=(clang-format libgtest-dev libgmock-dev libbenchmark-dev xvfb xdotool libx11-dev)

# Installs those of the named packages that are missing. Without apt it can only name them.
require_packages() {
    if ! command -v dpkg-query >/dev/null || ! command -v apt-get >/dev/null; then
        echo "This is not a Debian system. Please install what it has in place of: $*" >&2
        return
    fi

    local installed package missing=()
    installed=$(dpkg-query -W -f '${Package} ${db:Status-Status}\n' "$@" 2>/dev/null || true)
    for package in "$@"; do
        [[ $'\n'$installed == *$'\n'"$package installed"* ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing ${missing[*]}" >&2
    local apt=(env DEBIAN_FRONTEND=noninteractive apt-get -qq -o DPkg::Lock::Timeout=300)
    ((EUID == 0)) || apt=(sudo "${apt[@]}")
    "${apt[@]}" update
    "${apt[@]}" install -y --no-install-recommends "${missing[@]}"
}
