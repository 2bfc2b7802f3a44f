#!/usr/bin/env python3
"""Fails when a source file includes a header of a folder it must not depend on.

Dependencies run one way: from the main window down through the subsystems to the shared
types. Each folder under src/ may include only itself and the folders named for it below;
logic (anything outside a ui/ folder) never includes a window or widget layer (anything
under a ui/ folder), nor shows a message box itself. Usage: include_direction.py <src folder>
"""

import pathlib
import re
import sys

# What each folder may include besides itself. Keep it a one-way graph: a folder never
# appears, directly or through others, below itself.
MAY_INCLUDE = {
    "common": set(),
    "platform": {"common"},
    "catalog": {"common", "platform"},
    "search": {"common", "platform", "catalog"},
    "preview": {"common", "platform"},
    "import": {"common", "platform", "catalog"},
    "registration": {"common", "platform"},
    "timetable": {"common", "platform", "preview"},
    "favourites": {"common", "platform", "preview", "timetable"},
    "documents": {"common", "platform", "catalog", "preview", "timetable", "favourites"},
    "app": {"common", "platform", "catalog", "search", "preview", "import", "registration",
            "timetable", "favourites", "documents"},
}

INCLUDE = re.compile(r'^\s*#\s*include\s+"([a-z_]+)/([^"]+)"', re.MULTILINE)
SHOWS_BOX = re.compile(r"\bmessageBoxes\(\)\s*\.|\bmsgBox\(")


def reachable(folder, seen=None):
    seen = set() if seen is None else seen
    for lower in MAY_INCLUDE[folder]:
        if lower not in seen:
            seen.add(lower)
            reachable(lower, seen)
    return seen


def main():
    src = pathlib.Path(sys.argv[1])
    for folder in MAY_INCLUDE:
        if folder in reachable(folder):
            print(f"the allowed includes run in a circle through {folder}")
            return 1

    wrong = []
    for path in sorted(src.rglob("*")):
        if path.suffix not in (".cpp", ".h"):
            continue
        relative = path.relative_to(src)
        if len(relative.parts) < 2:
            continue  # main.cpp builds the program from every layer
        folder = relative.parts[0]
        in_ui = "ui" in relative.parts[1:-1]
        if folder not in MAY_INCLUDE:
            wrong.append(f"{relative}: the folder {folder} has no place in the layers")
            continue
        text = path.read_text(encoding="utf-8")
        for match in INCLUDE.finditer(text):
            target, rest = match.group(1), match.group(2)
            if target != folder and target not in MAY_INCLUDE[folder]:
                wrong.append(f"{relative}: includes {target}/{rest}, above {folder}")
            elif not in_ui and rest.startswith("ui/"):
                wrong.append(f"{relative}: logic includes the window layer {target}/{rest}")
        # Logic hands its messages back, or to a sink the window passes; only the window layer
        # shows a box.
        if not in_ui and SHOWS_BOX.search(text):
            wrong.append(f"{relative}: logic shows a message box itself")
    for line in wrong:
        print(line)
    return 1 if wrong else 0


if __name__ == "__main__":
    sys.exit(main())
