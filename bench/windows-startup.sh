#!/usr/bin/env bash
# Start-up of kwarv.exe under Wine next to a bare Win32 window of the same size (the
# floor), run by turns under one Xvfb with the Wine server kept running: the time from
# launch until the window exists on the X display (median of RUNS runs each, default 15),
# the resident memory of the running program, and the executables' sizes.
# Build first: scripts/build-windows. Needs xwininfo (x11-utils).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build-win-x86_64"
runs=${RUNS:-15}
command -v xwininfo >/dev/null || { echo "needs xwininfo (x11-utils)"; exit 1; }
export WINEPREFIX=$(mktemp -d) WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
inner=$(mktemp)
trap 'rm -rf "$WINEPREFIX" "$inner"' EXIT

cat >"$inner" <<INNER
set -euo pipefail
# A server that stays up between runs, so that no run pays for booting it.
/usr/lib/wine/wineserver -p -f &
sleep 1
/usr/lib/wine/wine64 wineboot --init >/dev/null 2>&1
median() { sort -n | awk '{a[NR]=\$1} END {print a[int((NR+1)/2)]}'; }
once() { # exe title: tenths of a millisecond to the window; resident kB after
    local start=\$(date +%s%N)
    /usr/lib/wine/wine64 "\$1" &
    local pid=\$!
    until xwininfo -name "\$2" >/dev/null 2>&1; do sleep 0.005; done
    echo \$(( (\$(date +%s%N) - start) / 100000 )) >>"\$3.ms"
    sleep 0.5
    grep VmRSS /proc/\$(pgrep -f "\$(basename "\$1")" | head -1)/status | awk '{print \$2}' >"\$3.rss"
    /usr/lib/wine/wine64 taskkill /f /im "\$(basename "\$1")" >/dev/null 2>&1 || true
    wait \$pid || true
}
cd "\$(mktemp -d)"
for i in \$(seq $runs); do
    once "$build/bench/bare_window.exe" bare bare
    once "$build/win32/kwarv.exe" "Kwarvex " kwarv
done
echo "program      to window   resident       file"
for kind in bare:bench/bare_window.exe kwarv:win32/kwarv.exe; do
    name=\${kind%%:*}
    ms=\$(median <\$name.ms)
    printf '%-12s %8.1f ms %8.1f MB %8d kB\n' "\$name" "\$(awk "BEGIN {print \$ms / 10}")" \
        "\$(awk "BEGIN {print \$(cat \$name.rss) / 1024}")" "\$(( \$(stat -c %s "$build/\${kind#*:}") / 1024 ))"
done
/usr/lib/wine/wineserver -k
INNER
xvfb-run -a -s "-screen 0 1280x1024x24" bash "$inner"
