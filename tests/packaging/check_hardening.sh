#!/usr/bin/env bash
# Checks that the program in the Debian package is hardened: hardening-check on the packaged
# binary, no RUNPATH or RPATH, and Debian's compile flags on every source of the program.
#   check_hardening.sh DEB_DIR BUILD_DIR SOURCE_DIR
set -euo pipefail
out=$1 build_dir=$2 source_dir=$3

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
deb=$(find "$out" -maxdepth 1 -name '*.deb' | head -n 1)
if [ -z "$deb" ]; then
    echo "no package in $out"
    exit 1
fi
dpkg-deb -x "$deb" "$work"
binary="$work/usr/bin/orvaline"

status=0
# Two of its verdicts cannot be "yes" for any program built on Debian 12, so they are checked
# from the compile commands below instead:
# - control-flow protection: glibc's start files (crt1.o, crti.o) carry no IBT/SHSTK note, so
#   the linked program has none whatever its own code was compiled with;
# - fortified functions: the program's memcpy, memmove and memset calls all have sizes that are
#   only known at run time, which _FORTIFY_SOURCE leaves as they are.
if ! hardening-check --nocfprotection --nofortify "$binary"; then
    status=1
fi

if readelf -d "$binary" | grep -Eq '\((RUNPATH|RPATH)\)'; then
    echo "the packaged program has a search path for libraries:"
    readelf -d "$binary" | grep -E '\((RUNPATH|RPATH)\)'
    status=1
fi

commands=$(grep -E "\"command\": .* -c $source_dir/(engine|places|windows)/" \
    "$build_dir/compile_commands.json" || true)
if [ -z "$commands" ]; then
    echo "no compile command of the program's sources in $build_dir/compile_commands.json"
    status=1
fi
for flag in -D_FORTIFY_SOURCE=2 -fstack-protector-strong -fstack-clash-protection -fcf-protection; do
    unhardened=$(grep -v -e " $flag " <<<"$commands" | sed -n 's/.* -c \([^"]*\)".*/\1/p' || true)
    if [ -n "$unhardened" ]; then
        echo "compiled without $flag:"
        echo "$unhardened"
        status=1
    fi
done
exit $status
