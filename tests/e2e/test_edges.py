"""Mesurer entre les bords: the gap between two edges on the screen, found from
the screen's own pixels on the line through the pointer, read back from the
clipboard and seen on the strip.

The desktop's background is tiled with a small bitmap: black lines 200 pixels
apart in pairs, 137 white pixels between the two lines of a pair."""

import unittest

from harness import RulerTestCase, wait_until

PERIOD = 200
LINES = (10, 148)  # within each period: 137 white pixels between them, 61 after
GAP = LINES[1] - LINES[0] - 1
BRACKET = (0, 120, 215)
HORIZONTAL_BARE_SPOT = (300, 10)
VERTICAL_BARE_SPOT = (10, 300)


def bitmap(across):
    """An XBM of one period: black columns (rows, with `across` False) at LINES."""
    width, height = (PERIOD, 8) if across else (8, PERIOD)
    row_bytes = (width + 7) // 8
    data = bytearray(row_bytes * height)
    for y in range(height):
        for x in range(width):
            if (x if across else y) in LINES:
                data[y * row_bytes + x // 8] |= 1 << (x % 8)
    # Twelve bytes a line: the reader takes the file a short line at a time.
    body = ",\n".join(", ".join(f"0x{b:02x}" for b in data[i:i + 12]) for i in range(0, len(data), 12))
    return (f"#define lines_width {width}\n#define lines_height {height}\n"
            f"static unsigned char lines_bits[] = {{\n{body} }};\n")


class EdgeMeasure(RulerTestCase):
    def background(self, across):
        path = self.scratch / "lines.xbm"
        path.write_text(bitmap(across))
        self.desktop.run(["xsetroot", "-bitmap", str(path), "-fg", "black", "-bg", "white"])

    def clipboard(self):
        return self.desktop.run(["xclip", "-selection", "clipboard", "-o"], check=False)

    def copied_at(self, ruler, spot, pointer):
        """What Ctrl+C copies with the pointer at `pointer`, the keyboard given to the ruler first."""
        left, top, _, _ = ruler.geometry()
        self.desktop.click(left + spot[0], top + spot[1])
        wait_until(lambda: self.desktop.run(["xdotool", "getwindowfocus"], check=False).strip() == str(ruler.window),
                   what="the keyboard on the ruler")
        before = self.clipboard()
        self.desktop.move_pointer(*pointer)
        self.desktop.xdotool("key", "ctrl+c")
        return wait_until(lambda: (lambda now: now if now != before else None)(self.clipboard()), timeout=10,
                          what="a new reading on the clipboard").replace(",", ".")

    def start(self, settings):
        ruler = self.ruler()
        ruler.write("Ruler1.ini", "[Settings]\n" + settings)
        return ruler.start()

    def test_the_gap_between_two_lines_in_pixels_and_centimetres(self):
        self.background(across=True)
        for unit, want in (("Pixels=1\n", f"{GAP} px"), ("CM=1\n", "3.62 cm")):
            with self.subTest(unit=unit):
                ruler = self.start("Left=0\nTop=0\nMeasureEdges=1\n" + unit)
                pointer = (80, 300)  # between the lines at 10 and 148, below the ruler
                copied = self.copied_at(ruler, HORIZONTAL_BARE_SPOT, pointer)
                self.assertTrue(copied.endswith("\u2194 " + want), copied)
                # The brackets on the strip, at the gap's first and last pixels.
                def bracketed(shot):
                    return all(any(shot.pixel(x, y) == BRACKET for y in range(51))
                               for x in (LINES[0] + 1, LINES[1] - 1))
                wait_until(lambda: bracketed(self.desktop.screenshot("edges-lying")), timeout=10,
                           what="the gap's brackets on the strip")
                self.desktop.xdotool("key", "ctrl+q")
                self.assertEqual(ruler.wait_exit(), 0)

    def test_a_standing_ruler_measures_between_two_horizontal_lines(self):
        self.background(across=False)
        ruler = self.start("HorzVert=1\nLeft=0\nTop=0\nWidth=51\nHeight=700\nPixels=1\nMeasureEdges=1\n")
        copied = self.copied_at(ruler, VERTICAL_BARE_SPOT, (300, 2 * PERIOD + 80))
        self.assertEqual(copied.split("\n")[1], f"\u2194 {GAP} px")
        self.desktop.xdotool("key", "ctrl+q")
        self.assertEqual(ruler.wait_exit(), 0)

    def test_the_line_through_the_ruler_stops_at_it(self):
        self.background(across=True)
        ruler = self.start("Left=100\nTop=300\nPixels=1\nMeasureEdges=1\n")
        # On the ruler's own row, right of it: the white run leads back into the ruler.
        copied = self.copied_at(ruler, HORIZONTAL_BARE_SPOT, (100 + 477 + 5, 320))
        self.assertTrue(copied.endswith("\u2194 la r\u00e8gle"), copied)

    def test_ctrl_e_turns_it_on_and_it_survives_a_restart(self):
        self.background(across=True)
        ruler = self.start("Left=0\nTop=0\nPixels=1\n")
        copied = self.copied_at(ruler, HORIZONTAL_BARE_SPOT, (2 * PERIOD + 80, 300))
        self.assertNotIn("\u2194", copied)  # off by default: the edge value as ever
        self.desktop.xdotool("key", "ctrl+e")
        self.desktop.xdotool("key", "ctrl+c")
        wait_until(lambda: self.clipboard().endswith(f"\u2194 {GAP} px"), timeout=10, what="the gap once turned on")
        self.desktop.xdotool("key", "ctrl+q")
        self.assertEqual(ruler.wait_exit(), 0)
        self.assertIn("MeasureEdges=1\n", ruler.read("Ruler1.ini"))

        again = self.ruler().start()
        copied = self.copied_at(again, HORIZONTAL_BARE_SPOT, (2 * PERIOD + 80, 300))
        self.assertTrue(copied.endswith(f"\u2194 {GAP} px"), copied)


if __name__ == "__main__":
    unittest.main()
