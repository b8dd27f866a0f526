"""Folders and files the ruler may not write, and a full disk, for a user who is not
the superuser (who may write anywhere): the ruler says which file it could not write,
opens and closes all the same, and leaves the old file whole."""

import os
import shutil
import subprocess
import unittest

from harness import BINARY, NOBODY, RulerTestCase, wait_until


def find(tree, **want):
    return [node for node in tree if all(node.get(k) == v for k, v in want.items())]


class WriteFailures(RulerTestCase):
    user = NOBODY
    accessibility = True  # the error box's text, as a screen reader says it

    def folder(self, name, writable):
        folder = self.scratch / name
        folder.mkdir()
        shutil.copy2(BINARY, folder / "zentrel")
        if writable:
            self.chown(folder)
        else:
            folder.chmod(0o555)
        return folder

    def alerts(self):
        """The texts of the open error boxes."""
        tree = self.desktop.accessible_tree()
        boxes = [i for i, n in enumerate(tree) if n["role"] == "alert"]
        return [n["name"] for i in boxes for n in tree[i + 1:] if n["role"] == "label" and n["depth"] > tree[i]["depth"]]

    def press_ok(self):
        self.desktop.xdotool("key", "Return")

    def test_a_folder_without_write_permission_says_so_once_and_the_ruler_opens(self):
        folder = self.folder("lecture seule <b>gras", writable=False)
        (folder / "Ruler1.ini").write_text("[Settings]\nLeft=100\nTop=200\n")
        # No configuration folder of the user's to fall back on either.
        ruler = self.ruler(folder).start(env={"HOME": "", "XDG_CONFIG_HOME": ""})
        self.assertEqual(ruler.geometry(), (100, 200, 477, 51))  # the settings are read all the same
        message = f"Unable to write to {folder}/zentrel.ini."  # the tags shown as typed, not as bold text
        self.assertEqual(wait_until(self.alerts, what="the error box"), [message])
        self.desktop.screenshot("unwritable-folder")
        self.press_ok()
        wait_until(lambda: not self.alerts(), what="the box closed")

        self.desktop.click(100 + 57, 200 + 11)  # Quitter: the settings file cannot be written either
        self.assertEqual(wait_until(self.alerts, what="the error at close"),
                         [f"Unable to write to {folder}/Ruler1.ini."])
        self.press_ok()
        self.assertEqual(ruler.wait_exit(), 0)
        self.assertEqual((folder / "Ruler1.ini").read_text(), "[Settings]\nLeft=100\nTop=200\n")

    def test_a_settings_file_that_cannot_be_written_is_named_and_the_ruler_still_closes(self):
        folder = self.folder("règles", writable=True)
        settings = folder / "Ruler1.ini"
        settings.write_text("[Settings]\nLeft=100\nTop=200\n")
        settings.chmod(0o444)  # the user's folder, a file it may not write
        ruler = self.ruler(folder).start()
        self.assertCounted(lambda: (folder / "zentrel.ini").read_text(), 1)  # counted while the disk had room
        self.desktop.click(100 + 12, 200 + 11)  # rotate: something to save
        wait_until(lambda: ruler.geometry()[2:] == (51, 477), what="the ruler standing")
        self.assertEqual(self.alerts(), [])

        self.desktop.click(100 + 12, 200 + 59)  # Quitter, below the menu button
        self.assertEqual(wait_until(self.alerts, what="the error box"), [f"Unable to write to {settings}."])
        self.press_ok()
        self.assertEqual(ruler.wait_exit(), 0)
        self.assertEqual(settings.read_text(), "[Settings]\nLeft=100\nTop=200\n")
        self.assertEqual((folder / "zentrel.ini").read_text(), "[Instances]\nNumInstance=0\n")

    def test_a_full_disk_leaves_the_old_settings_file_whole(self):
        if os.geteuid() != 0:
            self.skipTest("mounting a small file system needs the superuser")
        mount = self.scratch / "disk"
        mount.mkdir()
        size = os.path.getsize(BINARY) + 512 * 1024
        if subprocess.run(["mount", "-t", "tmpfs", "-o", f"size={size},mode=0755", "tmpfs", str(mount)]).returncode:
            self.skipTest("no tmpfs can be mounted here")
        self.addCleanup(subprocess.run, ["umount", "-l", str(mount)])
        folder = mount / "règles"
        folder.mkdir()
        shutil.copy2(BINARY, folder / "zentrel")
        self.chown(folder)
        old = "[Settings]\n; my own notes\nLeft=100\nTop=200\n" + "".join(f"Note{i}=keep me\n" for i in range(200))
        (folder / "Ruler1.ini").write_text(old)
        self.chown(folder / "Ruler1.ini")
        ruler = self.ruler(folder).start()
        self.assertCounted(lambda: (folder / "zentrel.ini").read_text(), 1)  # counted while the disk had room
        self.desktop.click(100 + 12, 200 + 11)
        wait_until(lambda: ruler.geometry()[2:] == (51, 477), what="the ruler standing")
        filler = os.open(folder / "filler", os.O_WRONLY | os.O_CREAT, 0o644)
        try:  # fill the disk to its last byte
            for block in (65536, 4096, 1):
                while os.write(filler, b"\0" * block):
                    pass
        except OSError:
            pass
        finally:
            os.close(filler)

        self.desktop.click(100 + 12, 200 + 59)
        self.assertEqual(wait_until(self.alerts, what="the error box"),
                         [f"Unable to write to {folder}/Ruler1.ini."])
        self.press_ok()
        # The counter has no room to go down either; the number goes back all the same.
        self.assertEqual(wait_until(self.alerts, what="the second error box"),
                         [f"Unable to write to {folder}/zentrel.ini."])
        self.press_ok()
        self.assertEqual(ruler.wait_exit(), 0)
        self.assertEqual((folder / "Ruler1.ini").read_text(), old)
        self.assertEqual((folder / "zentrel.ini").read_text(), "[Instances]\nNumInstance=1\n")
        self.assertEqual(sorted(p.name for p in folder.iterdir()),
                         ["Ruler1.ini", "filler", "stderr.log", "zentrel", "zentrel.ini", "zentrel.lock"])


if __name__ == "__main__":
    unittest.main()
