"""The ruler from the keyboard, and an edge that stays where the user put it, with and without a window manager."""

import unittest

from harness import SCREEN, RulerTestCase, wait_until

HORIZONTAL_BARE_SPOT = (300, 10)  # right of the head strip, left of the grip
VERTICAL_BARE_SPOT = (10, 300)    # below the head strip, left of the scale
GREY = (0x80, 0x80, 0x80)         # the scale's ticks


class KeyTests:
    """Run once on a bare X server and once under openbox (the subclasses below)."""

    def start(self, settings=""):
        ruler = self.ruler()
        ruler.write("Ruler1.ini", "[Settings]\n" + settings)
        return ruler.start()

    def wait_geometry(self, ruler, want):
        wait_until(lambda: ruler.geometry() == want, timeout=5, what=f"geometry {want}, have {ruler.geometry()}")

    def focus(self, ruler, spot=HORIZONTAL_BARE_SPOT):
        """A click on a bare spot of the ruler gives it the keyboard."""
        left, top, _, _ = ruler.geometry()
        self.desktop.click(left + spot[0], top + spot[1])
        wait_until(lambda: self.desktop.run(["xdotool", "getwindowfocus"], check=False).strip() == str(ruler.window),
                   what="the keyboard on the ruler")

    def key(self, ruler, keys, want):
        self.desktop.xdotool("key", *keys.split())
        self.wait_geometry(ruler, want)

    def clipboard(self, selection):
        out = self.desktop.run(["xclip", "-selection", selection, "-o"], check=False)
        return out or None

    def test_arrows_move_by_one_pixel_and_by_ten_with_shift(self):
        ruler = self.start("Left=100\nTop=200\n")
        self.focus(ruler)
        for keys, place in (("Right", (101, 200)), ("Down", (101, 201)), ("Left", (100, 201)), ("Up", (100, 200)),
                            ("shift+Right", (110, 200)), ("shift+Down", (110, 210)), ("shift+Left", (100, 210)),
                            ("shift+Up", (100, 200)), ("KP_Left", (99, 200))):
            with self.subTest(keys=keys):
                self.key(ruler, keys, (*place, 477, 51))

    def test_ctrl_arrows_lengthen_and_shorten_down_to_the_minimum_and_ctrl_q_saves(self):
        ruler = self.start("Left=100\nTop=200\n")
        self.focus(ruler)
        self.key(ruler, "ctrl+Right", (100, 200, 478, 51))
        self.key(ruler, "ctrl+shift+Right", (100, 200, 488, 51))
        self.key(ruler, "ctrl+Left", (100, 200, 487, 51))
        self.desktop.xdotool("key", "ctrl+Down")  # across the ruler: nothing
        self.key(ruler, " ".join(["ctrl+shift+Left"] * 20), (100, 200, 300, 51))
        self.key(ruler, "ctrl+Left", (100, 200, 300, 51))
        self.key(ruler, "shift+Left", (90, 200, 300, 51))

        self.desktop.xdotool("key", "ctrl+q")
        self.assertEqual(ruler.wait_exit(), 0)
        saved = ruler.read("Ruler1.ini")
        for line in ("Left=90", "Top=200", "Width=300", "Height=51"):
            self.assertIn(line + "\n", saved)
        self.assertEqual(ruler.read("zentrel.ini"), "[Instances]\nNumInstance=0\n")

    def test_ctrl_arrows_lengthen_a_vertical_ruler_downwards(self):
        ruler = self.start("HorzVert=1\nLeft=100\nTop=50\nWidth=51\nHeight=310\n")
        self.focus(ruler, VERTICAL_BARE_SPOT)
        self.key(ruler, "ctrl+shift+Down", (100, 50, 51, 320))
        self.desktop.xdotool("key", "ctrl+Right")  # across the ruler: nothing
        self.key(ruler, "ctrl+Up", (100, 50, 51, 319))
        self.key(ruler, "ctrl+shift+Up ctrl+shift+Up ctrl+shift+Up", (100, 50, 51, 300))

    def test_ctrl_c_puts_the_readout_on_the_clipboard_and_the_primary_selection(self):
        for settings, spot, pointer, text in (
                ("Top=500\n", HORIZONTAL_BARE_SPOT, (192, 100), "2.00 po : 5.74 po"),
                ("HorzVert=1\nWidth=51\nHeight=477\nLeft=300\nPixels=1\n", VERTICAL_BARE_SPOT, (10, 40),
                 "40 px\n351 px")):
            with self.subTest(text=text):
                ruler = self.start(settings)
                self.focus(ruler, spot)
                self.desktop.move_pointer(*pointer)
                self.desktop.xdotool("key", "ctrl+c")
                wait_until(lambda: self.clipboard("clipboard") == text, timeout=10,
                           what=f"{text!r} on the clipboard, have {self.clipboard('clipboard')!r}")
                self.assertEqual(self.clipboard("primary"), text)
                self.desktop.xdotool("key", "ctrl+q")
                self.assertEqual(ruler.wait_exit(), 0)

    def menu_geometry(self, ruler):
        out = self.desktop.run(["xdotool", "search", "--onlyvisible", "--class", "zentrel"], check=False)
        others = [int(w) for w in out.split() if int(w) != ruler.window]
        return self.desktop.geometry(others[0]) if others else None

    def test_menu_key_and_shift_f10_open_the_menu_at_the_menu_buttons_corner(self):
        ruler = self.start("Left=100\nTop=200\n")
        self.focus(ruler)
        for keys in ("Menu", "shift+F10"):
            with self.subTest(keys=keys):
                self.desktop.xdotool("key", keys)
                menu = wait_until(lambda: self.menu_geometry(ruler), what="the menu")
                self.assertEqual(menu[:2], (100 + 36 + 2, 200 + 4 + 2))
                self.desktop.xdotool("key", "Escape")
                wait_until(lambda: self.menu_geometry(ruler) is None, what="the menu closed")

    # The measuring edge: lengthening up to and past the screen's far edge, with the
    # grip or the keys, and turning the ruler there, leave the near edge where it was.

    def test_grip_and_keys_at_the_right_edge_of_the_screen_keep_the_left_edge(self):
        ruler = self.start("Left=700\nTop=300\n")
        # The grip 11 pixels from the far end, dragged to the screen's last column.
        self.desktop.drag((700 + 466, 300 + 11), (SCREEN[0] - 1, 300 + 11))
        self.wait_geometry(ruler, (700, 300, 477 + SCREEN[0] - 1 - 1166, 51))
        # The zero's tick, 10 pixels long, still stands on the ruler's left edge.
        shot = wait_until(lambda: self.zero_tick_at(700, 300 + 50, "lengthened-to-the-right-edge"),
                          what="the zero's tick at the left edge")
        self.assertNotEqual(shot.pixel(699, 300 + 50), GREY)
        self.focus(ruler)
        self.key(ruler, "ctrl+shift+Right", (700, 300, 600, 51))
        self.key(ruler, "ctrl+Left", (700, 300, 599, 51))
        self.desktop.xdotool("key", "ctrl+q")
        self.assertEqual(ruler.wait_exit(), 0)
        saved = ruler.read("Ruler1.ini")
        for line in ("Left=700", "Width=599"):
            self.assertIn(line + "\n", saved)

    def test_grip_and_keys_at_the_bottom_edge_of_the_screen_keep_the_top_edge(self):
        ruler = self.start("HorzVert=1\nLeft=300\nTop=540\nWidth=51\nHeight=477\n")
        self.desktop.drag((300 + 12, 540 + 466), (300 + 12, SCREEN[1] - 1))
        self.wait_geometry(ruler, (300, 540, 51, 477 + SCREEN[1] - 1 - 1006))
        self.focus(ruler, VERTICAL_BARE_SPOT)
        self.key(ruler, "ctrl+shift+Down", (300, 540, 51, 504))
        self.key(ruler, "Down", (300, 541, 51, 504))

    def zero_tick_at(self, x, y, name):
        shot = self.desktop.screenshot(f"{name}-{type(self).__name__}")
        return shot if all(shot.pixel(x, y - row) == GREY for row in range(10)) else None

    def test_turning_the_ruler_at_the_bottom_edge_keeps_its_corner(self):
        ruler = self.start("Left=300\nTop=900\n")
        self.desktop.click(300 + 12, 900 + 11)  # the rotation button
        self.wait_geometry(ruler, (300, 900, 51, 477))

    # A new ruler beside the old one.

    def choose_new_ruler(self, ruler):
        """Walked with the keyboard: up from the bottom of the menu, past "Quitter", to "Nouvelle règle..."."""
        self.desktop.xdotool("key", "Menu")
        wait_until(lambda: self.menu_geometry(ruler), what="the menu")
        self.desktop.xdotool("key", "Up", "Up", "Return")
        wait_until(lambda: len(self.desktop.windows("^Zentrel$")) == 2, what="a second ruler")
        second = [w for w in self.desktop.windows("^Zentrel$") if w != ruler.window][0]
        self.procs.adopt(int(self.desktop.xdotool("getwindowpid", second)))
        return second

    def test_new_ruler_without_settings_opens_beside_the_one_that_started_it(self):
        ruler = self.start("Left=100\nTop=200\n")
        self.focus(ruler)
        second = self.choose_new_ruler(ruler)
        wait_until(lambda: self.desktop.geometry(second) == (120, 220, 477, 51),
                   what=f"the new ruler beside, have {self.desktop.geometry(second)}")
        self.assertEqual(ruler.geometry(), (100, 200, 477, 51))
        # Its settings file is written with that place.
        self.desktop.click(120 + 300, 220 + 10)
        wait_until(lambda: self.desktop.run(["xdotool", "getwindowfocus"], check=False).strip() == str(second),
                   what="the keyboard on the new ruler")
        self.desktop.xdotool("key", "ctrl+q")
        wait_until(lambda: (ruler.folder / "Ruler2.ini").exists(), what="Ruler2.ini")
        saved = ruler.read("Ruler2.ini")
        for line in ("Left=120", "Top=220"):
            self.assertIn(line + "\n", saved)

    def test_new_ruler_with_a_place_of_its_own_opens_there(self):
        ruler = self.start("Left=100\nTop=200\n")
        ruler.write("Ruler2.ini", "[Settings]\nLeft=600\nTop=700\nCM=1\n")
        self.focus(ruler)
        second = self.choose_new_ruler(ruler)
        wait_until(lambda: self.desktop.geometry(second) == (600, 700, 477, 51),
                   what=f"the new ruler at its own place, have {self.desktop.geometry(second)}")


class KeysWithoutAWindowManager(KeyTests, RulerTestCase):
    pass


class KeysUnderAWindowManager(KeyTests, RulerTestCase):
    window_manager = True


if __name__ == "__main__":
    unittest.main()
