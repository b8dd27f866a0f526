"""A Wayland desktop: the ruler runs through XWayland, under a headless weston.

Weston's X window manager places a window where its map request asks unless that
place is 0,0, which it takes for "no place asked" (it ignores the position hints
themselves); it frames every managed window in a transparent 32-pixel shadow
margin, inside which the window keeps its own pixels, with no title bar or border.
It tells the window nothing of the place it chose: the ruler learns it from the X
server. Weston offers no interface that says where the pointer is.
"""

import os
import re
import shutil
import subprocess
import tempfile
import time
import unittest
from pathlib import Path

from harness import BINARY, RUN_ARTIFACTS, Processes, Screenshot, wait_until
from wayland_desktops import SessionRuler, inches

RULER = (477, 51)
SCREEN = (1280, 1024)
STRIP_ROWS = range(24, 51)  # the tick strip: no animation there, unlike the banner


class Weston:
    """A headless weston with XWayland, on its own socket and runtime folder."""

    def __init__(self, procs, scratch):
        self.procs = procs
        self.runtime = Path(tempfile.mkdtemp(prefix="zentrel-wayland-"))
        self.runtime.chmod(0o700)
        self.socket = f"zentrel-{os.getpid()}-{time.monotonic_ns()}"
        self.log = self.runtime / "weston.log"
        base = {k: v for k, v in os.environ.items()
                if not k.startswith(("QT_", "DBUS_", "XDG_SESSION", "WAYLAND_", "DISPLAY"))}
        base["XDG_RUNTIME_DIR"] = str(self.runtime)
        # A session bus of its own, for the accessibility bus the readout is read over.
        bus = procs.start(["dbus-daemon", "--session", "--nofork", "--print-address=1"], env=base,
                          stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        base["DBUS_SESSION_BUS_ADDRESS"] = bus.stdout.readline().strip()
        bus.stdout.close()
        self.proc = procs.start(
            ["weston", "--backend=headless-backend.so", "--xwayland", "--use-pixman", "--debug", "--no-config",
             f"--socket={self.socket}", f"--width={SCREEN[0]}", f"--height={SCREEN[1]}", f"--log={self.log}"],
            env=base, cwd=self.runtime, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.display = None
        deadline = time.monotonic() + 20
        while time.monotonic() < deadline and self.proc.poll() is None:
            match = re.search(r"xserver listening on display (:\d+)", self.log_text())
            if match:
                self.display = match.group(1)
                break
            time.sleep(0.1)
        self.env = dict(base, WAYLAND_DISPLAY=self.socket, XDG_SESSION_TYPE="wayland", DISPLAY=self.display or "",
                        LANG="C.UTF-8", LC_ALL="")

    def log_text(self):
        return self.log.read_text(errors="replace") if self.log.exists() else ""

    def cleanup(self):
        shutil.rmtree(self.runtime, True)

    def x(self, *args):
        return subprocess.run(args, env=self.env, capture_output=True, text=True, timeout=30).stdout

    def screenshot(self, name):
        """The compositor's whole screen, as a person sees it."""
        for old in self.runtime.glob("wayland-screenshot*.png"):
            old.unlink()
        subprocess.run(["weston-screenshooter"], env=self.env, cwd=self.runtime, capture_output=True, timeout=30)
        shot = wait_until(lambda: next(self.runtime.glob("wayland-screenshot*.png"), None), what="a screenshot")
        RUN_ARTIFACTS.mkdir(parents=True, exist_ok=True)
        png = RUN_ARTIFACTS / f"{name}.png"
        shutil.copy(shot, png)
        return Screenshot(rgb(png), SCREEN[0], SCREEN[1], png)

    def window_picture(self, window):
        """The window's own pixels, read from the X server."""
        png = self.runtime / "window.png"
        subprocess.run(["import", "-window", str(window), str(png)], env=self.env, check=True, capture_output=True)
        return Screenshot(rgb(png), RULER[0], RULER[1], png)


def rgb(png):
    return subprocess.run(["convert", str(png), "-depth", "8", "rgb:-"], capture_output=True, check=True).stdout


class UnderWeston(unittest.TestCase):
    def setUp(self):
        if not shutil.which("weston"):
            self.skipTest("weston is not installed (scripts/setup.sh installs it)")
        self.procs = Processes()
        self.addCleanup(self.procs.stop_all)
        self.scratch = Path(tempfile.mkdtemp(prefix="zentrel-e2e-"))
        self.addCleanup(shutil.rmtree, self.scratch, True)
        self.weston = Weston(self.procs, self.scratch)
        self.addCleanup(self.weston.cleanup)
        if not self.weston.display:
            self.skipTest("weston could not start a headless session with XWayland here:\n"
                          + self.weston.log_text()[-2000:])
        shutil.copy2(BINARY, self.scratch / "zentrel")

    def start(self):
        log = open(self.scratch / "stderr.log", "ab")
        proc = self.procs.start([str(self.scratch / "zentrel")], cwd="/", env=self.weston.env, stdout=log, stderr=log)
        log.close()
        # XWayland starts with its first client, which takes a few seconds.
        return wait_until(lambda: (self.weston.x("xdotool", "search", "--onlyvisible", "--pid", str(proc.pid),
                                                 "--name", "^Zentrel$").split() or [None])[0],
                          timeout=30, what="the ruler on XWayland")

    def geometry(self, window):
        out = self.weston.x("xwininfo", "-id", window)
        get = lambda label: int(re.search(label + r":\s+(-?\d+)", out).group(1))
        return get("Absolute upper-left X"), get("Absolute upper-left Y"), get("Width"), get("Height")

    def assert_shown_unframed(self, window, name):
        """The compositor shows the ruler's own pixels where the X server says it lies: nothing
        of a frame above or beside them. Returns that place."""
        own = self.weston.window_picture(window)

        def shown():
            # The compositor may still be placing the window: read its place again each time.
            left, top = self.geometry(window)[:2]
            shot = self.weston.screenshot(name)
            return (shot, left, top) if shot.pixel(left, top + 50) == own.pixel(0, 50) else None

        shot, left, top = wait_until(shown, what="the ruler on the compositor's screen")
        for row in (0, 1, 2, 3, *STRIP_ROWS):
            for column in range(RULER[0]):
                if shot.pixel(left + column, top + row) != own.pixel(column, row):
                    self.fail(f"pixel {column},{row} of the ruler differs on the screen ({shot.path})")
        return left, top

    def test_the_saved_place_is_kept_and_no_frame_is_drawn(self):
        (self.scratch / "Ruler1.ini").write_text("[Settings]\nLeft=100\nTop=200\n")
        window = self.start()
        wait_until(lambda: self.geometry(window) == (100, 200, *RULER), what="the ruler at 100,200")
        hints = self.weston.x("xprop", "-id", window, "_MOTIF_WM_HINTS", "_NET_WM_WINDOW_TYPE")
        self.assertIn("_MOTIF_WM_HINTS(_MOTIF_WM_HINTS) = 0x2, 0x1, 0x0", hints)  # decorations: none
        # A normal window: the compositor gives it the keyboard, a task bar lists it.
        self.assertIn("_NET_WM_WINDOW_TYPE_NORMAL", hints)
        self.assertEqual(self.assert_shown_unframed(window, "weston-saved-place"), (100, 200))

    def test_a_first_start_opens_whole_on_the_screen(self):
        # Asked for 0,0, which weston reads as no place asked: it chooses one, on the screen.
        window = self.start()
        left, top = self.assert_shown_unframed(window, "weston-first-start")
        self.assertEqual(self.geometry(window), (left, top, *RULER))
        self.assertTrue(0 <= left <= SCREEN[0] - RULER[0] and 0 <= top <= SCREEN[1] - RULER[1], (left, top))

    def test_the_ruler_knows_the_place_weston_gave_it(self):
        # Asked for 0,0, which weston reads as no place asked: it places the ruler
        # where it likes and says nothing. The readout's edge value and the saved
        # place are those of the real place; nothing says where the pointer is.
        ruler = SessionRuler(self.procs, self.weston.env, self.weston.x, self.scratch).start()
        left, top = self.assert_shown_unframed(ruler.window, "weston-real-place")
        self.assertNotEqual((left, top), (0, 0))
        ruler.wait_readout(f"\u2014 : {inches(top + RULER[1])}", what="the real place's edge, and no pointer value")
        settings = ruler.end()
        self.assertRegex(settings, rf"(?m)^Left={left}\r?$")
        self.assertRegex(settings, rf"(?m)^Top={top}\r?$")

    def test_no_edges_are_measured_without_the_screens_pixels(self):
        # Weston casts no screen to the ruler, and XWayland's pixels are not the screen's.
        (self.scratch / "Ruler1.ini").write_text("[Settings]\nLeft=100\nTop=200\nPixels=1\nMeasureEdges=1\n")
        ruler = SessionRuler(self.procs, self.weston.env, self.weston.x, self.scratch).start()
        ruler.wait_readout("\u2014 \u2194 bords indisponibles", what="no pointer and no edges in the readout")


if __name__ == "__main__":
    unittest.main()
