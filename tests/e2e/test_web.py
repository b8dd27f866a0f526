"""The project's web site, opened from the banner and from the about box in the desktop's own
default browser: here a small script of ours that writes down the arguments it was given."""

import unittest

from harness import RulerTestCase, wait_until

ADDRESS = "https://zentrel.org/"
BANNER = (141 + 56, 6 + 6)  # the middle of the lying ruler's banner, the ruler at 0,0
ENTRY = "zentrel-test-browser.desktop"


def find(tree, **want):
    return [node for node in tree if all(node.get(k) == v for k, v in want.items())]


def centre(node):
    x, y, w, h = node["extents"]
    return x + w // 2, y + h // 2


class WebSiteTestCase(RulerTestCase):
    def xdg_desktop(self, exec_line, mime_type="text/html", cache=None, entries=None):
        """XDG folders of our own: the user's mimeapps.list makes ENTRY, which runs
        `exec_line`, the default application for `mime_type`. `cache` is the data folder's
        mimeinfo.cache text; `entries` more desktop entries {file name: exec line}.
        Nothing of the machine's own desktop is seen."""
        xdg = self.scratch / "xdg"
        for folder in ("config", "etc", "data/applications", "share/applications"):
            (xdg / folder).mkdir(parents=True, exist_ok=True)
        (xdg / "config" / "mimeapps.list").write_text(f"[Default Applications]\n{mime_type}={ENTRY};\n")
        for name, line in dict(entries or {}, **{ENTRY: exec_line}).items():
            (xdg / "data" / "applications" / name).write_text(
                "[Desktop Entry]\nType=Application\nName=Navigateur d'essai\n"
                f"MimeType=text/html;x-scheme-handler/http;x-scheme-handler/https;\nExec={line}\n")
        if cache:
            (xdg / "share" / "applications" / "mimeinfo.cache").write_text(cache)
        return {"XDG_CONFIG_HOME": str(xdg / "config"), "XDG_CONFIG_DIRS": str(xdg / "etc"),
                "XDG_DATA_HOME": str(xdg / "data"), "XDG_DATA_DIRS": str(xdg / "share"),
                "XDG_CURRENT_DESKTOP": ""}

    def browser_script(self, folder_name="calls", script_folder=None):
        """A browser that writes the value of ZENTREL_TEST_VAR, then its arguments, each
        ended by a NUL, to a file of its own per start in `folder_name`."""
        calls = self.scratch / folder_name
        calls.mkdir()
        folder = script_folder or self.scratch
        folder.mkdir(exist_ok=True)
        script = folder / f"{folder_name}.sh"
        script.write_text('#!/bin/sh\n'
                          f'f="{calls}/call-$$"\n'
                          'printf \'%s\\0\' "$ZENTREL_TEST_VAR" "$@" > "$f.part" && mv "$f.part" "$f"\n')
        script.chmod(0o755)
        return script

    def recording_browser(self):
        """The default browser for web pages is browser_script's, with the address for %u."""
        self.calls_folder = self.scratch / "calls"
        return self.xdg_desktop(f'"{self.browser_script()}" %u')

    def browser_calls(self, folder=None):
        """The arguments of each start, without the variable's value."""
        return [call[1:] for call in self.browser_starts(folder)]

    def browser_starts(self, folder=None):
        calls = sorted(p for p in (folder or self.calls_folder).glob("call-*") if p.suffix != ".part")
        return [[arg.decode() for arg in p.read_bytes().split(b"\0")[:-1]] for p in calls]

    def double_click_banner(self):
        self.desktop.xdotool("mousemove", *BANNER, "click", "--repeat", 2, "--delay", 60, 1)


class Banner(WebSiteTestCase):
    def test_a_double_click_starts_the_default_browser_with_exactly_the_address(self):
        ruler = self.ruler().start(env=self.recording_browser())
        self.double_click_banner()
        calls = wait_until(self.browser_calls, what="the browser started")
        self.assertEqual(calls, [[ADDRESS]])
        self.desktop.xdotool("sleep", 0.6)
        self.assertEqual(self.browser_calls(), [[ADDRESS]])  # once for one double click
        self.assertIsNone(ruler.proc.poll())

    def test_no_association_does_nothing(self):
        env = self.recording_browser()
        (self.scratch / "xdg" / "config" / "mimeapps.list").write_text("[Default Applications]\n")
        ruler = self.ruler().start(env=env)
        self.double_click_banner()
        self.desktop.xdotool("sleep", 1.0)
        self.assertEqual(self.browser_calls(), [])
        self.assertEqual(self.desktop.windows("^Zentrel$"), [ruler.window])  # no error box either
        self.assertIsNone(ruler.proc.poll())


