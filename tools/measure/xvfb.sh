# Sourced by the measuring and screenshot scripts: start_xvfb SIZE [ARGS...]
# starts a private Xvfb of that size (e.g. 1280x800) with no window manager,
# any further Xvfb arguments and a temporary home, sets work (unless the
# caller made it already), DISPLAY and HOME, and cleans up at exit along
# with the process in $pid, if any, and the folder screen_folder made.
start_xvfb() {
  work=${work:-$(mktemp -d)}
  # A display file of an earlier Xvfb must not be taken for this one's.
  rm -f "$work/display"
  Xvfb -displayfd 3 -screen 0 "${1}x24" -nolisten tcp -noreset "${@:2}" 3>"$work/display" >/dev/null 2>&1 &
  xvfb=$!
  trap 'kill ${pid:-} $xvfb 2>/dev/null; wait 2>/dev/null; rm -rf "$work" ${screen_dir:+"$screen_dir"}' EXIT
  # Up to a minute: a busy machine may take that long to start it.
  for _ in $(seq 600); do [ -s "$work/display" ] && break; sleep 0.1; done
  [ -s "$work/display" ] || { echo "start_xvfb: Xvfb did not start" >&2; exit 1; }
  export DISPLAY=:$(head -1 "$work/display") HOME=$work/home
  mkdir -p "$HOME"
}

# Prints the game's viewable window once there is one, waiting up to 10 s;
# fails when none came.
game_window() {
  local w
  for _ in $(seq 100); do
    for w in $(xdotool search --name '^Pemola$' 2>/dev/null); do
      xwininfo -id "$w" 2>/dev/null | grep -q IsViewable && { echo "$w"; return 0; }
    done
    sleep 0.1
  done
  return 1
}

# Sets screen_dir to a new folder for the X server's screen file (-fbdir), in
# memory where /dev/shm is there. On a disk the file system handles every
# page the server writes, 33 MB a frame at 3840 x 2160, and now and then
# holds a frame back by tens of ms: a delay of the probe, not of the program.
screen_folder() {
  screen_dir=$(mktemp -d -p /dev/shm 2>/dev/null || mktemp -d)
}
