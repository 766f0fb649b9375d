#!/usr/bin/env python3
"""The language follows the desktop's variables as gettext orders them.

  language_choice.py PROBE

Runs the probe (tests/i18n/LanguageProbe.cpp) under each environment of
the table, with every other locale variable removed, and compares the
language it chose, and the menu entry and Qt's button it reads (the level
title may read as in English: "Level" in German). English
(the texts unchanged) when nothing names a language the game speaks.
"""
import os
import subprocess
import sys

LOCALE_VARIABLES = ("LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG")

# environment, language chosen, whether the texts must be the English ones
CASES = [
    ({}, "en", True),
    ({"LANG": "C.UTF-8"}, "en", True),
    ({"LANG": "en_GB.UTF-8"}, "en", True),
    ({"LANG": "de_DE.UTF-8"}, "de", False),
    ({"LANG": "de_AT.UTF-8"}, "de", False),
    ({"LANG": "pt_BR.UTF-8"}, "pt_BR", False),
    ({"LANG": "zh_CN.UTF-8"}, "zh_CN", False),
    ({"LANG": "sw_KE.UTF-8"}, "en", True),
    ({"LC_MESSAGES": "fr_FR.UTF-8", "LANG": "de_DE.UTF-8"}, "fr", False),
    ({"LC_ALL": "ja_JP.UTF-8", "LC_MESSAGES": "fr_FR.UTF-8", "LANG": "de_DE.UTF-8"}, "ja", False),
    ({"LANGUAGE": "nl", "LANG": "de_DE.UTF-8"}, "nl", False),
    ({"LANGUAGE": "sw:pl", "LANG": "de_DE.UTF-8"}, "pl", False),
    ({"LANGUAGE": "he", "LC_ALL": "ar_EG.UTF-8"}, "he", False),
    ({"LANG": "ar_EG.UTF-8"}, "ar", False),
    # English first, German formats: English it is.
    ({"LANGUAGE": "en_GB:de", "LANG": "de_DE.UTF-8"}, "en", True),
    # Persian, which the game lacks, then German: German, left to right.
    ({"LANGUAGE": "fa:de", "LANG": "de_DE.UTF-8"}, "de", False),
    # A desktop in a language the game lacks: English, with its digits.
    ({"LANG": "fa_IR.UTF-8"}, "en", True),
]

ENGLISH = {"title": "Level 12", "quit": "&Quit", "qt": "Cancel", "rtl": "0"}


def probe(program, variables):
    env = {k: v for k, v in os.environ.items() if k not in LOCALE_VARIABLES}
    env.update(variables)
    env["QT_QPA_PLATFORM"] = "offscreen"
    out = subprocess.run([program], env=env, capture_output=True, text=True, timeout=120, check=True).stdout
    return dict(line.split("=", 1) for line in out.splitlines() if "=" in line)


def main():
    program = sys.argv[1]
    failures = []
    for variables, language, english in CASES:
        got = probe(program, variables)
        shown = " ".join(f"{k}={v}" for k, v in variables.items()) or "(none)"
        texts = {k: got.get(k) for k in ENGLISH}
        if got.get("language") != language:
            failures.append(f"{shown}: chose {got.get('language')}, not {language}")
        elif english and texts != ENGLISH:
            failures.append(f"{shown}: English texts changed: {texts}")
        elif not english and (texts["quit"] == ENGLISH["quit"] or texts["qt"] == ENGLISH["qt"]):
            failures.append(f"{shown}: still English: {texts}")
        elif not english and texts["rtl"] != ("1" if language in ("ar", "he") else "0"):
            failures.append(f"{shown}: right to left is {texts['rtl']}")
        else:
            print(f"ok   {shown}: {language} {texts}")
    for failure in failures:
        print(f"FAIL {failure}")
    return 1 if failures else 0


sys.exit(main())
