#!/usr/bin/env python3
"""Tests of layers.py on small trees made in a temporary folder: a clean tree passes, each kind of upward
include fails with one line naming the file, the line and both layers, and includes that are not the
project's own (system headers, missing files) are left alone."""
import os
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
SCRIPT = os.path.join(HERE, "layers.py")
sys.path.insert(0, HERE)
import layers  # noqa: E402


def make_tree(root, files):
    for rel, text in files.items():
        path = os.path.join(root, rel)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8") as f:
            f.write(text)


BASE = {
    "src/engine/core/World.h": "#pragma once\n#include <vector>\n",
    "src/game/rules/core/Team.h": '#pragma once\n#include "engine/core/World.h"\n',
    "src/game/rules/units/Unit.h": '#pragma once\n#include "game/rules/core/Team.h"\n',
    "src/game/presentation/hud/HealthBar.h": '#pragma once\n#include "game/rules/units/Unit.h"\n',
    "src/game/scenes/GameTypes.cpp": '#include "game/presentation/hud/HealthBar.h"\n',
    "src/app/main.cpp": '#include "game/scenes/GameTypes.h"\n#include "game/presentation/hud/HealthBar.h"\n',
    "tests/game/GameTestState.h": '#pragma once\n#include "game/rules/core/Team.h"\n',
    "tests/game/rules/units/UnitTest.cpp": '#include "../../GameTestState.h"\n#include <gtest/gtest.h>\n',
    "tests/game/presentation/hud/BarTest.cpp": '#include "../../GameTestState.h"\n'
    '#include "game/presentation/hud/HealthBar.h"\n',
}


class LayerCheck(unittest.TestCase):
    def run_on(self, extra):
        with tempfile.TemporaryDirectory() as root:
            make_tree(root, {**BASE, **extra})
            done = subprocess.run([sys.executable, SCRIPT, root], capture_output=True, text=True)
            return done.returncode, done.stdout.splitlines()

    def test_a_tree_whose_includes_point_down_passes(self):
        code, lines = self.run_on({})
        self.assertEqual((code, lines), (0, []))

    def test_each_upward_include_is_one_line_naming_file_line_and_layers(self):
        cases = [
            ("src/game/rules/units/Unit.cpp",
             '#include "game/rules/units/Unit.h"\n#include "game/presentation/hud/HealthBar.h"\n',
             "src/game/rules/units/Unit.cpp:2: game/rules includes game/presentation"),
            ("src/engine/core/World.cpp", '#include "game/rules/core/Team.h"\n',
             "src/engine/core/World.cpp:1: engine includes game/rules"),
            ("src/game/presentation/hud/HUDVC.cpp", '#include "game/scenes/GameTypes.cpp"\n',
             "src/game/presentation/hud/HUDVC.cpp:1: game/presentation includes game/scenes"),
            ("tests/game/rules/units/BarTest.cpp", '#include "../../presentation/hud/BarTest.cpp"\n',
             "tests/game/rules/units/BarTest.cpp:1: game/rules includes game/presentation"),
            ("tests/game/Shared.h", '  #  include "game/presentation/hud/HealthBar.h"\n',
             "tests/game/Shared.h:1: game/rules includes game/presentation"),
        ]
        for rel, text, expected in cases:
            with self.subTest(rel):
                code, lines = self.run_on({rel: text})
                self.assertEqual(code, 1)
                self.assertEqual(len(lines), 1, lines)
                self.assertTrue(lines[0].startswith(expected), lines[0])

    def test_several_violations_are_all_listed(self):
        code, lines = self.run_on({
            "src/game/rules/core/Team.cpp": '#include "game/presentation/hud/HealthBar.h"\n'
            '#include "game/scenes/GameTypes.cpp"\n',
        })
        self.assertEqual(code, 1)
        self.assertEqual(len(lines), 2)

    def test_headers_outside_the_project_are_not_checked(self):
        code, lines = self.run_on({"src/engine/core/Random.h": '#include "nlohmann/json.hpp"\n#include <SDL.h>\n'})
        self.assertEqual((code, lines), (0, []))

    def test_layers_of_paths(self):
        table = {
            "src/engine/physics/Body.h": "engine",
            "tests/engine/core/WorldTest.cpp": "engine",
            "src/game/rules/ai/Bot.h": "game/rules",
            "tests/game/GameTestState.h": "game/rules",
            "src/game/presentation/audio/Sounds.h": "game/presentation",
            "tests/game/scenes/MatchTest.cpp": "game/scenes",
            "src/app/main.cpp": "app/tools",
            "tools/sim/main.cpp": "app/tools",
            "tests/ctest/x.cpp": "app/tools",
        }
        for rel, layer in table.items():
            with self.subTest(rel):
                self.assertEqual(layers.layer_of(rel), layer)


if __name__ == "__main__":
    unittest.main()
