"""Several rulers at once: each holds a number no other running ruler holds, and finds
its own settings again, however the others start, close or die."""

import signal
import unittest

from harness import RulerTestCase, wait_until

ROW = 60  # ruler n is placed at the top n * ROW by its own settings file


class InstanceNumbers(RulerTestCase):
    def setUp(self):
        super().setUp()
        self.first = self.ruler()
        for n in range(1, 11):
            self.first.write(f"Ruler{n}.ini", f"[Settings]\nLeft=100\nTop={n * ROW}\n")

    def start(self, count=1):
        """Starts `count` rulers at one instant; returns {number: ruler}, read from where each opened."""
        rulers = [self.ruler() for _ in range(count)]
        log = open(self.scratch / "stderr.log", "ab")
        for r in rulers:
            r.proc = self.procs.start([str(r.exe)], cwd="/", env=self.desktop.env, stdout=log, stderr=log)
        log.close()
        found = {}
        for r in rulers:
            r.window = wait_until(lambda: (self.desktop.windows("^Zentrel$", r.proc.pid) or [None])[0],
                                  what=f"ruler {r.proc.pid}")
            left, top, _, _ = wait_until(lambda: (lambda g: g if g[1] % ROW == 0 and g[1] else None)(r.geometry()),
                                         what="its place")
            self.assertEqual(left, 100)
            self.assertNotIn(top // ROW, found, "two running rulers hold one number")
            found[top // ROW] = r
        return found

    def close(self, ruler):
        """With its exit button, as a person closes it."""
        left, top, _, _ = ruler.geometry()
        self.desktop.click(left + 57, top + 11)
        self.assertEqual(ruler.wait_exit(), 0)

    def counter(self):
        return self.first.read("zentrel.ini")

    def test_ten_rulers_started_at_once_get_ten_numbers(self):
        running = self.start(10)
        self.assertEqual(sorted(running), list(range(1, 11)))
        self.assertEqual(self.counter(), "[Instances]\nNumInstance=10\n")
        for n in sorted(running, reverse=True):
            self.close(running[n])
        self.assertEqual(self.counter(), "[Instances]\nNumInstance=0\n")
        for n in range(1, 11):
            self.assertIn(f"Top={n * ROW}\n", self.first.read(f"Ruler{n}.ini"))

    def test_rulers_closed_in_the_order_1_3_2_and_restarted_never_share_a_number(self):
        running = {}
        for _ in range(3):
            running.update(self.start())
        self.assertEqual(sorted(running), [1, 2, 3])
        for n in (1, 3, 2):
            with self.subTest(closed=n):
                self.close(running.pop(n))
                self.assertEqual(self.counter(), "[Instances]\nNumInstance=2\n")
                started = self.start()
                self.assertEqual(list(started), [n])  # the freed number, not one still running
                running.update(started)
                self.assertEqual(self.counter(), "[Instances]\nNumInstance=3\n")

    def test_after_a_kill_the_next_start_finds_the_killed_rulers_settings(self):
        killed = self.start()[1]
        killed.proc.send_signal(signal.SIGKILL)
        killed.wait_exit()
        self.assertEqual(self.counter(), "[Instances]\nNumInstance=1\n")  # nothing ran to lower it
        again = self.start()
        self.assertEqual(list(again), [1])
        self.assertEqual(self.counter(), "[Instances]\nNumInstance=1\n")
        self.close(again[1])
        self.assertEqual(self.counter(), "[Instances]\nNumInstance=0\n")


if __name__ == "__main__":
    unittest.main()
