"""Starting a ruler, its scale on the screen, closing it, and what it remembers."""

import os
import re
import unittest

from harness import RulerTestCase, wait_until

FRESH_SETTINGS = (
    "[Settings]\nMarkColor=255\nLeft=0\nTop=0\nWidth=477\nHeight=51\nPPI=96\nDivision=16\nTick=1\nHorzVert=0\n"
    "FontName=Arial\nFontSize=7\nFontColor=8421504\nInch=1\nCM=0\nPixels=0\nCustom=0\n"
    "Scale100=1\nScale75=0\nScale50=0\nScale25=0\nScaleCustom=0\nScale=100\n")
GREY = (0x80, 0x80, 0x80)


class FirstStart(RulerTestCase):
    def test_opens_at_the_top_left_with_an_inch_scale_and_saves_on_exit(self):
        ruler = self.ruler().start()
        self.assertEqual(ruler.geometry(), (0, 0, 477, 51))
        self.assertCounted(lambda: ruler.read("zentrel.ini"), 1)

        # Inch ticks hang from the bottom edge: 10 px at 0 and 96, 4 at 6, 6 at 24, 8 at 48.
        shot = wait_until(lambda: self._scale_drawn(), what="the scale")
        for column, length in ((0, 10), (6, 4), (24, 6), (48, 8), (96, 10)):
            with self.subTest(column=column):
                for row in range(51 - length, 51):
                    self.assertEqual(shot.pixel(column, row), GREY, f"row {row}")
                self.assertNotEqual(shot.pixel(column, 50 - length), GREY)
        self.assertNotEqual(shot.pixel(3, 50), GREY)  # between ticks

        # The taskbar's picture, given once the scale is up, at the sizes taskbars ask for.
        icons = wait_until(lambda: re.findall(r"Icon \((\d+) x \1\)", self.desktop.run(
            ["xprop", "-len", "400000", "-id", str(ruler.window), "_NET_WM_ICON"], check=False)),
            what="the window's icon")
        self.assertLessEqual({"32", "48", "64"}, set(icons))

        # The exit button, clicked with the left button.
        self.desktop.click(50 + 7, 4 + 7)
        self.assertEqual(ruler.wait_exit(), 0)
        self.assertEqual(ruler.read("Ruler1.ini"), FRESH_SETTINGS)
        self.assertEqual(ruler.read("zentrel.ini"), "[Instances]\nNumInstance=0\n")

    def _scale_drawn(self):
        shot = self.desktop.screenshot("first-start")
        return shot if shot.pixel(96, 50) == GREY else None

    def test_second_start_reads_the_saved_place_and_unit(self):
        ruler = self.ruler()
        ruler.write("Ruler1.ini", "[Settings]\nLeft=100\nTop=200\nCM=1\n")
        ruler.start()
        self.assertEqual(ruler.geometry(), (100, 200, 477, 51))
        shot = self.desktop.screenshot("second-start-cm")
        # Centimetre ticks: 10 px at 0 and at 38 (one centimetre at 96 dpi), 4 px at 4 (one millimetre).
        wait_until(lambda: self.desktop.screenshot("second-start-cm").pixel(100 + 38, 200 + 41) == GREY,
                   what="the centimetre scale")
        shot = self.desktop.screenshot("second-start-cm")
        self.assertEqual(shot.pixel(100 + 4, 200 + 47), GREY)
        self.assertNotEqual(shot.pixel(100 + 4, 200 + 46), GREY)

    def test_unwritable_counter_is_reported_in_an_error_box(self):
        ruler = self.ruler()
        (ruler.folder / "zentrel.ini").mkdir()
        ruler.start()
        box = wait_until(lambda: [w for w in self.desktop.windows("^Zentrel$")
                                  if w != ruler.window], what="the error box")[0]
        self.assertGreater(self.desktop.geometry(box)[2], 100)


class HostileSettings(RulerTestCase):
    def test_a_ruined_settings_file_neither_crashes_nor_freezes_the_ruler(self):
        ruler = self.ruler()
        ruler.write("zentrel.ini", "[Instances]\nNumInstance=2147483647\n")  # no running ruler holds 1
        ruler.write("Ruler1.ini", (
            "\xef\xbb\xbf[Settings]\r\nWidth=-5\r\nHeight=0\r\nPPI=0\r\nDivision=-7\r\nTick=0\r\n"
            "Custom=1\r\nScale100=0\r\nScaleCustom=1\r\nScale=0\r\nFontSize=99999\r\nFontName=\r\n"
            "MarkColor=junk\r\nHorzVert=7\r\n").encode("latin-1"))
        ruler.start()
        self.desktop.move_pointer(5, 5)
        wait_until(lambda: ruler.proc.poll() is None and self.desktop.windows("^Zentrel$"), what="a live ruler")
        self.desktop.xdotool("sleep", 1)  # a few readout firings and paints
        self.assertIsNone(ruler.proc.poll())
        self.assertEqual(ruler.geometry()[2:], (477, 51))  # a size of no pixels takes the default


