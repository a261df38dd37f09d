"""The report tool over a small fixture: what it counts, what it skips, what it writes."""
import io
import os
import sys
import tempfile
import types
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
TOOL = os.path.join(HERE, "..", "..", "..", "tools", "analytics-report", "analytics-report")


def load_tool():
    """The tool is a script without a .py name: its source is run as a module."""
    module = types.ModuleType("analytics_report")
    module.__file__ = TOOL
    with open(TOOL, encoding="utf-8") as source:
        exec(compile(source.read(), TOOL, "exec"), module.__dict__)
    return module


tool = load_tool()


def report_of(*names):
    report = tool.Report()
    for name in names:
        with open(os.path.join(HERE, name), "rb") as stream:
            report.add_stream(stream)
    return report


class Counting(unittest.TestCase):
    def test_damaged_lines_are_counted_and_skipped(self):
        report = report_of("fixture.jsonl")
        # truncated object, plain text, an array, no event name, params not an object
        self.assertEqual(report.damaged, 5)
        self.assertEqual(report.lines, 21, "the blank last line is not a line")

    def test_each_chart_gets_its_events(self):
        report = report_of("fixture.jsonl")
        cases = [
            ("classic completions", report.completions["Normal"], {1: 1, 2: 1}),
            ("arcade", report.completions["Arcade"], {3: 1}),
            ("match", report.completions["Multiplayer"], {1: 1}),
            ("classic hints", report.hints["Normale Mode"], {2: 2}),
            ("category hints", report.hints["Animali"], {0: 1}),
            ("unlocks", report.unlocks, {"Animali": 1}),
            ("category levels", report.category_completions, {"Animali": 1}),
            ("first hidden word", report.first_hidden, {2: 1}),
            ("hidden-word rewards", report.hidden_rewards, {9: 1}),
            ("ads", report.ads, {"win popup: double coins": 1, "wheel spin": 2}),
        ]
        for name, got, expected in cases:
            with self.subTest(name):
                self.assertEqual(dict(got), expected)

    def test_level_numbers_that_are_not_integers_are_not_charted(self):
        report = report_of("fixture.jsonl")
        self.assertEqual(set(report.completions["Normal"]), {1, 2}, 'neither "3" nor true is a level')
        self.assertEqual(report.events["player_complete_level"], 6, "the events themselves are still counted")

    def test_many_files_add_up_and_bad_bytes_are_damage(self):
        report = report_of("fixture.jsonl", "second.jsonl")
        self.assertEqual(report.completions["Normal"][1], 2)
        self.assertEqual(report.damaged, 6)


class Writing(unittest.TestCase):
    def run_tool(self, *args):
        err = io.StringIO()
        old = sys.stderr
        sys.stderr = err
        try:
            return tool.main(list(args)), err.getvalue()
        finally:
            sys.stderr = old

    def test_page_has_a_chart_per_measure_and_escapes_names(self):
        with tempfile.TemporaryDirectory() as folder:
            source = os.path.join(folder, "in.jsonl")
            with open(source, "w") as f:
                f.write('{"event":"category_unlocked","params":{"cat_name":"<script>x</script>"},"time":1}\n')
            out = os.path.join(folder, "report.html")
            code, _ = self.run_tool(source, os.path.join(HERE, "fixture.jsonl"), "-o", out)
            self.assertEqual(code, 0)
            with open(out, encoding="utf-8") as f:
                page = f.read()
        self.assertNotIn("<script>", page)
        self.assertIn("&lt;script&gt;", page)
        for title in ("classic level", "Hints asked per classic level", "Arcade levels", "Matches finished",
                      "Category unlocks", "Rewarded ads watched", "Hidden-word rewards"):
            self.assertIn(title, page)
        self.assertGreaterEqual(page.count("<svg"), 6)

    def test_a_missing_file_is_a_clear_error(self):
        code, err = self.run_tool("/nonexistent/analytics.jsonl", "-o", os.devnull)
        self.assertEqual(code, 2)
        self.assertIn("cannot read /nonexistent/analytics.jsonl", err)


if __name__ == "__main__":
    unittest.main()
