"""Frames and lengths of the transitions that transition_frames.sh played.

Usage: transition_frames.py KEYS SAMPLES. KEYS has a line "nanoseconds style"
for each key pressed; SAMPLES is fb_sampler's output.
"""
import statistics
import sys

DESIGNED = {"fade": (10, 1000 / 6), "board-slide": (15, 250), "view-slide": (15, 250)}
TICK = 1e9 / 60


def torn(samples, k):
    """A picture caught while the X server writes a frame: shown less than
    8 ms, and every row but the one being written is that of the picture
    before or of the one after."""
    if k == 0 or k + 1 == len(samples) or samples[k + 1][0] - samples[k][0] >= 8e6:
        return False
    before, now, after = samples[k - 1][1], samples[k][1], samples[k + 1][1]
    return sum(r not in (b, a) for b, r, a in zip(before, now, after)) <= 1


def main(keys_path, samples_path):
    keys = [(int(t), style) for t, style in (line.split() for line in open(keys_path))]
    samples = [(int(line.split()[0]), line.split()[1:]) for line in open(samples_path)]
    results = {s: [] for s in DESIGNED}
    for i, (start, style) in enumerate(keys):
        stop = keys[i + 1][0] if i + 1 < len(keys) else samples[-1][0] + 1
        frames = [t for k, (t, _) in enumerate(samples) if start <= t < stop and not torn(samples, k)]
        # The transition ends at the first still spell of 300 ms; a later
        # change (the next second of the countdown) is not part of it.
        later = []
        for n in range(1, len(frames)):
            if frames[n] - frames[n - 1] >= 300e6:
                frames, later = frames[:n], frames[n:]
                break
        if not frames:
            print(f"{style:12} no change seen")
            continue
        length = (frames[-1] - frames[0] + TICK) / 1e6
        step = max((b - a for a, b in zip(frames, frames[1:])), default=0) / 1e6
        results[style].append((len(frames), length))
        note = f", then {len(later)} change(s) from {(later[0] - frames[-1]) / 1e6:.0f} ms later" if later else ""
        print(f"{style:12} {len(frames):3} of {DESIGNED[style][0]} frames, length {length:4.0f} ms"
              f" (designed {DESIGNED[style][1]:.0f}), longest step {step:3.0f} ms,"
              f" first change {(frames[0] - start) / 1e6:3.0f} ms after the key{note}")
    for style, rs in results.items():
        if not rs:
            continue
        f = sorted(r[0] for r in rs)
        lengths = sorted(r[1] for r in rs)
        print(f"{style:12} frames min {f[0]} median {statistics.median(f):g} max {f[-1]} of {DESIGNED[style][0]};"
              f" length min {lengths[0]:.0f} median {statistics.median(lengths):.0f} max {lengths[-1]:.0f} ms"
              f" (designed {DESIGNED[style][1]:.0f})")


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])
