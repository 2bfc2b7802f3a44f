#!/usr/bin/env python3
"""Fails when a source file includes a header of a folder it must not depend on.

Dependencies run one way: from the main window down through the subsystems to the shared
types. Each folder under src/ may include only itself and the folders named for it below;
logic (anything outside a ui/ folder) never includes a window or widget layer (anything
under a ui/ folder), nor shows a message box itself. Usage: include_direction.py <src folder>

An include is judged by the file it really lands on, found as the compiler finds it: a
quoted name first beside the including file, then from src/; an angled name from src/; a
`..` in either is followed. So `<documents/x.h>`, `"../documents/x.h"` and
`"search/../documents/x.h"` all count as an include of documents. A name found nowhere under
src/ is a system or library header and is not judged.
"""

import os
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

SOURCE_SUFFIXES = (".cpp", ".h", ".hpp", ".cc", ".cxx", ".hh", ".inl")
INCLUDE = re.compile(r'^[ \t]*#[ \t]*include(?:_next)?[ \t]*(?:"([^"\n]+)"|<([^>\n]+)>)',
                     re.MULTILINE)
SHOWS_BOX = re.compile(r"\bmessageBoxes\(\)\s*\.|\bmsgBox\(")


def reachable(folder, seen=None):
    seen = set() if seen is None else seen
    for lower in MAY_INCLUDE[folder]:
        if lower not in seen:
            seen.add(lower)
            reachable(lower, seen)
    return seen


def resolve(src, includer, name, quoted):
    """The file the include lands on, as an absolute normalised path, or None when it lands
    nowhere under src/ nor beside the includer (a system or library header)."""
    bases = [includer.parent, src] if quoted else [src]
    for base in bases:
        candidate = pathlib.Path(os.path.normpath(base / name))
        if candidate.is_file():
            return candidate
    return None


def in_ui(relative):
    return "ui" in relative.parts[:-1]


def main():
    src = pathlib.Path(os.path.normpath(pathlib.Path(sys.argv[1]).resolve()))
    for folder in MAY_INCLUDE:
        if folder in reachable(folder):
            print(f"the allowed includes run in a circle through {folder}")
            return 1

    wrong = []
    for path in sorted(src.rglob("*")):
        if path.suffix not in SOURCE_SUFFIXES or not path.is_file():
            continue
        relative = path.relative_to(src)
        if len(relative.parts) < 2:
            continue  # main.cpp builds the program from every layer
        folder = relative.parts[0]
        if folder not in MAY_INCLUDE:
            wrong.append(f"{relative}: the folder {folder} has no place in the layers")
            continue
        text = path.read_text(encoding="utf-8")
        for match in INCLUDE.finditer(text):
            quoted = match.group(1) is not None
            name = match.group(1) if quoted else match.group(2)
            shown = f'"{name}"' if quoted else f"<{name}>"
            landed = resolve(src, path, name, quoted)
            if landed is None:
                continue
            if not landed.is_relative_to(src):
                wrong.append(f"{relative}: includes {shown}, outside the source folder")
                continue
            target = landed.relative_to(src)
            if len(target.parts) < 2 or target.parts[0] not in MAY_INCLUDE:
                wrong.append(f"{relative}: includes {shown} ({target}), outside the layers")
            elif target.parts[0] != folder and target.parts[0] not in MAY_INCLUDE[folder]:
                wrong.append(f"{relative}: includes {shown} ({target}), above {folder}")
            elif not in_ui(relative) and in_ui(target):
                wrong.append(f"{relative}: logic includes the window layer {shown} ({target})")
        # Logic hands its messages back, or to a sink the window passes; only the window layer
        # shows a box.
        if not in_ui(relative) and SHOWS_BOX.search(text):
            wrong.append(f"{relative}: logic shows a message box itself")
    for line in wrong:
        print(line)
    return 1 if wrong else 0


if __name__ == "__main__":
    sys.exit(main())
