#!/usr/bin/env python3
"""Exports a generated history as CSV and reads it back with Python's csv
module, row for row against the history file itself (read with Python's
sqlite3 module): the header, a game's row before its answers, every value.

  history_export.py PEMOLA_HISTORY
"""
import csv
import datetime
import sqlite3
import subprocess
import sys
import tempfile

tool = sys.argv[1]
work = tempfile.TemporaryDirectory()
history, exported = f"{work.name}/history.sqlite", f"{work.name}/history.csv"
NAMES = {1: "square", 2: "circle", 3: "triangle", 4: "diamond", 5: "octagon"}
ENDS = {1: "wrong answer", 2: "new game", 3: "quit"}
HEADER = ["kind", "game", "started", "ended", "answered", "ended_by", "played_ms", "level", "board_size",
          "shapes", "answer", "cell", "shape_shown", "shape_answered", "correct", "answer_ms"]


def fail(message):
    print("FAIL:", message)
    sys.exit(1)


def iso(ms):
    moment = datetime.datetime.fromtimestamp(ms // 1000, datetime.timezone.utc)
    return moment.strftime("%Y-%m-%dT%H:%M:%S") + f".{ms % 1000:03d}Z"


def names(digits):
    return " ".join(NAMES[int(d)] for d in str(digits)) if digits else ""


def expected_rows(db):
    answers = db.execute("SELECT game_id, seq, answered_at, level, board_size, shapes, cell, shown, answered,"
                         " answer_ms FROM answers ORDER BY game_id, seq")
    pending = next(answers, None)
    for gid, started, ended, ended_by, played, level, board, shapes in db.execute(
            "SELECT id, started_at, ended_at, ended_by, played_ms, level, board_size, shapes FROM games ORDER BY id"):
        yield ["game", str(gid), iso(started), iso(ended), "", ENDS[ended_by], str(played), str(level), str(board),
               names(shapes)] + [""] * 6
        while pending and pending[0] == gid:
            g, seq, at, lv, bs, sh, cell, shown, answered, ms = pending
            yield ["answer", str(g), "", "", iso(at), "", "", str(lv), str(bs), names(sh), str(seq + 1), str(cell),
                   NAMES[shown], NAMES[answered], "yes" if shown == answered else "no", str(ms)]
            pending = next(answers, None)
    if pending:
        fail(f"answers of game {pending[0]}, which has no row")


subprocess.run([tool, "generate", history, "3000", "11"], check=True)
subprocess.run([tool, "export", history, exported], check=True)

with open(exported, "rb") as f:
    raw = f.read()
if raw.startswith(b"\xef\xbb\xbf"):
    fail("the file begins with a byte order mark")
if raw.count(b"\n") != raw.count(b"\r\n") or not raw.endswith(b"\r\n"):
    fail("records must end in CR LF")
raw.decode("utf-8")

with open(exported, newline="", encoding="utf-8") as f, sqlite3.connect(history) as db:
    reader = csv.reader(f, strict=True)
    if next(reader) != HEADER:
        fail("the header row")
    rows = 0
    for number, (got, want) in enumerate(zip(reader, expected_rows(db), strict=True), start=2):
        if got != want:
            fail(f"record {number}: {got} instead of {want}")
        rows += 1
    games = db.execute("SELECT count(*) FROM games").fetchone()[0]
    answers = db.execute("SELECT count(*) FROM answers").fetchone()[0]
if rows != games + answers or games != 3000:
    fail(f"{rows} records for {games} games and {answers} answers")
print(f"ok: {games} games and {answers} answers read back record for record")