class HighResolutionDesktop(RulerTestCase):
    xft_dpi = 120

    def test_the_window_is_drawn_at_the_desktops_scale_and_the_inch_follows_it(self):
        ruler = self.ruler().start()
        self.assertEqual(ruler.geometry(), (0, 0, 596, 64))  # 477 x 51 at 125 %
        # An inch is 120 pixels: whole inches at 0 and 120, a half at 60; ticks 13 and 10 long.
        shot = wait_until(lambda: (lambda s: s if s.pixel(120, 64 - 13) == GREY else None)(
            self.desktop.screenshot("dpi-120")), what="the 120-dpi scale")
        self.assertNotEqual(shot.pixel(120, 64 - 14), GREY)
        self.assertNotEqual(shot.pixel(96, 64 - 13), GREY)
        self.assertEqual(shot.pixel(60, 64 - 10), GREY)
        self.assertNotEqual(shot.pixel(60, 64 - 11), GREY)

    def test_a_scale_factor_the_desktop_asks_for_is_drawn_too(self):
        ruler = self.ruler().start(env={"QT_SCALE_FACTOR": "1.6"})  # 120 dpi x 1.6: 200 %
        self.assertEqual(ruler.geometry(), (0, 0, 954, 102))
        ruler.proc.terminate()
        self.assertEqual(ruler.wait_exit(), 0)
        saved = ruler.read("Ruler1.ini")
        self.assertIn("Width=954\nHeight=102\n", saved)
        self.assertIn("WindowScale=200\n", saved)  # what the sizes were drawn at


class FolderNames(RulerTestCase):
    def test_a_folder_name_that_is_not_utf8_keeps_the_files_beside_the_program(self):
        folder = self.scratch / os.fsdecode(b"r\xe8gle")  # "règle" as a Windows-1252 name
        folder.mkdir()
        ruler = self.ruler(folder).start()
        self.assertCounted(lambda: ruler.read("zentrel.ini"), 1)
        self.desktop.click(50 + 7, 4 + 7)  # the exit button
        self.assertEqual(ruler.wait_exit(), 0)
        self.assertIn("Width=477\n", ruler.read("Ruler1.ini"))
        self.assertEqual(sorted(p.name for p in self.scratch.iterdir()), [folder.name])


class WithinReach(RulerTestCase):
    """The menu and exit buttons stay where a user can reach them."""

    def test_a_place_in_the_screens_corner_opens_with_its_buttons_on_the_screen(self):
        ruler = self.ruler()
        ruler.write("Ruler1.ini", "[Settings]\nLeft=1275\nTop=1019\n")  # 5 x 5 pixels would show
        ruler.start()
        # Moved as little as it takes: the exit button's right edge and bottom on the screen's.
        self.assertEqual(ruler.geometry(), (1280 - 67, 1024 - 19, 477, 51))
        self.desktop.click(1280 - 67 + 57, 1024 - 19 + 11)  # the exit button
        self.assertEqual(ruler.wait_exit(), 0)

    def test_a_screen_made_smaller_brings_the_ruler_back(self):
        ruler = self.ruler()
        ruler.write("Ruler1.ini", "[Settings]\nLeft=1000\nTop=900\n")
        ruler.start()
        self.assertEqual(ruler.geometry(), (1000, 900, 477, 51))
        self.desktop.run(["xrandr", "--newmode", "800x600_zentrel", "0", "800", "0", "0", "0", "600", "0", "0", "0"])
        self.desktop.run(["xrandr", "--addmode", "screen", "800x600_zentrel"])
        self.desktop.run(["xrandr", "--output", "screen", "--mode", "800x600_zentrel"])
        wait_until(lambda: ruler.geometry() == (800 - 477, 600 - 51, 477, 51), timeout=5, what="the ruler back on the screen")
        self.desktop.run(["xrandr", "--output", "screen", "--mode", "1280x1024"])
        self.desktop.xdotool("sleep", 0.5)
        self.assertEqual(ruler.geometry(), (800 - 477, 600 - 51, 477, 51))  # a larger screen moves nothing


class UnderAWindowManager(RulerTestCase):
    window_manager = True

    def test_keeps_its_place_and_stays_on_top(self):
        ruler = self.ruler()
        ruler.write("Ruler1.ini", "[Settings]\nLeft=100\nTop=200\n")
        ruler.start()
        self.assertEqual(ruler.geometry(), (100, 200, 477, 51))
        # Another window opened over it is kept below the ruler.
        self.procs.start(["xmessage", "-geometry", "400x200+50+150", "covering"], env=self.desktop.env)
        other = wait_until(lambda: self.desktop.windows("^xmessage$"), what="the other window")[0]
        self.desktop.xdotool("windowactivate", other)

        def stacking():
            out = self.desktop.run(["xprop", "-root", "_NET_CLIENT_LIST_STACKING"])
            return [int(w, 16) for w in out.split("#")[-1].replace(",", " ").split()]

        def ruler_on_top():
            order = stacking()
            return other in order and ruler.window in order and order.index(ruler.window) > order.index(other)

        wait_until(ruler_on_top, what="the ruler above the other window")


if __name__ == "__main__":
    unittest.main()
