"""The command line: answers that need no window, and a clear line instead of a crash without a display."""

import os
import subprocess
import unittest

from harness import BINARY, RulerTestCase

USAGE_START = "Usage: "


def run(args, **env_changes):
    env = {k: v for k, v in os.environ.items() if not k.startswith(("QT_", "DISPLAY", "WAYLAND_", "XDG_SESSION"))}
    for key, value in env_changes.items():
        if value is None:
            env.pop(key, None)
        else:
            env[key] = value
    return subprocess.run([str(BINARY), *args], env=env, capture_output=True, text=True, timeout=30)


class WithoutAWindow(unittest.TestCase):
    # No display at all: an answer that tried to open a window would fail here.
    def test_help_and_version_print_and_end(self):
        for args, want in ((["--help"], USAGE_START), (["-h"], USAGE_START), (["--version"], "Zentrel 1.5\n")):
            with self.subTest(args=args):
                out = run(args)
                self.assertEqual(out.returncode, 0, out.stderr)
                self.assertTrue(out.stdout.startswith(want), out.stdout)
                self.assertEqual(out.stderr, "")
        self.assertIn("--version", run(["--help"]).stdout)

    def test_an_unknown_option_prints_the_usage_on_standard_error(self):
        for args in (["--bogus"], ["Ruler1.ini"], ["--at=1"], ["--help", "--nope"]):
            with self.subTest(args=args):
                out = run(args, DISPLAY=":0")
                self.assertEqual(out.returncode, 2)
                self.assertEqual(out.stdout, "")
                first, rest = out.stderr.split("\n", 1)
                self.assertIn(args[-1], first)
                self.assertTrue(rest.startswith(USAGE_START), out.stderr)


class NoDisplay(unittest.TestCase):
    def test_says_so_in_one_line_instead_of_aborting(self):
        cases = (
            ("no display", {}, "DISPLAY is not set"),
            ("a Wayland session without XWayland", {"WAYLAND_DISPLAY": "wayland-0", "XDG_SESSION_TYPE": "wayland"},
             "XWayland"),
            ("a display that does not answer", {"DISPLAY": ":65000"}, ":65000"),
            # Asking for the X platform by name changes nothing.
            ("xcb asked for by name", {"QT_QPA_PLATFORM": "xcb"}, "DISPLAY is not set"),
        )
        for what, env, says in cases:
            with self.subTest(what):
                out = run([], **env)
                self.assertEqual(out.returncode, 1)
                self.assertEqual(out.stdout, "")
                self.assertEqual(out.stderr.count("\n"), 1, out.stderr)
                self.assertIn(says, out.stderr)
                self.assertTrue(out.stderr.startswith("zentrel: "), out.stderr)


class WithADisplay(RulerTestCase):
    def test_no_option_opens_the_ruler_as_before(self):
        ruler = self.ruler().start()
        self.assertEqual(ruler.geometry(), (0, 0, 477, 51))
        self.desktop.click(50 + 7, 4 + 7)  # the exit button
        self.assertEqual(ruler.wait_exit(), 0)
        self.assertEqual(ruler.read("Ruler1.ini").splitlines()[0], "[Settings]")


if __name__ == "__main__":
    unittest.main()
