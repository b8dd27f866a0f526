"""Takes the README's pictures of a horizontal and a vertical ruler under Xvfb.

    ZENTREL_BINARY=build/app/zentrel /usr/bin/python3 tests/e2e/make_screenshots.py docs
"""

import subprocess
import sys
import tempfile
import time
from pathlib import Path

from harness import Desktop, Processes, Ruler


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


if __name__ == "__main__":
    main()
