# Sourced by scripts/run and scripts/test: installs the missing Debian packages and
# configures a build folder. Not meant to be run on its own.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# timed LABEL COMMAND...: runs COMMAND and records how long it took in the step table
# (KWARVEX_STEPS, a file shared with the scripts this one starts).
timed() {
    local label=$1 started=$SECONDS status=0
    shift
    # Kept and returned: where a caller tests the step (`timed … || failed=1`), `set -e`
    # does not stop at a failure inside it.
    "$@" || status=$?
    printf '%-44s %5d s\n' "$label" $((SECONDS - started)) | tee -a "${KWARVEX_STEPS:-/dev/null}"
    return $status
}

# install_missing_packages [LIST...]: the packages of every LIST (default
# scripts/packages.txt), in one apt-get call; i386 is added as an architecture first when
# one of them needs it. NAME/bookworm-backports takes NAME alone from Debian's backports
# (pinned so that nothing else comes from there), and a version of NAME that is not a
# backport counts as missing.
install_missing_packages() {
    local lists=("$@") wanted missing=() p name version
    [ ${#lists[@]} -gt 0 ] || lists=("$root/scripts/packages.txt")
    mapfile -t wanted < <(cat "${lists[@]}" | grep -v -e '^#' -e '^$' | sort -u)
    for p in "${wanted[@]}"; do
        name=${p%%/*}
        version=$(dpkg-query -W -f='${Status} ${Version}' "$name" 2>/dev/null) || version=
        case $p in
        */bookworm-backports) [[ $version == "install ok installed "*~bpo* ]] || missing+=("$p") ;;
        *) [[ $version == "install ok installed "* ]] || missing+=("$p") ;;
        esac
    done
    [ ${#missing[@]} -eq 0 ] && return
    echo "Installing: ${missing[*]}"
    local sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    if printf '%s\n' "${missing[@]}" | grep -q ':i386$' &&
        ! dpkg --print-foreign-architectures | grep -qx i386; then
        "${sudo[@]}" dpkg --add-architecture i386
    fi
    if printf '%s\n' "${missing[@]}" | grep -q '/bookworm-backports$'; then
        add_backports "${sudo[@]}"
    fi
    # A dpkg run cut short (a machine stopped mid-install) blocks every later apt-get until
    # it is finished; finishing it is harmless when nothing is pending.
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" dpkg --configure -a >/dev/null
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends \
        "${missing[@]}" >/dev/null
}

# add_backports [sudo]: Debian's bookworm-backports as a source that apt never takes a
# package from unless it is named with /bookworm-backports; the packages named in our
# lists are pinned to it, so that an upgrade keeps them there.
add_backports() {
    local pinned
    pinned=$(cat "$root"/scripts/packages*.txt | sed -n 's|^\([^#][^/]*\)/bookworm-backports$|\1|p' |
        paste -sd ' ')
    printf '%s\n' 'Types: deb' 'URIs: http://deb.debian.org/debian' 'Suites: bookworm-backports' \
        'Components: main' 'Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg' |
        "$@" tee /etc/apt/sources.list.d/kwarvex-backports.sources >/dev/null
    printf '%s\n' "Package: $pinned" 'Pin: release n=bookworm-backports' 'Pin-Priority: 500' '' \
        'Package: *' 'Pin: release n=bookworm-backports' 'Pin-Priority: -1' |
        "$@" tee /etc/apt/preferences.d/kwarvex-backports >/dev/null
}

# configure BUILD_DIR [cmake options...]
configure() {
    local dir=$1
    shift
    # Warnings are errors in our own builds; a distribution builds without this.
    cmake -S "$root" -B "$dir" -G Ninja -DKWARVEX_WERROR=ON $(compiler_cache) "$@" >/dev/null
}

# The compiler cache keys on paths relative to the tree, so that a clone in another folder
# finds what an earlier one compiled.
export CCACHE_BASEDIR="$root" CCACHE_NOHASHDIR=1

# compiler_cache: the CMake option that puts ccache before the compiler, where it is
# installed: a second build of the same sources on this machine, in any folder, compiles
# nothing again.
compiler_cache() {
    ! command -v ccache >/dev/null || echo -DCMAKE_CXX_COMPILER_LAUNCHER=ccache
}

# build_windows [ARCH...]: kwarv.exe and the test suites for Windows, in
# build-win-ARCH/; ARCH is x86_64 (64-bit) or i686 (32-bit), both by default.
build_windows() {
    install_missing_packages "$root/scripts/packages-windows.txt"
    local arch arches=("$@")
    [ $# -gt 0 ] || arches=(x86_64 i686)
    for arch in "${arches[@]}"; do
        # The launcher runs a 32-bit program with Wine's 32-bit half.
        configure "$root/build-win-$arch" -DCMAKE_BUILD_TYPE=Release \
            -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-$arch.cmake" \
            -DKWARVEX_GTEST_SOURCE=/usr/src/googletest \
            -DCMAKE_CROSSCOMPILING_EMULATOR="$([ $arch = i686 ] && echo /usr/bin/wine || echo /usr/lib/wine/wine64)"
        timed "build: Windows $arch" cmake --build "$root/build-win-$arch"
    done
}

# enable_32_bit_wine: Wine's 32-bit half, run through qemu-user, registered with the
# kernel for 32-bit x86 programs until disable_32_bit_wine. Needs root, as CI is. An entry
# left by an earlier run is made again, so that it is this qemu's.
binfmt=/proc/sys/fs/binfmt_misc
qemu_i386=/usr/bin/qemu-i386
enable_32_bit_wine() {
    install_missing_packages "$root/scripts/packages-windows-32.txt"
    # An emulator known to share thread blocks stops the run here, before the prefix boot,
    # which takes minutes under it; the probe checks any other after the boot.
    local version
    version=$("$qemu_i386" --version | sed -n '1s/^qemu-i386 version \([0-9]*\)\..*/\1/p')
    if [ "${version:-0}" -lt 8 ]; then
        emulator_is_wrong "its version is below 8.0"
        return 1
    fi
    [ -e "$binfmt/register" ] || mount -t binfmt_misc binfmt_misc "$binfmt"
    disable_32_bit_wine
    printf '%s' ":kwarvex-i386:M::\x7fELF\x01\x01\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x02\x00\x03\x00:\xff\xff\xff\xff\xff\xfe\xfe\x00\xff\xff\xff\xff\xff\xff\xff\xff\xfe\xff\xff\xff:$qemu_i386:F" \
        >"$binfmt/register"
}

# probe_32_bit_threads EXE: runs the 32-bit thread probe in a copy of the booted prefix,
# and stops the run with the emulator's version when threads started together do not each
# get a thread block of their own: otherwise the 32-bit suites would crash at random.
probe_32_bit_threads() {
    local prefix status=0 said
    prefix=$(mktemp -d)
    rm -rf "$prefix"
    cp -a "$KWARVEX_WINE_TEMPLATE" "$prefix"
    said=$(WINEPREFIX=$prefix WINEDEBUG=-all timeout 60 wine "$1" 2>&1) || status=$?
    WINEPREFIX=$prefix /usr/lib/wine/wineserver -k 2>/dev/null || true
    rm -rf "$prefix"
    [[ $status -ne 0 || $said != *"own thread blocks"* ]] || return 0
    emulator_is_wrong "the thread probe failed (status $status: ${said:-no output})"
    return 1
}

# emulator_is_wrong WHY: says why the 32-bit emulation cannot run the suites.
emulator_is_wrong() {
    echo "The 32-bit emulation runs threads wrong: $1."
    echo "It is $("$qemu_i386" --version | head -1); qemu-user 8.0 or later is needed"
    echo "(bookworm-backports, scripts/packages-windows-32.txt): before it, the threads of a"
    echo "32-bit process share one descriptor table and run on each other's thread blocks."
}
disable_32_bit_wine() {
    [ ! -e "$binfmt/kwarvex-i386" ] || echo -1 >"$binfmt/kwarvex-i386"
}

# wine_template DIR [64]: a prefix booted once, 32-bit half included where Wine has one
# (64: the 64-bit half only, with no emulation), that wine_prefix copies from then on
# (KWARVEX_WINE_TEMPLATE).
wine_template() {
    local loader=wine
    [ "${2:-}" != 64 ] || loader=/usr/lib/wine/wine64
    WINEPREFIX="$1" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" $loader wineboot --init \
        >/dev/null 2>&1
    WINEPREFIX="$1" /usr/lib/wine/wineserver -w
    export KWARVEX_WINE_TEMPLATE="$1"
}

# free_display [FROM]: the first X display number from FROM (default 99) that no server has.
free_display() {
    local n=${1:-99}
    while [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ]; do
        n=$((n + 1))
    done
    echo "$n"
}

# wine_prefix DIR [DPI]: a fresh Wine prefix in DIR, without Mono or Gecko, at DPI
# (default 96), exported as WINEPREFIX: a copy of the template, if there is one.
wine_prefix() {
    export WINEPREFIX="$1" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
    if [ -n "${KWARVEX_WINE_TEMPLATE:-}" ]; then
        cp -a "$KWARVEX_WINE_TEMPLATE" "$1"
    else
        /usr/lib/wine/wine64 wineboot --init >/dev/null 2>&1
    fi
    # In one import, as each start of Wine's reg costs a second. Courier New is drawn with
    # Liberation Mono, which has its metrics. No window manager runs on these displays: windows are left
    # unmanaged, or Wine waits a second for a manager to withdraw each one it hides (a
    # window suite took 53 s, now 10 s). The window suite's copy that runs as on Windows 7.
    local settings="$WINEPREFIX/kwarvex.reg"
    printf '%s\r\n' 'REGEDIT4' '' \
        '[HKEY_CURRENT_USER\Software\Wine\Fonts\Replacements]' \
        '"Courier New"="Liberation Mono"' '' \
        '[HKEY_CURRENT_USER\Control Panel\Desktop]' \
        "\"LogPixels\"=dword:$(printf %08x "${2:-96}")" '' \
        '[HKEY_CURRENT_USER\Software\Wine\X11 Driver]' '"Managed"="N"' '' \
        '[HKEY_CURRENT_USER\Software\Wine\AppDefaults\win32_tests_win7.exe]' \
        '"Version"="win7"' >"$settings"
    /usr/lib/wine/wine64 regedit /S "Z:${settings//\//\\}" >/dev/null 2>&1
    /usr/lib/wine/wineserver -w
}

# check_pe EXE FORMAT: a GUI program of that format (pei-i386, pei-x86-64) that imports
# nothing but the DLLs every Windows has.
check_pe() {
    local headers
    headers=$(x86_64-w64-mingw32-objdump -p "$1")
    grep -q "file format $2\$" <<<"$headers" || { echo "$1: not $2"; return 1; }
    grep -q "Subsystem.*(Windows GUI)" <<<"$headers" || { echo "$1: not a GUI program"; return 1; }
    local dll
    for dll in $(grep "DLL Name:" <<<"$headers" | awk '{print tolower($3)}'); do
        case $dll in
        kernel32.dll | user32.dll | gdi32.dll | comctl32.dll | shell32.dll | advapi32.dll | ole32.dll | msvcrt.dll) ;;
        *) echo "$1 imports $dll"; return 1 ;;
        esac
    done
    echo "$1: $2, Windows GUI, system DLLs only"
}
