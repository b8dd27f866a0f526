"""What must hold for the ruler in a desktop's own Wayland session, checked the same
way under each headless compositor: the real pointer and keyboard come through the
compositor's input interfaces, a native Wayland terminal lies beneath, and the
readout is read as a screen reader hears it.
"""

import contextlib
import re
import shutil
import tempfile
import threading
from pathlib import Path

from harness import Processes, wait_until
from wayland_desktops import (BTN_LEFT, KEY_DOWN, KEY_RIGHT, SCREEN, SessionRuler, inches, missing_programs)

RULER = (477, 51)
DASH = "\u2014"
GAP_SIGN = "\u2194"
EDGES_UNAVAILABLE = "bords indisponibles"


@contextlib.contextmanager
def hand_moving(desktop, x, y):
    """A hand that keeps the pointer moving by a pixel about x,y, as long as the block lasts."""
    stop = threading.Event()

    def move():
        step = 0
        while not stop.wait(0.1):
            step ^= 1
            desktop.move_pointer(x + step, y)
    mover = threading.Thread(target=move)
    desktop.move_pointer(x, y)
    mover.start()
    try:
        yield
    finally:
        stop.set()
        mover.join()


class SessionChecks:
    """Mixed into a unittest.TestCase with `desktop_class`, `programs` (what the
    session needs installed) and `interface` (the line the ruler says on its error
    stream about where the pointer comes from), and `sees_the_screen` (whether that
    interface also gives the screen's pixels, for "Mesurer entre les bords")."""

    desktop_class = None
    programs = ()
    interface = ""
    sees_the_screen = False

    def setUp(self):
        missing = missing_programs(*self.programs, "weston-terminal", "dbus-daemon")
        if missing:
            self.skipTest(f"{', '.join(missing)} not installed (scripts/setup-wayland.sh installs them)")
        self.procs = Processes()
        self.addCleanup(self.procs.stop_all)
        self.scratch = Path(tempfile.mkdtemp(prefix="zentrel-e2e-"))
        self.addCleanup(shutil.rmtree, self.scratch, True)
        self.desktop = self.desktop_class(self.procs)
        self.addCleanup(self.desktop.cleanup)
        if not self.desktop.display:
            self.fail(f"{self.desktop.name} did not start headless with XWayland:\n" + self.desktop.log_text()[-3000:])

    def ruler(self, settings):
        return SessionRuler(self.procs, self.desktop.session_env(), self.desktop.x, self.scratch).start(settings)

    def x_pointer_reaches(self, ruler, x, y):
        """The compositor gives the pointer at x,y to the ruler's window: XWayland hears of it.
        While waiting the pointer is brought there again, as a hand would: a window that
        has only just shown its first frame may not yet have taken a pointer lying still over it."""
        def there():
            if self.desktop.x_pointer()[:2] == (x, y):
                return True
            self.desktop.move_pointer(x + 1, y)
            self.desktop.move_pointer(x, y)
            return False
        wait_until(there, what=f"XWayland's pointer at {x},{y}")
        return self.desktop.x_pointer()[2] == int(ruler.window)

    def test_placed_where_asked_frameless_and_above_a_native_window(self):
        ruler = self.ruler("[Settings]\nLeft=100\nTop=200\n")
        wait_until(lambda: self.desktop.geometry(ruler.window) == (100, 200, *RULER), what="the ruler at 100,200")
        hints = self.desktop.x("xprop", "-id", ruler.window, "_MOTIF_WM_HINTS", "_NET_WM_STATE")
        self.assertIn("_MOTIF_WM_HINTS(_MOTIF_WM_HINTS) = 0x2, 0x1, 0x0", hints)  # decorations: none
        self.assertIn("_NET_WM_STATE_ABOVE", hints)
        self.desktop.start_terminal()  # maximised: beneath the whole ruler
        # Off the ruler the pointer is the terminal's; back on it, the ruler's, not the terminal's.
        self.desktop.move_pointer(1500, 900)
        self.desktop.move_pointer(300, 212)
        self.assertTrue(self.x_pointer_reaches(ruler, 300, 212), "the pointer over the ruler reaches another window")
        ruler.wait_readout(f"{inches(200)} : {inches(251)}", what="the readout for the pointer on the ruler")

    def test_own_drag_arrow_keys_and_saved_place(self):
        ruler = self.ruler("[Settings]\nLeft=100\nTop=200\n")
        wait_until(lambda: self.desktop.geometry(ruler.window) == (100, 200, *RULER), what="the ruler at 100,200")
        # A bare spot of the ruler, held with the left button and dragged by 200,100, at a
        # hand's pace: each step once the ruler has followed the last.
        self.desktop.move_pointer(450, 212)
        self.assertTrue(self.x_pointer_reaches(ruler, 450, 212))
        self.desktop.button(BTN_LEFT, True)
        for step in range(1, 6):
            self.desktop.move_pointer(450 + 40 * step, 212 + 20 * step)
            want = (100 + 40 * step, 200 + 20 * step)
            wait_until(lambda: self.desktop.geometry(ruler.window)[:2] == want, what=f"the ruler dragged to {want}")
        self.desktop.button(BTN_LEFT, False)
        # The press gave the ruler the keyboard: one pixel right, one down.
        self.desktop.tap(KEY_RIGHT)
        self.desktop.tap(KEY_DOWN)
        wait_until(lambda: self.desktop.geometry(ruler.window)[:2] == (301, 301), what="the ruler moved by its keys")
        settings = ruler.end()
        self.assertRegex(settings, r"(?m)^Left=301\r?$")
        self.assertRegex(settings, r"(?m)^Top=301\r?$")

    def test_the_readout_follows_the_pointer_over_a_native_window_and_the_desktop(self):
        # At the screen's left edge, in inches at 96 pixels per inch.
        ruler = self.ruler("[Settings]\nLeft=0\nTop=300\n")
        terminal = self.desktop.start_terminal()
        edge = inches(351)
        self.desktop.move_pointer(400, 320)  # on the ruler: X11 knows it
        ruler.wait_readout(f"{inches(400)} : {edge}", what="the readout on the ruler")
        self.desktop.move_pointer(1500, 900)  # on the terminal
        ruler.wait_readout(f"{inches(1500)} : {edge}", what="the readout over the native window")
        self.assertEqual(self.desktop.x_pointer()[:2], (400, 320), "XWayland was not expected to know the pointer")
        terminal.terminate()
        terminal.wait(timeout=10)
        self.desktop.move_pointer(1000, 100)  # the bare desktop
        ruler.wait_readout(f"{inches(1000)} : {edge}", what="the readout over the bare desktop")
        self.assertIn(self.interface, ruler.log())

    def wait_edges(self, ruler, what, likely=lambda gap: True):
        """Once the pointer is known (until then no edges are measured anywhere), the gap
        the readout shows, in pixels, as soon as it is `likely`; where the desktop gives
        no pixels to measure, "bords indisponibles" and None."""
        if not self.sees_the_screen:
            ruler.wait_readout(lambda shown: shown is not None and DASH not in shown
                               and shown.endswith(f"{GAP_SIGN} {EDGES_UNAVAILABLE}"), what=f"no edges {what}")
            return None
        gap = re.compile(GAP_SIGN + r" (\d+) px$")
        shown = ruler.wait_readout(lambda shown: shown is not None and DASH not in shown and gap.search(shown)
                                   and likely(int(gap.search(shown).group(1))), what=f"a gap {what}")
        return int(gap.search(shown).group(1))

    def test_measuring_between_edges_over_a_native_window(self):
        # Lying, over the blank body of a maximised terminal, which XWayland never sees:
        # on each of its rows the run spans the screen but for the terminal's frame (once
        # the terminal has drawn itself whole: a cast frame may come before that).
        self.desktop.start_terminal()
        ruler = self.ruler("[Settings]\nLeft=0\nTop=300\nPixels=1\nMeasureEdges=1\n")
        try:
            for x, y in ((1500, 900), (1000, 600)):
                self.desktop.move_pointer(x, y)
                ruler.wait_readout(lambda shown: shown is not None and shown.startswith(f"{x} px "),
                                   what=f"the pointer at {x},{y}")
                self.wait_edges(ruler, f"over the terminal at {x},{y}",
                                likely=lambda gap: SCREEN[0] - 100 < gap <= SCREEN[0])
        finally:
            ruler.end()

    def test_a_standing_ruler_measures_the_column_through_the_pointer(self):
        # The desktop's own background is shaded: the gap runs as far as the shade stays
        # within the tolerance, and never past the screen.
        ruler = self.ruler("[Settings]\nHorzVert=1\nLeft=0\nTop=100\nWidth=51\nHeight=700\nPixels=1\nMeasureEdges=1\n")
        try:
            self.desktop.move_pointer(1000, 600)
            self.wait_edges(ruler, "on the bare desktop", likely=lambda gap: 0 < gap <= SCREEN[1])
        finally:
            ruler.end()
