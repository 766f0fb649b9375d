#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks what a desktop gets:
# exactly the expected files, the resources as shipped, icons of their
# stated sizes, a desktop entry and metainfo that the freedesktop and
# AppStream validators accept; then starts the installed program from
# another folder under Xvfb, sees it draw its pictures, matches its window
# class to the desktop entry, and quits it with Ctrl+Q.
# Usage: install_check.sh <build folder> <source folder>
set -u
build=$1
source_dir=$2
source "$(dirname "$0")/../e2e/xvfb_common.sh"

id=com.larkfen.pemola
sizes=(16 32 48 64 128 256 512)
prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1 || { cat "$work/install.log"; fail "cmake --install"; }

# Every installed file, and nothing else.
{
  echo bin/pemola
  echo "share/applications/$id.desktop"
  echo "share/metainfo/$id.metainfo.xml"
  for s in "${sizes[@]}"; do echo "share/icons/hicolor/${s}x${s}/apps/$id.png"; done
  for f in "$source_dir"/resources/*; do echo "share/pemola/resources/$(basename "$f")"; done
} | sort >"$work/expected"
(cd "$prefix" && find . -type f -printf '%P\n' | sort) >"$work/installed"
diff -u "$work/expected" "$work/installed" || fail "installed files differ from the expected list"
[ -x "$prefix/bin/pemola" ] || fail "bin/pemola is not executable"
for f in "$source_dir"/resources/*; do
  cmp -s "$f" "$prefix/share/pemola/resources/$(basename "$f")" || fail "resource $(basename "$f") differs from the source"
done
for s in "${sizes[@]}"; do
  got=$(identify -format '%wx%h' "$prefix/share/icons/hicolor/${s}x${s}/apps/$id.png") || fail "icon ${s}: unreadable"
  [ "$got" = "${s}x${s}" ] || fail "icon ${s}x${s} is $got"
done

desktop=$prefix/share/applications/$id.desktop
out=$(desktop-file-validate "$desktop" 2>&1) || fail "desktop-file-validate: $out"
[ -z "$out" ] || fail "desktop-file-validate complains: $out"
entry() { sed -n "s/^$1=//p" "$desktop"; }
exec_cmd=$(entry Exec | cut -d' ' -f1)
[ -x "$prefix/bin/$exec_cmd" ] || fail "Exec=$exec_cmd is not an installed program"
[ -f "$prefix/share/icons/hicolor/48x48/apps/$(entry Icon).png" ] || fail "Icon=$(entry Icon) is not an installed icon"
out=$(appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml" 2>&1) || fail "appstreamcli validate: $out"
out=$(appstreamcli validate-tree --no-net "$prefix" 2>&1) || fail "appstreamcli validate-tree: $out"

# The installed program, started from a folder that holds no resources.
export XDG_DATA_HOME=$work/data XDG_CONFIG_HOME=$work/config XDG_CACHE_HOME=$work/cache XDG_RUNTIME_DIR=$work/runtime
mkdir -p "$work/elsewhere" "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
cd "$work/elsewhere"
"$prefix/bin/pemola" &
pid=$!
# A first start is fullscreen; the normal window shown before it closes.
win=$(game_window fullscreen) || fail "the installed program shows no window"
wait_until lit 512,3 || fail "no header bar at the top ($(pixel 512 3))"
# Without its pictures the program draws a black board.
wait_until lit "${board_points[@]}" || fail "the board shows nothing: the pictures were not found"
# The desktop ties a window to its entry by the class in WM_CLASS.
class=$(xprop -id "$win" WM_CLASS | sed -E 's/.*, "(.*)"$/\1/')
[ "$class" = "$(entry StartupWMClass)" ] || fail "window class $class, desktop entry StartupWMClass=$(entry StartupWMClass)"

xdotool windowfocus --sync "$win" key ctrl+q
wait_for_exit $pid
[ "$status" = 0 ] || fail "Ctrl+Q: status $status"
[ -s "$XDG_DATA_HOME/Application Support/$id/preferences" ] || fail "no preferences written under XDG_DATA_HOME"
echo "PASS"
