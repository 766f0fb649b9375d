#!/usr/bin/env bash
# A preferences file that the player's own user may not read, or may not
# write, is never replaced: a launch plays with the defaults, its quit
# leaves the file byte for byte as it was, and a later launch that can read
# it finds it whole. Run as an ordinary user: as root, the game is started
# as nobody, since root may read and write any file.
# Usage: unreadable_prefs.sh PROGRAM PREFS_TOOL
set -u
pemola=$1
prefs_tool=$2
here=$(dirname "$0")
source "$here/xvfb_common.sh"
trap 'kill ${pid:-} $xvfb 2>/dev/null; rm -rf "$work"' EXIT

as_player=()
if [ "$(id -u)" = 0 ]; then
  as_player=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
  chmod 755 "$work"
  chown nobody "$HOME"
fi
"${as_player[@]}" true || fail "cannot run as an ordinary user: ${as_player[*]}"
echo "the game runs as $("${as_player[@]}" id -un)"
folder=$(dirname "$prefs")

for mode in 000 200 444; do
  what="a file of mode $mode"
  rm -rf "$HOME/.local"
  QT_QPA_PLATFORM=offscreen "${as_player[@]}" "$prefs_tool" windowed 5 >/dev/null || fail "$what: no preferences to start from"
  cp "$prefs" "$work/before"
  inode=$(stat -c %i "$prefs")
  chmod "$mode" "$prefs"
  "${as_player[@]}" "$pemola" >"$work/pemola.log" 2>&1 &
  pid=$!
  game_window any >/dev/null || fail "$what: no game window; $(tail -3 "$work/pemola.log")"
  kill -TERM $pid
  wait_for_exit $pid
  [ "$status" = 0 ] || fail "$what: status $status; $(tail -3 "$work/pemola.log")"
  [ "$(stat -c %i "$prefs")" = "$inode" ] || fail "$what: the file was replaced"
  chmod 600 "$prefs"
  cmp -s "$work/before" "$prefs" || fail "$what: the file was rewritten"
  [ "$(ls -A "$folder")" = preferences ] || fail "$what: the folder holds $(ls -A "$folder" | tr '\n' ' ')"
  QT_QPA_PLATFORM=offscreen "${as_player[@]}" "$prefs_tool" show | grep -q '^Score Ines K.|27|' ||
    fail "$what: the next launch does not find the table"
  echo "ok: $what"
done
