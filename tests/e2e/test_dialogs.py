"""The custom zoom, custom unit and mark colour dialogs, chosen from the menu,
filled in with the keyboard and the pointer, read back as a screen reader hears
them and checked on the ruler's pixels."""

import re
import unittest

from harness import RulerTestCase, wait_until

GREY = (0x80, 0x80, 0x80)  # the ticks
RED = (0xFF, 0x00, 0x00)
BLUE = (0x00, 0x00, 0xFF)
# On a horizontal ruler at the top of the screen, the row 18 pixels into the
# 27-pixel strip: only the 10-pixel ticks, those that carry a number, reach it.
NUMBERED_TICK_ROW = 24 + 18


def find(tree, **want):
    return [node for node in tree if all(node.get(k) == v for k, v in want.items())]


def centre(node):
    x, y, width, height = node["extents"]
    return x + width // 2, y + height // 2


def numbered_ticks(shot):
    """The columns of the numbered ticks along the strip of a ruler at (0, 0)."""
    return [x for x in range(0, 477) if shot.pixel(x, NUMBERED_TICK_ROW) == GREY]


def spacings(columns):
    return {b - a for a, b in zip(columns, columns[1:])}


class DialogTestCase(RulerTestCase):
    window_manager = True  # as on a desktop: the new dialog takes the keyboard
    accessibility = True

    def choose(self, ruler, item, caption):
        """Chooses a menu item with the keyboard and waits for the dialog it opens to have the keyboard."""
        self.desktop.click(200, 40, 3)
        wait_until(lambda: len(self.desktop.windows(pid=ruler.proc.pid)) > 1, what="the menu")
        self.desktop.choose_menu_item(item)
        dialog = wait_until(lambda: self.desktop.windows(f"^{caption}$"), what=f"the dialog {caption}")[0]
        wait_until(lambda: self.desktop.xdotool("getactivewindow").strip() == str(dialog), what="the dialog's focus")
        return dialog

    def dialog_nodes(self, caption):
        """The dialog's own controls, as a screen reader finds them: [(role, name, text)]."""
        tree = wait_until(lambda: self.desktop.accessible_tree(), what="the accessible tree")
        start = [i for i, node in enumerate(tree) if node["name"] == caption and node["role"] == "dialog"]
        self.assertEqual(len(start), 1, [n["name"] for n in tree if n["depth"] == 1])
        nodes = []
        for node in tree[start[0] + 1:]:
            if node["depth"] <= tree[start[0]]["depth"]:
                break
            nodes.append(node)
        return nodes

    def gone(self, caption):
        wait_until(lambda: not self.desktop.windows(f"^{caption}$"), what=f"{caption} closed")

    def quit(self, ruler):
        self.desktop.click(200, 40, 3)
        wait_until(lambda: len(self.desktop.windows(pid=ruler.proc.pid)) > 1, what="the menu")
        self.desktop.choose_menu_item("Quitter")
        self.assertEqual(ruler.wait_exit(), 0)
        return ruler.read("Ruler1.ini")

    def ticks_when(self, predicate, name, what):
        """The numbered ticks once they satisfy `predicate`, from screenshots."""
        def columns():
            ticks = numbered_ticks(self.desktop.screenshot(name))
            return ticks if predicate(ticks) else None
        return wait_until(columns, timeout=5, what=what)


