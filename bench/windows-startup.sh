#!/usr/bin/env bash
# Start-up of kwarv.exe under Wine next to a bare Win32 window of the same size, side by
# side under one Xvfb with the Wine server kept running: the time from launch until the
# window exists on the X display (medians of RUNS runs, default 9), the resident memory of
# the running program, and the executables' sizes. Build first: scripts/build-windows.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build-win-x86_64"
runs=${RUNS:-9}
command -v xwininfo >/dev/null || { echo "needs xwininfo (x11-utils)"; exit 1; }
export WINEPREFIX=$(mktemp -d) WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
trap 'rm -rf "$WINEPREFIX"' EXIT

inner=$(mktemp)
cat >"$inner" <<INNER
set -euo pipefail
# A server that stays up between runs, so that no run pays for booting it.
/usr/lib/wine/wineserver -p -f &
sleep 1
/usr/lib/wine/wine64 wineboot --init >/dev/null 2>&1
median() { sort -n | awk '{a[NR]=\$1} END {print a[int((NR+1)/2)]}'; }
measure() { # exe title
    local times=() rss=0
    for i in \$(seq $runs); do
        local start=\$(date +%s%N)
        /usr/lib/wine/wine64 "\$1" &
        local pid=\$!
        until xwininfo -root -tree 2>/dev/null | grep -q "\"\$2\""; do sleep 0.002; done
        times+=(\$(( (\$(date +%s%N) - start) / 100000 )))
        sleep 0.5
        rss=\$(grep VmRSS /proc/\$(pgrep -f "\$(basename "\$1")" | head -1)/status | awk '{print \$2}')
        /usr/lib/wine/wine64 taskkill /f /im "\$(basename "\$1")" >/dev/null 2>&1 || true
        wait \$pid || true
    done
    local ms=\$(printf '%s\n' "\${times[@]}" | median)
    printf '%-12s %8.1f ms %8.1f MB %8d kB\n' "\$(basename "\$1")" "\$(awk "BEGIN {print \$ms / 10}")" \
        "\$(awk "BEGIN {print \$rss / 1024}")" "\$(( \$(stat -c %s "\$1") / 1024 ))"
}
echo "program      to window   resident       file"
measure "$build/bare_window.exe" bare
measure "$build/win32/kwarv.exe" "Kwarvex "
/usr/lib/wine/wineserver -k
INNER
xvfb-run -a -s "-screen 0 1280x1024x24" bash ${TRACE:+-x} "$inner"
rm -f "$inner"
