#!/usr/bin/env bash
# The MSIs, each under Wine in a fresh prefix on a display: installed silently, its files,
# Start-menu shortcut and Apps & Features entry checked, the installed program started and
# its window found, and uninstalled without a trace; x64 is also replaced by a newer
# version first. The x86 program runs in Wine's 32-bit half under qemu-user, which this
# script registers unless its caller has (scripts/test).
source "$(dirname "$0")/../../scripts/setup.sh"
source "$root/build-win-x86_64/identity.env"
out="$root/out/packages"
scratch=$(mktemp -d)
own_emulation=$([ -e "$binfmt/kwarvex-i386" ] && echo no || echo yes)
enable_32_bit_wine
trap '/usr/lib/wine/wineserver -k 2>/dev/null || true; rm -rf "$scratch"
    [ "$own_emulation" = no ] || disable_32_bit_wine' EXIT
fail() { echo "MSI: $*"; exit 1; }

table() { msiinfo export "$1" "$2" | tail -n +4; }
x86="$out/kwarvex-$version-x86.msi"
grep -q "^Template: Intel;" <<<"$(msiinfo suminfo "$x86")" || fail "x86 is not an Intel package"
grep -q "^INSTALLDIR	ProgramFilesFolder	Kwarvex" <<<"$(table "$x86" Directory)" || fail "x86 folder"
grep -q "^ProgramFilesFolder	TARGETDIR" <<<"$(table "$x86" Directory)" || fail "x86 folder"
grep -q "^KwarvexShortcut	ProgramMenuFolder	Kwarvex	" <<<"$(table "$x86" Shortcut)" || fail "x86 shortcut"
grep -q "WIX_UPGRADE_DETECTED" <<<"$(table "$x86" Upgrade)" || fail "x86 upgrade"
[ -z "$(table "$x86" CustomAction)" ] || fail "x86 has custom actions"
grep -q "^ALLUSERS	1" <<<"$(table "$x86" Property)" || fail "x86 is not per machine"
[ -n "${USER:-}" ] || USER=$(id -un)
echo "x86 MSI: Intel, per machine, Program Files (x86), shortcut, major upgrade, no custom actions"

wine() { /usr/lib/wine/wine64 "$@"; }
# A 32-bit package's entries are in the 32-bit view of the machine's keys.
uninstall=('HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall'
    'HKLM\Software\Wow6432Node\Microsoft\Windows\CurrentVersion\Uninstall')
# The values of every uninstall entry named Kwarvex, in either view.
entries() {
    local view key
    for view in "${uninstall[@]}"; do
        for key in $(wine reg query "$view" /s 2>/dev/null | tr -d '\r' |
            awk '/^HKEY/ {key = $0} /DisplayName.*Kwarvex/ {print key}'); do
            wine reg query "$key" | tr -d '\r'
        done
    done
}
# Wine's msi puts even a per-machine package's shortcuts into the user's Start menu.
has_shortcut() {
    [ -f "$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Kwarvex.lnk" ] ||
        [ -f "$WINEPREFIX/drive_c/users/$USER/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Kwarvex.lnk" ]
}
# shows_window FOLDER LOG: the installed program, started on this display, shows its window.
# Wine's 32-bit half under qemu-user now and then stalls or ends a process before its first
# window (once in CI; it takes 10 s here): each try gets two minutes, and a failed one prints
# what the display and the processes showed and what Wine said before the next.
shows_window() {
    local try pid started found=
    for try in 1 2 3; do
        WINEDEBUG=fixme-all /usr/bin/wine "C:\\$1\\Kwarvex\\kwarv.exe" >"$2" 2>&1 &
        pid=$!
        started=$SECONDS
        while ((SECONDS - started < 120)) && kill -0 $pid 2>/dev/null; do
            xwininfo -root -tree 2>/dev/null | grep -q '"Kwarvex "' && found=1 && break
            sleep 0.1
        done
        [ -n "$found" ] || {
            echo "try $try: no window after $((SECONDS - started)) s"
            xwininfo -root -tree 2>/dev/null | grep '"' | head -n 20
            ps -eo pid,stat,etime,args | grep -E '[w]ine|[q]emu' | grep -v shows_window | cut -c 1-150
            tail -n 20 "$2"
        }
        # Every process of the prefix ends with its server, 32-bit ones included; one that
        # has not reached the server yet is ended by hand.
        /usr/lib/wine/wineserver -k
        kill -KILL $pid 2>/dev/null
        wait
        /usr/lib/wine/wineserver -w
        [ -z "$found" ] || return 0
    done
    return 1
}
# A Wine server started without a display keeps its windows off any display: let it end
# first.
run_display() { /usr/lib/wine/wineserver -w; xvfb-run -a -s '-screen 0 1280x1024x24' "$@"; }

