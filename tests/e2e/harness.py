"""The real binary in a real X server, driven and read back the way a person would.

Each test gets its own Xvfb (a free display found with -displayfd), optionally a
window manager and an accessibility bus, and a scratch folder holding a copy of
the program. Every process started here is ended in cleanup, also on failure.
"""

import json
import os
import re
import select
import shutil
import signal
import subprocess
import tempfile
import time
import unittest
from pathlib import Path

BINARY = Path(os.environ.get("ZENTREL_BINARY", Path(__file__).resolve().parents[2] / "build" / "app" / "zentrel"))
HERE = Path(__file__).resolve().parent
SCREEN = (1280, 1024)
ARTIFACTS = Path(os.environ.get("ZENTREL_E2E_ARTIFACTS", tempfile.gettempdir())) / "zentrel-e2e"
# Each run keeps its screenshots apart from the others'.
RUN_ARTIFACTS = ARTIFACTS / f"{time.strftime('%Y%m%d-%H%M%S')}-{os.getpid()}"
NOBODY = 65534  # an unprivileged user: the superuser writes where a person may not


def as_user(uid):
    """The command prefix that runs a program as `uid`; none when we are not the superuser."""
    if uid is None or os.geteuid() != 0:
        return []
    return ["setpriv", f"--reuid={uid}", f"--regid={uid}", "--clear-groups"]


class AccessibilityError(RuntimeError):
    """The accessibility bus failed: not the same as an application with nothing to say."""


def wait_until(predicate, timeout=10.0, interval=0.05, what="condition"):
    """Polls instead of sleeping a fixed time; returns the predicate's first true value."""
    deadline = time.monotonic() + timeout
    while True:
        value = predicate()
        if value:
            return value
        if time.monotonic() > deadline:
            raise AssertionError(f"timed out after {timeout:.1f}s waiting for {what}")
        time.sleep(interval)


class Processes:
    """Processes to end, newest first."""

    def __init__(self):
        self._procs = []

    def start(self, args, **kwargs):
        proc = subprocess.Popen(args, start_new_session=True, **kwargs)
        self._procs.append(proc)
        return proc

    def adopt(self, pid):
        self._procs.append(pid)

    def stop_all(self):
        for proc in reversed(self._procs):
            pid = proc if isinstance(proc, int) else proc.pid
            try:
                os.killpg(pid, signal.SIGTERM)
            except (ProcessLookupError, PermissionError):
                try:
                    os.kill(pid, signal.SIGTERM)  # a process that is not its group's leader
                except (ProcessLookupError, PermissionError):
                    pass
        for proc in reversed(self._procs):
            if isinstance(proc, int):
                continue
            try:
                proc.wait(timeout=5)
            except subprocess.TimeoutExpired:
                try:
                    os.killpg(proc.pid, signal.SIGKILL)
                except ProcessLookupError:
                    pass
                proc.wait(timeout=5)
        self._procs.clear()


