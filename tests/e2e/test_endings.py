"""Ending from outside: a logout's SIGTERM, Ctrl+C's SIGINT and a closed terminal's
SIGHUP close the ruler as "Quitter" does, also while one of its dialogs is open."""

import signal
import unittest

from harness import RulerTestCase, wait_until

VERTICAL = ("HorzVert=1\n", "Left=100\n", "Top=200\n", "Width=51\n", "Height=477\n")


class EndingFromOutside(RulerTestCase):
    accessibility = True  # the font dialog is reached through the menu, as a screen reader user reaches it

    def start_and_rotate(self):
        ruler = self.ruler()
        ruler.write("Ruler1.ini", "[Settings]\nLeft=100\nTop=200\n")
        ruler.start()
        self.desktop.click(100 + 12, 200 + 11)  # the rotation button
        wait_until(lambda: ruler.geometry()[2:] == (51, 477), what="the ruler standing")
        return ruler

    def end(self, ruler, signum, saved_lines):
        ruler.proc.send_signal(signum)
        self.assertEqual(ruler.wait_exit(), 0)
        saved = ruler.read("Ruler1.ini")
        for line in saved_lines:
            self.assertIn(line, saved)
        self.assertEqual(ruler.read("zentrel.ini"), "[Instances]\nNumInstance=0\n")
        self.assertEqual(self.desktop.windows(), [])  # no dialog left behind

    def test_each_signal_saves_and_gives_the_number_back(self):
        for signum in (signal.SIGTERM, signal.SIGINT, signal.SIGHUP):
            with self.subTest(signal=signum.name):
                self.end(self.start_and_rotate(), signum, VERTICAL)

    def test_while_the_calculator_is_open(self):
        ruler = self.start_and_rotate()
        self.desktop.click(100 + 12, 200 + 27)  # the calculator button, below the rotation button
        wait_until(lambda: self.desktop.windows("^Calculator$"), what="the calculator")
        self.end(ruler, signal.SIGTERM, VERTICAL)

    def test_while_the_font_dialog_is_open(self):
        ruler = self.start_and_rotate()
        self.desktop.click(100 + 12, 200 + 43)  # the menu button
        self.desktop.xdotool("sleep", 0.3)
        self.desktop.choose_menu_item("Changer la police...")
        wait_until(lambda: self.desktop.windows("^Police$"), what="the font dialog")
        self.end(ruler, signal.SIGHUP, VERTICAL)

    def test_while_an_error_box_is_open(self):
        ruler = self.ruler()
        ruler.write("Ruler1.ini", "[Settings]\nLeft=100\nTop=200\n")
        (ruler.folder / "zentrel.ini").mkdir()  # the counter cannot be written: a box at start
        ruler.start()
        wait_until(lambda: len(self.desktop.windows("^Zentrel$")) == 2, what="the error box")
        ruler.proc.send_signal(signal.SIGINT)
        self.assertEqual(ruler.wait_exit(), 0)
        saved = ruler.read("Ruler1.ini")
        for line in ("Left=100\n", "Top=200\n", "Inch=1\n", "Scale=100\n"):  # every key written
            self.assertIn(line, saved)
        self.assertEqual(self.desktop.windows(), [])


if __name__ == "__main__":
    unittest.main()
