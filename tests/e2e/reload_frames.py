"""Reloads the board of the game under test and counts the frames the
reload delivered to the X server, as fb_sampler sampled them.

Usage: reload_frames.py SAMPLES
Waits until the sampled rows have stood still for a second, presses R
(xdotool, to the focused window), waits until they have changed and stood
still for a second again, and prints the number of distinct frames seen in
between, not counting a picture caught half written (the rule of
tools/measure/transition_frames.py). Each wait is bounded at 60 s; past
the bound it prints nothing and fails.
"""
import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools", "measure"))
from transition_frames import torn  # noqa: E402

STILL = 1.0e9
BOUND = 60


def samples(path):
    with open(path) as f:
        lines = [line.split() for line in f if line.endswith("\n")]
    return [(int(fields[0]), fields[1:]) for fields in lines if len(fields) > 1]


def wait_still(path, since):
    """Waits until the last change at or after since is a second old; with
    changed, only once there is one."""
    start = time.monotonic()
    while time.monotonic() - start < BOUND:
        seen = samples(path)
        changes = [t for t, _ in seen if t >= since]
        last = changes[-1] if changes else (seen[-1][0] if seen else 0)
        if time.time_ns() - last >= STILL and (since == 0 or changes):
            return seen
        time.sleep(0.05)
    return None


def main(path):
    if wait_still(path, 0) is None:
        return 1
    pressed = time.time_ns()
    subprocess.run(["xdotool", "key", "r"], check=True)
    seen = wait_still(path, pressed)
    if seen is None:
        return 1
    print(sum(1 for k, (t, _) in enumerate(seen) if t >= pressed and not torn(seen, k)))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
