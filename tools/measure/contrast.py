"""The contrast of everything the game paints against what lies behind it,
measured on photographs of the real game (contrast.sh takes them).

  contrast.py shoot XWD OUT.png [BEFORE.png]
                                  waits until the screen of an Xvfb started
                                  with -fbdir (its file XWD) has stood still
                                  below the header for half a second (and,
                                  with BEFORE, differs there from that
                                  photograph first: the key pressed has
                                  been taken), then writes it to OUT.png
  contrast.py marks XWD OUT        photographs each of the five countdown
                                  marks, from just after a reload until the
                                  blankout begins, to OUT with its {}
                                  replaced by 1, 2, ...
  contrast.py measure FOLDER [--require]
                                  measures the photographs in FOLDER and
                                  prints one line per text and shape; with
                                  --require, fails unless every text reaches
                                  7:1 and every shape 3:1

The photographs are named SCREEN-WxH.png, the game fullscreen on a screen
of W x H: countdown-h0, blankout-h0 (the selector's digits drawn as before
any number-key answer), countdown-h1, blankout-h1 (after one),
countdown-h2, blankout-h2 (after two: no digits, the selector as it lies
behind them), marks1 to marks5 (the title with each countdown mark),
paused, about and highscores.

Contrast is the WCAG ratio (L1 + 0.05) / (L2 + 0.05) of relative
luminances. A text is measured row by row, on the rows through the middle
80 % of its height (the header's gradient changes from row to row; the
pause word's gloss darkens the word towards its foot): its colour in a
row is its fullest pixel there or within a few rows (15 % of its height,
at least two) either side, since a hairline may never wholly cover a pixel
of its own row; the background is the row's commonest colour around the
text, the header's gradient beside it or, for the selector's digits, the
very pixels of the selector without them. Its figure is the lowest row's
ratio, with the median beside it. A shape (a piece, an icon)
is measured by the median colour of its pixels that stand out from the
background at all, against that background.
"""
import os
import re
import sys
import time

import numpy as np
from PIL import Image

TEXT_NEEDS = 7.0
SHAPE_NEEDS = 3.0


def luminance(rgb):
    c = np.asarray(rgb, dtype=float) / 255
    c = np.where(c <= 0.04045, c / 12.92, ((c + 0.055) / 1.055) ** 2.4)
    return c[..., 0] * 0.2126 + c[..., 1] * 0.7152 + c[..., 2] * 0.0722


def ratio(a, b):
    hi, lo = np.maximum(a, b), np.minimum(a, b)
    return (hi + 0.05) / (lo + 0.05)


# Photographs.

def read_xwd(path):
    data = np.fromfile(path, dtype=np.uint8)
    word = lambda i: int.from_bytes(data[4 * i:4 * i + 4].tobytes(), "big")
    header, width, height, bpp, line, colours = word(0), word(4), word(5), word(11), word(12), word(19)
    if bpp != 32:
        raise SystemExit(f"{path}: {bpp} bits per pixel, not 32")
    start = header + 12 * colours
    pixels = data[start:start + line * height].reshape(height, line)[:, :4 * width].reshape(height, width, 4)
    masks = [word(14), word(15), word(16)]
    order = "little" if word(7) == 0 else "big"
    value = pixels.astype(np.uint32)
    value = (value[..., 0] | value[..., 1] << 8 | value[..., 2] << 16 | value[..., 3] << 24) if order == "little" \
        else (value[..., 3] | value[..., 2] << 8 | value[..., 1] << 16 | value[..., 0] << 24)
    channels = [((value & m) >> (m & -m).bit_length() - 1).astype(np.uint8) for m in masks]
    return np.stack(channels, axis=-1)


