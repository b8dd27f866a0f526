"""The ruler in a GNOME session's compositor: headless Mutter with XWayland, its
own runtime folder, session bus and PipeWire. The pointer off X11 windows comes
from Mutter's screen cast, its cursor sent as metadata; with the screen-cast
portal on the bus, from the portal, which asks the user once. The same cast's
frames give the screen's pixels that "Mesurer entre les bords" measures."""

import json
import unittest

from harness import wait_until
from wayland_desktops import Mutter, inches
from wayland_session_checks import DASH, SessionChecks, hand_moving


class UnderMutter(SessionChecks, unittest.TestCase):
    desktop_class = Mutter
    programs = ("mutter", "pipewire", "wireplumber")
    interface = "the pointer off X11 windows comes from Mutter's screen cast"
    sees_the_screen = True


class ThroughThePortal(UnderMutter):
    """The same session with the desktop's screen-cast portal (a stand-in that asks
    its consent file instead of showing a dialog); the ruler prefers the portal."""

    interface = "the pointer off X11 windows comes from the screen-cast portal"

    def setUp(self):
        super().setUp()
        self.portal_state = self.scratch.parent / f"{self.scratch.name}-portal.json"
        self.addCleanup(self.portal_state.unlink, True)
        self.answer("allow")
        self.desktop.start_portal(self.portal_state)

    def answer(self, answer):
        state = json.loads(self.portal_state.read_text()) if self.portal_state.exists() else {}
        self.portal_state.write_text(json.dumps(dict(state, answer=answer)))

    def portal(self):
        return json.loads(self.portal_state.read_text())

    def follows_the_pointer_over_the_terminal(self, ruler):
        self.desktop.move_pointer(1500, 900)
        ruler.wait_readout(f"{inches(1500)} : {inches(351)}", what="the readout over the native window")

    def test_consent_is_asked_once_and_remembered_beside_the_settings(self):
        self.desktop.start_terminal()
        ruler = self.ruler("[Settings]\nLeft=0\nTop=300\n")
        self.follows_the_pointer_over_the_terminal(ruler)
        self.assertEqual(self.portal()["dialogs"], 1)
        token_file = self.scratch / "zentrel-screencast.token"
        first = token_file.read_text().strip()
        ruler.end()
        # Asked no more: the remembered token goes with the next start, which leaves a new one.
        self.answer("refuse")
        ruler = self.ruler(None)
        self.follows_the_pointer_over_the_terminal(ruler)
        self.assertEqual(self.portal()["dialogs"], 1)
        self.assertEqual(self.portal()["tokens_given"], [first])
        self.assertNotIn(token_file.read_text().strip(), ("", first))
        self.assertNotIn("Mutter's screen cast", ruler.log())

    def test_a_refusal_is_final_and_no_stale_place_shows(self):
        self.answer("refuse")
        self.desktop.start_terminal()
        ruler = self.ruler("[Settings]\nLeft=0\nTop=300\n")
        wait_until(lambda: "did not allow" in ruler.log(), what="the refusal")
        with hand_moving(self.desktop, 400, 320):  # on the ruler, moving: XWayland follows it
            ruler.wait_readout(lambda shown: shown in (f"{inches(400)} : {inches(351)}", f"{inches(401)} : {inches(351)}"),
                               what="the readout on the ruler")
        self.desktop.move_pointer(1500, 900)  # over the terminal: nobody may say
        ruler.wait_readout(f"{DASH} : {inches(351)}", what="a dash over the native window")
        # Mutter's own cast would go round the user's no: it is not asked.
        self.assertNotIn("Mutter's screen cast", ruler.log())
        self.assertEqual(self.portal()["dialogs"], 1)


if __name__ == "__main__":
    unittest.main()
