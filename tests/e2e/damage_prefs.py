#!/usr/bin/env python3
"""Damages a preferences file in place, in a way that makes the game's
loading show a message box.

  damage_prefs.py FILE entry N   the N-th stored highscore entry (1-based)
                                 gets an unknown width byte
  damage_prefs.py FILE header    the file's own width byte becomes unknown

The file is a binary key list: a width byte w (1, 2 or 4), then records of
a one-byte key length, the key, a w-byte big-endian content length and the
content. The highscore table is such a list under "Scores", one entry per
record, each entry a list of its own."""
import sys

UNKNOWN_WIDTH = 3


def records(data):
    """(key, content start, content length) of each record of a list."""
    width, at, found = data[0], 1, []
    while at < len(data):
        key_length = data[at]
        key = data[at + 1 : at + 1 + key_length].decode()
        length_at = at + 1 + key_length
        length = int.from_bytes(data[length_at : length_at + width], "big")
        found.append((key, length_at + width, length))
        at = length_at + width + length
    return found


def main():
    path, what = sys.argv[1], sys.argv[2]
    data = bytearray(open(path, "rb").read())
    if what == "header":
        data[0] = UNKNOWN_WIDTH
    else:
        n = int(sys.argv[3])
        start, length = next((s, n) for k, s, n in records(data) if k == "Scores")
        entries = records(data[start : start + length])
        data[start + entries[n - 1][1]] = UNKNOWN_WIDTH
    open(path, "wb").write(data)


main()
