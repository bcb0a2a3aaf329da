#!/usr/bin/env bash
# The .deb: lintian finds no error or warning, its program searches no folder of its own
# for libraries, it holds what it must, and it installs,
# starts and purges, leaving the package database as it found it.
source "$(dirname "$0")/../../scripts/setup.sh"
source "$root/build-package/identity.env"
deb="$root/out/packages/kwarvex_${version}_amd64.deb"
sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)

lintian --fail-on error,warning "$deb"
contents=$(dpkg-deb -c "$deb" | awk '{print $6}')
for file in usr/bin/kwarv usr/share/applications/org.example.kwarvex.desktop \
    usr/share/metainfo/org.example.kwarvex.metainfo.xml \
    usr/share/icons/hicolor/scalable/apps/org.example.kwarvex.svg \
    usr/share/icons/hicolor/32x32/apps/org.example.kwarvex.png \
    usr/share/doc/kwarvex/copyright usr/share/man/man1/kwarv.1.gz; do
    grep -qx "./$file" <<<"$contents" || { echo "missing from the .deb: $file"; exit 1; }
done
unpacked=$(mktemp -d)
trap 'rm -rf "$unpacked"' EXIT
dpkg-deb -x "$deb" "$unpacked"
if readelf -d "$unpacked/usr/bin/kwarv" | grep -E 'RUNPATH|RPATH'; then
    echo "the packaged kwarv carries a library search path"
    exit 1
fi
grep -q "libqt6widgets6" <<<"$(dpkg-deb -f "$deb" Depends)" || { echo "Depends lacks Qt"; exit 1; }

if dpkg-query -W -f='${Status}' kwarvex 2>/dev/null | grep -q installed; then
    echo "kwarvex is installed on this machine already; not touching it"
    exit 1
fi
before=$(dpkg-query -W -f='${Package} ${Version}\n' | sha256sum)
"${sudo[@]}" dpkg -i "$deb"
status=0
QT_QPA_PLATFORM=offscreen timeout 3 /usr/bin/kwarv || status=$?
"${sudo[@]}" dpkg --purge kwarvex
[ "$status" -eq 124 ] || { echo "the installed kwarv did not keep running (status $status)"; exit 1; }
for file in /usr/bin/kwarv /usr/share/applications/org.example.kwarvex.desktop /usr/share/doc/kwarvex; do
    [ ! -e "$file" ] || { echo "left behind: $file"; exit 1; }
done
[ "$(dpkg-query -W -f='${Package} ${Version}\n' | sha256sum)" = "$before" ] ||
    { echo "the package database changed"; exit 1; }
echo ".deb: lintian clean, contents complete, installed, started and purged"
