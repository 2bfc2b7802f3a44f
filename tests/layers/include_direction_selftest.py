#!/usr/bin/env python3
"""Runs the include-direction check on small source trees made here, so that the check
itself is known to catch every way of writing an include that runs upward.

Usage: include_direction_selftest.py <include_direction.py>
"""

import pathlib
import subprocess
import sys
import tempfile
import unittest

CHECK = None

# Headers every tree has, so that an include has somewhere real to land.
HEADERS = (
    "common/types.h",
    "catalog/catalog.h",
    "search/search.h",
    "search/query.h",
    "search/ui/pane.h",
    "documents/store.h",
)


def make_tree(root, files):
    for name in HEADERS:
        path = root / name
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text("#pragma once\n", encoding="utf-8")
    for name, text in files.items():
        path = root / name
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(text, encoding="utf-8")


def run_check(files):
    with tempfile.TemporaryDirectory() as temp:
        src = pathlib.Path(temp) / "src"
        make_tree(src, files)
        (pathlib.Path(temp) / "outside.h").write_text("#pragma once\n", encoding="utf-8")
        done = subprocess.run([sys.executable, CHECK, str(src)], capture_output=True,
                              text=True, check=False)
        return done.returncode, done.stdout + done.stderr


class IncludeDirection(unittest.TestCase):
    def test_every_wrong_way_form_fails(self):
        # (including file, include line, what the report names)
        cases = [
            ("search/search.cpp", '#include "documents/store.h"', "above search"),
            ("search/search.cpp", "#include <documents/store.h>", "above search"),
            ("search/search.cpp", '#include "../documents/store.h"', "above search"),
            ("search/search.cpp", '#include "search/../documents/store.h"', "above search"),
            ("search/search.cpp", "#include <search/../documents/store.h>", "above search"),
            ("search/search.cpp", '#include "./../documents/store.h"', "above search"),
            ("search/search.cpp", '  #  include   "../documents/store.h"', "above search"),
            ("search/ui/pane.cpp", '#include "../../documents/store.h"', "above search"),
            ("catalog/catalog.cpp", '#include "../search/query.h"', "above catalog"),
            ("search/search.cpp", '#include "ui/pane.h"', "window layer"),
            ("search/search.cpp", "#include <search/ui/pane.h>", "window layer"),
            ("search/search.cpp", '#include "../search/ui/pane.h"', "window layer"),
            ("search/search.cpp", '#include "../../outside.h"', "outside the source folder"),
            ("search/search.cpp", '#include "../main.h"', "outside the layers"),
        ]
        for includer, line, report in cases:
            with self.subTest(includer=includer, line=line):
                code, output = run_check({includer: f"{line}\n", "main.h": "#pragma once\n"})
                self.assertEqual(code, 1, output)
                self.assertIn(includer, output)
                self.assertIn(report, output)

    def test_a_right_way_tree_passes(self):
        code, output = run_check({
            "search/search.cpp": "\n".join([
                '#include "search/search.h"',
                '#include "query.h"',
                '#include "./query.h"',
                '#include "catalog/catalog.h"',
                "#include <catalog/catalog.h>",
                '#include "../catalog/catalog.h"',
                '#include "../common/types.h"',
                '#include "ui/../query.h"',
                "#include <vector>",
                "#include <QString>",
                "#include <fontconfig/fontconfig.h>",
                '#include "sqlite3.h"',
                "",
            ]),
            "search/ui/pane.cpp": "\n".join([
                '#include "pane.h"',
                '#include "../search.h"',
                '#include "search/ui/pane.h"',
                '#include "../../catalog/catalog.h"',
                "",
            ]),
            "documents/store.cpp": '#include "../search/../catalog/catalog.h"\n',
        })
        self.assertEqual(code, 0, output)
        self.assertEqual(output, "")


if __name__ == "__main__":
    CHECK = sys.argv.pop(1)
    unittest.main()
