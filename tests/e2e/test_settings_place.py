"""Where the counter and settings files go when the program's folder cannot be written.

The program runs as an unprivileged user (root may write where the modes say no),
from a read-only copy, with HOME and XDG_CONFIG_HOME in a scratch folder.
"""

import os
import shutil
import stat
import unittest

from harness import BINARY, RulerTestCase, wait_until

NOBODY = 65534
AS_NOBODY = ("setpriv", f"--reuid={NOBODY}", f"--regid={NOBODY}", "--clear-groups")
EXIT_BUTTON = (50 + 7, 4 + 7)


class ReadOnlyProgramFolder(RulerTestCase):
    def setUp(self):
        super().setUp()
        os.chmod(self.scratch, 0o755)  # so that the other user may reach what lies inside
        self.app = self.scratch / "app"
        self.app.mkdir()
        shutil.copy2(BINARY, self.app / "zentrel")
        self.app.chmod(0o555)  # root's, and read-only to everyone else
        self.home = self.scratch / "home"
        self.home.mkdir()
        os.chown(self.home, NOBODY, NOBODY)
        self.logs = self.scratch / "logs"
        self.logs.mkdir()
        os.chown(self.logs, NOBODY, NOBODY)

    def start(self, **env):
        ruler = self.ruler(self.app)
        env = {"HOME": str(self.home), "XDG_CONFIG_HOME": "", **env}
        return ruler.start(env=env, wrapper=AS_NOBODY, log_folder=self.logs)

    def close(self, ruler):
        left, top = ruler.geometry()[:2]
        self.desktop.click(left + EXIT_BUTTON[0], top + EXIT_BUTTON[1])
        self.assertEqual(ruler.wait_exit(), 0)

    def test_settings_go_to_the_users_configuration_folder(self):
        cases = (("XDG_CONFIG_HOME", {"XDG_CONFIG_HOME": str(self.home / "cfg")}, self.home / "cfg" / "zentrel"),
                 ("~/.config by default", {}, self.home / ".config" / "zentrel"))
        for what, env, folder in cases:
            with self.subTest(what):
                ruler = self.start(**env)
                # A normal start: the ruler alone, no error box.
                self.desktop.xdotool("sleep", 0.5)
                self.assertEqual(self.desktop.windows("^Zentrel$"), [ruler.window])
                self.assertCounted(lambda: (folder / "zentrel.ini").read_text(), 1)
                self.assertEqual(stat.S_IMODE(folder.stat().st_mode), 0o700)
                self.close(ruler)
                self.assertEqual((folder / "zentrel.ini").read_text(), "[Instances]\nNumInstance=0\n")
                self.assertTrue((folder / "Ruler1.ini").read_text().startswith("[Settings]\nMarkColor=255\n"))
                self.assertEqual(sorted(p.name for p in self.app.iterdir()), ["zentrel"])

    def test_the_saved_place_is_read_back_at_the_next_start(self):
        folder = self.home / ".config" / "zentrel"
        ruler = self.start()
        self.desktop.drag((300, 20), (400, 220))  # a bare spot of the strip's top, moved by 100,200
        self.assertEqual(ruler.geometry()[:2], (100, 200))
        self.close(ruler)
        self.assertIn("Left=100\nTop=200\n", (folder / "Ruler1.ini").read_text())
        self.assertEqual(self.start().geometry(), (100, 200, 477, 51))

    def test_an_error_box_when_neither_place_can_be_written(self):
        self.home.chmod(0o555)
        os.chown(self.home, 0, 0)
        ruler = self.start()
        box = wait_until(lambda: [w for w in self.desktop.windows("^Zentrel$") if w != ruler.window],
                         what="the error box")[0]
        self.assertGreater(self.desktop.geometry(box)[2], 100)
        self.desktop.screenshot("settings-nowhere-to-write")


if __name__ == "__main__":
    unittest.main()
