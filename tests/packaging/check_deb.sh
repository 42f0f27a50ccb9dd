#!/usr/bin/env bash
# Checks the Debian package: the file name that build.sh promises, the same files as a DESTDIR
# install, and a Depends that dpkg-shlibdeps filled in, beside the fonts the forms need.
#   check_deb.sh DEB_DIR VERSION EXPECTED_LIST
set -euo pipefail
out=$1 version=$2 expected=$3

arch=$(dpkg --print-architecture)
deb="$out/orvaline_${version}_${arch}.deb"
found=$(find "$out" -maxdepth 1 -name '*.deb' -printf '%f\n')
if [ "$found" != "$(basename "$deb")" ]; then
    echo "expected exactly $(basename "$deb") in $out, found: ${found:-nothing}"
    exit 1
fi

status=0
# Regular files and links only: dpkg-deb lists directories too.
listed=$(dpkg-deb -c "$deb" | awk '$1 ~ /^[-l]/ { print $6 }' | sed 's|^\.||' | LC_ALL=C sort)
wanted=$(LC_ALL=C sort "$expected")
if [ "$listed" != "$wanted" ]; then
    echo "packaged files differ from the expected list (< expected, > packaged):"
    diff <(echo "$wanted") <(echo "$listed") || true
    status=1
fi

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = orvaline ] || { echo "Package is '$(field Package)'"; status=1; }
[ "$(field Version)" = "$version" ] || { echo "Version is '$(field Version)'"; status=1; }
[ "$(field Architecture)" = "$arch" ] || { echo "Architecture is '$(field Architecture)'"; status=1; }

depends=$(field Depends)
echo "Depends: $depends"
entries=${depends//, /$'\n'}
# Versioned libc6 and libqt6 entries only come from dpkg-shlibdeps reading the binary.
for pattern in 'libc6 \(>= [^)]+\)' 'libqt6widgets6 \(>= [^)]+\)' 'libqt6core6 \(>= [^)]+\)' \
    'libstdc\+\+6 \(>= [^)]+\)' 'fonts-liberation2' 'fonts-dejavu-core'; do
    if ! grep -Exq "$pattern" <<<"$entries"; then
        echo "Depends lacks an entry matching $pattern"
        status=1
    fi
done
exit $status
