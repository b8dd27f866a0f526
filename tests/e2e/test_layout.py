"""Moving, resizing and rotating the ruler with the pointer, as a person would."""

import unittest

from harness import RulerTestCase, wait_until

GREY = (0x80, 0x80, 0x80)


class MoveAndResize(RulerTestCase):
    def start(self, settings=None):
        ruler = self.ruler()
        if settings:
            ruler.write("Ruler1.ini", "[Settings]\n" + settings)
        return ruler.start()

    def wait_geometry(self, ruler, want):
        return wait_until(lambda: ruler.geometry() == want, what=f"geometry {want}, have {ruler.geometry()}")

    def test_left_drag_on_a_bare_spot_moves_the_window_by_the_pointers_movement(self):
        ruler = self.start()
        # Right of the head strip, left of the grip: nothing visible covers (300, 10).
        self.desktop.drag((300, 10), (400, 130))
        self.wait_geometry(ruler, (100, 120, 477, 51))

    def test_left_drag_on_the_grip_widens_down_to_300_at_least(self):
        ruler = self.start()
        self.desktop.drag((466, 11), (566, 60))
        self.wait_geometry(ruler, (0, 0, 577, 51))
        # The grip followed the right edge.
        self.desktop.drag((566, 11), (100, 11))
        self.wait_geometry(ruler, (0, 0, 300, 51))

    def test_which_drags_move_the_window(self):
        # (from, to, button, where the window ends up); the ruler starts at (0, 0).
        cases = (
            ((100, 12), (150, 62), 3, (50, 50)),    # right button on the readout
            ((100, 12), (130, 92), 1, (30, 80)),    # left button on the readout
            ((100, 12), (140, 52), 2, (40, 40)),    # middle button on the readout
            ((300, 10), (320, 110), 3, (20, 100)),  # right button on a bare spot
            ((200, 40), (260, 90), 1, (0, 0)),      # the tick strip keeps its presses
            ((466, 11), (300, 200), 3, (0, 0)),     # other buttons on the grip do nothing
            ((138, 20), (200, 200), 1, (0, 0)),     # the head strip swallows a left press
        )
        for number, (start, end, button, place) in enumerate(cases):
            with self.subTest(start=start, button=button):
                folder = self.scratch / f"case{number}"
                folder.mkdir()
                ruler = self.ruler(folder).start()
                self.desktop.drag(start, end, button=button)
                if button == 3:
                    self.desktop.xdotool("key", "Escape")  # the menu opened where the button came up
                self.wait_geometry(ruler, (*place, 477, 51))
                self.procs.stop_all()
                self.desktop = type(self.desktop)(self.procs)

    def test_rotation_button_turns_the_ruler_about_its_corner_and_is_saved(self):
        ruler = self.start("Left=100\nTop=200\n")
        self.desktop.click(100 + 12, 200 + 11)
        self.wait_geometry(ruler, (100, 200, 51, 477))
        # The scale now runs down the right edge: the 1-inch tick is row 96, 10 pixels long.
        shot = wait_until(lambda: self._pixel_is(100 + 50, 200 + 96, "vertical-after-rotation"), what="scale")
        for column in range(41, 51):
            self.assertEqual(shot.pixel(100 + column, 200 + 96), GREY)
        self.assertNotEqual(shot.pixel(100 + 40, 200 + 96), GREY)
        self.assertEqual(shot.pixel(100 + 47, 200 + 6), GREY)  # a sixteenth, 4 pixels long
        self.assertNotEqual(shot.pixel(100 + 46, 200 + 6), GREY)

        # The rotation button stays where it was. Clicks further apart than a
        # double click, which counts as one click.
        self.desktop.xdotool("sleep", 0.6)
        self.desktop.click(100 + 12, 200 + 11)
        self.wait_geometry(ruler, (100, 200, 477, 51))
        self.desktop.xdotool("sleep", 0.6)
        self.desktop.click(100 + 12, 200 + 11)
        self.wait_geometry(ruler, (100, 200, 51, 477))
        # Exit, now below the menu button: (5, 52).
        self.desktop.xdotool("sleep", 0.6)
        self.desktop.click(100 + 12, 200 + 59)
        self.assertEqual(ruler.wait_exit(), 0)
        saved = ruler.read("Ruler1.ini")
        for line in ("Left=100", "Top=200", "Width=51", "Height=477", "HorzVert=1"):
            self.assertIn(line + "\n", saved)

    def _pixel_is(self, x, y, name):
        shot = self.desktop.screenshot(name)
        return shot if shot.pixel(x, y) == GREY else None

    def test_double_click_on_a_bare_spot_rotates_and_on_the_button_rotates_once(self):
        ruler = self.start()
        self.desktop.xdotool("mousemove", 300, 10, "click", "--repeat", 2, "--delay", 80, 1)
        self.wait_geometry(ruler, (0, 0, 51, 477))
        self.desktop.xdotool("mousemove", 12, 11, "click", "--repeat", 2, "--delay", 80, 1)
        self.wait_geometry(ruler, (0, 0, 477, 51))

    def test_vertical_settings_start_vertical(self):
        ruler = self.start("HorzVert=1\nWidth=51\nHeight=477\n")
        self.assertEqual(ruler.geometry(), (0, 0, 51, 477))
        wait_until(lambda: self._pixel_is(50, 96, "vertical-start"), what="the vertical scale")
        # The grip resizes the height of a vertical ruler.
        self.desktop.drag((12, 466), (12, 566))
        self.wait_geometry(ruler, (0, 0, 51, 577))


class MoveUnderAWindowManager(RulerTestCase):
    window_manager = True

    def test_drag_and_grip_work_the_same(self):
        ruler = self.ruler().start()
        self.desktop.drag((300, 10), (400, 130))
        wait_until(lambda: ruler.geometry() == (100, 120, 477, 51), what="moved window")
        self.desktop.drag((100 + 466, 120 + 11), (100 + 366, 120 + 11))
        wait_until(lambda: ruler.geometry() == (100, 120, 377, 51), what="narrowed window")


if __name__ == "__main__":
    unittest.main()
