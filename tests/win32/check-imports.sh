#!/usr/bin/env bash
# Both kwarv.exe import only functions documented for Windows 7 SP1 or earlier: every
# import must be on tests/win32/windows7-imports.txt, which says where each is documented.
# Arguments: the widths to check (x86_64, i686); both by default.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
kept=$(grep -v '^#' "$root/tests/win32/windows7-imports.txt" | awk '{print $1, $2}')
status=0
arches=("$@")
[ $# -gt 0 ] || arches=(x86_64 i686)
for arch in "${arches[@]}"; do
    exe="$root/build-win-$arch/win32/kwarv.exe"
    imports=$("$arch-w64-mingw32-objdump" -p "$exe" |
        awk '/DLL Name:/ {dll = toupper($3); next} /^\t[0-9a-f]+\t +[0-9]+ +[A-Za-z_]/ {print dll, $NF}')
    unknown=$(comm -23 <(sort -u <<<"$imports") <(sort -u <<<"$kept"))
    if [ -n "$unknown" ]; then
        echo "$exe imports what Windows 7 may lack:"
        sed 's/^/  /' <<<"$unknown"
        status=1
    else
        echo "$exe: $(wc -l <<<"$imports") imports, all documented for Windows 7"
    fi
done
exit $status