class CustomZoom(DialogTestCase):
    CAPTION = "Facteur d'échelle perso"

    def test_fifty_typed_and_enter_draws_the_ticks_twice_as_close(self):
        ruler = self.ruler().start()
        before = self.ticks_when(lambda t: len(t) > 2, "zoom-before", "the inch scale")
        self.assertEqual(spacings(before), {96})

        self.choose(ruler, "Facteur d'échelle perso...", self.CAPTION)
        nodes = self.dialog_nodes(self.CAPTION)
        self.assertEqual([(n["role"], n["name"]) for n in nodes],
                         [("label", "Facteur d'échelle (%)"), ("spin button", "Facteur d'échelle (%)"),
                          ("push button", "Ok"), ("push button", "Annuler")])
        self.assertEqual(find(nodes, role="spin button")[0]["text"], "100")

        self.desktop.xdotool("type", "50")  # over the selected 100
        self.desktop.xdotool("key", "Return")
        self.gone(self.CAPTION)
        after = self.ticks_when(lambda t: spacings(t) == {48}, "zoom-50", "ticks 48 pixels apart")
        self.assertEqual(after[:3], [0, 48, 96])

        saved = self.quit(ruler)
        for line in ("Scale100=0", "ScaleCustom=1", "Scale=50"):
            self.assertIn(line + "\n", saved)

    def test_out_of_range_typing_never_reaches_the_ruler(self):
        ruler = self.ruler().start()
        self.choose(ruler, "Facteur d'échelle perso...", self.CAPTION)
        self.desktop.xdotool("type", "0")  # not a percentage the field takes: it becomes 1
        self.desktop.xdotool("key", "Return")
        self.gone(self.CAPTION)
        self.assertIn("Scale=1\n", self.quit(ruler))

    def test_f1_opens_the_dialogs_help_topic_and_escape_changes_nothing(self):
        ruler = self.ruler().start()
        self.choose(ruler, "Facteur d'échelle perso...", self.CAPTION)
        self.desktop.xdotool("type", "20")
        self.desktop.xdotool("key", "F1")
        viewer = wait_until(lambda: find(self.desktop.accessible_tree(), name="Aide de Zentrel"), what="the help")
        self.assertIn("topic-5000", viewer[0]["description"])
        # The dialog holds the ruler only: the help answers the pointer meanwhile.
        self.desktop.click(*centre(find(self.desktop.accessible_tree(), name="Sommaire")[0]))
        wait_until(lambda: "contents" in find(self.desktop.accessible_tree(), name="Aide de Zentrel")[0]["description"],
                   what="the help's contents")
        dialog = self.desktop.windows(f"^{self.CAPTION}$")[0]
        self.desktop.xdotool("windowactivate", "--sync", dialog)
        self.desktop.xdotool("key", "Escape")
        self.gone(self.CAPTION)
        self.assertEqual(spacings(numbered_ticks(self.desktop.screenshot("zoom-cancelled"))), {96})
        saved = self.quit(ruler)
        self.assertIn("Scale100=1\n", saved)
        self.assertIn("Scale=100\n", saved)


class CustomUnit(DialogTestCase):
    CAPTION = "Unité perso"

    def test_preview_shows_on_the_ruler_while_the_dialog_is_open_and_cancel_undoes_it(self):
        ruler = self.ruler().start()
        self.choose(ruler, "Paramètres perso...", self.CAPTION)
        nodes = self.dialog_nodes(self.CAPTION)
        labels = ["Taille (Pixels par unité)", "Echelons par unité", "Afficher l'unité de valeur toutes les (unité(s))"]
        self.assertEqual([n["name"] for n in find(nodes, role="label")], labels)
        self.assertEqual([(n["name"], n["text"]) for n in find(nodes, role="spin button")],
                         list(zip(labels, ["96", "16", "1"])))
        self.assertEqual([n["name"] for n in find(nodes, role="push button")], ["OK", "Annuler", "Aperçu"])

        # Opening made the unit custom: 96 pixels in 16 ticks, each numbered.
        self.ticks_when(lambda t: spacings(t) == {6}, "unit-opened", "a numbered tick every 6 pixels")

        self.desktop.xdotool("type", "50")
        self.desktop.xdotool("key", "Tab", "type", "5")
        self.desktop.xdotool("key", "Tab", "type", "2")
        self.desktop.click(*centre(find(nodes, name="Aperçu")[0]))
        preview = self.ticks_when(lambda t: spacings(t) == {100}, "unit-preview", "a numbered tick every 100 pixels")
        self.assertEqual(preview, [0, 100, 200, 300, 400])
        self.assertTrue(self.desktop.windows(f"^{self.CAPTION}$"))  # still open

        self.desktop.xdotool("key", "Escape")
        self.gone(self.CAPTION)
        self.ticks_when(lambda t: spacings(t) == {6}, "unit-cancelled", "the custom unit as it was")

        self.choose(ruler, "Paramètres perso...", self.CAPTION)
        self.desktop.xdotool("type", "50")
        self.desktop.xdotool("key", "Tab", "type", "5")
        self.desktop.xdotool("key", "Tab", "type", "2")
        self.desktop.xdotool("key", "Return")
        self.gone(self.CAPTION)
        saved = self.quit(ruler)
        for line in ("Inch=0", "Custom=1", "PPI=50", "Division=5", "Tick=10"):
            self.assertIn(line + "\n", saved)


