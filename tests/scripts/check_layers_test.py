#!/usr/bin/env python3
"""scripts/check_layers.py on small source trees made in a temporary folder:
it passes a tree that keeps to the layers and names the line of each file
that does not."""
import pathlib
import subprocess
import sys
import tempfile
import unittest

SCRIPT = pathlib.Path(__file__).resolve().parents[2] / "scripts" / "check_layers.py"


class CheckLayersTest(unittest.TestCase):
    def check(self, files):
        """Runs the check over a tree of `files` (path -> text); returns its
        exit status and its lines."""
        with tempfile.TemporaryDirectory() as root:
            for name, text in files.items():
                path = pathlib.Path(root, name)
                path.parent.mkdir(parents=True, exist_ok=True)
                path.write_text(text, encoding="utf-8")
            run = subprocess.run([sys.executable, str(SCRIPT), root], capture_output=True, text=True)
        return run.returncode, run.stdout.splitlines()

    # A tree in which every include goes down, or stays in its own folder.
    GOOD = {
        "core/number.h": "",
        "catalog/table.cpp": '#include "catalog/table.h"\n#include "core/number.h"\n',
        "wording/words.cpp": '#include "catalog/table.h"\n',
        "ui/base/box.h": '#include "core/number.h"\n',
        "ui/widgets/list.cpp": '#include "ui/widgets/list.h"\n#include "ui/base/box.h"\n',
        "ui/about/about.cpp": '#include "ui/pictures/picture.h"\n',
        "ui/windows/unit1.cpp": '#include "ui/widgets/list.h"\n#include "ui/simulation/entry.h"\n#include "ui_unit1.h"\n',
        "ui/main.cpp": '#include "ui/windows/unit1.h"\n#include "ui/about/about.h"\n#include "wording/words.h"\n',
    }

    def test_a_tree_of_layers_passes(self):
        self.assertEqual(self.check(self.GOOD), (0, []))

    def test_each_include_that_does_not_go_down_is_named(self):
        cases = [
            ("a widget includes a window", "ui/widgets/list.cpp", '#include "ui/windows/unit1.h"',
             "ui/widgets/list.cpp:3: ui/widgets/ includes ui/windows/, not below it"),
            ("the base includes a widget", "ui/base/box.h", '#include "ui/widgets/list.h"',
             "ui/base/box.h:2: ui/base/ includes ui/widgets/, not below it"),
            ("a window includes the program's own files", "ui/windows/unit1.cpp", '#include "ui/program.h"',
             "ui/windows/unit1.cpp:4: ui/windows/ includes ui/ (its own files), not below it"),
            ("widgets and the About box are beside each other", "ui/about/about.cpp", '#include "ui/widgets/list.h"',
             "ui/about/about.cpp:2: ui/about/ includes ui/widgets/, not below it"),
            ("a sub-folder that is no layer", "ui/windows/unit1.cpp", '#include "ui/dialogs/x.h"',
             "ui/windows/unit1.cpp:4: includes ui/dialogs/, which is no layer of ui/"),
            ("the catalog includes the words above it", "catalog/table.cpp", '#include "wording/words.h"',
             "catalog/table.cpp:3: catalog/ includes wording/, not below it"),
            ("the words include the window", "wording/words.cpp", '#include "ui/base/box.h"',
             "wording/words.cpp:2: wording/ includes ui/, not below it"),
        ]
        for why, name, line, said in cases:
            with self.subTest(why):
                files = dict(self.GOOD)
                files[name] = files[name] + line + "\n"
                self.assertEqual(self.check(files), (1, [said]))

    def test_a_file_in_a_sub_folder_that_is_no_layer_is_named(self):
        files = dict(self.GOOD)
        files["ui/dialogs/x.cpp"] = ""
        self.assertEqual(self.check(files), (1, ["ui/dialogs/x.cpp: ui/dialogs/ is no layer of ui/"]))


if __name__ == "__main__":
    unittest.main()
