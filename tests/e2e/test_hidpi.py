"""Readable at every screen resolution: at 96, 144 and 192 dots per inch the ruler
is drawn at the desktop's scale, its numbers never touch, and its readout's ink
stays inside its label, lying and standing, in pixels and in inches. Read back
from screenshots of the real program."""

import unittest

from harness import RulerTestCase, wait_until

GREY = (0x80, 0x80, 0x80)   # the scale's numbers and ticks
BLACK = (0, 0, 0)           # the readout's text
DESIGN = (477, 51)


def scaled(length, percent):
    return (length * percent + 50) // 100


def runs(columns):
    """Runs of consecutive column numbers: [(first, last)]."""
    out = []
    for c in sorted(columns):
        if out and c == out[-1][1] + 1:
            out[-1] = (out[-1][0], c)
        else:
            out.append((c, c))
    return out


class Resolution:
    """A desktop at `xft_dpi`: the window's scale, the scale font's pixels."""

    percent = 100

    def font_px(self):
        return round(7 * self.xft_dpi / 72)

    def numbers(self, shot, ruler_at, lying=True):
        """The numbers on the strip as clusters of ink: [(first, last)] along it.
        Digits of one number stand at most a third of the font's size apart."""
        x0, y0 = ruler_at
        length, thickness = (scaled(d, self.percent) for d in DESIGN)
        strip = scaled(27, self.percent)
        band = range(thickness - strip, thickness - scaled(10, self.percent) - scaled(1, self.percent))
        ink = set()
        for along in range(length):
            for across in band:
                x, y = (x0 + along, y0 + across) if lying else (x0 + across, y0 + along)
                if shot.pixel(x, y) == GREY:
                    ink.add(along)
                    break
        clusters = []
        for first, last in runs(ink):
            if clusters and first - clusters[-1][1] - 1 <= self.font_px() // 3:
                clusters[-1] = (clusters[-1][0], last)
            else:
                clusters.append((first, last))
        return clusters


class ReadableScales(RulerTestCase):
    """Subclasses give the resolution."""

    def check_window_and_numbers(self, settings, lying, widest_digits):
        ruler = self.ruler()
        ruler.write("Ruler1.ini", "[Settings]\n" + settings)
        ruler.start()
        length, thickness = (scaled(d, self.percent) for d in DESIGN)
        want = (0, 0, length, thickness) if lying else (0, 0, thickness, length)
        wait_until(lambda: ruler.geometry() == want, timeout=5, what=f"the window drawn at {self.percent} %")
        tick = (0, want[3] - 1) if lying else (want[2] - 1, 0)  # the first tick, at the strip's outer edge
        shot = wait_until(lambda: (lambda s: s if s.pixel(*tick) == GREY else None)(
            self.desktop.screenshot(f"hidpi-{self.xft_dpi}-{'lying' if lying else 'standing'}")), what="the scale")
        clusters = self.numbers(shot, (0, 0), lying)
        self.assertGreater(len(clusters), 3)
        if lying:
            # Two numbers run together would make a cluster wider than the widest number.
            widest = widest_digits * self.font_px() * 0.6 + 2
            for first, last in clusters[1:]:  # the first is half off the strip
                self.assertLessEqual(last - first + 1, widest, f"numbers run together at {first}..{last}")
        # Numbers never closer than the clearance, at the window's scale.
        for (_, last), (first, _) in zip(clusters, clusters[1:]):
            self.assertGreaterEqual(first - last - 1, scaled(3, self.percent) - 1, f"numbers touch at {last}..{first}")
        return ruler

    def test_lying_in_pixels(self):
        self.check_window_and_numbers("Pixels=1\nInch=0\n", True, 3)

    def test_lying_in_inches(self):
        self.check_window_and_numbers("", True, 1)

    def test_standing_in_pixels(self):
        self.check_window_and_numbers("HorzVert=1\nWidth=51\nHeight=477\nPixels=1\nInch=0\n", False, 3)

    def test_standing_in_inches(self):
        self.check_window_and_numbers("HorzVert=1\nWidth=51\nHeight=477\n", False, 1)

    def readout_ink_inside_its_label(self, ruler, name):
        """Every black pixel of the ruler around the readout lies inside the label's box."""
        tree = wait_until(lambda: self.desktop.accessible_tree(), what="the accessible tree")
        label = [n for n in tree if n["description"] == "Position du pointeur"][0]
        x, y, width, height = label["extents"]
        wx, wy, ww, wh = ruler.geometry()
        shot = self.desktop.screenshot(name)
        outside = []
        for py in range(max(y - 20, wy), min(y + height + 20, wy + wh)):
            for px in range(max(x - 20, wx), min(x + width + 60, wx + ww)):
                inside = x <= px < x + width and y <= py < y + height
                if shot.pixel(px, py) == BLACK and not inside:
                    outside.append((px, py))
        self.assertEqual(outside[:5], [], f"readout ink outside its label {label['extents']}")
        return label

    def test_a_four_digit_reading_shows_whole_lying_and_standing(self):
        for settings, pointer, text in (
                ("Top=900\nPixels=1\nInch=0\n", (1041, 300), "1041 px : "),
                ("HorzVert=1\nWidth=51\nHeight=477\nLeft=1000\nPixels=1\nInch=0\n", (300, 200), "200 px\n")):
            with self.subTest(text=text):
                ruler = self.ruler()
                ruler.write("Ruler1.ini", "[Settings]\n" + settings)
                ruler.start()
                self.desktop.move_pointer(*pointer)
                wait_until(lambda: any(n["name"].startswith(text) for n in self.desktop.accessible_tree()
                                       if n["description"] == "Position du pointeur"),
                           timeout=5, what=f"the reading {text!r}")
                self.readout_ink_inside_its_label(ruler, f"hidpi-{self.xft_dpi}-readout-{len(text)}")
                ruler.proc.terminate()
                ruler.wait_exit()


class At96Dpi(ReadableScales, Resolution):
    xft_dpi = 96
    percent = 100
    accessibility = True


class At144Dpi(ReadableScales, Resolution):
    xft_dpi = 144
    percent = 150
    accessibility = True


class At192Dpi(ReadableScales, Resolution):
    xft_dpi = 192
    percent = 200
    accessibility = True


del ReadableScales  # the resolutions above are the tests

if __name__ == "__main__":
    unittest.main()
