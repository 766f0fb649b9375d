#!/usr/bin/env bash
# Each layer compiles against its own folder and the ones below it only.
# For every layer, a file that includes a header it must not see fails to
# compile because that header is not found, and a file that includes a
# header of a layer below compiles.
# Usage: refused.sh CXX INCLUDE_ROOTS_DIR SOURCE_DIR
set -u
cxx=$1
roots=$2
src=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0

# layer, a header it must not see (of a layer above, or of the other engine
# folder), a header of a layer below it
cases=(
  "render platform/Graphics.h -"
  "render audio/AudioMixer.h -"
  "audio platform/Sound.h -"
  "platform store/KeyList.h render/FadeBlend.h"
  "platform store/KeyList.h audio/AudioMixer.h"
  "store game/GameInstance.h platform/Files.h"
  "game view/GamePresenter.h store/KeyList.h"
  "view app/App.h game/GameInstance.h"
)

compiles() { # layer header
  printf '#include "%s"\n' "$2" >"$work/probe.cpp"
  "$cxx" -std=c++20 -fsyntax-only -I"$roots/$1" -I"$roots/../generated" \
    $(pkg-config --cflags Qt6Widgets Qt6Multimedia 2>/dev/null) -fPIC "$work/probe.cpp" 2>"$work/errors"
}

for c in "${cases[@]}"; do
  read -r layer above below <<<"$c"
  if compiles "$layer" "$above"; then
    echo "FAIL: $layer may include $above"; status=1
  elif ! grep -q "$above: No such file or directory" "$work/errors"; then
    echo "FAIL: $layer including $above failed for another reason:"; cat "$work/errors"; status=1
  fi
  if [ "$below" != - ] && ! compiles "$layer" "$below"; then
    echo "FAIL: $layer cannot include $below:"; cat "$work/errors"; status=1
  fi
done
[ "$status" = 0 ] && echo "every layer sees only itself and the layers below"
exit $status
