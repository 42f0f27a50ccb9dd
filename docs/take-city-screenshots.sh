#!/usr/bin/env bash
# Takes the screenshots of "Ville et date" beside the main window: at 1280x1024, 1366x768 and
# 1920x1080, each on a virtual display of its own with the openbox window manager, Paris picked
# and computed for the day the script runs; and, at the last size, the "Lune" tab alone.
# Needs xvfb, openbox, xdotool, imagemagick and x11-utils; run after ./build.sh has built the program.
set -euo pipefail

for tool in Xvfb openbox xdotool import xwininfo; do
    command -v "$tool" >/dev/null 2>&1 || {
        echo "take-city-screenshots.sh: $tool is missing" >&2
        exit 1
    }
done

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
program="${1:-$here/../build/windows/orvaline}"
display=${SCREENSHOT_DISPLAY:-:48}
export DISPLAY=$display

for size in 1280x1024 1366x768 1920x1080; do
    Xvfb "$display" -screen 0 "${size}x24" -nolisten tcp >/dev/null 2>&1 &
    xvfb_pid=$!
    sleep 1
    openbox >/dev/null 2>&1 &
    openbox_pid=$!
    sleep 1
    "$program" >/dev/null 2>&1 &
    program_pid=$!
    sleep 2
    main=$(xdotool search --sync --onlyvisible --name '^Orvaline$' | head -n 1)
    # "Choisir la ville et la date", at its place in the main window's menu bar.
    xdotool mousemove --window "$main" 288 9 click 1
    city=$(xdotool search --sync --onlyvisible --name '^Ville et date$' | head -n 1)
    xdotool windowactivate --sync "$city"
    # "Ville" has the focus: Enter picks the place the list opens on, Enter again computes.
    xdotool type --delay 50 Paris
    sleep 1
    xdotool key Return
    sleep 0.5
    xdotool key Return
    sleep 1
    import -window root "$here/city-window-$size.png"
    if [ "$size" = 1920x1080 ]; then
        # The "Lune" tab, the second of the tab bar under the summary line.
        x=$(xwininfo -id "$city" | sed -n 's/.*Absolute upper-left X: *//p')
        y=$(xwininfo -id "$city" | sed -n 's/.*Absolute upper-left Y: *//p')
        xdotool mousemove $((x + 150)) $((y + 233)) click 1
        sleep 1
        import -window "$city" -frame "$here/moon-section.png"
    fi
    kill "$program_pid" "$openbox_pid" "$xvfb_pid" 2>/dev/null || true
    wait 2>/dev/null || true
done
