"""The readout, the popup menu and the window's commands, read back as a screen reader would."""

import unittest

from harness import RulerTestCase, menu_lines, wait_until


def find(tree, **want):
    return [node for node in tree if all(node.get(k) == v for k, v in want.items())]


class Readout(RulerTestCase):
    accessibility = True

    def readout(self):
        tree = self.desktop.accessible_tree()
        labels = [n for n in tree if n["description"] == "Position du pointeur"]
        return labels[0]["name"] if labels else None

    def test_shows_the_pointer_along_the_ruler_and_the_edge_in_inches(self):
        ruler = self.ruler()
        ruler.write("Ruler1.ini", "[Settings]\nTop=500\n")
        ruler.start()
        self.desktop.move_pointer(192, 100)  # anywhere on the screen, here above the ruler
        wait_until(lambda: self.readout() == "2.00 po : 5.74 po", timeout=10, what="the readout, said with its unit")

    def test_every_control_has_a_name_for_a_screen_reader(self):
        self.ruler().start()
        tree = wait_until(lambda: self.desktop.accessible_tree(), what="the accessible tree")
        window = find(tree, name="Zentrel", depth=1)
        self.assertEqual(len(window), 1)
        controls = [n for n in tree if n["depth"] == 2]
        self.assertEqual(len(controls), 13)
        for control in controls:
            self.assertTrue(control["name"], control)
        buttons = sorted(n["name"] for n in controls if n["role"] == "push button")
        self.assertEqual(buttons, ["Calculatrice", "Menu...", "Quitter", "Rotation", "Taille"])

    def test_regional_decimal_comma(self):
        ruler = self.ruler()
        ruler.write("Ruler1.ini", "[Settings]\nTop=500\n")
        ruler.start(env={"LANG": "fr_FR.UTF-8"})
        self.desktop.move_pointer(192, 100)
        wait_until(lambda: self.readout() == "2,00 po : 5,74 po", timeout=10, what="the readout with a comma")

    def test_vertical_ruler_shows_two_lines_and_keeps_counting_under_a_dialog(self):
        ruler = self.ruler()
        ruler.write("Ruler1.ini", "[Settings]\nHorzVert=1\nWidth=51\nHeight=477\nLeft=300\nPixels=1\n")
        ruler.start()
        self.desktop.move_pointer(10, 40)
        wait_until(lambda: self.readout() == "40 px\n351 px", timeout=10, what="the vertical readout")
        # The calculator button, below the rotation button; the readout goes on while it is open.
        self.desktop.click(300 + 12, 27)
        wait_until(lambda: self.desktop.windows("^Calculator$"), what="the calculator")
        self.desktop.move_pointer(700, 90)
        wait_until(lambda: self.readout() == "90 px\n351 px", timeout=10, what="the readout under the dialog")


MENU_COMMANDS = ["Minimiser", "A propos...", "Aide", "Pouces", "Pixels", "Centimètres", "Perso",
                 "Paramètres perso...", "Étalonner entre les marques...", "100%", "75%", "50%", "25%",
                 "Facteur d'échelle perso...", "Taille réelle", "Étalonner l'écran...",
                 "Effacer les marques", "Mesurer entre les bords", "Changer la couleur de la marque...", "Changer la police...",
                 "Nouvelle règle...", "Quitter"]


