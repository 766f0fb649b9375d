#!/usr/bin/env bash
# Shared by the end-to-end tests: a private Xvfb with no window manager, a
# temporary home, and small probes of the running program.
# Sets: work, DISPLAY, HOME, prefs; defines fail, wait_until, game_window,
# window_named, pixel, lit, area, window_part_lit, wait_for_exit.
source "$(dirname "${BASH_SOURCE[0]}")/wait_for_exit.sh"
work=$(mktemp -d)
trap 'kill $xvfb 2>/dev/null; rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

# Xvfb picks a free display itself and writes its number to fd 3.
# A script may set xvfb_size (WIDTHxHEIGHT) before sourcing this file, and
# xvfb_framebuffer=1 to have the screen kept in the file $work/fb/Xvfb_screen0.
framebuffer=()
if [ -n "${xvfb_framebuffer:-}" ]; then
  mkdir "$work/fb"
  framebuffer=(-fbdir "$work/fb")
fi
Xvfb -displayfd 3 -screen 0 "${xvfb_size:-1024x768}x24" -nolisten tcp -noreset "${framebuffer[@]}" \
  3>"$work/display" >/dev/null 2>&1 &
xvfb=$!
wait_until test -s "$work/display" || fail "Xvfb did not start"
export DISPLAY=:$(head -1 "$work/display")
wait_until eval 'xdpyinfo >/dev/null 2>&1' || fail "cannot reach the X server at $DISPLAY"

export HOME=$work/home XDG_DATA_HOME= XDG_CONFIG_HOME= XDG_CACHE_HOME= QT_QPA_PLATFORM=xcb
mkdir -p "$HOME"
prefs="$HOME/.local/share/Application Support/com.larkfen.pemola/preferences"

# The viewable windows of that title, one id a line.
viewable_named() {
  local w
  for w in $(xdotool search --name "^$1\$" 2>/dev/null); do
    xwininfo -id "$w" 2>/dev/null | grep -q IsViewable && echo "$w"
  done
}
# The viewable window of that title, once there is one.
window_named() {
  local found name=$1
  wait_until eval 'found=$(viewable_named "$name" | head -1); [ -n "$found" ]' || return 1
  echo "$found"
}
# The game window once the program has settled in MODE (fullscreen or
# windowed, as the program will open): it is the only viewable window
# titled Pemola, fullscreen or not as asked. A launch or a switch of mode
# shows the new window first and closes the old one after, so a window
# seen a moment ago may be gone: one that is no longer there is not taken.
game_window() {
  local mode=${1:-any} found
  wait_until eval 'found=$(viewable_named Pemola); [ -n "$found" ] && [ "$(wc -w <<<"$found")" = 1 ] &&
                   is_mode "$found" "$mode"' || return 1
  echo "$found"
}
is_mode() {
  local size screen
  size=$(xwininfo -id "$1" 2>/dev/null | awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { if (w) print w "x" h }')
  [ -n "$size" ] || return 1
  [ "$2" = any ] && return 0
  screen=$(xdpyinfo | awk '/dimensions:/ { print $2; exit }')
  if [ "$2" = fullscreen ]; then [ "$size" = "$screen" ]; else [ "$size" != "$screen" ]; fi
}

# The colour of one pixel of the screen as "r,g,b".
pixel() {
  import -window root "$work/shot.png"
  convert "$work/shot.png" -crop "1x1+$1+$2" -depth 8 txt:- | tail -1 | sed -E 's/.*\(([0-9]+),([0-9]+),([0-9]+).*/\1,\2,\3/'
}
# Whether any of the given "x,y" points of the screen is not black.
lit() {
  local p format=
  for p in "$@"; do format+="%[fx:p{$p}.r+p{$p}.g+p{$p}.b] "; done
  import -window root "$work/lit.png" 2>/dev/null || return 1
  convert "$work/lit.png" -format "$format" info: | tr ' ' '\n' | grep -qv -e '^0$' -e '^$'
}
# "lit" when the screen has bright pixels (as the pieces and the header
# have, and not when dimmed or black) in the area WxH+X+Y, else "dim";
# fails when the screen cannot be read.
area() {
  local shot=$work/area-$BASHPID.png
  import -window root "$shot" 2>/dev/null || return 1
  case $(convert "$shot" -crop "$1" +repage -colorspace gray -format '%[fx:maxima > 0.5]' info: 2>/dev/null) in
    1) echo lit ;;
    0) echo dim ;;
    *) return 1 ;;
  esac
}
# The same for the window between FROM and TO fifths of its height.
window_part() {
  local geometry
  geometry=$(xwininfo -id "$1" 2>/dev/null | awk -v from="$2" -v to="$3" '
    /Absolute upper-left X:/ { x = $4 } /Absolute upper-left Y:/ { y = $4 } /Width:/ { w = $2 } /Height:/ { h = $2 }
    END { if (w) printf "%dx%d+%d+%d", w, h * (to - from) / 5, x, y + h * from / 5 }')
  [ -n "$geometry" ] && area "$geometry"
}
window_part_lit() { [ "$(window_part "$@")" = lit ]; }
# Points over the board of a 1024 x 768 fullscreen window.
board_points=()
for x in 300 400 500 600 700; do for y in 150 250 350 450; do board_points+=("$x,$y"); done; done