class DesktopChoice(WebSiteTestCase):
    """The browser the desktop chose, as `xdg-settings set default-web-browser` records
    it (the handler of https and http addresses), started as its entry's Exec line says."""

    def test_the_https_handler_is_started_through_env_with_every_argument(self):
        chosen = self.browser_script("chosen", self.scratch / "mon navigateur")
        other = self.browser_script("other")
        # The html handler the machine's cache lists first is not the one the user chose.
        env = self.xdg_desktop(f'env ZENTREL_TEST_VAR=1 "{chosen}" --new-window %u',
                               mime_type="x-scheme-handler/https",
                               cache="[MIME Cache]\ntext/html=other.desktop;\n",
                               entries={"other.desktop": f"{other} %u"})
        ruler = self.ruler().start(env=env)
        self.double_click_banner()
        starts = wait_until(lambda: self.browser_starts(self.scratch / "chosen"), what="the chosen browser started")
        self.assertEqual(starts, [["1", "--new-window", ADDRESS]])  # the variable set by env, then the arguments
        self.desktop.xdotool("sleep", 0.6)
        self.assertEqual(self.browser_starts(self.scratch / "other"), [])
        self.assertEqual(len(self.browser_starts(self.scratch / "chosen")), 1)
        self.assertIsNone(ruler.proc.poll())


class Failure(WebSiteTestCase):
    accessibility = True

    def readout(self):
        labels = [n for n in self.desktop.accessible_tree() if n["description"] == "Position du pointeur"]
        return labels[0]["name"] if labels else None

    def test_a_browser_that_cannot_start_is_reported_and_the_ruler_goes_on(self):
        ruler = self.ruler().start(env=self.xdg_desktop("/nonexistent/zentrel-browser %u",
                                                        mime_type="x-scheme-handler/https"))
        banner = wait_until(lambda: find(self.desktop.accessible_tree(),
                                         name="Double-cliquez ici pour visiter notre site"), what="the banner")
        self.assertEqual(banner[0]["extents"], [141, 6, 112, 12])  # the ruler lies at 0,0
        self.double_click_banner()
        message = wait_until(lambda: find(self.desktop.accessible_tree(), name="Couldn't launch default browser."),
                             what="the error box")
        self.assertEqual(len(message), 1)
        tree = self.desktop.accessible_tree()
        self.assertEqual(len(find(tree, name="Zentrel", depth=1)), 2)  # the ruler and the box, titled alike
        self.desktop.screenshot("browser-error")
        self.desktop.click(*centre(find(tree, role="push button", name="OK")[0]))
        wait_until(lambda: not find(self.desktop.accessible_tree(), name="Couldn't launch default browser."),
                   what="the error box closed")
        self.assertIsNone(ruler.proc.poll())
        self.desktop.move_pointer(96, 300)
        wait_until(lambda: (self.readout() or "").startswith("1.00 po :"), timeout=10, what="the readout going on")


class AboutBox(WebSiteTestCase):
    accessibility = True

    def open_about_box(self):
        self.desktop.click(300, 40, 3)
        self.desktop.xdotool("sleep", 0.3)
        self.desktop.choose_menu_item("A propos...")
        return wait_until(lambda: self.desktop.windows("^A propos$"), what="the about box")[0]

    def test_shows_the_version_and_its_link_starts_the_browser_each_time(self):
        ruler = self.ruler().start(env=self.recording_browser())
        box = self.open_about_box()
        tree = wait_until(lambda: find(self.desktop.accessible_tree(), name="Version: 1.5") and
                          self.desktop.accessible_tree(), what="the version")
        # The box's controls as a screen reader hears them, in creation order.
        dialog = tree.index(find(tree, role="dialog", name="A propos")[0])
        controls = [n for n in tree[dialog + 1:dialog + 8] if n["depth"] == 2]
        self.assertEqual([n["name"] for n in controls],
                         ["Icône de Zentrel", "Zentrel", "Version: 1.5",
                          "Copyright © 2026 l'équipe Zentrel\nTous droits réservés.", ADDRESS,
                          "Visitez notre site web: ", "OK"])
        self.assertEqual(self.desktop.geometry(box)[2:], (325, 199))
        self.desktop.screenshot("about-box")

        link = find(tree, name=ADDRESS)
        self.assertEqual(len(link), 1)
        self.desktop.click(*centre(link[0]))
        wait_until(lambda: self.browser_calls() == [[ADDRESS]], what="the browser from the link")
        self.desktop.xdotool("sleep", 0.6)
        self.desktop.click(*centre(link[0]))
        wait_until(lambda: len(self.browser_calls()) == 2, what="the browser from the link again")
        self.assertEqual(self.browser_calls(), [[ADDRESS], [ADDRESS]])
        self.assertEqual(self.desktop.windows("^A propos$"), [box])  # the box stays open

        # The words before the address are no link.
        self.desktop.click(*centre(find(tree, name="Visitez notre site web: ")[0]))
        self.desktop.xdotool("sleep", 0.6)
        self.assertEqual(len(self.browser_calls()), 2)

        # Esc leaves the box open; Enter closes it.
        self.desktop.xdotool("windowfocus", "--sync", box)
        self.desktop.xdotool("key", "Escape")
        self.desktop.xdotool("sleep", 0.5)
        self.assertEqual(self.desktop.windows("^A propos$"), [box])
        self.desktop.xdotool("key", "Return")
        wait_until(lambda: not self.desktop.windows("^A propos$"), what="the box closed")
        self.assertIsNone(ruler.proc.poll())


if __name__ == "__main__":
    unittest.main()
