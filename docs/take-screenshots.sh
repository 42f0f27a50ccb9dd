#!/usr/bin/env bash
# Takes the README's screenshots: starts Orvaline on a virtual display with a window manager,
# enters the first example day through the input window, captures each window, then has the
# city window compute Paris on 21/06/2027 and captures it and the main window again, then the
# main window with the hour running as the script runs ("Maintenant"), the hours of Vénus found
# and one chosen, the mark of midnight with its date under the pointer; last, through
# take-city-screenshots.sh, the two windows side by side at three screen sizes and the "Lune" tab.
# Needs xvfb, openbox, xdotool, imagemagick and x11-utils (xwininfo); run after ./build.sh has
# built the program.
set -euo pipefail

missing=()
for tool in Xvfb:xvfb openbox:openbox xdotool:xdotool import:imagemagick xwininfo:x11-utils; do
    command -v "${tool%%:*}" >/dev/null 2>&1 || missing+=("${tool#*:}")
done
if [ ${#missing[@]} -gt 0 ]; then
    echo "take-screenshots.sh: install ${missing[*]} first (sudo apt install ${missing[*]})" >&2
    exit 1
fi

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
program="${1:-$here/../build/windows/orvaline}"
display=${SCREENSHOT_DISPLAY:-:47}

Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
trap 'kill $(jobs -p) 2>/dev/null || true' EXIT
export DISPLAY=$display
sleep 1
openbox >/dev/null 2>&1 &
sleep 1
"$program" >/dev/null 2>&1 &
sleep 2

main=$(xdotool search --sync --onlyvisible --name '^Orvaline$' | head -n 1)
capture() { # window id, output file
    import -window "$1" -frame "$here/$2"
}

# The menu bar's commands, at their place in the main window's client area.
xdotool mousemove --window "$main" 140 9 click 1
input=$(xdotool search --sync --onlyvisible --name '^Entrez les informations$' | head -n 1)
# Keep the input window clear of the main window, whose picture is taken from the screen.
xdotool windowmove --sync "$input" 0 0
xdotool windowactivate --sync "$input"
# The button has the focus; Shift+Tab walks up from the sunrise hour to the weekday.
for text in 06 30 19 00; do
    xdotool key shift+Tab type "$text"
done
xdotool key shift+Tab ctrl+a
xdotool type Lundi
xdotool key shift+Tab space
sleep 1
capture "$input" input-window.png
capture "$main" main-window.png

xdotool mousemove --window "$main" 378 9 click 1
sleep 1
# The About window has no title of its own, so the window system names it after the program;
# it is the other mapped window of the program.
about=
for id in $(xdotool search --class Orvaline); do
    if [ "$id" != "$main" ] && [ "$id" != "$input" ] && xwininfo -id "$id" | grep -q IsViewable; then
        about=$id
    fi
done
import -window "$about" "$here/about-window.png"
# "Fermer", at its place in the About window's client area inside its one-pixel border.
xdotool mousemove --window "$about" 393 293 click 1

# "Choisir la ville et la date": Paris picked from its list, 21/06/2027, and the press. The main
# window moves down so that the city window, at the top left with its title bar, leaves it
# clear.
xdotool windowmove --sync "$main" 640 330
xdotool mousemove --window "$main" 288 9 click 1
city=$(xdotool search --sync --onlyvisible --name '^Ville et date$' | head -n 1)
xdotool windowmove --sync "$city" 0 30
xdotool windowactivate --sync "$city"
# "Ville" has the focus; the list opens on the place the name means, which Enter picks.
xdotool type --delay 50 Paris
sleep 1
xdotool key Return
# Tab selects the day of the date, which moves on by itself as each part is typed; five more
# Tabs reach the button, past "Maintenant" and the three fields of the point.
xdotool key Tab type 21062027
xdotool key Tab Tab Tab Tab Tab space
sleep 1
capture "$city" city-window.png
capture "$main" main-window-paris.png

# "Maintenant", four Shift+Tabs up from the button: the planetary day running as the pictures
# are taken, its hour marked.
xdotool key shift+Tab shift+Tab shift+Tab shift+Tab space
sleep 1
main_now=$(xdotool search --sync --onlyvisible --name '^Orvaline — Paris — ' | head -n 1)
capture "$main_now" main-window-now.png

# "Prochaines heures": Vénus on its own day, from the hour running now, and the first hour found
# chosen, all with the keys: from "Maintenant", seven Tabs past the point's fields, the button,
# the summary and the tabs reach "Planète"; six more from "Seulement le jour de la planète",
# past the hours, the span and the Moon's conditions, reach "Chercher"; one more the list.
xdotool key Tab Tab Tab Tab Tab Tab Tab V
xdotool key Tab space
xdotool key Tab Tab Tab Tab Tab Tab space
sleep 1
xdotool key Tab Return
sleep 1
capture "$city" next-hours.png
capture "$main_now" main-window-chosen.png

# The mark of midnight: the pointer on the blue bar of "Nuit", beside the last hours of the night,
# which always come after midnight, shows the date that begins there. The tooltip is a window of
# its own, so the picture is taken from the screen over the main window's place.
xdotool mousemove --window "$main_now" 260 290
sleep 0.3
xdotool mousemove --window "$main_now" 261 291
sleep 2
import -window "$main_now" -frame -screen "$here/main-window-midnight.png"
kill "$xvfb_pid"
wait "$xvfb_pid" 2>/dev/null || true

# The city window beside the main one at three screen sizes, and its "Lune" tab, each size on a
# display of its own.
SCREENSHOT_DISPLAY=$display "$here/take-city-screenshots.sh" "$program"
