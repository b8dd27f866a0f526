"""Takes the README's pictures under Xvfb: a horizontal and a vertical ruler, and the about box
in a window manager's frame.

    ZENTREL_BINARY=build/app/zentrel /usr/bin/python3 tests/e2e/make_screenshots.py docs
"""

import re
import subprocess
import sys
import tempfile
import time
from pathlib import Path

from harness import Desktop, Processes, Ruler, wait_until


def shoot(desktop, ruler, box, out):
    shot = desktop.screenshot(out.stem)
    x, y, w, h = box
    subprocess.run(["convert", str(shot.path), "-crop", f"{w}x{h}+{x}+{y}", "+repage", str(out)], check=True)


def main():
    out = Path(sys.argv[1] if len(sys.argv) > 1 else "docs").resolve()
    out.mkdir(parents=True, exist_ok=True)
    for name, settings, pointer, box in (
            ("ruler-horizontal.png", "Left=20\nTop=20\n", (212, 140), (10, 10, 497, 71)),
            ("ruler-vertical.png", "HorzVert=1\nWidth=51\nHeight=477\nLeft=20\nTop=20\nCM=1\n", (140, 209),
             (10, 10, 71, 497)),
    ):
        procs = Processes()
        try:
            desktop = Desktop(procs)
            ruler = Ruler(desktop, tempfile.mkdtemp(prefix="zentrel-shot-"))
            ruler.write("Ruler1.ini", "[Settings]\n" + settings)
            ruler.start()
            desktop.move_pointer(*pointer)
            time.sleep(1.0)  # two readout firings
            shoot(desktop, ruler, box, out / name)
        finally:
            procs.stop_all()
    shoot_about_box(out / "about-box.png")


def shoot_about_box(out):
    procs = Processes()
    try:
        desktop = Desktop(procs, window_manager=True, accessibility=True)
        ruler = Ruler(desktop, tempfile.mkdtemp(prefix="zentrel-shot-"))
        ruler.write("Ruler1.ini", "[Settings]\nLeft=20\nTop=20\n")
        ruler.start()
        desktop.click(320, 60, 3)
        time.sleep(0.3)
        desktop.choose_menu_item("A propos...")
        box = wait_until(lambda: desktop.windows("^A propos$"), what="the about box")[0]
        desktop.move_pointer(5, 1000)  # out of the picture
        time.sleep(0.5)
        x, y, width, height = desktop.geometry(box)
        extents = desktop.run(["xprop", "-id", str(box), "_NET_FRAME_EXTENTS"])
        left, right, top, bottom = map(int, re.findall(r"\d+", extents.split("=", 1)[1]))
        shoot(desktop, ruler, (x - left, y - top, width + left + right, height + top + bottom), out)
    finally:
        procs.stop_all()


if __name__ == "__main__":
    main()
