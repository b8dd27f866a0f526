"""Several rulers at once: each holds a number no other running ruler holds, and finds
its own settings again, however the others start, close or die."""

import os
import signal
import subprocess
import sys
import unittest

from harness import NOBODY, RulerTestCase, as_user, wait_until

ROW = 60  # ruler n is placed at the top n * ROW by its own settings file


class InstanceTestCase(RulerTestCase):
    """Rulers in one folder, each placed by its own settings file at the top n * ROW."""

    def setUp(self):
        super().setUp()
        self.first = self.ruler()
        for n in range(1, 11):
            self.first.write(f"Ruler{n}.ini", f"[Settings]\nLeft=100\nTop={n * ROW}\n")

    def start(self, count=1, wrapper=(), env=None):
        """Starts `count` rulers at one instant; returns {number: ruler}, read from where each opened."""
        rulers = [self.ruler() for _ in range(count)]
        log = open(self.scratch / "stderr.log", "ab")
        for r in rulers:
            r.proc = self.procs.start([*wrapper, str(r.exe)], cwd="/", env=dict(self.desktop.env, **(env or {})),
                                      stdout=log, stderr=log)
        log.close()
        found = {}
        for r in rulers:
            def placed():
                # The ruler's own window, not a message box it may show beside it.
                for window in self.desktop.windows("^Zentrel$", r.proc.pid):
                    left, top, width, height = self.desktop.geometry(window)
                    if (width, height) == (477, 51) and top and top % ROW == 0:
                        r.window = window
                        return left, top
                return None
            left, top = wait_until(placed, what=f"ruler {r.proc.pid} in its place")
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


class InstanceNumbers(InstanceTestCase):
    def test_ten_rulers_started_at_once_get_ten_numbers(self):
        running = self.start(10)
        self.assertEqual(sorted(running), list(range(1, 11)))
        self.assertCounted(self.counter, 10)
        for n in sorted(running, reverse=True):
            self.close(running[n])
        self.assertCounted(self.counter, 0)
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
                self.assertCounted(self.counter, 2)
                started = self.start()
                self.assertEqual(list(started), [n])  # the freed number, not one still running
                running.update(started)
                self.assertCounted(self.counter, 3)

    def test_after_a_kill_the_next_start_finds_the_killed_rulers_settings(self):
        killed = self.start()[1]
        self.assertCounted(self.counter, 1)  # on the screen, and counted
        killed.proc.send_signal(signal.SIGKILL)
        killed.wait_exit()
        self.assertCounted(self.counter, 1)  # nothing ran to lower it
        again = self.start()
        self.assertEqual(list(again), [1])
        self.assertCounted(self.counter, 1)
        self.close(again[1])
        self.assertCounted(self.counter, 0)


class LocksOfOthers(InstanceTestCase):
    """The lock file as other programs and other users leave it."""

    def hold_lock(self):
        """Another program holds a read lock on the whole lock file until it is ended."""
        lock = self.scratch / "zentrel.lock"
        holder = self.procs.start([sys.executable, "-c",
                                   "import fcntl, sys\n"
                                   f"f = open({str(lock)!r}, 'a+')\n"
                                   "fcntl.lockf(f, fcntl.LOCK_SH)\n"
                                   "print('held', flush=True)\n"
                                   "sys.stdin.read()\n"],
                                  stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)
        self.assertEqual(holder.stdout.readline().strip(), "held")
        holder.stdout.close()
        return holder

    def test_a_read_lock_held_elsewhere_delays_no_ruler_and_its_number_is_the_counters(self):
        self.first.write("zentrel.ini", "[Instances]\nNumInstance=2\n")
        holder = self.hold_lock()
        running = self.start()
        self.assertEqual(list(running), [3])  # the counter rule: no number could be locked
        self.assertCounted(self.counter, 3)
        holder.stdin.close()
        holder.wait(timeout=10)
        running.update(self.start(2))
        self.assertEqual(sorted(running), [1, 2, 3])  # 3 is the first one's, as its lock says
        for n in (1, 2):
            self.close(running.pop(n))
        self.assertCounted(self.counter, 1)
        self.close(running.pop(3))
        self.assertCounted(self.counter, 0)

    def test_a_second_user_in_the_same_folder_never_shares_a_number(self):
        if os.geteuid() != 0:
            self.skipTest("running a ruler as another user needs the superuser")
        self.scratch.chmod(0o777)  # a folder both users may write
        self.desktop.run(["xhost", "+local:"])
        old_umask = os.umask(0o022)  # the first user's files: theirs to write, others' to read
        self.addCleanup(os.umask, old_umask)
        running = self.start(3)
        self.close(running.pop(1))
        self.assertCounted(self.counter, 2)

        home = self.scratch / "home"
        home.mkdir()
        os.chown(home, NOBODY, NOBODY)
        theirs = self.start(wrapper=as_user(NOBODY), env={"HOME": str(home), "XDG_RUNTIME_DIR": ""})
        self.assertEqual(list(theirs), [4])  # the counter's 3 runs already
        self.assertCounted(self.counter, 2)  # the first user's file: not theirs to write

        mine = self.start()
        self.assertEqual(list(mine), [1])
        mine = self.start()
        self.assertEqual(list(mine), [5])  # 4 is the other user's


if __name__ == "__main__":
    unittest.main()
