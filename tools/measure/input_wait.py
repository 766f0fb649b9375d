#!/usr/bin/python3
"""Longest wait of input after the first frame of a running program.

Usage: input_wait.py PID X Y SECONDS

Waits until the pixel (X, Y) is no longer black (the first frame), then for
SECONDS presses and releases a key the game ignores through XTest, each
followed by a _NET_WM_PING to the program's window. The program answers a
ping from its event thread, after the key events queued before it, so the
time from the key press to the answer is how long input waited. Runs as
the window manager, so needs a display that has none. Prints the
three longest waits, when they came (ms after the first frame) and the
median.
"""
import statistics
import sys
import time

from Xlib import X, XK, display, protocol
from Xlib.ext import xtest


def windows_of(d, pid):
    root = d.screen().root
    pid_atom = d.intern_atom('_NET_WM_PID')
    found = []
    for w in root.query_tree().children:
        try:
            prop = w.get_full_property(pid_atom, X.AnyPropertyType)
            if prop and prop.value[0] == pid and w.get_attributes().map_state == X.IsViewable:
                found.append(w)
        except Exception:  # a window that went away meanwhile
            pass
    return found


def lit(root, x, y):
    image = root.get_image(x, y, 1, 1, X.ZPixmap, 0xFFFFFFFF)
    return any(image.data[:3])


def ping(d, window, stamp):
    protocols = d.intern_atom('WM_PROTOCOLS')
    event = protocol.event.ClientMessage(
        window=window, client_type=protocols,
        data=(32, [d.intern_atom('_NET_WM_PING'), stamp, window.id, 0, 0]))
    window.send_event(event, event_mask=0)
    d.flush()


def await_pong(d, stamp, deadline):
    while time.monotonic() < deadline:
        while d.pending_events():
            event = d.next_event()
            kind = event.type & 0x7F  # without the sent-by-a-client bit
            if kind == X.ClientMessage and event.data[1][1] == stamp:
                return True
            # With no window manager, this script stands in for one.
            if kind == X.MapRequest:
                event.window.map()
            elif kind == X.ConfigureRequest:
                event.window.configure(x=event.x, y=event.y, width=event.width, height=event.height)
        time.sleep(0.0005)
    return False


def main():
    pid, x, y, seconds = int(sys.argv[1]), int(sys.argv[2]), int(sys.argv[3]), float(sys.argv[4])
    d = display.Display()
    root = d.screen().root
    keycode = d.keysym_to_keycode(XK.string_to_keysym('x'))
    deadline = time.monotonic() + 30
    while not lit(root, x, y):
        if time.monotonic() > deadline:
            sys.exit('no first frame within 30 s')
        time.sleep(0.002)
    first_frame = time.monotonic()
    # The answer to a ping goes to whoever manages the root window's
    # children; with no window manager under Xvfb, that is this script,
    # from the first frame on (the program has mapped its window by then).
    root.change_attributes(event_mask=X.SubstructureNotifyMask | X.SubstructureRedirectMask)
    waits = []
    stamp = 1
    while time.monotonic() - first_frame < seconds:
        targets = windows_of(d, pid)
        if not targets:
            continue
        pressed = time.monotonic()
        xtest.fake_input(d, X.KeyPress, keycode)
        xtest.fake_input(d, X.KeyRelease, keycode)
        ping(d, targets[0], stamp)
        if await_pong(d, stamp, pressed + 5):
            answered = time.monotonic()
            waits.append(((answered - pressed) * 1000, (pressed - first_frame) * 1000))
        stamp += 1
        time.sleep(0.005)
    if not waits:
        sys.exit('the program answered no ping')
    longest = sorted(waits, reverse=True)[:3]
    median = statistics.median(w for w, _ in waits)
    print('longest waits ' + ', '.join(f'{w:.1f} ms at {at:.0f} ms' for w, at in longest) +
          f' after the first frame; median {median:.1f} ms of {len(waits)} presses')


main()
