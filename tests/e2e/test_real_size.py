"""True size: with "Taille réelle" an inch is the monitor's own, as the display
reports its size, and follows the ruler from one monitor to another; a unit
calibrated between two marks reads a drawing at its own scale.

Each desktop describes its monitors to the X server as RandR monitors with their
size in millimetres, as a real display's EDID gives them."""

import unittest

from harness import RulerTestCase, wait_until

GREY = (0x80, 0x80, 0x80)
SCREEN = (1280, 1024)
NUMBERED_ROW = 51 - 10  # a ruler lying at the top: only the numbered ticks reach this row


def millimetres(pixels, dpi):
    return round(pixels / dpi * 25.4)


def numbered_columns(shot, y0=0, width=477):
    return [x for x in range(width) if shot.pixel(x, y0 + NUMBERED_ROW) == GREY]


class RealSizeCase(RulerTestCase):
    def monitors(self, *spans):
        """Monitors side by side, each (width in pixels, dots per inch), the whole screen's height."""
        for name in self.desktop.run(["xrandr", "--listmonitors"]).split():
            if name.startswith("M") and name[1:].isdigit():
                self.desktop.run(["xrandr", "--delmonitor", name])
        left = 0
        for i, (width, dpi) in enumerate(spans):
            geometry = f"{width}/{millimetres(width, dpi)}x{SCREEN[1]}/{millimetres(SCREEN[1], dpi)}+{left}+0"
            self.desktop.run(["xrandr", "--setmonitor", f"M{i}", geometry, "screen" if i == 0 else "none"])
            left += width

    def inch_columns(self, name, want):
        """The numbered ticks' columns once the first inch lies at `want`."""
        def columns():
            found = numbered_columns(self.desktop.screenshot(name))
            return found if len(found) > 1 and abs(found[1] - want) <= 1 else None
        return wait_until(columns, timeout=5, what=f"an inch of {want} pixels")


class OneMonitor(RealSizeCase):
    def test_an_inch_is_the_monitors_own_with_real_size_on_and_the_desktops_off(self):
        for dpi in (82, 110, 315):
            with self.subTest(dpi=dpi):
                self.monitors((SCREEN[0], dpi))
                ruler = self.ruler()
                ruler.write("Ruler1.ini", "[Settings]\nRealSize=1\n")
                ruler.start()
                columns = self.inch_columns(f"real-size-{dpi}", dpi)
                self.assertEqual(columns[0], 0)
                ruler.proc.terminate()
                self.assertEqual(ruler.wait_exit(), 0)
                self.assertIn("RealSize=1\n", ruler.read("Ruler1.ini"))
                # Off, the desktop's inch: 96 pixels at 96 dpi.
                ruler.write("Ruler1.ini", "[Settings]\nRealSize=0\n")
                ruler.start()
                self.inch_columns(f"real-size-{dpi}-off", 96)
                ruler.proc.terminate()
                ruler.wait_exit()


class TwoMonitors(RealSizeCase):
    def test_the_inch_changes_as_the_ruler_crosses_to_a_monitor_of_another_size(self):
        self.monitors((640, 82), (640, 159))
        ruler = self.ruler()
        ruler.write("Ruler1.ini", "[Settings]\nRealSize=1\nLeft=100\n")
        ruler.start()
        wait_until(lambda: (lambda c: len(c) > 1 and abs(c[1] - c[0] - 82) <= 1)(
            [x - 100 for x in range(100, 577) if self.desktop.screenshot("two-monitors-left").pixel(x, NUMBERED_ROW) == GREY]),
            timeout=5, what="82 pixels an inch on the left monitor")
        # Its own drag, from a bare spot of the caption, onto the right monitor.
        self.desktop.drag((100 + 300, 15), (100 + 300 + 600, 15), steps=8)
        wait_until(lambda: ruler.geometry()[0] == 700, timeout=5, what="the ruler on the right monitor")

        def inch_on_the_right():
            shot = self.desktop.screenshot("two-monitors-right")
            columns = [x for x in range(700, 1177) if shot.pixel(x, NUMBERED_ROW) == GREY]
            return len(columns) > 1 and abs(columns[1] - columns[0] - 159) <= 1
        wait_until(inch_on_the_right, timeout=5, what="159 pixels an inch on the right monitor")


class CalibratedBetweenMarks(RealSizeCase):
    accessibility = True
    window_manager = True

    def test_two_marks_385_pixels_apart_given_10_metres_read_10_there(self):
        ruler = self.ruler().start()
        self.desktop.click(0, 45)    # a mark at the strip's start
        self.desktop.click(385, 45)  # and one 385 pixels on
        self.desktop.click(200, 40, 3)
        wait_until(lambda: len(self.desktop.windows(pid=ruler.proc.pid)) > 1, what="the menu")
        self.desktop.choose_menu_item("Étalonner entre les marques...")
        dialog = wait_until(lambda: self.desktop.windows("^Étalonner entre les marques$"), what="the dialog")[0]
        wait_until(lambda: self.desktop.xdotool("getactivewindow").strip() == str(dialog), what="the dialog's focus")
        self.desktop.xdotool("key", "ctrl+a", "type", "10")
        self.desktop.xdotool("key", "Tab", "ctrl+a", "type", "m")
        self.desktop.xdotool("key", "Return")
        wait_until(lambda: not self.desktop.windows("^Étalonner entre les marques$"), what="the dialog closed")

        def said():
            labels = [n for n in self.desktop.accessible_tree() if n["description"] == "Position du pointeur"]
            return labels[0]["name"] if labels else None
        self.desktop.move_pointer(385, 300)
        wait_until(lambda: said() == "10.00 m : 1.32 m", timeout=5, what="the readout in metres at the second mark")
        # The numbers step a metre at a time: 38.5 pixels apart.
        shot = self.desktop.screenshot("calibrated-metres")
        # The marks lie over the ticks at 0 and 385; between them a numbered tick every metre.
        columns = [x for x in numbered_columns(shot) if x < 380]
        self.assertEqual(columns[0], 38)
        self.assertEqual(len(columns), 9)
        self.assertTrue(all(b - a in (38, 39) for a, b in zip(columns, columns[1:])), columns)
        ruler.proc.terminate()
        self.assertEqual(ruler.wait_exit(), 0)
        saved = ruler.read("Ruler1.ini")
        for line in ("Calibrated=1", "CalibratedUnit=m", "CalibratedPixels=38.500000", "Inch=0"):
            self.assertIn(line + "\n", saved)


if __name__ == "__main__":
    unittest.main()
