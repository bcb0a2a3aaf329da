# Sourced by scripts/run and scripts/test: installs the missing Debian packages and
# configures a build folder. Not meant to be run on its own.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# install_missing_packages [LIST]: the packages of LIST (default scripts/packages.txt).
install_missing_packages() {
    local wanted missing=()
    mapfile -t wanted < <(grep -v -e '^#' -e '^$' "${1:-$root/scripts/packages.txt}")
    for p in "${wanted[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return
    echo "Installing: ${missing[*]}"
    local sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# configure BUILD_DIR [cmake options...]
configure() {
    local dir=$1
    shift
    # Warnings are errors in our own builds; a distribution builds without this.
    cmake -S "$root" -B "$dir" -G Ninja -DKWARVEX_WERROR=ON "$@" >/dev/null
}
