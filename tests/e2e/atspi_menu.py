"""Walks an open popup menu with the keyboard and listens to what a screen reader hears.

A popup menu is a window of its own, outside the application's accessible tree;
its items are announced as they get the focus. The listener runs as a server for
the whole life of a test desktop, started before the program, so that the
program finds it registered when it joins the accessibility bus. Commands come
one per line on standard input, answers one JSON line each on standard output:

  walk           {"items": [{"name", "checked"}]}: the items in menu order, then the menu is closed
  choose NAME    {"chosen": NAME}: Down to the item announced as NAME, then Return
  (any failure)  {"error": "..."}

Run with the test desktop's DISPLAY and DBUS_SESSION_BUS_ADDRESS.
"""

import json
import select
import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

ANNOUNCE_TIMEOUT = 3.0
MENU_ROLES = (Atspi.Role.MENU_ITEM, Atspi.Role.CHECK_MENU_ITEM, Atspi.Role.RADIO_MENU_ITEM)


class Failure(Exception):
    pass


class Listener:
    def __init__(self):
        self.focused = []
        self._listener = Atspi.EventListener.new(self._on_event)
        self._listener.register("object:state-changed:focused")
        self._context = GLib.MainContext.default()

    def _on_event(self, event):
        if event.detail1 != 1 or event.source is None:
            return
        source = event.source
        try:
            if source.get_role() not in MENU_ROLES:
                return
            states = source.get_state_set()
            self.focused.append({"name": source.get_name(), "checked": states.contains(Atspi.StateType.CHECKED)})
        except GLib.Error:
            return  # an object of a window that has closed meanwhile, such as a dialog's: no menu item

    def pump(self, seconds):
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            while self._context.iteration(False):
                pass
            time.sleep(0.01)

    def press(self, key, tries=1):
        """Presses a key and returns the item it announces. A key pressed before the menu
        has the keyboard moves nothing and is pressed again, up to `tries` times."""
        for _ in range(tries):
            before = len(self.focused)
            subprocess.run(["xdotool", "key", key], check=True)
            deadline = time.monotonic() + ANNOUNCE_TIMEOUT / tries
            while time.monotonic() < deadline:
                self.pump(0.02)
                if len(self.focused) > before:
                    self.pump(0.05)  # let the rest of this announcement arrive
                    return self.focused[-1]
        raise Failure(f"nothing was announced after {key}: is the menu open?")

    def walk(self, until=None):
        """Every item from the top, or up to the one announced as `until`."""
        first = self.press("Down", tries=3)
        items = [first]
        while until is None or items[-1]["name"] != until:
            item = self.press("Down")
            if item["name"] == first["name"]:
                break  # back at the top: every item was heard
            items.append(item)
        return items


def answer(listener, command):
    verb, _, argument = command.partition(" ")
    try:
        if verb == "walk":
            items = listener.walk()
            subprocess.run(["xdotool", "key", "Escape"], check=True)
            return {"items": items}
        if verb == "choose":
            items = listener.walk(until=argument)
            if items[-1]["name"] != argument:
                subprocess.run(["xdotool", "key", "Escape"], check=True)
                raise Failure(f"no menu item is announced as {argument!r}; heard {[i['name'] for i in items]}")
            subprocess.run(["xdotool", "key", "Return"], check=True)
            return {"chosen": argument}
        raise Failure(f"unknown command {command!r}")
    except (Failure, subprocess.CalledProcessError) as e:
        return {"error": str(e)}


def main():
    listener = Listener()
    print(json.dumps({"ready": True}), flush=True)
    while True:
        listener.pump(0.02)
        ready, _, _ = select.select([sys.stdin], [], [], 0.05)
        if not ready:
            continue
        line = sys.stdin.readline()
        if not line:
            return
        print(json.dumps(answer(listener, line.strip()), ensure_ascii=False), flush=True)


if __name__ == "__main__":
    main()
