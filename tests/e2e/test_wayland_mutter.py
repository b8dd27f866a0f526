"""The ruler in a GNOME session's compositor: headless Mutter with XWayland, its
own runtime folder, session bus and PipeWire. The pointer off X11 windows comes
from Mutter's screen cast, its cursor sent as metadata."""

import unittest

from wayland_desktops import Mutter
from wayland_session_checks import SessionChecks


class UnderMutter(SessionChecks, unittest.TestCase):
    desktop_class = Mutter
    programs = ("mutter", "pipewire", "wireplumber")
    interface = "the pointer off X11 windows comes from Mutter's screen cast"


if __name__ == "__main__":
    unittest.main()
