#!/usr/bin/python3
"""Key press to the first changed pixel, as a player meets it.

  key_to_screen.py press KIND COUNT KEYS-FILE
      presses the keys of one KIND through XTest, COUNT times, each when the
      screen has settled from the one before, and appends to KEYS-FILE the
      moment (ns, CLOCK_REALTIME) just before each timed key went to the
      X server. KIND is reload ("r"), highscore ("h", which opens the
      highscore screen and closes it again) or answer ("1" during a
      blankout that a space brings on first, untimed). The first press
      comes when the screen has settled from the launch, as each later one
      does from the press before; with FIRST_PRESS=now it comes as soon as
      the window is there (within some 0.1 s of the game's first frame).
  key_to_screen.py analyse KEYS-FILE SAMPLES-FILE
      matches each timed key to the first change fb_sampler saw after it
      and prints each latency in ms, then min / median / max per kind.
"""
import os
import statistics
import sys
import time

SETTLE_S = 1.2  # longer than any transition (a slide is 250 ms) and a tick


def press(kind, count, keys_file):
    from Xlib import X, XK, display
    from Xlib.ext import xtest

    d = display.Display()

    def key(name, timed):
        code = d.keysym_to_keycode(XK.string_to_keysym(name))
        stamp = time.time_ns()
        xtest.fake_input(d, X.KeyPress, code)
        xtest.fake_input(d, X.KeyRelease, code)
        d.sync()
        if timed:
            with open(keys_file, "a") as f:
                f.write(f"{stamp} {kind}\n")
        time.sleep(SETTLE_S)

    if os.environ.get("FIRST_PRESS") != "now":
        time.sleep(SETTLE_S)
    for _ in range(count):
        if kind == "answer":
            key("space", False)
            key("1", True)
        else:
            key({"reload": "r", "highscore": "h"}[kind], True)


def analyse(keys_file, samples_file):
    keys = [(int(t), k) for t, k in (line.split() for line in open(keys_file))]
    changes = [int(line.split()[0]) for line in open(samples_file)]
    by_kind = {}
    for stamp, kind in keys:
        after = [c for c in changes if c > stamp]
        latency = (after[0] - stamp) / 1e6 if after and after[0] - stamp < SETTLE_S * 1e9 else None
        by_kind.setdefault(kind, []).append(latency)
    for kind, latencies in by_kind.items():
        seen = [l for l in latencies if l is not None]
        listed = " ".join("-" if l is None else f"{l:.1f}" for l in latencies)
        print(f"{kind}: {listed}")
        if seen:
            print(f"{kind}: min {min(seen):.1f} / median {statistics.median(seen):.1f} / max {max(seen):.1f} ms"
                  f" over {len(seen)} of {len(latencies)} presses")


if sys.argv[1] == "press":
    press(sys.argv[2], int(sys.argv[3]), sys.argv[4])
else:
    analyse(sys.argv[2], sys.argv[3])
