"""Headless Wayland compositors with XWayland, each in a private runtime folder and
session bus, with PipeWire where the compositor's screen casts need it; the real
pointer and keyboard driven through the compositor's own input interfaces.

Mutter: `mutter --headless --virtual-monitor WxH --wayland`, driven through its
remote-desktop interface (org.gnome.Mutter.RemoteDesktop) on the private bus.
KWin: `kwin_wayland --virtual --xwayland`, run from a copy of Debian's binary (the
original carries a file capability that this machine refuses; the copy keeps the
name, which KWin's own platform plugin insists on), driven through the fake-input
Wayland protocol by tests/e2e/helpers/fake_input.c.
"""

import json
import os
import re
import shutil
import signal
import subprocess
import tempfile
import time
from decimal import Decimal
from pathlib import Path

from harness import BINARY, HERE, Processes, wait_until

SCREEN = (1920, 1080)
BUILD_DIR = Path(os.environ.get("ZENTREL_BUILD_DIR", BINARY.parents[1]))
FAKE_INPUT = BUILD_DIR / "tests" / "e2e" / "zentrel_fake_input"
# Linux input event codes, as the compositors' input interfaces take them.
BTN_LEFT = 0x110
KEY_RIGHT, KEY_DOWN, KEY_LEFTSHIFT = 106, 108, 42


def missing_programs(*names):
    return [n for n in names if not shutil.which(n)]


