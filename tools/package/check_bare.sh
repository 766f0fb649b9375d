#!/usr/bin/env bash
# Installs the Debian package on a bare Debian 12 and runs it there: a
# minbase chroot made with debootstrap from the mirror this machine's apt
# uses, `apt-get install ./pemola_*.deb` in it (without recommended
# packages, so the declared dependencies alone must do), then the installed
# /usr/bin/pemola started inside with a fresh home. The X server (Xvfb with
# no window manager) runs outside and its socket is bound into the chroot,
# so that nothing but the package and what it pulls in is installed there.
# Needs root, debootstrap and a few minutes. Not part of `make test`.
# Usage: tools/package/check_bare.sh [pemola_<version>_<arch>.deb]
set -u
cd "$(dirname "$0")/../.."
deb=${1:-$(ls build/pemola_*.deb 2>/dev/null | head -1)}
[ -n "$deb" ] && [ -f "$deb" ] || { echo "FAIL: no package; run make package first"; exit 1; }
[ "$(id -u)" = 0 ] || { echo "FAIL: needs root for debootstrap and chroot"; exit 1; }
command -v debootstrap >/dev/null || { echo "FAIL: debootstrap is missing (tools/setup.sh installs it)"; exit 1; }
deb=$(realpath "$deb")
root=$(realpath -m build/bare-bookworm)
log=$(realpath -m build/bare-bookworm.log)

source tests/e2e/xvfb_common.sh
mounted=()
cleanup() {
  kill ${pid:-} 2>/dev/null
  for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do umount "${mounted[i]}"; done
  # Removed only when nothing is mounted below it any more.
  if [ -d "$root" ] && ! grep -q " $root/" /proc/mounts && [ -z "${PEMOLA_KEEP_BARE:-}" ]; then rm -rf "$root"; fi
  kill $xvfb 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
source tools/package/bare_debian.sh
make_bare_root
mount -t proc proc "$root/proc" && mounted+=("$root/proc") || fail "cannot mount proc in the chroot"
mkdir -p "$root/tmp/.X11-unix"
mount --bind /tmp/.X11-unix "$root/tmp/.X11-unix" && mounted+=("$root/tmp/.X11-unix") || fail "cannot bind the X socket"
before=$(in_root dpkg-query -W -f '${Package}\n' | wc -l)

step "apt-get install --no-install-recommends ./$(basename "$deb")"
cp "$deb" "$root/tmp/"
in_root apt-get update >>"$log" 2>&1 || fail "apt-get update in the chroot"
in_root sh -c "cd /tmp && apt-get install -y --no-install-recommends ./$(basename "$deb")" >>"$log" 2>&1 ||
  { tail -20 "$log"; fail "apt-get install of the package"; }
after=$(in_root dpkg-query -W -f '${Package}\n' | wc -l)
step "installed: pemola $(in_root dpkg-query -W -f '${Version}' pemola), $((after - before)) packages added to $before"

step "running /usr/bin/pemola in the chroot"
mkdir -p "$root/tmp/home" "$root/tmp/elsewhere" "$root/tmp/runtime" && chmod 700 "$root/tmp/runtime"
chroot "$root" env -i DISPLAY="$DISPLAY" HOME=/tmp/home XDG_RUNTIME_DIR=/tmp/runtime LANG=C.UTF-8 \
  sh -c 'cd /tmp/elsewhere && exec /usr/bin/pemola' >"$work/pemola.log" 2>&1 &
pid=$!
win=$(game_window fullscreen) || { cat "$work/pemola.log"; fail "no window appeared"; }
wait_until lit 512,3 || fail "no header bar at the top ($(pixel 512 3))"
wait_until lit "${board_points[@]}" || fail "the board shows nothing: the pictures were not found"
import -window root build/bare-bookworm.png
xdotool windowfocus "$win"
xdotool key space
sleep 1
kill -0 $pid 2>/dev/null || fail "the program ended during the blankout"
# An answer, right or wrong, plays a sound.
xdotool key 1
sleep 1.5
xdotool key ctrl+q
wait_for_exit $pid
[ "$status" = 0 ] || { cat "$work/pemola.log"; fail "Ctrl+Q: status $status"; }
[ -s "$root/tmp/home/.local/share/Application Support/com.larkfen.pemola/preferences" ] || fail "no preferences written"
step "what the program printed:"
cut -c1-200 "$work/pemola.log" | sed 's/^/  /'
step "screen saved to build/bare-bookworm.png"
echo "PASS"
