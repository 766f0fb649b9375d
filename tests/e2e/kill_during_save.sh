#!/usr/bin/env bash
# Runs kill_during_save.py on a filesystem of the given kind:
#   disk  a folder on the disk the tests run on (a new file has no name
#         until it is whole, where the filesystem offers that)
#   fuse  a FUSE mount of such a folder (bindfs), which offers no unnamed
#         files, so saves name their temporary from the start
# Usage: kill_during_save.sh SAVE_LOOP disk|fuse
set -u
save_loop=$1
kind=$2
here=$(dirname "$0")
work=$(mktemp -d)
mounted=
trap '[ -n "$mounted" ] && umount "$work/mount"; rm -rf "$work"' EXIT
mkdir -p "$work/data"
data=$work/data
if [ "$kind" = fuse ]; then
  if [ "$(id -u)" != 0 ] || [ ! -c /dev/fuse ] || ! command -v bindfs >/dev/null; then
    echo "SKIP: a FUSE mount needs root, /dev/fuse and bindfs (uid $(id -u))"
    exit 77
  fi
  mkdir -p "$work/mount"
  bindfs "$work/data" "$work/mount" || { echo "FAIL: bindfs did not mount"; exit 1; }
  mounted=1
  data=$work/mount
fi
python3 "$here/kill_during_save.py" "$save_loop" "$data" 60
