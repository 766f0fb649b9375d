#!/usr/bin/python3
"""Reads the running game as a screen reader does, over AT-SPI (pyatspi).

Through a level and the next: the header's buttons and level title with the
countdown, the board's cells named by their shapes, the blankout's question
and its marked cell, a right answer and a wrong one given by the selector
buttons' Press action, each change heard as a notification that shows, as
Orca speaks them. Then the name dialog worked with the keyboard alone
(xdotool), pausing and resuming by the P key, and the about and highscore
screens opened and left by their buttons' actions while paused.

Usage: a11y_reader.py GAME_WINDOW_ID   (DISPLAY and the session bus set)
Every wait is bounded; the first that runs out fails the test.
"""
import re
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

BOUND = 60  # seconds, as the shell scripts wait
game_window = sys.argv[1]
context = GLib.MainContext.default()
heard = []  # the name of each notification that showed, in order


def fail(message):
    print("FAIL: " + message, flush=True)
    sys.exit(1)


def on_showing(event):
    try:
        if event.detail1 and event.source.getRole() == pyatspi.ROLE_NOTIFICATION:
            heard.append(event.source.name)
    except Exception as error:  # a part gone before it was read is not heard
        print("note: an event could not be read: %s" % error, flush=True)


def wait_for(what, test):
    """Runs test (events handled before each try) until it gives a value."""
    end = time.monotonic() + BOUND
    while True:
        while context.pending():
            context.iteration(False)
        try:
            result = test()
        except Exception:  # a part that went away while it was read: try again
            result = None
        if result:
            return result
        if time.monotonic() > end:
            fail("no %s within %d s" % (what, BOUND))
        time.sleep(0.05)


def hear(pattern, after):
    """The first message heard since index `after` that matches, as a match."""
    def said():
        for message in heard[after:]:
            match = re.fullmatch(pattern, message or "")
            if match:
                return match
        return None
    return wait_for("message /%s/ (heard: %s)" % (pattern, heard[after:]), said)


def descendants(root, depth=0):
    yield root
    if depth < 8:
        for child in root:
            if child is not None:
                yield from descendants(child, depth + 1)


def find(root, role, name=None):
    for node in descendants(root):
        if node.getRole() == role and (name is None or re.fullmatch(name, node.name or "")):
            return node
    return None


def application():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == "Pemola":
            return app
    return None


def canvas():
    return find(application(), pyatspi.ROLE_CANVAS)


def part(role, name):
    return wait_for("%s named /%s/" % (getattr(role, "value_nick", role), name), lambda: find(canvas(), role, name))


def press(node):
    action = node.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    if "Press" not in names:
        fail("'%s' has no Press action (%s)" % (node.name, names))
    action.doAction(names.index("Press"))


def extents(node):
    box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return box.x, box.y, box.width, box.height


def inside(inner, outer):
    x, y, w, h = inner
    ox, oy, ow, oh = outer
    return w > 0 and h > 0 and ox <= x and oy <= y and x + w <= ox + ow and y + h <= oy + oh


def xdotool(*args):
    subprocess.run(["xdotool", *args], check=True)


def read_board(level):
    """The shapes of the board by (row, column), read during a countdown."""
    board = part(pyatspi.ROLE_TABLE, r"Board, 2 by 2")
    table = board.queryTable()
    if (table.nRows, table.nColumns) != (2, 2):
        fail("the board table has %d x %d cells" % (table.nRows, table.nColumns))
    shapes = {}
    for row in range(2):
        for column in range(2):
            cell = table.getAccessibleAt(row, column)
            match = re.fullmatch(r"row %d, column %d: (circle|square)" % (row + 1, column + 1), cell.name)
            if not match:
                return None  # the countdown ended while it was read
            if not inside(extents(cell), extents(board)):
                fail("cell %s lies outside the board %s" % (extents(cell), extents(board)))
            shapes[row + 1, column + 1] = match.group(1)
    title = find(canvas(), pyatspi.ROLE_HEADING, r"Level %d.*" % level)
    if not title or not re.fullmatch(r"Level %d, [1-5] seconds? left" % level, title.name):
        return None
    return shapes


