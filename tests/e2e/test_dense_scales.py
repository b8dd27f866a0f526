"""Scales with thousands of ticks and numbers on every pixel: the ruler answers a click at once,
and the readout it shows after a minimised spell is the pointer's position of the moment."""

import unittest

import test_commands
from harness import RulerTestCase, wait_until

RED = (0xFF, 0x00, 0x00)  # the marks' colour in a ruler without settings
GREY = (0x80, 0x80, 0x80)  # the scale's


class DenseScales(RulerTestCase):
    def test_a_click_on_the_densest_scales_is_answered_at_once(self):
        # Hand-edited settings files, then the densest scale the dialogs reach: 1 pixel in
        # 20 divisions at 1 %. Drawn tick by tick these took seconds to hours per paint.
        cases = {
            "a million divisions": "Custom=1\nDivision=1000000\n",
            "a hundred million divisions": "Custom=1\nDivision=100000000\n",
            "1 pixel in 20 at 1 %": "Custom=1\nPPI=1\nDivision=20\nTick=20\nScale100=0\nScaleCustom=1\nScale=1\n",
            "standing, every tick numbered at 1 %": ("Custom=1\nPPI=1\nDivision=20\nTick=1\nScale100=0\n"
                                                     "ScaleCustom=1\nScale=1\nHorzVert=1\nWidth=51\nHeight=477\n"),
        }
        for i, (name, settings) in enumerate(cases.items()):
            with self.subTest(name):
                folder = self.scratch / str(i)
                folder.mkdir()
                ruler = self.ruler(folder)
                ruler.write("Ruler1.ini", "[Settings]\nLeft=0\nTop=0\n" + settings)
                ruler.start()
                standing = "HorzVert=1" in settings
                # A left click on the strip drops a mark, drawn with the strip's next paint.
                at = (45, 200) if standing else (200, 45)
                self.desktop.click(*at)
                shot = wait_until(lambda: (lambda s: s if s.pixel(*at) == RED else None)(
                    self.desktop.screenshot(f"dense-{i}")), timeout=5, what="the mark on the dense scale")
                edge = (50, 300) if standing else (300, 50)  # the ticks' outer edge, a grey column or row
                self.assertEqual(shot.pixel(*edge), GREY)
                ruler.proc.terminate()
                ruler.wait_exit()


class MinimisedReadout(RulerTestCase):
    window_manager = True
    accessibility = True

    readout = test_commands.Readout.readout

    def test_the_ruler_back_from_the_task_bar_reads_where_the_pointer_is(self):
        ruler = self.ruler()
        ruler.write("Ruler1.ini", "[Settings]\nTop=500\n")
        ruler.start()
        self.desktop.move_pointer(96, 100)
        wait_until(lambda: self.readout() == "1.00 po : 5.74 po", timeout=5, what="the first reading")
        self.desktop.xdotool("windowminimize", "--sync", ruler.window)
        self.desktop.move_pointer(192, 100)
        self.desktop.xdotool("sleep", 1)  # firings while minimised
        self.desktop.xdotool("windowactivate", "--sync", ruler.window)
        wait_until(lambda: self.readout() == "2.00 po : 5.74 po", timeout=10, what="the reading after the minimised spell")


if __name__ == "__main__":
    unittest.main()