class MarkColour(DialogTestCase):
    CAPTION = "Changer les couleurs"

    def mark(self, name):
        return self.desktop.screenshot(name).pixel(40, 45)

    def test_a_colour_chosen_with_ok_recolours_the_marks_already_made(self):
        ruler = self.ruler().start()
        self.desktop.click(40, 40)
        wait_until(lambda: self.mark("colour-mark") == RED, timeout=5, what="a red mark")

        self.choose(ruler, "Changer la couleur de la marque...", self.CAPTION)
        nodes = self.dialog_nodes(self.CAPTION)
        panel = find(nodes, name="Couleur de la marque")[0]
        self.assertEqual(panel["description"], "#ff0000")
        self.assertEqual([n["name"] for n in nodes],
                         ["Marque", "Marquer la couleur", "Couleur de la marque", "Choisir la couleur de la marque",
                          "OK", "Annuler"])

        self.desktop.click(*centre(find(nodes, name="Choisir la couleur de la marque")[0]))
        wait_until(lambda: self.desktop.windows("^Couleur$"), what="the colour chooser")
        html = wait_until(lambda: find(self.desktop.accessible_tree(), role="text", name="HTML :"), what="its field")
        self.desktop.click(*centre(html[0]))
        self.desktop.xdotool("key", "ctrl+a", "type", "#0000ff")
        self.desktop.xdotool("key", "Return")
        self.gone("Couleur")
        panel = wait_until(lambda: find(self.dialog_nodes(self.CAPTION), description="#0000ff"), what="a blue panel")
        self.assertEqual(panel[0]["name"], "Couleur de la marque")
        self.assertEqual(self.mark("colour-chosen"), RED)  # nothing changes before OK

        self.desktop.click(*centre(find(nodes, name="OK")[0]))
        self.gone(self.CAPTION)
        wait_until(lambda: self.mark("colour-ok") == BLUE, timeout=5, what="the mark in blue")
        self.assertIn("MarkColor=16711680\n", self.quit(ruler))

    def test_cancel_leaves_the_marks_as_they_were(self):
        ruler = self.ruler().start()
        self.desktop.click(40, 40)
        self.choose(ruler, "Changer la couleur de la marque...", self.CAPTION)
        self.desktop.xdotool("key", "Escape")
        self.gone(self.CAPTION)
        self.assertEqual(self.mark("colour-cancelled"), RED)
        self.assertIn("MarkColor=255\n", self.quit(ruler))


# _MOTIF_WM_HINTS: the functions and decorations a window asks its window manager for.
MWM_FUNC_MINIMIZE, MWM_FUNC_MAXIMIZE = 0x08, 0x10
MWM_DECOR_MINIMIZE, MWM_DECOR_MAXIMIZE = 0x20, 0x40


class AsDialogs(DialogTestCase):
    """What a desktop expects of a dialog: its border, its place, its keyboard."""

    DIALOGS = [("Facteur d'échelle perso...", "Facteur d'échelle perso"), ("Paramètres perso...", "Unité perso"),
               ("Changer la couleur de la marque...", "Changer les couleurs"), ("A propos...", "A propos")]

    def frame(self, window):
        x, y, width, height = self.desktop.geometry(window)
        out = self.desktop.run(["xprop", "-id", str(window), "_NET_FRAME_EXTENTS"])
        left, right, top, bottom = (int(v) for v in re.findall(r"\d+", out.split("=")[1]))
        return x - left, y - top, width + left + right, height + top + bottom

    def test_each_dialog_asks_for_a_title_and_a_close_box_only_and_is_centred_by_its_frame(self):
        ruler = self.ruler().start()
        for item, caption in self.DIALOGS:
            with self.subTest(caption):
                dialog = self.choose(ruler, item, caption)
                hints = self.desktop.run(["xprop", "-id", str(dialog), "_MOTIF_WM_HINTS"])
                flags, functions, decorations = (int(v, 16) for v in re.findall(r"0x[0-9a-f]+", hints)[:3])
                self.assertEqual(flags & 3, 3)  # both fields are meant
                self.assertFalse(functions & (MWM_FUNC_MINIMIZE | MWM_FUNC_MAXIMIZE), hints)
                self.assertFalse(decorations & (MWM_DECOR_MINIMIZE | MWM_DECOR_MAXIMIZE), hints)
                # Centred by the frame the window manager gave it, title bar included.
                def centred():
                    x, y, width, height = self.frame(dialog)
                    return abs(2 * x + width - 1280) <= 1 and abs(2 * y + height - 1024) <= 1
                wait_until(centred, timeout=10, what=f"{caption} centred by its frame")
                self.desktop.xdotool("key", "Return")
                self.gone(caption)

    def test_a_click_on_the_ruler_gives_the_keys_back_to_the_open_dialog(self):
        ruler = self.ruler().start()
        for item, caption in self.DIALOGS[:2]:
            with self.subTest(caption):
                dialog = self.choose(ruler, item, caption)
                self.desktop.click(300, 20)  # a bare spot of the ruler
                wait_until(lambda: self.desktop.xdotool("getactivewindow").strip() == str(dialog),
                           what="the keyboard back on the dialog")
                self.desktop.xdotool("key", "Escape")
                self.gone(caption)
        self.assertIn("Scale=100\n", self.quit(ruler))


if __name__ == "__main__":
    unittest.main()
