#!/usr/bin/env python3
# scripts/check-includes.py on scratch trees under the project's own rules: a clean tree
# passes; each planted fault fails, naming the file and the line.
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

REPO = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..')
CHECK = os.path.join(REPO, 'scripts', 'check-includes.py')

# A small tree whose includes all run down, siblings only as the rules list them.
CLEAN = {
    'app/main.cpp': '#include "ui/Windows.h"\n#include "core/Money.h"\n',
    'ui/Windows.h': '#pragma once\n#include "ui/mainwindow/Window.h"\n',
    'ui/mainwindow/Window.h': '#pragma once\n#include <QWidget>\n#include "ui/module/Module.h"\n',
    'ui/module/Module.h': '#pragma once\n#include "ui/sheet/Sheet.h"\n',
    'ui/sheet/Sheet.h': '#pragma once\n#include "ui/widgets/Text.h"\n',
    'ui/desktop/Boundary.h': '#pragma once\n#include "ui/widgets/Text.h"\n',
    'ui/widgets/Text.h': '#pragma once\n#include <QString>\n#include "core/Money.h"\n',
    'core/tariff/Tariff.h': '#pragma once\n#include "core/Money.h"\n',
    'core/Money.h': '#pragma once\n#include <cstdint>\n',
    'tests/ui/WindowTest.cpp': '#include "ui/mainwindow/Window.h"\n#include "tests/ui/Fixture.h"\n',
}

# Each planted fault: the file changed, its new text, what the check must name.
FAULTS = [
    ('an upward include', 'core/Money.h', '#pragma once\n#include <cstdint>\n#include "ui/widgets/Text.h"\n',
     'core/Money.h:3: includes ui/widgets/Text.h'),
    ('the circle widgets-desktop', 'ui/widgets/Text.h', '#pragma once\n#include "ui/desktop/Boundary.h"\n',
     'ui/widgets/Text.h:2: includes ui/desktop/Boundary.h'),
    ('a sibling the rules do not list', 'ui/sheet/Sheet.h', '#pragma once\n#include "ui/module/Module.h"\n',
     'ui/sheet/Sheet.h:2: includes ui/module/Module.h'),
    ('a folder without a line', 'ui/extra/Extra.h', '#pragma once\n', 'ui/extra/Extra.h:1: its folder ui/extra'),
    ('an include written twice', 'tests/ui/WindowTest.cpp',
     '#include "ui/Windows.h"\n\n#include <QTest>\n#include "ui/Windows.h"\n',
     'tests/ui/WindowTest.cpp:4: ui/Windows.h is included already on line 1'),
    ('a circle in the rules', 'scripts/include-rules.txt', None, 'the rules run in a circle'),
]


class CheckIncludes(unittest.TestCase):
    def make_tree(self):
        self.root = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, self.root)
        os.makedirs(os.path.join(self.root, 'scripts'))
        shutil.copy(os.path.join(REPO, 'scripts', 'include-rules.txt'), os.path.join(self.root, 'scripts'))
        for path, text in CLEAN.items():
            self.write(path, text)

    def write(self, path, text):
        full = os.path.join(self.root, path)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, 'w', encoding='utf-8') as f:
            f.write(text)

    def run_check(self):
        done = subprocess.run([sys.executable, CHECK, self.root], capture_output=True, text=True)
        return done.returncode, done.stderr

    def test_a_tree_whose_includes_run_down_passes(self):
        self.make_tree()
        self.assertEqual(self.run_check(), (0, ''))

    def test_each_planted_fault_fails_naming_file_and_line(self):
        for what, path, text, named in FAULTS:
            with self.subTest(what):
                self.make_tree()
                if text is None:  # the core allowed to include ui/widgets, which includes it
                    with open(os.path.join(self.root, path), encoding='utf-8') as f:
                        rules = f.read().replace('\ncore:\n', '\ncore: ui/widgets\n')
                    text = rules
                self.write(path, text)
                code, errors = self.run_check()
                self.assertEqual(code, 1, errors)
                self.assertIn(named, errors)


if __name__ == '__main__':
    unittest.main()
