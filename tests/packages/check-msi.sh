#!/usr/bin/env bash
# The MSIs. x64, under 64-bit Wine in a fresh prefix on a display: installed silently,
# its files, Start-menu shortcut and Apps & Features entry checked, the installed program
# started and its window found, replaced by a newer version, and uninstalled without a
# trace. x86 cannot run here: its tables are checked instead.
source "$(dirname "$0")/../../scripts/setup.sh"
source "$root/build-win-x86_64/identity.env"
out="$root/out/packages"
scratch=$(mktemp -d)
trap '/usr/lib/wine/wineserver -k 2>/dev/null || true; rm -rf "$scratch"' EXIT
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

wine_prefix "$scratch/wine"
wine() { /usr/lib/wine/wine64 "$@"; }
x64="$out/kwarvex-$version-x64.msi"
program="$WINEPREFIX/drive_c/Program Files/Kwarvex/kwarv.exe"
# Wine's msi puts even a per-machine package's shortcuts into the user's Start menu.
shortcuts=("$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Kwarvex.lnk"
    "$WINEPREFIX/drive_c/users/$USER/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Kwarvex.lnk")
has_shortcut() { [ -f "${shortcuts[0]}" ] || [ -f "${shortcuts[1]}" ]; }
uninstall='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall'
# The values of every uninstall entry named Kwarvex.
entries() {
    local key
    for key in $(wine reg query "$uninstall" /s 2>/dev/null | tr -d '\r' |
        awk '/^HKEY/ {key = $0} /DisplayName.*Kwarvex/ {print key}'); do
        wine reg query "$key" | tr -d '\r'
    done
}

# A Wine server started without a display keeps its windows off any display: let it end
# first.
run_display() { /usr/lib/wine/wineserver -w; xvfb-run -a -s '-screen 0 1280x1024x24' bash -c "$1"; }

wine msiexec /i "$(winepath -w "$x64")" /qn || fail "install failed"
[ -f "$program" ] || fail "no $program"
has_shortcut || fail "no Start-menu shortcut"
listing=$(entries)
for field in "DisplayVersion.*$version" "Publisher.*$publisher" "Contact.*$contact"; do
    grep -q "$field" <<<"$listing" || fail "the uninstall entry lacks $field"
done
# The entry's icon: Wine keeps the product icon where Apps & Features takes it from, but
# writes no DisplayIcon value; the package names it.
grep -q "^ARPPRODUCTICON	kwarvex.ico" <<<"$(table "$x64" Property)" || fail "no product icon"
ls "$WINEPREFIX"/drive_c/windows/Installer/*/kwarvex.ico >/dev/null || fail "product icon not installed"
run_display "
    /usr/lib/wine/wine64 'C:\\Program Files\\Kwarvex\\kwarv.exe' &
    for i in \$(seq 300); do
        xwininfo -root -tree 2>/dev/null | grep -q '\"Kwarvex \"' && found=1 && break
        sleep 0.1
    done
    /usr/lib/wine/wine64 taskkill /f /im kwarv.exe >/dev/null 2>&1
    wait
    /usr/lib/wine/wineserver -w
    [ -n \"\${found:-}\" ]" || fail "the installed kwarv.exe showed no window"
echo "x64 MSI: installed per machine with its shortcut and uninstall entry; kwarv.exe started"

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

wine msiexec /x "$(winepath -w "$newer/newer.msi")" /qn || fail "uninstall failed"
[ ! -e "$WINEPREFIX/drive_c/Program Files/Kwarvex" ] || fail "Program Files\\Kwarvex left behind"
! has_shortcut || fail "shortcut left behind"
[ -z "$(entries)" ] || fail "uninstall entry left behind"
! wine reg query 'HKLM\Software\Kwarvex' >/dev/null 2>&1 || fail "HKLM\\Software\\Kwarvex left behind"
echo "x64 MSI: uninstalled without a trace"