def watched(shot, top=1 / 8, bottom=1.0):
    """The part of a photograph whose changes count: below the header (its
    countdown changes every second) and clear of the pointer, which the X
    server takes away and puts back around every drawing beneath it."""
    h, w = shot.shape[:2]
    return shot[int(h * top):int(h * bottom), w // 8:w - w // 8]


def shoot(xwd, out, before=None, still=0.5, bound=60):
    start = time.monotonic()
    last, since = None, time.monotonic()
    old = np.asarray(Image.open(before).convert("RGB")) if before else None
    while time.monotonic() - start < bound:
        shot = read_xwd(xwd)
        below = watched(shot)
        if old is not None:
            if np.array_equal(below, watched(old)):
                time.sleep(0.03)
                continue
            old = None
        if last is None or not np.array_equal(below, last):
            last, since = below, time.monotonic()
        elif time.monotonic() - since >= still:
            Image.fromarray(shot).save(out)
            return 0
        time.sleep(0.03)
    print(f"shoot: the screen never {'changed and ' if old is not None else ''}stood still for {still} s",
          file=sys.stderr)
    return 1


def marks(xwd, out, settle=0.1, bound=60):
    """Each header the countdown shows, once it has stood for a tenth of a
    second, until the selector (the bottom quarter, dimmed until then)
    changes at the blankout. Started during a countdown, just after a
    reload: the header of the countdown before comes first, and counts
    only once."""
    start = time.monotonic()
    first = read_xwd(xwd)
    top = first.shape[0] // 8
    selector, shown, since, saved = watched(first, 3 / 4), first[:top], time.monotonic(), []
    while time.monotonic() - start < bound:
        shot = read_xwd(xwd)
        if not np.array_equal(watched(shot, 3 / 4), selector):
            break
        if not np.array_equal(shot[:top], shown):
            shown, since = shot[:top], time.monotonic()
        elif time.monotonic() - since >= settle and not any(np.array_equal(shown, s) for s in saved):
            saved.append(shown)
            Image.fromarray(shot).save(out.replace("{}", str(len(saved))))
        time.sleep(0.01)
    if len(saved) < 5:
        print(f"marks: {len(saved)} countdown marks photographed, not 5", file=sys.stderr)
        return 1
    return 0


# Finding things on a photograph.

def dark(img):
    return img.max(axis=-1) < 8


def header_height(img):
    """The rows from the top down to the first black one, a third of the way
    across (clear of the header's buttons and title)."""
    column = dark(img[:, img.shape[1] * 3 // 10])
    return int(np.argmax(column))


def runs(flags, gap=1):
    """The [start, end) spans of True, spans closer than gap joined."""
    spans, start, last = [], None, None
    for i, f in enumerate(flags):
        if f:
            if start is None or i - last > gap:
                if start is not None:
                    spans.append((start, last + 1))
                start = i
            last = i
    if start is not None:
        spans.append((start, last + 1))
    return spans


def row_background(img, top, bottom, left, right):
    """Each row's commonest colour in the box, as a luminance: the
    background the text leaves between and around its letters."""
    lum = luminance(img[top:bottom, left:right])
    bins = np.round(np.max(img[top:bottom, left:right], axis=-1) / 4).astype(int)
    bg = np.empty(lum.shape[0])
    for y in range(lum.shape[0]):
        mode = np.bincount(bins[y]).argmax()
        bg[y] = np.median(lum[y][bins[y] == mode])
    return bg


def text_figure(img, top, bottom, left, right, lighter=True, behind=None):
    """The lowest and the median row ratio of the text in the box, or None
    when the box holds no text. behind: the background, as an image as
    large as img or one luminance a row; by default each row's commonest
    colour."""
    lum = luminance(img[top:bottom, left:right])
    if behind is None:
        bg = row_background(img, top, bottom, left, right)[:, None] * np.ones_like(lum)
    elif np.ndim(behind) == 1:
        bg = np.asarray(behind)[:, None] * np.ones_like(lum)
    else:
        bg = luminance(behind[top:bottom, left:right])
    r = ratio(lum, bg)
    toward = lum > bg if lighter else lum < bg
    # Against the very pixels behind, any difference is the text, however faint.
    drawn = (img[top:bottom, left:right] != behind[top:bottom, left:right]).any(axis=-1) \
        if np.ndim(behind) == 3 else r >= 1.15
    text = drawn & toward
    rows = np.nonzero(text.any(axis=1))[0]
    if len(rows) == 0:
        return None
    first, last = rows[0], rows[-1]
    height = last - first + 1
    cut = int(round(height * 0.1))
    near = max(2, int(round(height * 0.15)))
    painted = np.where(text, lum, -1.0)
    figures = []
    for y in range(first + cut, last - cut + 1):
        if text[y].any():
            # The text's colour here: its fullest pixel within a few rows,
            # as a hairline may never wholly cover a pixel of its own row.
            window = painted[max(first, y - near):y + near + 1]
            colour = window.max() if lighter else window[window >= 0].min()
            figures.append(float(ratio(colour, bg[y].mean() if behind is None or np.ndim(behind) == 1
                                       else np.median(bg[y][text[y]]))))
    return min(figures), float(np.median(figures))


def shape_figure(img, top, bottom, left, right, bg_rgb=(0, 0, 0)):
    """A filled shape by the median colour of its pixels that stand out from
    the background; one drawn by its outline (the marked cell's frame and
    question mark, with little inside) by its brightest tenth."""
    box = img[top:bottom, left:right].reshape(-1, 3)
    bg = luminance(np.array(bg_rgb))
    lum = luminance(box)
    body = ratio(lum, bg) >= 1.05
    if body.sum() < 4:
        return None
    figure = float(ratio(luminance(np.median(box[body], axis=0)), bg))
    outline = float(ratio(np.percentile(lum[body], 90), bg))
    if outline >= 3 * figure:
        figure = outline
    return figure, figure


def light_columns(img, top, bottom, left, right, bg):
    """Columns where something lighter than the background is drawn."""
    lum = luminance(img[top:bottom, left:right])
    return ((ratio(lum, bg[:, None]) >= 1.15) & (lum > bg[:, None])).any(axis=0)


# What each screen shows.

def game_layout(img):
    H, W = img.shape[:2]
    hh = header_height(img)
    sel_h = H // 4
    side = int(min(W, H - sel_h - hh))
    board_x = int(W / 2 - side / 2)
    board_y = int((H - sel_h - hh + 4) / 2 - side / 2 + hh)
    return hh, side, board_x, board_y, H - sel_h, sel_h


def header_background(img, hh):
    """The header's gradient, row by row, from a strip of it that nothing
    is drawn on: left of the title, right of the left buttons."""
    W = img.shape[1]
    return np.median(luminance(img[:hh, W * 28 // 100:W * 32 // 100]), axis=1)


def header(img, hh, paused, counting):
    """The header's title, its countdown marks, the New label and the three
    icons. The left buttons are placed as the game places them (icons
    eight tenths of the header tall); the New label is the last group of
    drawn columns, the reload icon the one before it."""
    W = img.shape[1]
    bg = header_background(img, hh)
    help_w = int(hh * 0.8)
    help_x = help_w + 2 * int((hh - help_w) / 2)
    score_x = help_x + help_w + 2 * int((hh - help_w) / 2)
    right = W - 5 * hh
    lit = light_columns(img, 0, hh, right, W, bg)
    groups = [(right + a, right + b) for a, b in runs(lit, gap=max(3, hh // 5))]
    found = []
    suffix = ", paused" if paused else ""
    if len(groups) < 2:
        return [("New", "text", None), ("reload icon", "shape", None)]
    new = groups[-1]
    reload = (max(new[0] - int(1.5 * hh), groups[0][0]), new[0])
    title_lo, title_hi = score_x + 1, reload[0]
    found.append(("title" + suffix, "text", text_figure(img, 0, hh, title_lo, title_hi, behind=bg)))
    cols = light_columns(img, 0, hh, title_lo, title_hi, bg)
    marks = runs(cols, gap=max(2, hh // 8))
    if counting:
        # The marks stand apart from "Level n"; a countdown without them is
        # a photograph taken too late, and fails.
        for name, k in (("countdown mark, left", 0), ("countdown mark, right", -1)):
            figure = text_figure(img, 0, hh, title_lo + marks[k][0], title_lo + marks[k][1], behind=bg) \
                if len(marks) >= 3 else None
            found.append((name + suffix, "text", figure))
    found.append(("New", "text", text_figure(img, 0, hh, new[0], W, behind=bg)))
    for name, a, b in (("help icon", 0, help_x), ("highscore icon", help_x + 1, score_x), ("reload icon", *reload)):
        found.append((name, "shape", text_figure(img, 0, hh, a, b, behind=bg)))
    return found


def pieces(img, shot_name):
    hh, side, bx, by, sy, sh = game_layout(img)
    W = img.shape[1]
    found = []
    N = None
    # The pieces leave a black gap between the cells: the board's lit
    # columns come in one run a column of cells.
    cells = runs((~dark(img[by:by + side, bx:bx + side])).any(axis=0), gap=1)
    if cells:
        N = len(cells)
        cell = (side - 6) / N
        offset = (side - cell * N) / 2
        worst = None
        for r in range(N):
            for c in range(N):
                x, y = int(bx + offset + cell * c), int(by + offset + cell * r)
                f = shape_figure(img, y, y + int(cell), x, x + int(cell))
                if f and (worst is None or f[0] < worst[0]):
                    worst = f
        found.append(("board pieces" if "countdown" in shot_name else "board, empty cells", "shape", worst))
    return found


def selector(img, shot_name, reference):
    hh, side, bx, by, sy, sh = game_layout(img)
    sx = bx
    dimmed = "countdown" in shot_name
    found = []
    band = ~dark(img[sy + int(sh * 0.45), sx:sx + side])
    n = len(runs(band, gap=2))
    if n == 0:
        return found
    slot = side // n
    size = int(min(slot, sh / 1.3))
    top = int(sh - size * 1.3)
    worst = None
    for i in range(n):
        x = int(i * slot + slot / 2 - size / 2)
        f = shape_figure(img, sy + top, sy + top + size, sx + x, sx + x + size)
        if f and (worst is None or f[0] < worst[0]):
            worst = f
    found.append(("selector pieces" + (", dimmed" if dimmed else ""), "shape", worst))
    if reference is not None and not shot_name.endswith("h2"):
        text_size = max(11.0, size * 0.2)
        worst = None
        for i in range(n):
            centre = sx + i * slot + slot / 2
            f = text_figure(img, int(sy + sh - 2 - 1.1 * text_size), sy + sh, int(centre - text_size),
                            int(centre + text_size), behind=reference)
            if f and (worst is None or f[0] < worst[0]):
                worst = f
        hint = shot_name[-1]
        found.append((f"selector digits, hint {hint}" + (", dimmed" if dimmed else ""), "text", worst))
    return found


def pause_screen(img):
    hh = header_height(img)
    found = header(img, hh, paused=True, counting=True)
    rows = ~dark(img[hh + 2:]).all(axis=1)
    bands = runs(rows, gap=1)
    names = ["PAUSED", "resume line"]
    for name, (a, b) in zip(names, bands):
        cols = np.nonzero(~dark(img[hh + 2 + a:hh + 2 + b]).all(axis=0))[0]
        found.append((name, "text", text_figure(img, hh + 2 + a, hh + 2 + b, cols[0], cols[-1] + 1)))
    return found


def about_screen(img):
    H, W = img.shape[:2]
    found = []
    lit = ~dark(img)
    rule = next(y for y in range(H) if lit[y, W // 10:W - W // 10].mean() > 0.9)
    close = int(max(16, (W + H) * 0.015)) + 4
    found.append(("close icon", "shape", shape_figure(img, 0, close, 0, close)))
    icon = int(min(512, W / 3, H / 3))
    icon_left = next(x for x in range(close + 2, W) if lit[:rule, x].any())
    ix = icon_left - round(13 * icon / 512)
    tx = ix + icon
    bands = runs(lit[:rule, tx:].any(axis=1), gap=1)
    if bands:
        a, b = bands[0]
        cols = np.nonzero(lit[a:b, tx:].any(axis=0))[0]
        # The title is white, the version grey after a gap.
        bright = luminance(img[a:b, tx:]).max(axis=0) >= 0.5
        title_end = tx + np.nonzero(bright)[0][-1] + 1
        drawn = lit[a:b].any(axis=0)
        version = next(x for x in range(title_end, W) if drawn[x] and not drawn[x - 1] and not drawn[x - 2])
        found.append(("about title", "text", text_figure(img, a, b, tx, title_end)))
        found.append(("about version", "text", text_figure(img, a, b, version, tx + cols[-1] + 1)))
    for k, (a, b) in enumerate(bands[1:]):
        found.append(("about maker line", "text", text_figure(img, a, b, tx, W)))
    lines = runs(lit[rule + 2:].any(axis=1), gap=1)
    for k, (a, b) in enumerate(lines):
        name = "about heading" if k == 0 else f"about text, line {k}"
        found.append((name, "text", text_figure(img, rule + 2 + a, rule + 2 + b, 0, W)))
    return found


def highscore_screen(img):
    H, W = img.shape[:2]
    hh = header_height(img)
    bg = header_background(img, hh)
    found = [("highscore title", "text", text_figure(img, 0, hh, W // 4, W - W // 4, behind=bg)),
             ("back arrow", "shape", text_figure(img, 0, hh, 0, int(max(9, hh - 8) * 1.4), behind=bg))]
    lum = luminance(img[hh:])
    lines = [y for y in range(lum.shape[0]) if (np.abs(lum[y] - lum[y, 0]) < 1e-3).mean() > 0.98 and lum[y, 0] > 0]
    top = 0
    k = 0
    for y in lines + [lum.shape[0]]:
        if y - top > 2:
            k += 1
            f = text_figure(img, hh + top, hh + y, 0, W)
            if f:
                found.append((f"highscore row {k}", "text", f))
        top = y + 1
    return found


def measure(folder, require):
    shots = {}
    for name in sorted(os.listdir(folder)):
        m = re.fullmatch(r"(.+)-(\d+x\d+)\.png", name)
        if m:
            shots[(m.group(1), m.group(2))] = np.asarray(Image.open(os.path.join(folder, name)).convert("RGB"))
    failed = []
    for (screen, size), img in sorted(shots.items(), key=lambda kv: (kv[0][1], kv[0][0])):
        if screen.startswith(("countdown", "blankout")):
            found = header(img, header_height(img), paused=False, counting=screen.startswith("countdown")) \
                + pieces(img, screen)
            reference = shots.get((screen[:-1] + "2", size))
            found += selector(img, screen, reference)
        elif screen.startswith("marks"):
            found = header(img, header_height(img), paused=False, counting=True)[:3]
        elif screen == "paused":
            found = pause_screen(img)
        elif screen == "about":
            found = about_screen(img)
        elif screen == "highscores":
            found = highscore_screen(img)
        else:
            continue
        for name, kind, figure in found:
            needs = TEXT_NEEDS if kind == "text" else SHAPE_NEEDS
            if figure is None:
                print(f"{size:9} {screen:13} {name:32} {kind:5} not found")
                failed.append(f"{size} {screen} {name}: not found")
                continue
            low, median = figure
            mark = "" if low >= needs else f"  below {needs:g}:1"
            print(f"{size:9} {screen:13} {name:32} {kind:5} {low:5.2f}:1 (median {median:5.2f}){mark}")
            if mark:
                failed.append(f"{size} {screen} {name}: {low:.2f}:1")
    if require and failed:
        print(f"{len(failed)} below what high contrast needs:", *failed, sep="\n  ")
        return 1
    return 0


if __name__ == "__main__":
    if len(sys.argv) in (4, 5) and sys.argv[1] == "shoot":
        sys.exit(shoot(*sys.argv[2:]))
    if len(sys.argv) == 4 and sys.argv[1] == "marks":
        sys.exit(marks(sys.argv[2], sys.argv[3]))
    if len(sys.argv) in (3, 4) and sys.argv[1] == "measure":
        sys.exit(measure(sys.argv[2], sys.argv[3:] == ["--require"]))
    sys.exit(__doc__)