class WaylandDesktop:
    """What every compositor here gets: a runtime folder and a session bus of its own,
    PipeWire when asked, and the environment a program started in the session sees."""

    name = "?"

    def __init__(self, procs: Processes, pipewire=False):
        self.procs = procs
        self.runtime = Path(tempfile.mkdtemp(prefix=f"zentrel-{self.name}-"))
        self.runtime.chmod(0o700)
        self.home = self.runtime / "home"
        self.home.mkdir()
        self.log = self.runtime / f"{self.name}.log"
        base = {k: v for k, v in os.environ.items()
                if not k.startswith(("QT_", "DBUS_", "XDG_", "WAYLAND_", "DISPLAY", "PIPEWIRE_"))}
        base.update(XDG_RUNTIME_DIR=str(self.runtime), HOME=str(self.home), LANG="C.UTF-8", LC_ALL="")
        bus = procs.start(["dbus-daemon", "--session", "--nofork", "--print-address=1"], env=base,
                          stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        base["DBUS_SESSION_BUS_ADDRESS"] = bus.stdout.readline().strip()
        bus.stdout.close()
        self.env = base
        if pipewire:
            self.background(["pipewire"], "pipewire")
            wait_until(lambda: (self.runtime / "pipewire-0").exists(), timeout=20, what="pipewire")
            self.background(["wireplumber"], "wireplumber")
        self.display = None
        self.wayland_display = None

    def background(self, args, log_name, env=None):
        log = open(self.runtime / f"{log_name}.log", "ab")
        proc = self.procs.start(args, env=env or self.env, cwd=self.runtime, stdout=log, stderr=subprocess.STDOUT)
        log.close()
        return proc

    def log_text(self):
        return self.log.read_text(errors="replace") if self.log.exists() else ""

    def cleanup(self):
        shutil.rmtree(self.runtime, True)

    def session_env(self, **extra):
        """What a program started in this session sees: a Wayland session with XWayland."""
        return dict(self.env, XDG_SESSION_TYPE="wayland", WAYLAND_DISPLAY=self.wayland_display,
                    DISPLAY=self.display, **extra)

    def x(self, *args, check=False):
        return subprocess.run(list(map(str, args)), env=self.session_env(), capture_output=True, text=True,
                              timeout=30, check=check).stdout

    def x_pointer(self):
        """The pointer as XWayland says it: (x, y, the top-level window under it or None)."""
        values = dict(line.split("=") for line in self.x("xdotool", "getmouselocation", "--shell").split())
        return int(values["X"]), int(values["Y"]), int(values.get("WINDOW", 0)) or None

    def geometry(self, window):
        out = self.x("xwininfo", "-id", window)
        get = lambda label: int(re.search(label + r":\s+(-?\d+)", out).group(1))
        return get("Absolute upper-left X"), get("Absolute upper-left Y"), get("Width"), get("Height")

    def start_terminal(self):
        """A native Wayland window: a terminal, maximised so that it lies under any point asked
        for; returned once it has drawn its first frame for the compositor."""
        log = self.runtime / "terminal.log"
        env = dict(self.env, WAYLAND_DISPLAY=self.wayland_display, WAYLAND_DEBUG="client")
        proc = self.background(["weston-terminal", "--maximized"], "terminal", env=env)
        # The protocol log: the compositor's configure acknowledged, then a buffer committed.
        def drawn():
            text = log.read_text(errors="replace") if log.exists() else ""
            configured = text.find(".ack_configure(")
            return configured >= 0 and re.search(r"wl_surface@\d+\.commit\(", text[configured:])
        wait_until(lambda: drawn() or proc.poll() is not None, timeout=30, what="the terminal's first frame")
        if proc.poll() is not None:
            raise RuntimeError("weston-terminal ended:\n" + log.read_text(errors="replace")[-2000:])
        return proc

    # Input, as the compositor receives it from a real device.
    def move_pointer(self, x, y):
        raise NotImplementedError

    def button(self, code, pressed):
        raise NotImplementedError

    def key(self, code, pressed):
        raise NotImplementedError

    def click(self, x, y):
        self.move_pointer(x, y)
        self.button(BTN_LEFT, True)
        self.button(BTN_LEFT, False)

    def tap(self, *codes):
        for code in codes:
            self.key(code, True)
        for code in reversed(codes):
            self.key(code, False)


class Mutter(WaylandDesktop):
    name = "mutter"

    def __init__(self, procs):
        super().__init__(procs, pipewire=True)
        self.env.update(XCURSOR_THEME="Adwaita", XCURSOR_SIZE="24")
        self.proc = self.background(["mutter", "--headless", "--virtual-monitor", f"{SCREEN[0]}x{SCREEN[1]}",
                                     "--wayland"], self.name)
        deadline = time.monotonic() + 60
        while time.monotonic() < deadline and self.proc.poll() is None:
            match = re.search(r"Using public X11 display (:\d+)", self.log_text())
            sockets = sorted(self.runtime.glob("wayland-[0-9]"))
            # XWayland asks for the cookie Mutter writes into the runtime folder.
            cookies = sorted(self.runtime.glob(".mutter-Xwaylandauth.*"))
            if match and sockets and cookies:
                self.display, self.wayland_display = match.group(1), sockets[0].name
                self.env["XAUTHORITY"] = str(cookies[0])
                break
            time.sleep(0.1)
        self.remote = None
        if self.display:
            self.remote = MutterRemoteDesktop(self.env["DBUS_SESSION_BUS_ADDRESS"])

    def start_portal(self, state_file):
        """The screen-cast portal, a stand-in over Mutter's own cast (tests/e2e/helpers/fake_portal.py)."""
        with open(self.runtime / "portal.log", "ab") as log:
            proc = self.procs.start(["/usr/bin/python3", str(HERE / "helpers" / "fake_portal.py"), str(state_file)],
                                    env=self.env, stdout=subprocess.PIPE, stderr=log, text=True)
        if proc.stdout.readline().strip() != "ready":
            raise RuntimeError("the stand-in portal did not start:\n" + (self.runtime / "portal.log").read_text())
        proc.stdout.close()
        return proc

    def move_pointer(self, x, y):
        self.remote.call("NotifyPointerMotionAbsolute", "(sdd)", self.remote.stream, float(x), float(y))

    def button(self, code, pressed):
        self.remote.call("NotifyPointerButton", "(ib)", code, pressed)

    def key(self, code, pressed):
        self.remote.call("NotifyKeyboardKeycode", "(ub)", code, pressed)


class MutterRemoteDesktop:
    """A remote-desktop session of Mutter's, over the monitor, as a remote-desktop
    server opens one; it lasts as long as this connection to the bus."""

    def __init__(self, address):
        import gi
        gi.require_version("Gio", "2.0")
        from gi.repository import Gio, GLib
        self.GLib = GLib
        flags = Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION
        self.bus = Gio.DBusConnection.new_for_address_sync(address, flags, None, None)
        wait_until(lambda: self._has("org.gnome.Mutter.RemoteDesktop"), timeout=30, what="Mutter's remote desktop")
        self.session = self._call("org.gnome.Mutter.RemoteDesktop", "/org/gnome/Mutter/RemoteDesktop",
                                  "org.gnome.Mutter.RemoteDesktop", "CreateSession", None)[0]
        session_id = self._call("org.gnome.Mutter.RemoteDesktop", self.session, "org.freedesktop.DBus.Properties",
                                "Get", GLib.Variant("(ss)", ("org.gnome.Mutter.RemoteDesktop.Session", "SessionId")))[0]
        cast = self._call("org.gnome.Mutter.ScreenCast", "/org/gnome/Mutter/ScreenCast", "org.gnome.Mutter.ScreenCast",
                          "CreateSession",
                          GLib.Variant("(a{sv})", ({"remote-desktop-session-id": GLib.Variant("s", session_id)},)))[0]
        self.stream = self._call("org.gnome.Mutter.ScreenCast", cast, "org.gnome.Mutter.ScreenCast.Session",
                                 "RecordMonitor", GLib.Variant("(sa{sv})", ("", {})))[0]
        self.call("Start", None)
        # The first key of a new virtual keyboard is lost on its way to XWayland; a Shift
        # alone, which no window here acts on, goes first.
        for pressed in (True, False):
            self.call("NotifyKeyboardKeycode", "(ub)", KEY_LEFTSHIFT, pressed)

    def _has(self, name):
        return self._call("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus", "NameHasOwner",
                          self.GLib.Variant("(s)", (name,)))[0]

    def _call(self, service, path, interface, method, args):
        reply = self.bus.call_sync(service, path, interface, method, args, None, 0, 10000, None)
        return reply.unpack() if reply is not None else ()

    def call(self, method, signature, *args):
        variant = self.GLib.Variant(signature, args) if signature else None
        return self._call("org.gnome.Mutter.RemoteDesktop", self.session, "org.gnome.Mutter.RemoteDesktop.Session",
                          method, variant)


class KWin(WaylandDesktop):
    name = "kwin"

    def __init__(self, procs):
        super().__init__(procs)
        # The copy keeps the name: KWin's own platform plugin serves only a program called kwin_wayland.
        copy = self.runtime / "bin" / "kwin_wayland"
        copy.parent.mkdir()
        shutil.copy(shutil.which("kwin_wayland"), copy)
        self.wayland_display = "wayland-zentrel"
        where = self.runtime / "display"
        # Fake input is offered to every client, as a test needs it, not only to trusted ones.
        env = dict(self.env, KWIN_WAYLAND_NO_PERMISSION_CHECKS="1")
        # The program KWin starts once XWayland is up says where XWayland is.
        self.proc = self.background([str(copy), "--virtual", "--xwayland", "--width", str(SCREEN[0]), "--height",
                                     str(SCREEN[1]), "--socket", self.wayland_display,
                                     f"sh -c 'printf %s \"$DISPLAY\" > {where}'"], self.name, env=env)
        deadline = time.monotonic() + 60
        while time.monotonic() < deadline and self.proc.poll() is None:
            if where.exists() and where.read_text():
                self.display = where.read_text()
                break
            time.sleep(0.1)
        self.input = None
        if self.display:
            self.input = self.procs.start([str(FAKE_INPUT)], env=dict(self.env, WAYLAND_DISPLAY=self.wayland_display),
                                          stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)
            if self.input.stdout.readline().strip() != "ready":
                raise RuntimeError("the fake-input helper could not reach KWin")

    def cleanup(self):
        if self.input:
            self.input.stdin.close()  # the helper ends at the end of its input
            self.input.stdout.close()
        super().cleanup()

    def _send(self, line):
        self.input.stdin.write(line + "\n")
        self.input.stdin.flush()
        answer = self.input.stdout.readline().strip()
        if answer != "ok":
            raise RuntimeError(f"fake input: {line!r} answered {answer!r}")

    def move_pointer(self, x, y):
        self._send(f"move {x} {y}")

    def button(self, code, pressed):
        self._send(f"button {code} {int(pressed)}")

    def key(self, code, pressed):
        self._send(f"key {code} {int(pressed)}")


class SessionRuler:
    """A copy of the program in a scratch folder, started in a Wayland session
    (`env`, with XWayland's DISPLAY; `x` runs an X11 tool there), in French, read
    back as a screen reader hears it."""

    def __init__(self, procs, env, x, folder):
        self.procs, self.x, self.folder = procs, x, Path(folder)
        self.env = dict(env, LANG="fr_FR.UTF-8", LC_ALL="", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", NO_AT_BRIDGE="0")
        self.exe = self.folder / "zentrel"
        shutil.copy2(BINARY, self.exe)
        self.proc = None
        self.window = None

    def start(self, settings=None):
        if settings is not None:
            (self.folder / "Ruler1.ini").write_text(settings)
        log = open(self.folder / "stderr.log", "ab")
        self.proc = self.procs.start([str(self.exe)], cwd="/", env=self.env, stdout=log, stderr=log)
        log.close()
        # XWayland starts with its first client, which may take a few seconds.
        self.window = wait_until(lambda: (self.x("xdotool", "search", "--onlyvisible", "--pid", str(self.proc.pid),
                                                 "--name", "^Zentrel$").split() or [None])[0],
                                 timeout=60, what="the ruler on XWayland")
        return self

    def log(self):
        path = self.folder / "stderr.log"
        return path.read_text(errors="replace") if path.exists() else ""

    def readout(self):
        """The readout as a screen reader says it; None until the ruler is on the accessibility bus."""
        out = subprocess.run(["/usr/bin/python3", str(HERE / "atspi_dump.py"), "zentrel"], env=self.env,
                             capture_output=True, text=True, timeout=60)
        if out.returncode == 3:
            return None
        if out.returncode != 0:
            raise RuntimeError(f"reading the accessible tree failed:\n{out.stderr}")
        labels = [n["name"] for n in json.loads(out.stdout) if n.get("description") == "Position du pointeur"]
        return labels[0] if labels else None

    def wait_readout(self, want, what, timeout=20):
        seen = []

        def matches():
            seen.append(self.readout())
            return want(seen[-1]) if callable(want) else seen[-1] == want
        try:
            wait_until(matches, timeout=timeout, interval=0.2, what=what)
        except AssertionError as e:
            raise AssertionError(f"{e}; the readout said {seen[-3:]}; the ruler said:\n{self.log()[-1500:]}") from None
        return seen[-1]

    def end(self):
        """A logout's SIGTERM: the ruler closes as "Quitter" does and saves its settings."""
        self.proc.send_signal(signal.SIGTERM)
        self.proc.wait(timeout=30)
        return (self.folder / "Ruler1.ini").read_text()


def inches(pixels):
    """A position in inches at 96 pixels per inch, as the French readout says it, with its unit."""
    hundredths = int(Decimal(pixels * 100) / Decimal(96) + Decimal("0.5"))  # halves away from zero
    return f"{hundredths // 100},{hundredths % 100:02d} po"
