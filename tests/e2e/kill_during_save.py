#!/usr/bin/env python3
"""Kills real saves of the preferences at random moments, again and again.

  kill_during_save.py SAVE_LOOP DATA_FOLDER [ROUNDS]

SAVE_LOOP is pemola_save_loop. DATA_FOLDER becomes XDG_DATA_HOME, so it
picks the filesystem the saves are made on. After every SIGKILL the file
must be one of the two versions the loop writes, whole; anything else in
its folder must be a temporary of the save, whole too when the filesystem
gives a file no name until it is written. The next launch must leave
nothing but the file.
"""
import os
import random
import signal
import subprocess
import sys
import time

save_loop, data = sys.argv[1], sys.argv[2]
rounds = int(sys.argv[3]) if len(sys.argv) > 3 else 60
env = dict(os.environ, XDG_DATA_HOME=data)
folder = os.path.join(data, "Application Support", "com.larkfen.pemola")
path = os.path.join(folder, "preferences")


def fail(message):
    print("FAIL:", message)
    sys.exit(1)


def run_once(version):
    subprocess.run([save_loop, "once", str(version)], env=env, check=True)
    with open(path, "rb") as f:
        return f.read()


def unnamed_until_whole():
    """Whether the filesystem can make a file without a name (O_TMPFILE)."""
    try:
        os.close(os.open(folder, os.O_TMPFILE | os.O_WRONLY, 0o600))
        return True
    except OSError:
        return False


def leftovers():
    return sorted(name for name in os.listdir(folder) if name != "preferences")


versions = [run_once(1), run_once(2)]
if versions[0] == versions[1] or min(map(len, versions)) < 3 * 4096:
    fail("the two versions must differ and span several pages")
whole_temporaries = unnamed_until_whole()
print(f"{folder}: files made {'without a name' if whole_temporaries else 'under a temporary name'} first")

left_behind = 0
for round_ in range(rounds):
    loop = subprocess.Popen([save_loop, "loop"], env=env, stdout=subprocess.PIPE)
    # The first save is under way once the launch has loaded the file;
    # from the second report on, one save's length is known, and the kill
    # lands at a random moment within the next one.
    for _ in range(random.randint(2, 4)):
        report = loop.stdout.readline()
        if not report:
            fail(f"round {round_}: the save loop ended: status {loop.wait()}")
        started = time.monotonic()
    loop.stdout.readline()
    one_save = time.monotonic() - started
    time.sleep(random.uniform(0, one_save))
    loop.send_signal(signal.SIGKILL)
    loop.wait()
    with open(path, "rb") as f:
        now = f.read()
    if now not in versions:
        fail(f"round {round_}: the file is neither version ({len(now)} bytes)")
    for name in leftovers():
        left_behind += 1
        if not name.startswith("preferences.") or len(name) != len("preferences.") + 6:
            fail(f"round {round_}: {name} beside the file")
        with open(os.path.join(folder, name), "rb") as f:
            if whole_temporaries and f.read() not in versions:
                fail(f"round {round_}: {name} was named before it was whole")

# A launch after the last kill removes what the kills left.
run_once(1)
if leftovers():
    fail(f"after a launch the folder still holds {leftovers()}")
print(f"ok: {rounds} saves killed; {left_behind} temporaries left by them, all removed at the next launch")
