#!/usr/bin/env python3
"""Each layer, and each layer's tests, compile against their own folder and
the ones below it only; the store and the model compile without Qt.

  refused.py BUILD_DIR

For every case a one-line file is compiled with the very flags the build
gives a source of that folder (from BUILD_DIR/compile_commands.json): a
header the folder must not see fails because a file is not found, and a
header it may see compiles."""
import json
import os
import shlex
import subprocess
import sys
import tempfile

build = sys.argv[1]

# folder, header, whether the folder may include it
CASES = [
    ("src/render", "platform/Graphics.h", False),
    ("src/render", "audio/AudioMixer.h", False),
    ("src/audio", "platform/Sound.h", False),
    ("src/platform", "store/KeyList.h", False),
    ("src/platform", "render/FadeBlend.h", True),
    ("src/platform", "audio/AudioMixer.h", True),
    ("src/platform", "<QWidget>", True),
    ("src/store", "game/GameInstance.h", False),
    ("src/store", "platform/Files.h", True),
    ("src/store", "<QString>", False),
    ("src/store", "platform/CanvasWidget.h", False),  # a binding made of Qt
    ("src/game", "view/GamePresenter.h", False),
    ("src/game", "store/KeyList.h", True),
    ("src/game", "<QObject>", False),
    ("src/view", "app/App.h", False),
    ("src/view", "game/GameInstance.h", True),
    ("tests/render", "platform/Picture.h", False),
    ("tests/platform", "store/KeyList.h", False),
    ("tests/store", "game/GameInstance.h", False),
    ("tests/store", "support/StoreObjects.h", True),
    ("tests/game", "view/GamePresenter.h", False),
    ("tests/game", "support/GamePlay.h", True),
    ("tests/view", "app/App.h", False),
    ("tests/view", "support/DrawingFixture.h", True),
]


def flags_for(commands, folder):
    """The include, define and language flags of the first source of folder's
    library (src/store: pemola_store) or test program (tests/store:
    pemola_store_tests); a unity build names its batches, not the files."""
    kind, layer = folder.split("/")
    target = f"/pemola_{layer}.dir/" if kind == "src" else f"/pemola_{layer}_tests.dir/"
    for entry in commands:
        if target in entry["command"] if "command" in entry else target in " ".join(entry["arguments"]):
            args = shlex.split(entry["command"]) if "command" in entry else entry["arguments"]
            kept, skip = [args[0]], False
            for arg in args[1:]:
                if skip:
                    skip = False
                elif arg in ("-o", "-c"):
                    skip = True
                elif arg.startswith(("-I", "-D", "-std", "-isystem")) or kept[-1] == "-isystem":
                    kept.append(arg)
            return kept, entry["directory"]
    sys.exit(f"FAIL: no source of {folder} in the build")


def main():
    with open(os.path.join(build, "compile_commands.json")) as f:
        commands = json.load(f)
    status = 0
    with tempfile.TemporaryDirectory() as work:
        probe = os.path.join(work, "probe.cpp")
        for folder, header, allowed in CASES:
            flags, directory = flags_for(commands, folder)
            with open(probe, "w") as f:
                f.write(f"#include {header if header.startswith('<') else chr(34) + header + chr(34)}\n")
            result = subprocess.run(flags + ["-fsyntax-only", "-fPIC", probe], cwd=directory,
                                    capture_output=True, text=True)
            compiled = result.returncode == 0
            if allowed and not compiled:
                print(f"FAIL: {folder} cannot include {header}:\n{result.stderr}")
                status = 1
            elif not allowed and compiled:
                print(f"FAIL: {folder} may include {header}")
                status = 1
            elif not allowed and "No such file or directory" not in result.stderr:
                print(f"FAIL: {folder} including {header} failed for another reason:\n{result.stderr}")
                status = 1
    if status == 0:
        print("every layer and its tests see only themselves and the layers below, "
              "and the store and the model see no Qt")
    return status


sys.exit(main())
