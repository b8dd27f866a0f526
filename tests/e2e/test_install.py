"""The program as a desktop finds it once installed: the install tree, the Debian
package's content and dependencies, and the installed program at work."""

import os
import shutil
import subprocess
import tempfile
import unittest
from pathlib import Path

from harness import RulerTestCase, wait_until

BUILD = Path(os.environ.get("ZENTREL_BUILD_DIR", Path(__file__).resolve().parents[2] / "build"))
APP_ID = "org.zentrel.Zentrel"
ICON_SIZES = (16, 24, 32, 48, 64, 128, 256)
INSTALLED = sorted(
    ["bin/zentrel", "share/zentrel/zentrel.html", f"share/applications/{APP_ID}.desktop",
     f"share/metainfo/{APP_ID}.metainfo.xml", f"share/icons/hicolor/scalable/apps/{APP_ID}.svg"]
    + [f"share/icons/hicolor/{n}x{n}/apps/{APP_ID}.png" for n in ICON_SIZES])


def files_under(root):
    return sorted(str(p.relative_to(root)) for p in Path(root).rglob("*") if p.is_file() or p.is_symlink())


def install(prefix):
    subprocess.run(["cmake", "--install", str(BUILD), "--prefix", str(prefix)], check=True, capture_output=True)


def png_size(path):
    header = Path(path).read_bytes()[:24]
    assert header[:8] == b"\x89PNG\r\n\x1a\n", path
    return int.from_bytes(header[16:20], "big"), int.from_bytes(header[20:24], "big")


def desktop_entry(path):
    entry = {}
    for line in Path(path).read_text(encoding="utf-8").splitlines()[1:]:
        if "=" in line:
            key, value = line.split("=", 1)
            entry[key] = value
    return entry


class InstallTree(unittest.TestCase):
    def setUp(self):
        self.prefix = Path(tempfile.mkdtemp(prefix="zentrel-install-"))
        self.addCleanup(shutil.rmtree, self.prefix, True)
        install(self.prefix)

    def test_every_file_in_its_place_and_nothing_else(self):
        self.assertEqual(files_under(self.prefix), INSTALLED)
        self.assertTrue(os.access(self.prefix / "bin/zentrel", os.X_OK))
        for n in ICON_SIZES:
            with self.subTest(icon=n):
                self.assertEqual(png_size(self.prefix / f"share/icons/hicolor/{n}x{n}/apps/{APP_ID}.png"), (n, n))
        self.assertIn("<svg", (self.prefix / f"share/icons/hicolor/scalable/apps/{APP_ID}.svg").read_text())

    def test_the_menu_entry_starts_the_installed_program_with_its_icon(self):
        entry = desktop_entry(self.prefix / f"share/applications/{APP_ID}.desktop")
        self.assertEqual(entry["Exec"], "zentrel")
        self.assertEqual(entry["Icon"], APP_ID)
        self.assertEqual(entry["Name"], "Zentrel")
        self.assertEqual(entry["Categories"], "Utility;Graphics;")
        self.assertIn("GenericName[fr]", entry)
        self.assertIn("Comment[fr]", entry)
        # The window manager's class of the window, for the task bar to find the entry.
        self.assertEqual(entry["StartupWMClass"], "zentrel")
        metainfo = (self.prefix / f"share/metainfo/{APP_ID}.metainfo.xml").read_text(encoding="utf-8")
        self.assertIn(f'<launchable type="desktop-id">{APP_ID}.desktop</launchable>', metainfo)


class DebianPackage(unittest.TestCase):
    def test_holds_the_install_tree_and_depends_on_what_the_program_loads(self):
        out = Path(tempfile.mkdtemp(prefix="zentrel-package-"))
        self.addCleanup(shutil.rmtree, out, True)
        subprocess.run(["cpack", "--config", str(BUILD / "CPackConfig.cmake"), "-B", str(out)], check=True,
                       capture_output=True)
        debs = list(out.glob("zentrel_*.deb"))
        self.assertEqual(len(debs), 1, list(out.iterdir()))
        root = out / "root"
        subprocess.run(["dpkg-deb", "-x", str(debs[0]), str(root)], check=True)
        self.assertEqual(files_under(root), sorted("usr/" + f for f in INSTALLED))

        field = lambda name: subprocess.run(["dpkg-deb", "-f", str(debs[0]), name], check=True,
                                            capture_output=True, text=True).stdout.strip()
        self.assertEqual(field("Package"), "zentrel")
        self.assertEqual(field("Version"), "1.5")
        depends = [d.strip().split(" ")[0] for d in field("Depends").split(",")]
        # Computed from the program's libraries, plus the font behind "Arial".
        for package in ("libqt6widgets6", "libqt6gui6", "libqt6core6", "libc6", "fonts-liberation"):
            self.assertIn(package, depends)
        # Every file belongs to root, whoever built the package.
        listing = subprocess.run(["dpkg-deb", "-c", str(debs[0])], check=True, capture_output=True,
                                 text=True).stdout.splitlines()
        self.assertTrue(all(" root/root " in line for line in listing), listing)
        # Stripped: the debugging information stays out of the package.
        self.assertNotIn("with debug_info", subprocess.run(["file", str(root / "usr/bin/zentrel")],
                                                           capture_output=True, text=True).stdout)


class InstalledProgram(RulerTestCase):
    accessibility = True

    def test_finds_its_help_and_keeps_its_settings_in_the_users_folder(self):
        prefix = self.scratch / "prefix"
        install(prefix)
        home = self.scratch / "home"
        home.mkdir()
        ruler = self.ruler(prefix / "bin")
        ruler.start(env={"HOME": str(home), "XDG_CONFIG_HOME": ""}, log_folder=self.scratch)

        # The help lies in share/zentrel/, not beside the program.
        self.desktop.xdotool("windowfocus", "--sync", ruler.window)
        self.desktop.xdotool("key", "F1")
        wait_until(lambda: "topic-1000" in self.help_topic(), what="the ruler's help topic")
        self.desktop.screenshot("installed-help")
        for viewer in self.desktop.windows("^Aide de Zentrel$"):
            self.desktop.xdotool("windowmove", "--sync", viewer, 600, 400)  # off the ruler's buttons

        self.desktop.click(50 + 7, 4 + 7)  # the ruler's exit button
        self.assertEqual(ruler.wait_exit(), 0)
        # Even run by root, an installed program writes nothing beside itself.
        self.assertEqual(files_under(prefix / "bin"), ["zentrel"])
        folder = home / ".config" / "zentrel"
        self.assertEqual(sorted(p.name for p in folder.iterdir()), ["Ruler1.ini", "zentrel.ini", "zentrel.lock"])

    def help_topic(self):
        viewer = [o for o in self.desktop.accessible_tree() if o.get("name") == "Aide de Zentrel"]
        return viewer[0].get("description", "") if viewer else ""


if __name__ == "__main__":
    unittest.main()
