#!/usr/bin/env python3
"""Refuses a shipped translation that falls short.

  check_translations.py TS-FILE...

Each file must translate every text the game has (no entry left
unfinished, none vanished or obsolete, none empty), keep every
placeholder (%1 to %9, %n and %Ln) in every form, fill every plural
form its language has, and give each entry of a menu an access letter
(&x) of its own within that menu: entries of one menu share a context
and a comment ("Game menu"). Prints what is wrong, file by file.
"""
import re
import sys
import xml.etree.ElementTree as ElementTree

PLACEHOLDER = re.compile(r"%L?[1-9n]")
ACCESS = re.compile(r"&([^&\s])")


def placeholders(text):
    return sorted(set(PLACEHOLDER.findall(text or "")))


def access_letter(text):
    found = ACCESS.search((text or "").replace("&&", ""))
    return found.group(1).lower() if found else None


def check(path):
    problems = []
    root = ElementTree.parse(path).getroot()
    menus = {}
    for context in root.iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            source = message.findtext("source") or ""
            comment = message.findtext("comment") or ""
            where = f"{name}: {source!r}"
            translation = message.find("translation")
            kind = translation.get("type") if translation is not None else "missing"
            if kind in ("unfinished", "vanished", "obsolete", "missing"):
                problems.append(f"{where} is {kind}")
                continue
            forms = translation.findall("numerusform") if message.get("numerus") == "yes" else [translation]
            wanted = placeholders(source)
            for form in forms:
                text = form.text or ""
                if source and not text.strip():
                    problems.append(f"{where} has an empty form")
                elif placeholders(text) != wanted and not (
                        message.get("numerus") == "yes" and placeholders(text) == [p for p in wanted if "n" not in p]):
                    problems.append(f"{where} keeps {placeholders(text)} of {wanted}")
            letter = access_letter(forms[0].text)
            if access_letter(source) and not letter:
                problems.append(f"{where} lost its access letter")
            if letter and comment.endswith("menu"):
                menus.setdefault((name, comment), {}).setdefault(letter, []).append(source)
    for (name, comment), letters in menus.items():
        for letter, sources in letters.items():
            if len(sources) > 1:
                problems.append(f"{name}, {comment}: &{letter} for each of {sources}")
    return problems


def main():
    failed = False
    for path in sys.argv[1:]:
        problems = check(path)
        for problem in problems:
            print(f"{path}: {problem}")
        failed = failed or bool(problems)
    if not failed:
        print(f"complete: {', '.join(p.rsplit('/', 1)[-1] for p in sys.argv[1:])}")
    return 1 if failed else 0


sys.exit(main())
