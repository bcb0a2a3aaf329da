#!/usr/bin/env bash
# Start-up time, memory and idle CPU of the real kwarv next to a separate bare Qt program
# with as many widgets and the same clock tick, taken by turns under one Xvfb: medians of
# RUNS runs (default 9) from launch to the first paint, then one idle run of IDLE seconds
# (default 30) each. Both run with the same probe preloaded. Build first (scripts/test).
#   bench/startup.sh [build-dir]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="${1:-$root/build}"
runs=${RUNS:-9}
idle=${IDLE:-30}

inner=$(mktemp)
out=$(mktemp -d)
trap 'rm -rf "$inner" "$out"' EXIT
cat > "$inner" <<INNER
set -euo pipefail
export LD_PRELOAD="$build/bench/libstartup_probe.so"
median() { sort -n | awk '{a[NR]=\$1} END {print a[int((NR+1)/2)]}'; }
run() { # kind [idle-seconds]
    case \$1 in
    bare) program="$build/bench/bare_qt_window" ;;
    *) program="$build/kwarv" ;;
    esac
    KWARVEX_CHOOSE=\$([ "\$1" = kwarvex-combination ] && echo 1 || echo 0) \\
        KWARVEX_IDLE_SECONDS=\${2:-0} KWARVEX_LAUNCH_NS=\$(date +%s%N) "\$program"
}
# By turns, the first of each pair alternating, and a pause before each start: a program
# started straight after the other pays for the X server still tidying up after it, which
# made whichever ran second look slower.
for i in \$(seq $runs); do
    kinds="bare kwarvex"
    [ \$((i % 2)) -eq 0 ] && kinds="kwarvex bare"
    for kind in \$kinds; do
        sleep 0.2
        run \$kind >> "$out/\$kind"
    done
done
printf '%-20s %16s %10s %18s\n' program first_paint_ms rss_mb idle_cpu_percent
for kind in bare kwarvex kwarvex-combination; do
    paint=- rss=-
    if [ -f "$out/\$kind" ]; then
        paint=\$(grep first_paint_ms "$out/\$kind" | cut -d' ' -f2 | median)
        rss=\$(grep rss_kb "$out/\$kind" | cut -d' ' -f2 | median | awk '{printf "%.1f", \$1 / 1024}')
    fi
    cpu=\$(run \$kind $idle | grep idle_cpu | cut -d' ' -f2)
    printf '%-20s %16s %10s %18s\n' \$kind \$paint \$rss \$cpu
done
INNER
xvfb-run -a -s '-screen 0 1024x768x24' env QT_QPA_PLATFORM=xcb bash "$inner"
