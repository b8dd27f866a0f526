"""Étalonner l'écran: the card drawn at the monitor's inch, stretched from the
keyboard to match a real one, kept in zentrel.ini for that monitor, and the inch
that a ruler started later with "Taille réelle" draws.

The monitor is a RandR monitor of known millimetres, as test_real_size.py sets
them; the drawing is measured on screenshots, its texts read over AT-SPI."""

import unittest

from harness import wait_until
from test_real_size import RealSizeCase, numbered_columns

TITLE = "Étalonner l'écran"
EDGE = (0xC0, 0x00, 0x00)   # the drawing's right edge, the one that moves
FILL = (0xFF, 0xF4, 0xC8)   # inside the card
OUTLINE = (0, 0, 0)


class CalibrationCase(RealSizeCase):
    accessibility = True
    window_manager = True

    def open_dialog(self, ruler):
        """From the keyboard: a click gives the ruler the focus, the Menu key opens its menu."""
        left, top, _, _ = ruler.geometry()
        self.desktop.click(left + 300, top + 10)
        wait_until(lambda: self.desktop.run(["xdotool", "getwindowfocus"], check=False).strip() == str(ruler.window),
                   what="the keyboard on the ruler")
        self.desktop.xdotool("key", "Menu")
        wait_until(lambda: len(self.desktop.windows(pid=ruler.proc.pid)) > 1, what="the menu")
        self.desktop.choose_menu_item("Étalonner l'écran...")
        dialog = wait_until(lambda: self.desktop.windows(f"^{TITLE}$"), what="the dialog")[0]
        wait_until(lambda: self.desktop.xdotool("getactivewindow").strip() == str(dialog), what="the dialog's focus")
        return dialog

    def said(self, role=None):
        """The names a screen reader hears in the dialog."""
        return [n["name"] for n in self.desktop.accessible_tree() if role is None or n["role"] == role]

    def card_length(self, dialog, name):
        """The card's width on the screen: from its left outline to its red right edge, both included."""
        x0, y0, w, h = self.desktop.geometry(dialog)
        shot = self.desktop.screenshot(name)
        for y in range(y0, y0 + h):
            edge = [x for x in range(x0, x0 + w) if shot.pixel(x, y) == EDGE]
            if len(edge) == 1 and shot.pixel(edge[0] - 1, y) == FILL:
                left = edge[0] - 1
                while shot.pixel(left, y) == FILL:
                    left -= 1
                self.assertEqual(shot.pixel(left, y), OUTLINE, f"the card's left edge, row {y}")
                return edge[0] - left + 1
        self.fail(f"no card in {shot.path}")

    def wait_length(self, dialog, want, name):
        wait_until(lambda: self.card_length(dialog, name) == want, timeout=5,
                   what=f"a card {want} pixels wide, have {self.card_length(dialog, name)}")


class CalibrateFromTheKeyboard(CalibrationCase):
    def test_arrows_stretch_the_card_enter_keeps_the_inch_and_a_later_ruler_draws_it(self):
        # 1280 pixels across 320 mm: 101.6 pixels an inch, a card of 342.4 pixels drawn 342 wide.
        self.monitors((1280, 101.6))
        first = self.ruler()
        first.write("Ruler1.ini", "[Settings]\nLeft=100\nTop=900\n")
        first.start()
        dialog = self.open_dialog(first)
        tree = wait_until(lambda: (lambda names: names if "101.60 pixels par pouce" in names else None)(self.said()),
                          what="the inch the monitor reports")
        for name in ("Carte bancaire", "Règle de 10 cm", "Dessin à ajuster", "OK", "Annuler"):
            self.assertIn(name, tree)
        self.wait_length(dialog, 342, "calibration-opened")

        self.desktop.xdotool("key", *["Right"] * 3, *["shift+Right"] * 2)
        self.wait_length(dialog, 342 + 3 + 20, "calibration-stretched")
        # 365 pixels for 85.60 mm.
        wait_until(lambda: "108.31 pixels par pouce" in self.said(), what="the inch of the stretched card")
        self.desktop.xdotool("key", "Return")
        wait_until(lambda: not self.desktop.windows(f"^{TITLE}$"), what="the dialog closed")
        saved = wait_until(lambda: (lambda t: t if "[Calibration]" in t else None)(first.read("zentrel.ini")),
                           what="the calibration saved")
        self.assertRegex(saved, r"\[Calibration\]\n[^\n=;\[\]]*1280x1024=108\.31\n")
        self.assertIn("[Instances]\nNumInstance=1\n", saved)  # the counter's line kept

        # A second ruler, started later with "Taille réelle": an inch of 108.31 pixels.
        second = self.ruler()
        second.write("Ruler2.ini", "[Settings]\nRealSize=1\nLeft=0\nTop=0\n")
        second.start()
        columns = self.inch_columns("calibrated-inch", 108)
        self.assertEqual(columns[0], 0)
        for ruler in (second, first):
            ruler.proc.terminate()
            self.assertEqual(ruler.wait_exit(), 0)
        self.assertIn("RealSize=1\n", second.read("Ruler2.ini"))
        self.assertRegex(first.read("zentrel.ini"), r"1280x1024=108\.31\n")


class CalibrateAtTwiceTheDesktopsScale(CalibrationCase):
    xft_dpi = 192  # the dialog's texts drawn at 200 %

    def test_the_texts_grow_with_the_desktop_and_the_card_keeps_the_monitors_inch(self):
        self.monitors((1280, 101.6))
        ruler = self.ruler()
        ruler.write("Ruler1.ini", "[Settings]\nLeft=100\nTop=900\n")
        ruler.start()
        dialog = self.open_dialog(ruler)
        wait_until(lambda: "101.60 pixels par pouce" in self.said(), what="the inch the monitor reports")
        self.wait_length(dialog, 342, "calibration-192dpi")  # screen pixels: not drawn at 200 %
        self.assertGreaterEqual(self.desktop.geometry(dialog)[2], 2 * 440)
        self.desktop.xdotool("key", "shift+Left", "Escape")
        wait_until(lambda: not self.desktop.windows(f"^{TITLE}$"), what="the dialog closed")
        ruler.proc.terminate()
        self.assertEqual(ruler.wait_exit(), 0)
        self.assertNotIn("Calibration", ruler.read("zentrel.ini"))


if __name__ == "__main__":
    unittest.main()
