#!/usr/bin/env bash
# Start-up time, memory and idle CPU of the main window next to a bare Qt window with as
# many widgets, side by side under one Xvfb: medians of RUNS runs (default 7), then one
# idle run of IDLE seconds (default 30) each. Build first (scripts/test or scripts/run).
#   bench/startup.sh [build-dir]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
probe="${1:-$root/build}/bench/startup_probe"
runs=${RUNS:-7}
idle=${IDLE:-30}

inner=$(mktemp)
trap 'rm -f "$inner"' EXIT
cat > "$inner" <<INNER
set -euo pipefail
median() { sort -n | awk '{a[NR]=\$1} END {print a[int((NR+1)/2)]}'; }
for kind in bare bare-timer kwarvex kwarvex-combination; do
    : > /tmp/kwarvex-startup-\$kind
done
for i in \$(seq $runs); do
    for kind in bare bare-timer kwarvex kwarvex-combination; do
        KWARVEX_LAUNCH_NS=\$(date +%s%N) "$probe" \$kind 0 >> /tmp/kwarvex-startup-\$kind
    done
done
printf '%-20s %16s %10s %18s\n' window first_paint_ms rss_mb idle_cpu_percent
for kind in bare bare-timer kwarvex kwarvex-combination; do
    paint=\$(grep first_paint_ms /tmp/kwarvex-startup-\$kind | cut -d' ' -f2 | median)
    rss=\$(grep rss_kb /tmp/kwarvex-startup-\$kind | cut -d' ' -f2 | median)
    cpu=\$(KWARVEX_LAUNCH_NS=\$(date +%s%N) "$probe" \$kind $idle | grep idle_cpu | cut -d' ' -f2)
    printf '%-20s %16s %10.1f %18s\n' \$kind \$paint \$(awk "BEGIN {print \$rss / 1024}") \$cpu
done
INNER
xvfb-run -a -s '-screen 0 1024x768x24' env QT_QPA_PLATFORM=xcb bash "$inner"
