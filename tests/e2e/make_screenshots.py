"""Takes the README's pictures under Xvfb: a horizontal and a vertical ruler, one
at 96, 144 and 192 dpi, one on a scale calibrated between two marks, one measuring
between two edges, the custom zoom, custom unit, mark colour and screen
calibration dialogs, and the about box.

    ZENTREL_BINARY=build/app/zentrel /usr/bin/python3 tests/e2e/make_screenshots.py docs
"""

import re
import subprocess
import sys
import tempfile
import time
from pathlib import Path

from harness import Desktop, Processes, Ruler, wait_until
from test_edges import bitmap

OPENBOX_RC = Path("/etc/xdg/openbox/rc.xml")


def openbox_config():
    """Openbox's own settings, with a title bar as desktops draw a dialog's: its icon,
    its title and a close box, no minimise or maximise buttons that would shorten the title."""
    rc = Path(tempfile.mkdtemp(prefix="zentrel-openbox-")) / "rc.xml"
    rc.write_text(re.sub(r"<titleLayout>\w*</titleLayout>", "<titleLayout>NLC</titleLayout>", OPENBOX_RC.read_text()))
    return rc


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
    shoot_scales(out)
    shoot_edges(out)
    shoot_dialogs(out)


def shoot_scales(out):
    """The same ruler in pixels at three desktop scales, and a drawing's own scale."""
    for name, dpi, settings, marks in (
            ("ruler-96dpi.png", None, "Left=20\nTop=20\nPixels=1\n", ()),
            ("ruler-144dpi.png", 144, "Left=20\nTop=20\nPixels=1\n", ()),
            ("ruler-192dpi.png", 192, "Left=20\nTop=20\nPixels=1\n", ()),
            # 385 pixels are 10 m: two marks that far apart, the scale in metres.
            ("ruler-two-marks.png", None,
             "Left=20\nTop=20\nCalibrated=1\nCalibratedUnit=m\nCalibratedPixels=38.5\n", (77, 462)),
    ):
        procs = Processes()
        try:
            desktop = Desktop(procs, xft_dpi=dpi)
            ruler = Ruler(desktop, tempfile.mkdtemp(prefix="zentrel-shot-"))
            ruler.write("Ruler1.ini", "[Settings]\n" + settings)
            ruler.start()
            x, y, w, h = ruler.geometry()
            for mark in marks:
                desktop.click(x + mark, y + h - 5)
            desktop.move_pointer(x + (marks[-1] if marks else 1041 % w), y + h + 120)
            time.sleep(1.0)  # two readout firings
            shoot(desktop, ruler, (x - 10, y - 10, w + 20, h + 20), out / name)
        finally:
            procs.stop_all()


def shoot_edges(out):
    """Mesurer entre les bords over two lines of the desktop's background, 137 pixels apart."""
    procs = Processes()
    try:
        desktop = Desktop(procs)
        pattern = Path(tempfile.mkdtemp(prefix="zentrel-shot-")) / "lines.xbm"
        pattern.write_text(bitmap(across=True))
        desktop.run(["xsetroot", "-bitmap", str(pattern), "-fg", "black", "-bg", "white"])
        ruler = Ruler(desktop, tempfile.mkdtemp(prefix="zentrel-shot-"))
        ruler.write("Ruler1.ini", "[Settings]\nLeft=0\nTop=20\nPixels=1\nMeasureEdges=1\n")
        ruler.start()
        desktop.move_pointer(80, 120)
        time.sleep(1.0)
        shoot(desktop, ruler, (0, 10, 497, 140), out / "ruler-edges.png")
    finally:
        procs.stop_all()


def framed(desktop, window, margin=10):
    """The window with its title bar and border, and a margin around them."""
    x, y, w, h = desktop.geometry(window)
    extents = desktop.run(["xprop", "-id", str(window), "_NET_FRAME_EXTENTS"])
    left, right, top, bottom = map(int, re.findall(r"\d+", extents.split("=", 1)[1]))
    return (x - left - margin, y - top - margin, w + left + right + 2 * margin, h + top + bottom + 2 * margin)


def union(a, b):
    left, top = min(a[0], b[0]), min(a[1], b[1])
    right, bottom = max(a[0] + a[2], b[0] + b[2]), max(a[1] + a[3], b[1] + b[3])
    return (left, top, right - left, bottom - top)


def open_dialog(desktop, ruler, menu_at, item, caption):
    """Opens a dialog by its item of the popup menu and waits for it to have the keyboard."""
    desktop.click(*menu_at, 3)
    wait_until(lambda: len(desktop.windows(pid=ruler.proc.pid)) > 1, what="the menu")
    desktop.choose_menu_item(item)
    dialog = wait_until(lambda: desktop.windows(f"^{caption}$"), what=caption)[0]
    wait_until(lambda: desktop.xdotool("getactivewindow").strip() == str(dialog), what=f"{caption} focused")
    return dialog


def shoot_dialogs(out):
    # (picture, settings, menu item, caption, what is typed in its fields, the ruler in the picture)
    for name, settings, item, caption, typed, with_ruler in (
            ("dialog-custom-zoom.png", "", "Facteur d'échelle perso...", "Facteur d'échelle perso", ["50"], False),
            # Above the dialog, the ruler shows the preview of 50 pixels in 5 ticks, a number every 2 units.
            ("dialog-custom-unit.png", "Left=402\nTop=376\n", "Paramètres perso...", "Unité perso", ["50", "5", "2"],
             True),
            ("dialog-mark-colour.png", "", "Changer la couleur de la marque...", "Changer les couleurs", [], False),
            ("about-box.png", "", "A propos...", "A propos", [], False),
            ("dialog-calibrate-screen.png", "", "Étalonner l'écran...", "Étalonner l'écran", [], False),
    ):
        procs = Processes()
        try:
            desktop = Desktop(procs, accessibility=True)
            procs.start(["openbox", "--sm-disable", "--config-file", str(openbox_config())], env=desktop.env,
                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            wait_until(lambda: "_NET_SUPPORTING_WM_CHECK" in desktop.run(["xprop", "-root"]), what="openbox")
            ruler = Ruler(desktop, tempfile.mkdtemp(prefix="zentrel-shot-"))
            ruler.write("Ruler1.ini", "[Settings]\n" + settings)
            ruler.start()
            strip = ruler.geometry()
            dialog = open_dialog(desktop, ruler, (strip[0] + 200, strip[1] + 40), item, caption)
            for number, text in enumerate(typed):  # one field after the other
                desktop.xdotool(*(["key", "Tab"] if number else []), "type", text)
            box = framed(desktop, dialog)
            if with_ruler:
                x, y, _, _ = desktop.geometry(dialog)
                desktop.click(x + 7 + 37, y + 112 + 12)  # "Aperçu"
                box = union(box, (strip[0] - 10, strip[1] - 10, strip[2] + 20, strip[3] + 20))
            desktop.move_pointer(0, 1023)
            time.sleep(1.0)
            shoot(desktop, ruler, box, out / name)
        finally:
            procs.stop_all()


if __name__ == "__main__":
    main()
