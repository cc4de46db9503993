# Shared by the scripts in this folder.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

step() { printf '\n\033[1m== %s\033[0m\n' "$*"; }

# install_packages play|test|pictures: installs whatever of scripts/packages.txt is missing.
install_packages() {
    local filter='/^#/d; /^\[test\]/d; /^\[pictures\]/,$d' package missing=() as_root=()
    [ "$1" = play ] && filter='/^#/d; /^\[test\]/,$d'
    [ "$1" = pictures ] && filter='1,/^\[pictures\]/d'
    for package in $(sed "$filter" scripts/packages.txt); do
        [ "$(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null)" = installed ] || missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0

    step "Installing ${missing[*]}"
    [ "$(id -u)" = 0 ] || as_root=(sudo)
    "${as_root[@]}" apt-get update
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    step "Building $preset"
    [ -f "build/$preset/build.ninja" ] || cmake --preset "$preset"
    cmake --build --preset "$preset" --parallel "$(nproc)" ${1:+--target "$@"}
}
