#!/usr/bin/env bash
# Shared by the scripts that try the game on a bare Debian 12, sourced once
# root, log and fail are set. Defines step (a line with the seconds so far),
# in_root (a command inside the chroot, with a clean environment) and
# make_bare_root (a minbase bookworm at $root from the mirror this
# machine's apt uses, debootstrap's output in $log).
step() { echo "[$SECONDS s] $*"; }
in_root() { chroot "$root" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin DEBIAN_FRONTEND=noninteractive LANG=C.UTF-8 "$@"; }

make_bare_root() {
  local mirror
  mirror=$(apt-get indextargets --format '$(SITE) $(RELEASE) $(COMPONENT)' 'Identifier: Packages' |
    awk '$2 == "bookworm" && $3 == "main" { print $1; exit }')
  [ -n "$mirror" ] || fail "no bookworm main source in this machine's apt configuration"
  rm -rf "$root"
  step "debootstrap --variant=minbase bookworm (log: $log)"
  debootstrap --variant=minbase bookworm "$root" "$mirror" >"$log" 2>&1 || { tail -20 "$log"; fail "debootstrap"; }
}
