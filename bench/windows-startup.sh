#!/usr/bin/env bash
# Start-up of kwarv.exe under Wine next to the floor: a bare Win32 window of the same size
# with as many controls and the same clock (bench/bare_window.cpp), plain and themed (with
# kwarv.exe's manifest and the common controls). bench/windows_launcher.exe starts each
# pair by turns, RUNS times (default 21), and times each program from CreateProcess to
# its first idle (WaitForInputIdle: windows made, shown and painted), with its working set.
# One Wine server, kept running, serves every run. Build first: scripts/build-windows.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build-win-x86_64"
runs=${RUNS:-21}
export WINEPREFIX=$(mktemp -d) WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
trap 'rm -rf "$WINEPREFIX"' EXIT
xvfb-run -a -s "-screen 0 1280x1024x24" bash -c "
    /usr/lib/wine/wineserver -p -f &
    /usr/lib/wine/wine64 wineboot --init >/dev/null 2>&1
    for floor in bare_window bare_themed_window; do
        echo \"== \$floor (first) against kwarv.exe (second), started by turns\"
        /usr/lib/wine/wine64 '$build/bench/windows_launcher.exe' $runs \
            '$build/bench/'\$floor.exe '$build/win32/kwarv.exe'
    done
    /usr/lib/wine/wineserver -k"
