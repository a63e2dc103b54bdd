#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright The Zuvaltrin authors

# What a screen reader finds through AT-SPI: the View page names its four
# delay boxes by their labels and tells what the skin list chooses, and Tab
# reaches both links of the About dialog. accessibility.py <program>, run on the session bus of
# dbus-run-session with DISPLAY set; the program is started here, so it
# speaks to that bus.
import os
import subprocess
import sys
import time

import pyatspi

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
        time.sleep(0.1)
    fail(what)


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


environment = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
program = subprocess.Popen([sys.argv[1]], env=environment, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
try:
    app = poll("the game never joined the accessibility bus", game)
    main = poll("the main window never showed", main_window)
    subprocess.run(["xdotool", "windowfocus", "--sync", main], check=True)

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
    keys("Escape")
    poll("the Options sheet stayed", lambda: window(app, "Option Zuvaltrin") is None)

    # Help, About; then round the dialog with Tab.
    subprocess.run(["xdotool", "windowfocus", "--sync", main], check=True)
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
    if not any("zuvaltrin.example.org/" in name for name in reached) or not any("feedback@" in name for name in reached):
        fail("Tab reaches only " + ", ".join(sorted(reached)))
    keys("Escape")
    print("delay boxes named, Tab reaches " + ", ".join(sorted(reached)))
finally:
    program.terminate()
    program.wait()
