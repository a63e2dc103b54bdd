#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright The Zuvaltrin authors

# What a screen reader finds through AT-SPI: the View page names its four
# delay boxes by their labels and tells what the skin list chooses, the
# Sound page names its music button, menu items are named without their key
# hints, and Tab reaches both links of the About dialog. Then games played by
# keys, in Russian and in English: each cell whose name or selection changes
# says so, each move is told once ("5 balls removed, score 5", "3 balls
# arrived": an announcement from Qt 6.8 on, before that in the name of the
# keyboard's cell), the end of a game tells the final score with the name box
# named by its prompt, and the best players' rows read as place and entry or
# as empty. accessibility.py <program> <work folder>, run on the session bus of
# dbus-run-session with DISPLAY set; the program is started here, so it
# speaks to that bus.
import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

DEADLINE = 30


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    sys.exit(1)


def poll(what, probe):
    """The first true answer of probe(), asked until the deadline."""
    end = time.monotonic() + DEADLINE
    while time.monotonic() < end:
        try:
            answer = probe()
        except Exception:  # a window closing under the walk
            answer = None
        if answer:
            return answer
        pump(0.1)
    fail(what)


def pump(seconds):
    """Hands the events that arrive within `seconds` to the listeners."""
    end = time.monotonic() + seconds
    context = GLib.MainContext.default()
    while time.monotonic() < end:
        while context.pending():
            context.iteration(False)
        time.sleep(0.01)


def game():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == "Zuvaltrin":
            return app
    return None


def walk(node):
    yield node
    for child in node:
        if child is not None:
            yield from walk(child)


def window(app, title):
    for child in app:
        if child is not None and child.name == title and child.getState().contains(pyatspi.STATE_SHOWING):
            return child
    return None


def keys(*names):
    subprocess.run(["xdotool", "key", "--delay", "50", *names], check=True)


def main_window():
    found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", " - Zuvaltrin$"],
                           capture_output=True, text=True).stdout.split()
    return found[0] if found else None


def focused_name(dialog):
    for node in walk(dialog):
        if node.getState().contains(pyatspi.STATE_FOCUSED):
            return node.name
    return None


HERE = os.path.dirname(os.path.realpath(__file__))
PROGRAM, WORK = sys.argv[1], sys.argv[2]
environment = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
PROFILE = os.path.join(os.environ["XDG_CONFIG_HOME"], "Zuvaltrin2001", "Zuvaltrin.ini")


def start(*arguments):
    return subprocess.Popen([PROGRAM, *arguments], env=environment, stdout=subprocess.DEVNULL,
                            stderr=subprocess.DEVNULL)


def stop(program):
    program.terminate()
    program.wait()


def focus(window):
    subprocess.run(["xdotool", "windowfocus", "--sync", window], check=True)


def tour():
    """The dialogs and the menus in the default profile."""
    program = start()
    try:
        app = poll("the game never joined the accessibility bus", game)
        main = poll("the main window never showed", main_window)
        focus(main)

        # Menu items are named without the key hint after the tab.
        items = [node.name for node in walk(app) if node.getRole() == pyatspi.ROLE_MENU_ITEM]
        if not items or any("\t" in name for name in items):
            fail("menu items are named " + repr(items))

        # Game, Options: the View page comes first.
        keys("alt+g", "Down", "Return")
        sheet = poll("no Options sheet", lambda: window(app, "Option Zuvaltrin"))
        wanted = {"Move", "Jump", "Create", "Explosive"}
        poll("the delay boxes are not named " + ", ".join(sorted(wanted)),
             lambda: wanted <= {node.name for node in walk(sheet) if node.getRole() == pyatspi.ROLE_TEXT}
             and wanted)
        poll("the skin list does not tell what it chooses",
             lambda: any(node.getRole() == pyatspi.ROLE_COMBO_BOX and node.description == "Current Skin"
                         for node in walk(sheet)))
        # The Sound page follows.
        keys("ctrl+Tab")
        music = {"Выбрать файл музыки", "Choose the music file"}
        poll("the music button has no name",
             lambda: any(node.getRole() == pyatspi.ROLE_PUSH_BUTTON and node.name in music
                         and node.getState().contains(pyatspi.STATE_SHOWING) for node in walk(sheet)))
        keys("Escape")
        poll("the Options sheet stayed", lambda: window(app, "Option Zuvaltrin") is None)

        # Help, About; then round the dialog with Tab.
        focus(main)
        keys("alt+h", "Return")
        about = poll("no About dialog", lambda: window(app, "О Zuvaltrin....."))
        # Each Tab moves the focus on: the next name shows that it was handled.
        focused = focused_name(about)
        reached = set()
        for _ in range(6):
            keys("Tab")
            before = focused
            focused = poll("Tab moved the focus nowhere", lambda: (name := focused_name(about)) != before and name)
            reached.add(focused)
        if not any("zuvaltrin.example.org/" in name for name in reached) or not any("feedback@" in name
                                                                                    for name in reached):
            fail("Tab reaches only " + ", ".join(sorted(reached)))
        keys("Escape")
        print("delay boxes and music button named, menus without hints, Tab reaches " + ", ".join(sorted(reached)))
    finally:
        stop(program)