# install ARCH FOLDER: the MSI installed in a fresh prefix, checked, and its program started.
install() {
    local arch=$1 folder=$2 msi="$out/kwarvex-$version-$1.msi"
    wine_prefix "$scratch/wine-$arch"
    program="$WINEPREFIX/drive_c/$folder/Kwarvex/kwarv.exe"
    wine msiexec /i "$(winepath -w "$msi")" /qn || fail "$arch install failed"
    [ -f "$program" ] || fail "no $program"
    has_shortcut || fail "$arch: no Start-menu shortcut"
    local listing field
    listing=$(entries)
    for field in "DisplayVersion.*$version" "Publisher.*$publisher" "Contact.*$contact"; do
        grep -q "$field" <<<"$listing" || fail "the $arch uninstall entry lacks $field"
    done
    # The entry's icon: Wine keeps the product icon where Apps & Features takes it from,
    # but writes no DisplayIcon value; the package names it.
    grep -q "^ARPPRODUCTICON	kwarvex.ico" <<<"$(table "$msi" Property)" || fail "no product icon"
    ls "$WINEPREFIX"/drive_c/windows/Installer/*/kwarvex.ico >/dev/null ||
        fail "$arch product icon not installed"
    run_display bash -c "$(declare -f shows_window); shows_window \"\$@\"" - "$folder" \
        "$scratch/wine-$arch.log" || fail "the installed $arch kwarv.exe showed no window"
    echo "$arch MSI: installed per machine with its shortcut and uninstall entry; kwarv.exe started"
}

# uninstalled MSI: removed without a trace.
uninstalled() {
    wine msiexec /x "$(winepath -w "$1")" /qn || fail "uninstall failed"
    [ ! -e "$(dirname "$program")" ] || fail "$(dirname "$program") left behind"
    ! has_shortcut || fail "shortcut left behind"
    [ -z "$(entries)" ] || fail "uninstall entry left behind"
    local key
    for key in 'HKLM\Software\Kwarvex' 'HKLM\Software\Wow6432Node\Kwarvex'; do
        ! wine reg query "$key" >/dev/null 2>&1 || fail "$key left behind"
    done
}

timed "MSI x86: install and start" install x86 "Program Files (x86)"
timed "MSI x86: uninstall" uninstalled "$x86"
echo "x86 MSI: uninstalled without a trace"

timed "MSI x64: install and start" install x64 "Program Files"
# A newer version replaces this one: one entry left, the new version's.
newer="$scratch/newer"
mkdir -p "$newer/x64"
cp "$root/build-win-x86_64/win32/kwarv.exe" "$newer/x64/"
cp "$root/resources/icons/kwarvex.ico" "$newer/"
(cd "$newer" && wixl -a x64 -D Arch=x64 -D Version=1.0.1.0 -D Publisher="$publisher" \
    -D Contact="$contact" -D Exe=x64/kwarv.exe -D Icon=kwarvex.ico -o newer.msi \
    "$root/packaging/kwarvex.wxs")
wine msiexec /i "$(winepath -w "$newer/newer.msi")" /qn || fail "upgrade failed"
[ "$(entries | grep -c DisplayVersion)" -eq 1 ] || fail "the old version was not replaced"
grep -q "DisplayVersion.*1.0.1.0" <<<"$(entries)" || fail "the newer version is not the one left"
echo "x64 MSI: a newer version replaces it"

timed "MSI x64: upgrade checked, uninstall" uninstalled "$newer/newer.msi"
echo "x64 MSI: uninstalled without a trace"
