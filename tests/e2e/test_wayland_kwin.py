"""The ruler in a KDE Plasma session's compositor: headless KWin with XWayland, its
own runtime folder and session bus. The pointer off X11 windows comes from a KWin
script the ruler loads, which KWin unloads again when the ruler ends."""

import unittest

from harness import wait_until
from wayland_desktops import FAKE_INPUT, KWin
from wayland_session_checks import SessionChecks


class UnderKWin(SessionChecks, unittest.TestCase):
    desktop_class = KWin
    programs = ("kwin_wayland", str(FAKE_INPUT))
    interface = "the pointer off X11 windows comes from a KWin script"

    def test_the_script_goes_with_the_ruler(self):
        ruler = self.ruler("[Settings]\nLeft=0\nTop=300\n")
        plugin = f"zentrel-pointer-{ruler.proc.pid}"
        loaded = lambda: self.desktop.x("gdbus", "call", "--session", "-d", "org.kde.KWin", "-o", "/Scripting", "-m",
                                        "org.kde.kwin.Scripting.isScriptLoaded", plugin).strip()
        wait_until(lambda: loaded() == "(true,)", timeout=20, what="the script loaded into KWin")
        ruler.end()
        self.assertEqual(loaded(), "(false,)")


if __name__ == "__main__":
    unittest.main()