# What each language says; a cell named "row 5, column 5: red ball".
LANGUAGES = [
    {"name": "Russian", "id": 0, "selected": ", выбран", "removed": "Убрано шаров: 5, счёт 5",
     "arrived": "Пришло шаров: 3", "over": "Игра окончена, итоговый счёт 40", "prompt": "Введите имя игрока.",
     "empty": "15. пусто", "first": "1. Ann, счёт 40, время ", "list": "Лучшие результаты"},
    {"name": "English", "id": 1, "selected": ", selected", "removed": "5 balls removed, score 5",
     "arrived": "3 balls arrived", "over": "Game over, final score 40", "prompt": "Gamer name:",
     "empty": "15. empty", "first": "1. Ann, score 40, time ", "list": "Best gamers"},
]


def qt_version(app):
    """The version of the Qt the game runs on, as its bridge tells it."""
    return tuple(int(part) for part in app.get_toolkit_version().split(".")[:2])


class Listener:
    """The cells' name and selection changes and the announcements, in the
    order they came."""

    def __init__(self):
        self.heard = []
        self.types = ["object:property-change:accessible-name", "object:state-changed:selected",
                      "object:announcement"]
        pyatspi.Registry.registerEventListener(self.hear, *self.types)

    def hear(self, event):
        try:
            if event.type == "object:announcement":
                self.heard.append(("announcement", event.detail1, event.any_data))
            elif event.source.getRole() == pyatspi.ROLE_TABLE_CELL:
                kind = "selected" if event.type.startswith("object:state-changed") else "name"
                self.heard.append((kind, event.detail1, event.source.name))
        except Exception:  # a cell gone with a closing window
            pass

    def names(self):
        return [name for kind, _, name in self.heard if kind == "name"]

    def announcements(self):
        return [message for kind, _, message in self.heard if kind == "announcement"]

    def close(self):
        pyatspi.Registry.deregisterEventListener(self.hear, *self.types)


def profile(language):
    # Animations without pauses and no sound: the point here is what is said.
    os.makedirs(os.path.dirname(PROFILE), exist_ok=True)
    with open(PROFILE, "w") as ini:
        ini.write("[Setup]\nOnSound=0\nShowMove=1\nSleepMove=0\nSleepExplosion=0\nSleepBorn=0\nLanguage=%d\n"
                  % language)


def saved_game(name, score, balls):
    path = os.path.join(WORK, name + ".zvg")
    subprocess.run([sys.executable, os.path.join(HERE, "make-game.py"), path, str(score),
                    *("%d,%d,%d" % ball for ball in balls)], check=True)
    return path


def hear_news(listener, announces, news):
    """Waits for a move's news: an announcement where the Qt in use has
    them, otherwise the start of the keyboard's cell's new name."""
    if announces:
        poll("the move was not announced as %r: %r" % (news, listener.announcements()),
             lambda: news in listener.announcements())
    else:
        poll("the move was not told as %r: %r" % (news, listener.names()),
             lambda: any(name.startswith(news + ";") for name in listener.names()))