def countdown_board(level):
    """Reads the board, and where the messages about it begin; a board whose
    countdown ran out before it was read is dealt anew."""
    for _ in range(5):
        mark = len(heard)
        shapes = read_board(level)
        if shapes:
            return shapes, mark
        press(part(pyatspi.ROLE_PUSH_BUTTON, "Reload"))
        hear(r"New board\. Level %d, 2 by 2 board\. Remember it: 5 seconds\." % level, mark)
    fail("the board of level %d could not be read during its countdown" % level)


def blankout(shapes, start):
    """Waits for the question and checks the board asks for the marked cell."""
    asked = hear(r"The board is hidden\. Which shape was at row (\d), column (\d)\? 1 circle, 2 square\.", start)
    row, column = int(asked.group(1)), int(asked.group(2))
    table = part(pyatspi.ROLE_TABLE, r"Board, 2 by 2").queryTable()
    for (r, c) in shapes:
        expected = "which shape was here?" if (r, c) == (row, column) else "empty"
        name = table.getAccessibleAt(r - 1, c - 1).name
        if name != "row %d, column %d: %s" % (r, c, expected):
            fail("in the blankout the cell reads '%s'" % name)
    for button in ("1: circle", "2: square"):
        state = part(pyatspi.ROLE_PUSH_BUTTON, button).getState()
        if not state.contains(pyatspi.STATE_SENSITIVE):
            fail("the selector button '%s' cannot be pressed in the blankout" % button)
    return shapes[row, column], row, column


def focused_in(root):
    for node in descendants(root):
        if node.getState().contains(pyatspi.STATE_FOCUSED):
            return node
    return None


def dialog():
    app = application()
    return find(app, pyatspi.ROLE_DIALOG, "Highscore") or find(app, pyatspi.ROLE_FRAME, "Highscore")


def check_header():
    for name in ("Help", "Highscores", "Reload", "New"):
        part(pyatspi.ROLE_PUSH_BUTTON, name).queryAction()
    screen = extents(canvas())
    new = extents(part(pyatspi.ROLE_PUSH_BUTTON, "New"))
    if new[1] != screen[1] or new[0] + new[2] != screen[0] + screen[2]:
        fail("the New button lies at %s, not in the top right corner of %s" % (new, screen))
    title = part(pyatspi.ROLE_HEADING, r"Level 1.*").name
    if re.fullmatch(r"Level 1, [1-5] seconds? left", title):
        first = title
        wait_for("the countdown read down from '%s'" % first,
                 lambda: find(canvas(), pyatspi.ROLE_HEADING, r"Level 1.*").name != first)
    print("header: Help, Highscores, Reload, New; title '%s'" % title, flush=True)


def play_level_one():
    shapes, start = countdown_board(1)
    for button in ("1: circle", "2: square"):
        if part(pyatspi.ROLE_PUSH_BUTTON, button).getState().contains(pyatspi.STATE_SENSITIVE):
            fail("the selector button '%s' can be pressed during the countdown" % button)
    shape, row, column = blankout(shapes, start)
    start = len(heard)
    press(part(pyatspi.ROLE_PUSH_BUTTON, r"\d: " + shape))
    hear(r"Right! Level 2, 2 by 2 board\. Remember it: 5 seconds\.", start)
    part(pyatspi.ROLE_HEADING, r"Level 2.*")
    print("level 1: row %d, column %d was a %s, answered right" % (row, column, shape), flush=True)


def lose_level_two():
    shapes, start = countdown_board(2)
    shape, row, column = blankout(shapes, start)
    other = "square" if shape == "circle" else "circle"
    start = len(heard)
    press(part(pyatspi.ROLE_PUSH_BUTTON, r"\d: " + other))
    hear(r"Wrong, it was a %s\. Game over at level 2\." % shape, start)
    part(pyatspi.ROLE_TABLE_CELL, r"row %d, column %d: %s, the cell asked" % (row, column, shape))
    print("level 2: answered %s where a %s was, game over" % (other, shape), flush=True)


