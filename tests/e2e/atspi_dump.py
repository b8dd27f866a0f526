"""Prints the accessible objects of one application as JSON: role, name, text.

Run in its own process, with the test desktop's DBUS_SESSION_BUS_ADDRESS, since
the accessibility library connects to the bus when it is imported. Exits 3 when
the application has not (yet) registered on the bus; any other failure of the
bus ends it with a traceback.
"""

import json
import sys
import time

import pyatspi

NOT_REGISTERED = 3


def text_of(acc):
    try:
        text = acc.queryText()
        return text.getText(0, text.characterCount)
    except NotImplementedError:
        return None


def extents_of(acc):
    try:
        box = acc.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        return [box.x, box.y, box.width, box.height]
    except NotImplementedError:
        return None


def walk(acc, depth=0, out=None):
    out = [] if out is None else out
    if acc is None or depth > 30:
        return out
    out.append({"role": acc.getRoleName(), "name": acc.name, "description": acc.description, "text": text_of(acc),
                "extents": extents_of(acc), "depth": depth})
    for i in range(acc.childCount):
        walk(acc.getChildAtIndex(i), depth + 1, out)
    return out


def find_application(name):
    desktop = pyatspi.Registry.getDesktop(0)
    # The registry's list of applications fills in shortly after they register.
    deadline = time.monotonic() + 5
    while time.monotonic() < deadline:
        for i in range(max(desktop.childCount, 8)):
            try:
                app = desktop.getChildAtIndex(i)
            except Exception:
                break
            if app is not None and app.name == name:
                return app
        time.sleep(0.1)
    return None


def main():
    name = sys.argv[1] if len(sys.argv) > 1 else "zentrel"
    app = find_application(name)
    if app is None:
        print(f"{name} is not registered on the accessibility bus", file=sys.stderr)
        sys.exit(NOT_REGISTERED)
    print(json.dumps(walk(app)))


if __name__ == "__main__":
    main()
