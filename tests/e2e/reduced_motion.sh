#!/usr/bin/env bash
# Reduced motion end to end: the real game under Xvfb, in a D-Bus session
# of its own, with each of the desktop's three places to ask for it set in
# turn: GNOME's enable-animations (through dconf, on the private bus), KDE's
# AnimationDurationFactor in kdeglobals, and the portal's reduced-motion
# (the stand-in tests/support/portal_stand_in.py on the private bus). While
# one asks, a reload delivers one changed frame to the X server instead of a
# slide's fifteen; once it no longer asks, the slide is back. The frames are
# counted as tools/measure/transition_frames.sh counts them, from the
# screen file of an Xvfb started with -fbdir, by fb_sampler.
# Usage: reduced_motion.sh PROGRAM FB_SAMPLER
set -u
pemola=$1 sampler=$2
here=$(cd "$(dirname "$0")" && pwd)
xvfb_size=800x600 xvfb_framebuffer=1
source "$here/xvfb_common.sh"
trap 'kill ${pid:-} ${sampling:-} ${portal:-} ${bus:-} $xvfb 2>/dev/null; wait 2>/dev/null; rm -rf "$work"' EXIT

export XDG_RUNTIME_DIR=$work/runtime GSETTINGS_BACKEND=dconf
mkdir -m 700 "$XDG_RUNTIME_DIR"
dbus-daemon --session --nofork --print-address=3 3>"$work/bus" >/dev/null 2>&1 &
bus=$!
wait_until test -s "$work/bus" || fail "no private session bus"
export DBUS_SESSION_BUS_ADDRESS=$(head -1 "$work/bus")
/usr/bin/python3 "$here/../support/portal_stand_in.py" >"$work/portal" &
portal=$!
wait_until grep -q ready "$work/portal" || fail "the portal stand-in did not start"

portal_set() {
  dbus-send --session --print-reply --dest=org.freedesktop.portal.Desktop /org/freedesktop/portal/desktop \
    com.larkfen.PemolaTest.PortalStandIn.Set string:org.freedesktop.appearance string:reduced-motion \
    "variant:uint32:$1" >/dev/null || fail "the portal stand-in did not take reduced-motion $1"
}
kde_factor() {
  mkdir -p "$HOME/.config"
  printf '[KDE]\nAnimationDurationFactor=%s\n' "$1" >"$HOME/.config/kdeglobals.new"
  mv "$HOME/.config/kdeglobals.new" "$HOME/.config/kdeglobals"
}
gnome_animations() {
  gsettings set org.gnome.desktop.interface enable-animations "$1" || fail "gsettings set $1"
  [ "$(gsettings get org.gnome.desktop.interface enable-animations)" = "$1" ] || fail "dconf did not keep $1"
}

frames=
reload() {
  frames=$(python3 "$here/reload_frames.py" "$work/samples") || fail "a reload's frames did not settle"
  echo "$1: a reload delivered $frames frame(s)"
}
# A change reaches the game through its event loop while the script goes
# on: the first reloads after it may still slide. Up to 20 reloads, until
# one is a single frame; the next one must be too.
expect_cut() {
  local n
  for n in $(seq 20); do
    reload "$1"
    [ "$frames" = 1 ] && break
  done
  [ "$frames" = 1 ] || fail "$1: no reload was a single frame"
  reload "$1, again"
  [ "$frames" = 1 ] || fail "$1: the next reload delivered $frames frames"
}
expect_slide() {
  local n
  for n in $(seq 20); do
    reload "$1"
    [ "$frames" -ge 3 ] && return
  done
  fail "$1: no reload slid (last $frames frames)"
}

# GNOME asks before the launch.
gnome_animations false
"$pemola" &
pid=$!
win=$(game_window fullscreen) || fail "no fullscreen window"
wait_until lit "${board_points[@]}" || fail "the board shows nothing"
xdotool windowfocus --sync "$win"
# The pointer away from the sampled rows and the edges (see transition_frames.sh).
xdotool mousemove 5 540
"$sampler" "$work/fb/Xvfb_screen0" >"$work/samples" &
sampling=$!
wait_until test -s "$work/samples" || fail "no samples of the screen"

expect_cut "GNOME animations off before the launch"
gnome_animations true
expect_slide "GNOME animations on"
kde_factor 0
expect_cut "KDE factor 0"
kde_factor 1
expect_slide "KDE factor 1"
portal_set 1
expect_cut "portal reduced-motion 1"
portal_set 0
expect_slide "portal reduced-motion 0"
kill -0 $pid 2>/dev/null || fail "the game ended"
echo "PASS"
