#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""The layering check checked: the tree and the README's graph as they are
pass, and each include the graph forbids, put into a copy of the tree,
fails with its file, line and include named.

Usage: layering_test.py SOURCE_DIR
"""

import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import layering  # noqa: E402

ROOT = None


def tree():
    with open(os.path.join(ROOT, "README.md"), encoding="utf-8") as readme:
        graph = layering.read_graph(readme.read())
    return graph, layering.read_sources(os.path.join(ROOT, "src"))


class TheTreeAsItIs(unittest.TestCase):
    def test_passes(self):
        graph, sources = tree()
        self.assertIn("scan", graph)
        self.assertEqual(layering.check(graph, sources), [])


class AForbiddenInclude(unittest.TestCase):
    # (file it is put in, the include): each the graph forbids.
    FORBIDDEN = [
        # The scan runs on the platform's services, never on their
        # implementations, and knows nothing of the trap.
        ("scan/added.cc", "platform/posix/posix_files.h"),
        ("scan/added.cc", "platform/console/terminal_display.h"),
        ("scan/added.cc", "errors/error_trap.h"),
        # The implementations are for the two main files alone.
        ("app/report_run.cc", "platform/posix/posix_files.h"),
        ("view/view_program.cc", "platform/console/terminal_display.h"),
        # Upwards, and across the two programs.
        ("base/text.h", "platform/files.h"),
        ("report/added.h", "app/run_options.h"),
        ("view/added.cc", "report/header_builder.h"),
        ("report/added.cc", "view/bulletin_names.h"),
        ("platform/added.cc", "platform/posix/system_calls.h"),
        # An include that names no folder.
        ("config/added.cc", "config.h"),
    ]

    def test_fails_naming_the_file_line_and_include(self):
        for path, include in self.FORBIDDEN:
            with self.subTest(path=path, include=include):
                graph, sources = tree()
                text = sources.get(path, "// SPDX-License-Identifier: MIT\n")
                sources[path] = text + '#include "%s"\n' % include
                line = sources[path].count("\n")
                problems = layering.check(graph, sources)
                self.assertEqual(len(problems), 1, problems)
                self.assertTrue(problems[0].startswith("src/%s:%d: " % (path, line)), problems)
                self.assertIn(include, problems[0])

    def test_the_main_files_may_include_the_implementations(self):
        graph, sources = tree()
        for path in ("app/main.cc", "view/view_main.cc"):
            sources[path] += ('#include "platform/posix/posix_files.h"\n'
                              '#include "platform/console/terminal_display.h"\n')
        self.assertEqual(layering.check(graph, sources), [])


class TheGraphItself(unittest.TestCase):
    def test_a_circle_fails(self):
        graph, sources = tree()
        graph["base"] = ["app"]
        problems = layering.check(graph, sources)
        self.assertTrue(any("circle" in p and "base" in p and "app" in p for p in problems),
                        problems)

    def test_a_folder_without_a_line_fails(self):
        graph, sources = tree()
        sources["newfolder/thing.cc"] = '#include "base/text.h"\n'
        self.assertEqual(layering.check(graph, sources),
                         ["src/newfolder: a folder the README's graph has no line for"])

    def test_a_line_for_nothing_fails(self):
        graph, sources = tree()
        graph["gone"] = ["base"]
        graph["app/gone.cc"] = ["view"]
        graph["scan"] = graph["scan"] + ["nowhere"]
        problems = layering.check(graph, sources)
        self.assertEqual(len(problems), 3, problems)
        for name in ("gone", "app/gone.cc", "nowhere"):
            self.assertTrue(any(name in p for p in problems), (name, problems))

    def test_the_readme_lines_are_read_from_the_layout_section_only(self):
        text = ("## Layout\n\n    base:\n    scan: base config\n\n"
                "## Other\n\n    report: base\n")
        self.assertEqual(layering.read_graph(text), {"base": [], "scan": ["base", "config"]})


if __name__ == "__main__":
    ROOT = sys.argv.pop(1)
    unittest.main(verbosity=2)