class Desktop:
    """An X server of our own, with an optional window manager and accessibility bus."""

    def __init__(self, procs, window_manager=False, accessibility=False, xft_dpi=None, user=None, home=None):
        """With `user`, the programs and the accessibility bus run as that user, in `home`."""
        self.procs = procs
        self.as_user = as_user(user)
        read_fd, write_fd = os.pipe()
        self.xvfb = procs.start(
            ["Xvfb", "-displayfd", str(write_fd), "-screen", "0", f"{SCREEN[0]}x{SCREEN[1]}x24", "-nolisten", "tcp", "-noreset"],
            pass_fds=(write_fd,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_fd)
        with os.fdopen(read_fd) as pipe:
            number = pipe.readline().strip()
        if not number:
            raise RuntimeError("Xvfb did not start")
        self.display = f":{number}"
        self.env = {k: v for k, v in os.environ.items() if not k.startswith(("QT_", "DBUS_", "XDG_SESSION"))}
        self.env.update(DISPLAY=self.display, LANG=os.environ.get("ZENTREL_LANG", "C.UTF-8"), LC_ALL="")
        self.env.pop("WAYLAND_DISPLAY", None)
        if self.as_user:
            self.run(["xhost", "+local:"])  # the display is the superuser's until opened to local users
            self.env["HOME"] = str(home)
        if xft_dpi:
            subprocess.run(["xrdb", "-nocpp", "-merge"], input=f"Xft.dpi: {xft_dpi}\n", text=True, env=self.env, check=True)
        if accessibility:
            out = subprocess.run([*self.as_user, "dbus-launch", "--sh-syntax"], env=self.env, capture_output=True, text=True,
                                 check=True).stdout
            for key in ("DBUS_SESSION_BUS_ADDRESS", "DBUS_SESSION_BUS_PID"):
                match = re.search(key + r"='?([^';\n]*)'?;", out)
                if match:
                    self.env[key] = match.group(1)
            procs.adopt(int(self.env["DBUS_SESSION_BUS_PID"]))
            self.env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
            self.env["NO_AT_BRIDGE"] = "0"
            # Listening before any program starts: a program learns of the listeners when it joins the bus.
            self.menu_listener = procs.start([*self.as_user, "/usr/bin/python3", str(HERE / "atspi_menu.py")], env=self.env,
                                             stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)
            if "ready" not in self._menu_answer():
                raise AccessibilityError("the menu listener did not start")
        if window_manager:
            procs.start(["openbox", "--sm-disable"], env=self.env, stdout=subprocess.DEVNULL,
                        stderr=subprocess.DEVNULL)
            wait_until(lambda: "_NET_SUPPORTING_WM_CHECK" in self.run(["xprop", "-root"]), what="openbox")

    def run(self, args, check=True):
        return subprocess.run(args, env=self.env, capture_output=True, text=True, check=check).stdout

    def xdotool(self, *args):
        return self.run(["xdotool", *map(str, args)])

    def move_pointer(self, x, y):
        self.xdotool("mousemove", x, y)

    def pointer(self):
        out = self.xdotool("getmouselocation", "--shell")
        values = dict(line.split("=") for line in out.split())
        return int(values["X"]), int(values["Y"])

    def click(self, x, y, button=1):
        self.xdotool("mousemove", x, y, "click", button)

    def drag(self, start, end, button=1, steps=5):
        self.xdotool("mousemove", *start, "mousedown", button)
        for i in range(1, steps + 1):
            self.xdotool("mousemove", start[0] + (end[0] - start[0]) * i // steps,
                         start[1] + (end[1] - start[1]) * i // steps)
        self.xdotool("mouseup", button)

    def screenshot(self, name):
        """The whole screen: a PNG kept for a person to look at, and its pixels."""
        RUN_ARTIFACTS.mkdir(parents=True, exist_ok=True)
        png = RUN_ARTIFACTS / f"{name}.png"
        self.run(["import", "-window", "root", str(png)])
        raw = subprocess.run(["convert", str(png), "-depth", "8", "rgb:-"], capture_output=True, check=True).stdout
        return Screenshot(raw, SCREEN[0], SCREEN[1], png)

    def windows(self, name=None, pid=None):
        args = ["search", "--onlyvisible"]
        if pid is not None:
            args += ["--all", "--pid", str(pid)]  # xdotool matches any one condition unless told otherwise
        # A popup menu has no name, only a class: without a name asked for, any window will do.
        args += ["--name", name] if name else ["--class", "."]
        out = subprocess.run(["xdotool", *args], env=self.env, capture_output=True, text=True).stdout
        return [int(w) for w in out.split()]

    def geometry(self, window):
        out = self.run(["xwininfo", "-id", str(window)])
        get = lambda label: int(re.search(label + r":\s+(-?\d+)", out).group(1))
        return (get("Absolute upper-left X"), get("Absolute upper-left Y"), get("Width"), get("Height"))

    def _atspi(self, script, *args, timeout=60):
        try:
            return subprocess.run([*self.as_user, "/usr/bin/python3", str(HERE / script), *args], env=self.env,
                                  capture_output=True, text=True, timeout=timeout)
        except subprocess.TimeoutExpired as e:
            raise AccessibilityError(f"{script} {' '.join(args)}: no answer in {timeout} s") from e

    def accessible_tree(self, app_name="zentrel"):
        """The application's accessible objects as a screen reader sees them; [] until it registers."""
        out = self._atspi("atspi_dump.py", app_name, timeout=30)
        if out.returncode == 3:
            return []
        if out.returncode != 0:
            raise AccessibilityError(f"reading the accessible tree failed:\n{out.stderr}")
        return json.loads(out.stdout)

    def _menu_answer(self, command=None, timeout=60):
        if command is not None:
            self.menu_listener.stdin.write(command + "\n")
            self.menu_listener.stdin.flush()
        ready, _, _ = select.select([self.menu_listener.stdout], [], [], timeout)
        line = self.menu_listener.stdout.readline() if ready else ""
        if not line:
            raise AccessibilityError(f"the menu listener gave no answer to {command!r}")
        answer = json.loads(line)
        if "error" in answer:
            raise AccessibilityError(f"{command}: {answer['error']}")
        return answer

    def menu_items(self):
        """The open popup menu's items as a screen reader announces them, walking it with
        the keyboard: [{"name", "checked"}] in menu order. Closes the menu."""
        return self._menu_answer("walk")["items"]

    def choose_menu_item(self, name):
        """Moves down the open popup menu to the item announced as `name` and presses Return."""
        self._menu_answer(f"choose {name}")


class Screenshot:
    def __init__(self, raw, width, height, path):
        self.raw, self.width, self.height, self.path = raw, width, height, path

    def pixel(self, x, y):
        i = (y * self.width + x) * 3
        return tuple(self.raw[i:i + 3])


def menu_lines(shot, box):
    """Counts a menu's separator lines and text lines in a screenshot of it.

    A separator is a row of one grey across the middle of the menu; a text line is a run of rows
    holding dark pixels (a run broken by at most two blank rows, as an underlined
    accelerator breaks it, counts once).
    """
    left, top, width, height = box
    separators, texts, gap, in_text = 0, 0, 99, False
    for y in range(top + 1, top + height - 1):
        row = [shot.pixel(x, y) for x in range(left + 2, left + width - 2)]
        middle = row[len(row) // 4: 3 * len(row) // 4]
        if len(set(middle)) == 1 and middle[0] != (255, 255, 255) and max(middle[0]) > 110:
            separators += 1
            in_text, gap = False, 99
            continue
        dark = any(max(p) < 110 for p in row)
        if dark:
            if not in_text and gap > 2:
                texts += 1
            in_text, gap = True, 0
        else:
            gap += 1
            if gap > 2:
                in_text = False
    return separators, texts


class Ruler:
    """A copy of the program in a scratch folder, started and waited for."""

    def __init__(self, desktop, folder):
        self.desktop = desktop
        self.folder = Path(folder)
        self.exe = self.folder / "zentrel"
        if not self.exe.exists():
            shutil.copy2(BINARY, self.exe)
            help_file = BINARY.parent / "zentrel.html"
            if help_file.exists():
                shutil.copy2(help_file, self.folder / "zentrel.html")
        self.proc = None
        self.window = None

    def write(self, name, text):
        (self.folder / name).write_bytes(text.encode() if isinstance(text, str) else text)

    def read(self, name):
        return (self.folder / name).read_bytes().decode("utf-8", "replace")

    def start(self, env=None, wrapper=(), log_folder=None):
        """`wrapper` goes before the program (e.g. to run it as another user; by default
        the desktop's own user); the log goes to `log_folder`, the program's own folder
        unless told."""
        extra = dict(self.desktop.env, **(env or {}))
        log = open(Path(log_folder or self.folder) / "stderr.log", "ab")
        command = [*(wrapper or self.desktop.as_user), str(self.exe)]
        self.proc = self.desktop.procs.start(command, cwd="/", env=extra, stdout=log, stderr=log)
        log.close()
        self.window = wait_until(lambda: (self.desktop.windows("^Zentrel$", self.proc.pid) or [None])[0],
                                 what="the ruler window")
        return self

    def geometry(self):
        return self.desktop.geometry(self.window)

    def wait_exit(self, timeout=10):
        return self.proc.wait(timeout=timeout)


class RulerTestCase(unittest.TestCase):
    """A desktop per test; subclasses say whether it has a window manager or accessibility."""

    window_manager = False
    accessibility = False
    xft_dpi = None  # the desktop's font resolution, as a desktop at 125 % sets it
    user = None  # a uid to run the programs as, such as NOBODY

    def setUp(self):
        self.procs = Processes()
        self.addCleanup(self.procs.stop_all)
        self.scratch = Path(tempfile.mkdtemp(prefix="zentrel-e2e-"))
        self.addCleanup(shutil.rmtree, self.scratch, True)
        home = None
        if self.user is not None:
            self.scratch.chmod(0o755)  # the user reaches the folders made for it inside
            home = self.scratch / "home"
            home.mkdir()
            self.chown(home)
        self.desktop = Desktop(self.procs, window_manager=self.window_manager, accessibility=self.accessibility,
                               xft_dpi=self.xft_dpi, user=self.user, home=home)

    def chown(self, path):
        """Gives a file or folder to the test's user (nothing to do when we are that user already)."""
        if self.user is not None and os.geteuid() == 0:
            os.chown(path, self.user, self.user)

    def ruler(self, folder=None):
        return Ruler(self.desktop, folder or self.scratch)

    def assertCounted(self, read, rulers, timeout=10.0):
        """The counter file, as `read()` gives it, says `rulers` run: a starting ruler
        writes its count a moment after it shows, so it is waited for."""
        def current():
            try:
                return read()
            except FileNotFoundError:
                return None
        want = f"[Instances]\nNumInstance={rulers}\n"
        deadline = time.monotonic() + timeout
        while (value := current()) != want and time.monotonic() < deadline:
            time.sleep(0.05)
        self.assertEqual(value, want)
