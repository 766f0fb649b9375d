#!/usr/bin/env bash
# High contrast end to end: GNOME's high-contrast set, the real game
# photographed under Xvfb at 600 x 400 and 1280 x 800 on every screen, and
# every text it paints measured at 7:1 or more against what lies behind it
# and every shape at 3:1 or more (tools/measure/contrast.sh; at the default
# colours many fall short).
# Usage: high_contrast.sh PROGRAM PREFS_TOOL
set -u
here=$(cd "$(dirname "$0")" && pwd)
bash "$here/../../tools/measure/contrast.sh" "$1" "$2" --high-contrast --require || { echo "FAIL"; exit 1; }
echo "PASS"