def skip_name_by_keyboard():
    """Tab from the field to Add and on to Skip, and Return presses Skip."""
    box = wait_for("name dialog", dialog)
    field = wait_for("focus in the name field", lambda: focused_in(box))
    if field.getRole() != pyatspi.ROLE_TEXT or field.name != "Your Name":
        fail("the dialog opens with the focus on %s '%s'" % (field.getRoleName(), field.name))
    window = wait_for("the dialog's window", lambda: subprocess.run(
        ["xdotool", "search", "--name", "^Highscore$"], capture_output=True, text=True).stdout.split())
    xdotool("windowfocus", "--sync", window[-1])
    for button in ("Add", "Skip"):
        xdotool("key", "Tab")
        wait_for("focus on %s after Tab" % button, lambda b=button: (focused_in(dialog()) or field).name == b)
    start = len(heard)
    xdotool("key", "Return")
    hear(r"New game\. Level 1, 2 by 2 board\. Remember it: 5 seconds\.", start)
    wait_for("the dialog closed", lambda: not dialog() or not dialog().getState().contains(pyatspi.STATE_SHOWING))
    print("name dialog: Tab to Add and Skip, Return skipped, a new game began", flush=True)


def pause_by_key():
    """A fresh board, paused with P: the pause screen reads in its place."""
    start = len(heard)
    press(part(pyatspi.ROLE_PUSH_BUTTON, "Reload"))
    hear(r"New board\. Level 1, 2 by 2 board\. Remember it: 5 seconds\.", start)
    xdotool("windowfocus", "--sync", game_window)
    start = len(heard)
    xdotool("key", "p")
    hear(r"Paused\. Press P to resume\.", start)
    paused = part(pyatspi.ROLE_LABEL, "Paused")
    if paused.description != "Click or press P to Resume":
        fail("the pause screen reads '%s'" % paused.description)
    part(pyatspi.ROLE_HEADING, r"Level 1, paused, [1-5] seconds? left")
    print("P paused the game", flush=True)


def visit_screens():
    """The about and highscore screens by their buttons, from a paused game."""
    start = len(heard)
    press(part(pyatspi.ROLE_PUSH_BUTTON, "Help"))
    hear(r"About Pemola and how to play\. Any key goes back to the game\.", start)
    part(pyatspi.ROLE_HEADING, "How to Play")
    part(pyatspi.ROLE_PARAGRAPH, r"Use Number Keys \(1-5\) or Mouse .*")
    start = len(heard)
    press(part(pyatspi.ROLE_PUSH_BUTTON, "Back to the game"))
    hear(r"Back to the game, paused\. Press P to resume\.", start)
    start = len(heard)
    press(part(pyatspi.ROLE_PUSH_BUTTON, "Highscores"))
    hear(r"Highscores\. Any key goes back to the game\.", start)
    rows = part(pyatspi.ROLE_LIST, "The best results")
    names = [row.name for row in rows]
    if len(names) < 5 or not all(re.fullmatch(r"%d\. .*, level \d+.*" % (i + 1), n) for i, n in enumerate(names)):
        fail("the highscore rows read %s" % names)
    start = len(heard)
    press(part(pyatspi.ROLE_PUSH_BUTTON, "Back to the game"))
    hear(r"Back to the game, paused\. Press P to resume\.", start)
    print("about and highscore screens: %d rows, best '%s'" % (len(names), names[0]), flush=True)


def resume_by_key():
    start = len(heard)
    xdotool("key", "p")
    hear(r"Resumed\.", start)
    part(pyatspi.ROLE_TABLE, r"Board, 2 by 2")
    print("P resumed the game", flush=True)


pyatspi.Registry.registerEventListener(on_showing, "object:state-changed:showing")
wait_for("application 'Pemola' on the accessibility bus", application)
wait_for("game canvas", canvas)
check_header()
play_level_one()
lose_level_two()
skip_name_by_keyboard()
pause_by_key()
visit_screens()
resume_by_key()
print("PASS: the reader read and played the game", flush=True)
