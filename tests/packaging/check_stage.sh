#!/usr/bin/env bash
# Checks a DESTDIR install: exactly the expected files, nothing stray, every hicolor PNG really
# of the size its directory claims (icon themes pick images by that name alone), and a menu
# entry whose command and icon are among the installed files.
#   check_stage.sh STAGE_DIR EXPECTED_LIST
set -euo pipefail
stage=$1 expected=$2

actual=$(cd "$stage" && find . \( -type f -o -type l \) | sed 's|^\.||' | LC_ALL=C sort)
wanted=$(LC_ALL=C sort "$expected")
if [ "$actual" != "$wanted" ]; then
    echo "installed files differ from the expected list (< expected, > installed):"
    diff <(echo "$wanted") <(echo "$actual") || true
    exit 1
fi

status=0
while IFS= read -r png; do
    dir_size=$(basename "$(dirname "$(dirname "$png")")")
    image_size=$(file -b "$stage$png" | sed -n 's/^PNG image data, \([0-9]*\) x \([0-9]*\),.*/\1x\2/p')
    if [ "$image_size" != "$dir_size" ]; then
        echo "$png is ${image_size:-not a PNG}, not $dir_size"
        status=1
    fi
done < <(grep '/icons/hicolor/.*\.png$' "$expected")
if ! file -b "$stage$(grep '/scalable/.*\.svg$' "$expected")" | grep -q 'SVG'; then
    echo "the scalable icon is not an SVG image"
    status=1
fi
desktop=$(grep '/applications/.*\.desktop$' "$expected")
exec_name=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$stage$desktop")
icon_name=$(sed -n 's/^Icon=//p' "$stage$desktop")
if [ -z "$exec_name" ] || [ ! -f "$stage/usr/bin/$exec_name" ] || [ ! -x "$stage/usr/bin/$exec_name" ]; then
    echo "the menu entry runs '$exec_name', which is not installed in /usr/bin"
    status=1
fi
if [ -z "$icon_name" ] || ! grep -q "/icons/hicolor/.*/apps/$icon_name\.\(png\|svg\)$" "$expected"; then
    echo "the menu entry's icon '$icon_name' is not an installed hicolor icon"
    status=1
fi
exit $status