class PopupMenu(RulerTestCase):
    """A popup menu is a window of its own; its items are heard and chosen with the keyboard."""

    accessibility = True

    def open_menu(self, ruler, x, y, button=3):
        self.desktop.click(x, y, button)
        return wait_until(lambda: self.menu_geometry(ruler), what="the menu")

    def menu_geometry(self, ruler):
        out = self.desktop.run(["xdotool", "search", "--onlyvisible", "--class", "zentrel"], check=False)
        others = [int(w) for w in out.split() if int(w) != ruler.window]
        return self.desktop.geometry(others[0]) if others else None

    def test_right_click_opens_the_menu_at_the_pointer_and_quit_saves(self):
        ruler = self.ruler().start()
        menu = self.open_menu(ruler, 200, 40)  # on the tick strip
        self.assertEqual(menu[:2], (200, 40))
        self.assertGreater(menu[3], 29 * 8)  # 22 commands and 7 separators
        shot = self.desktop.screenshot("popup-menu")
        self.assertEqual(menu_lines(shot, menu), (7, 22))  # 29 lines

        self.desktop.choose_menu_item("Quitter")
        self.assertEqual(ruler.wait_exit(), 0)
        self.assertIn("Inch=1\n", ruler.read("Ruler1.ini"))
        self.assertEqual(ruler.read("zentrel.ini"), "[Instances]\nNumInstance=0\n")

    def test_a_screen_reader_hears_every_command_and_the_checked_unit_and_zoom(self):
        ruler = self.ruler()
        ruler.write("Ruler1.ini", "[Settings]\nCM=1\nScale100=0\nScale50=1\n")
        ruler.start()
        self.open_menu(ruler, 200, 40)
        items = self.desktop.menu_items()
        self.assertEqual([i["name"] for i in items], MENU_COMMANDS)
        self.assertEqual([i["name"] for i in items if i["checked"]], ["Centimètres", "50%"])

    def test_choosing_a_unit_and_a_zoom_checks_them_and_they_are_saved(self):
        ruler = self.ruler().start()
        self.open_menu(ruler, 200, 40)
        self.desktop.choose_menu_item("Pixels")
        self.open_menu(ruler, 200, 40)
        self.desktop.choose_menu_item("25%")
        self.open_menu(ruler, 200, 40)
        checked = [i["name"] for i in self.desktop.menu_items() if i["checked"]]
        self.assertEqual(checked, ["Pixels", "25%"])
        self.open_menu(ruler, 200, 40)
        self.desktop.choose_menu_item("Quitter")
        self.assertEqual(ruler.wait_exit(), 0)
        saved = ruler.read("Ruler1.ini")
        for line in ("Inch=0", "Pixels=1", "Scale100=0", "Scale25=1"):
            self.assertIn(line + "\n", saved)

    def test_menu_button_opens_the_menu_at_its_own_corner(self):
        ruler = self.ruler().start()
        menu = self.open_menu(ruler, 36 + 10, 4 + 9, button=1)
        self.assertEqual(menu[:2], (36 + 2, 4 + 2))
        self.desktop.xdotool("key", "Escape")

    def test_new_ruler_starts_a_second_process_with_instance_2(self):
        ruler = self.ruler().start()
        self.open_menu(ruler, 300, 40)
        self.desktop.choose_menu_item("Nouvelle règle...")
        wait_until(lambda: len(self.desktop.windows("^Zentrel$")) == 2, what="a second ruler")
        second = [w for w in self.desktop.windows("^Zentrel$") if w != ruler.window][0]
        pid = int(self.desktop.xdotool("getwindowpid", second))
        self.procs.adopt(pid)
        self.assertNotEqual(pid, ruler.proc.pid)
        self.assertCounted(lambda: ruler.read("zentrel.ini"), 2)


class Help(RulerTestCase):
    accessibility = True

    def help_topic(self):
        viewer = find(self.desktop.accessible_tree(), name="Aide de Zentrel")
        return viewer[0]["description"] if viewer else None

    def test_f1_in_the_open_menu_opens_the_menus_topic(self):
        self.ruler().start()
        self.desktop.click(200, 40, 3)
        self.desktop.xdotool("sleep", 0.3, "key", "Down", "F1")
        wait_until(lambda: "topic-1004" in (self.help_topic() or ""), what="the menu's help topic")

    def test_help_item_opens_the_contents(self):
        self.ruler().start()
        self.desktop.click(200, 40, 3)
        self.desktop.xdotool("sleep", 0.3)
        self.desktop.choose_menu_item("Aide")
        wait_until(lambda: "contents" in (self.help_topic() or ""), what="the help's contents")

    def test_f1_on_the_ruler_opens_the_help_at_the_rulers_topic(self):
        ruler = self.ruler().start()
        self.desktop.xdotool("windowfocus", "--sync", ruler.window)
        self.desktop.xdotool("key", "F1")
        viewer = wait_until(lambda: find(self.desktop.accessible_tree(), name="Aide de Zentrel"), what="the help")
        self.assertIn("topic-1000", viewer[0]["description"])
        self.desktop.screenshot("help-topic-1000")


class UnderAWindowManager(RulerTestCase):
    window_manager = True
    accessibility = True

    def test_minimise_hides_the_ruler_and_the_task_bar_brings_it_back(self):
        ruler = self.ruler().start()
        self.desktop.click(200, 40, 3)
        self.desktop.xdotool("sleep", 0.3)
        self.desktop.choose_menu_item("Minimiser")
        state = lambda: self.desktop.run(["xwininfo", "-id", str(ruler.window)])
        wait_until(lambda: "IsUnMapped" in state(), what="the ruler minimised")
        self.desktop.xdotool("windowactivate", ruler.window)  # what a task bar does
        wait_until(lambda: "IsViewable" in state(), what="the ruler back")
        self.assertEqual(ruler.geometry(), (0, 0, 477, 51))


if __name__ == "__main__":
    unittest.main()