def told_news(listener, announces, news):
    """What told the move's news, after hear_news."""
    if announces:
        if listener.announcements() != [news]:
            fail("the move was announced as " + repr(listener.announcements()))
        named = [name for name in listener.names() if news in name]
        if named:
            fail("the cells tell the announced news as well: " + repr(named))
        return ["announced " + news]
    # A listener reads a name when it handles the event, so two events of
    # one cell may both read the news.
    return [name for name in listener.names() if news in name]


def play_lines(words):
    """A line of four red balls and a fifth on the centre; a green ball apart."""
    listener = Listener()
    path = saved_game("lines", 0, [(0, 0, 0), (0, 1, 0), (0, 2, 0), (0, 3, 0), (4, 4, 0), (6, 6, 1)])
    program = start(path)
    try:
        app = poll("the game never joined the accessibility bus", game)
        announces = qt_version(app) >= (6, 8)
        main = poll("the main window never showed", main_window)
        focus(main)
        # The first key shows the cursor on the centre, the second selects.
        keys("space", "space")
        poll("selecting sent no change of the cell's name",
             lambda: any(name.endswith(words["selected"]) for name in listener.names()))
        # Qt 6.4's bridge passes on no change of the selected state; the
        # cell's state itself says it.
        poll("the selected cell's state does not say so",
             lambda: any(node.getRole() == pyatspi.ROLE_TABLE_CELL and node.name.endswith(words["selected"])
                         and node.getState().contains(pyatspi.STATE_SELECTED) for node in walk(app)))
        if listener.announcements():
            fail("selecting announced " + repr(listener.announcements()))
        del listener.heard[:]
        keys("Up", "Up", "Up", "Up", "space")
        hear_news(listener, announces, words["removed"])
        # The balls that left tell it: five cells of the top row are free.
        poll("the removed balls sent no change",
             lambda: len({name for name in listener.names() if name.endswith(("свободно", "free"))}) >= 5)
        told = told_news(listener, announces, words["removed"])
        del listener.heard[:]
        # To the green ball, then one step left: nothing lines up, the coming balls arrive.
        keys(*["Down"] * 6, "Right", "Right", "space", "Left", "space")
        hear_news(listener, announces, words["arrived"])
        told += told_news(listener, announces, words["arrived"])
        return sorted(set(told))
    finally:
        stop(program)
        listener.close()


def play_to_the_end(words):
    """A full board but for one cell beside the centre and the three reserved ones."""
    balls = []
    for row in range(9):
        for col in range(9):
            if (row, col) not in {(4, 5), (8, 0), (8, 4), (8, 8)}:
                balls.append((row, col, (3 * row + col) % 7))
    program = start(saved_game("full", 40, balls))
    try:
        app = poll("the game never joined the accessibility bus", game)
        main = poll("the main window never showed", main_window)
        focus(main)
        keys("space", "space", "Right", "space")
        dialog = poll("no name dialog at the end of the game", lambda: window(app, "Zuvaltrin"))
        edit = poll("the name box has no focus",
                    lambda: next((node for node in walk(dialog) if node.getRole() == pyatspi.ROLE_TEXT
                                  and node.getState().contains(pyatspi.STATE_FOCUSED)), None))
        if edit.name != words["prompt"] or edit.description != words["over"]:
            fail("the name box says %r, %r" % (edit.name, edit.description))
        said = "%s (%s)" % (edit.description, edit.name)
        subprocess.run(["xdotool", "type", "--delay", "50", "Ann"], check=True)
        keys("Return")
        table = poll("no best players", lambda: window(app, words["list"]))
        cells = poll("the best players read as nothing",
                     lambda: [node.name for node in walk(table)
                              if node.getRole() in (pyatspi.ROLE_TABLE_CELL, pyatspi.ROLE_TREE_ITEM)])
        if words["empty"] not in cells or not any(name.startswith(words["first"]) for name in cells):
            fail("the best players read " + repr(cells[:12]))
        keys("Return")
        return said
    finally:
        stop(program)


tour()
for words in LANGUAGES:
    profile(words["id"])
    told = play_lines(words)
    said = play_to_the_end(words)
    print("%s: told %s; at the end %s" % (words["name"], " / ".join(told), said))
