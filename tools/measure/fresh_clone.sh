#!/usr/bin/env bash
# Measures the newcomer's path on a bare Debian 12: a minbase chroot made
# with debootstrap, with only git, make and sudo added (what the README asks
# for), and a user "newcomer" who may use sudo without a password. As that
# user: `git clone` of this repository, then `make run`; the time is taken
# from the start of the clone to the first game window on the screen (an
# Xvfb outside the chroot, its socket bound in). Prints the times of the
# clone, of setup and of the first window. Needs root and the network.
# Not part of make test.
# Usage: tools/measure/fresh_clone.sh [repository]   (this checkout by default;
#        its committed state is what is cloned)
set -u
cd "$(dirname "$0")/../.."
repo=$(realpath "${1:-.}")
[ "$(id -u)" = 0 ] || { echo "FAIL: needs root for debootstrap and chroot"; exit 1; }
root=$(realpath -m build/fresh-bookworm)
log=$(realpath -m build/fresh-bookworm.log)
source tests/e2e/xvfb_common.sh
mounted=()
cleanup() {
  # Whatever still runs inside the chroot (the game, make), by process id.
  local p
  for p in /proc/[0-9]*; do [ "$(readlink "$p/root" 2>/dev/null)" = "$root" ] && kill -9 "${p#/proc/}" 2>/dev/null; done
  [ -n "${runner:-}" ] && kill "$runner" 2>/dev/null
  for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do umount -l "${mounted[i]}"; done
  if [ -d "$root" ] && ! grep -q " $root/" /proc/mounts && [ -z "${PEMOLA_KEEP_FRESH:-}" ]; then rm -rf "$root"; fi
  kill $xvfb 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
source tools/package/bare_debian.sh
make_bare_root
for m in proc dev dev/pts; do
  mount --bind "/$m" "$root/$m" && mounted+=("$root/$m") || fail "cannot mount $m in the chroot"
done
mkdir -p "$root/tmp/.X11-unix" "$root/repo"
mount --bind /tmp/.X11-unix "$root/tmp/.X11-unix" && mounted+=("$root/tmp/.X11-unix") || fail "cannot bind the X socket"
# A bare copy of the repository's committed state, as a remote would serve it.
git clone -q --bare "$repo" "$root/repo/pemola.git" || fail "cannot copy the repository"
cp /etc/resolv.conf "$root/etc/"
step "the prerequisites: git make sudo"
in_root apt-get update >>"$log" 2>&1 && in_root apt-get install -y --no-install-recommends git make sudo ca-certificates >>"$log" 2>&1 ||
  { tail -20 "$log"; fail "installing the prerequisites"; }
in_root useradd -m -s /bin/bash -G sudo newcomer || fail "useradd"
echo 'newcomer ALL=(ALL) NOPASSWD: ALL' >"$root/etc/sudoers.d/newcomer"
in_root git config --system --add safe.directory '*'

step "as newcomer: git clone, then make run"
start=$SECONDS
chroot "$root" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin LANG=C.UTF-8 DISPLAY="$DISPLAY" \
  su - newcomer -c "export DISPLAY=$DISPLAY; cd && git clone -q /repo/pemola.git pemola && echo CLONED && cd pemola && make run" \
  >"$work/run.log" 2>&1 </dev/null &
runner=$!
wait_cloned() { grep -q CLONED "$work/run.log" || ! kill -0 $runner 2>/dev/null; }
STATE_BOUND=3600 wait_until wait_cloned
cloned=$((SECONDS - start))
grep -q CLONED "$work/run.log" || { cat "$work/run.log"; fail "the clone failed"; }
step "cloned in $cloned s"
set_up() { grep -q -e '-- ' -e 'Building' -e '\[ *[0-9]*%\]' "$work/run.log" || ! kill -0 $runner 2>/dev/null; }
STATE_BOUND=3600 wait_until set_up
step "setup done, building after $((SECONDS - start)) s"
built() { grep -q 'Built target pemola$' "$work/run.log" || ! kill -0 $runner 2>/dev/null; }
STATE_BOUND=3600 wait_until built
step "game built after $((SECONDS - start)) s"
shown() { viewable_named Pemola | grep -q . || ! kill -0 $runner 2>/dev/null; }
STATE_BOUND=3600 wait_until shown
viewable_named Pemola | grep -q . || { tail -30 "$work/run.log"; fail "no game window"; }
step "first game window $((SECONDS - start)) s after the clone began"
grep -c 'Building CXX' "$work/run.log" | sed 's/^/  compiled files: /'
echo PASS
