#!/usr/bin/env python3
"""Kills a real writer of the history at random moments, again and again.

  kill_during_history_write.py HISTORY_LOOP [ROUNDS]

HISTORY_LOOP is pemola_history_loop: it writes games one at a time through
the game's own writer and prints the count written after each. After every
SIGKILL the file must be whole (integrity_check), hold every game the
killed run reported written and at most the one it was writing besides,
each game with all its answers, and kept aggregates that agree with the
rows. The next run writes on into the same file.
"""
import os
import random
import signal
import sqlite3
import subprocess
import sys
import tempfile
import time

loop = sys.argv[1]
rounds = int(sys.argv[2]) if len(sys.argv) > 2 else 60
work = tempfile.TemporaryDirectory()
path = os.path.join(work.name, "history.sqlite")

AGGREGATES = [
    ("SELECT level, games, played_ms FROM level_counts WHERE games <> 0 ORDER BY level",
     "SELECT level, count(*), sum(played_ms) FROM games GROUP BY level ORDER BY level"),
    ("SELECT shown, answered, answers FROM confusion WHERE answers <> 0 ORDER BY shown, answered",
     "SELECT shown, answered, count(*) FROM answers GROUP BY shown, answered ORDER BY shown, answered"),
    ("SELECT level, answers, total_ms FROM level_times WHERE answers <> 0 ORDER BY level",
     "SELECT level, count(*), sum(answer_ms) FROM answers GROUP BY level ORDER BY level"),
]


def fail(message):
    print("FAIL:", message)
    sys.exit(1)


def check(round_):
    """The number of games in the file, after checking it is whole."""
    db = sqlite3.connect(path)
    try:
        if db.execute("PRAGMA integrity_check").fetchall() != [("ok",)]:
            fail(f"round {round_}: the file is not whole")
    except sqlite3.DatabaseError as error:
        fail(f"round {round_}: the file cannot be read: {error}")
    try:
        broken = db.execute(
            "SELECT g.id, g.started_at, count(a.seq) FROM games g LEFT JOIN answers a ON a.game_id = g.id"
            " GROUP BY g.id HAVING count(a.seq) <> 1 + g.started_at % 150").fetchall()
        if broken:
            fail(f"round {round_}: games with a part of their answers: {broken[:3]}")
        for kept, rebuilt in AGGREGATES:
            if db.execute(kept).fetchall() != db.execute(rebuilt).fetchall():
                fail(f"round {round_}: kept aggregates differ from the rows: {kept}")
        return db.execute("SELECT count(*) FROM games").fetchone()[0]
    finally:
        db.close()


games = 0
torn = 0
for round_ in range(rounds):
    writer = subprocess.Popen([loop, path], stdout=subprocess.PIPE)
    reported = 0
    # The kill lands at a random moment within a write, once the length of
    # one is known from two reports.
    for _ in range(random.randint(2, 5)):
        line = writer.stdout.readline()
        if not line:
            fail(f"round {round_}: the writer ended: status {writer.wait()}")
        reported = int(line)
        started = time.monotonic()
    line = writer.stdout.readline()
    reported = int(line)
    one_write = time.monotonic() - started
    time.sleep(random.uniform(0, one_write))
    writer.send_signal(signal.SIGKILL)
    writer.wait()
    for line in writer.stdout:
        reported = int(line)
    now = check(round_)
    if not reported <= now - games <= reported + 1:
        fail(f"round {round_}: {now - games} games new in the file, {reported} reported written")
    torn += now - games - reported
    games = now
print(f"ok: {rounds} writers killed; {games} games whole; {torn} kills came after a commit and before its report")
