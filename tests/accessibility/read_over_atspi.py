#!/usr/bin/python3
"""The game's windows as a screen reader hears them over AT-SPI, on a session bus and an X server of
their own (run it under dbus-run-session and xvfb-run): the title's buttons and its clickable label by
name, "はじめから" pressed through the accessibility action a screen reader uses, then the story's window
with what pressing it does, and its announcer saying a typed line: the event a screen reader hears,
caught on the bus. Prints both trees and what was said.

Usage: read_over_atspi.py PROGRAM
"""

import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib


def wait_for(find, seconds=20):
    """Runs the bus's events (the listeners below) while waiting."""
    end = time.monotonic() + seconds
    context = GLib.MainContext.default()
    while time.monotonic() < end:
        found = find()
        if found is not None:
            return found
        while context.iteration(False):
            pass
        time.sleep(0.05)
    return None


def application():
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is not None and app.name == "rinne-rescue":
            return app
    return None


def window(app, caption):
    for child in app:
        if child is not None and child.name == caption and child.getState().contains(pyatspi.STATE_SHOWING):
            return child
    return None


def tree(node):
    """Role, name and description of every child a screen reader may show, one a line."""
    lines = ['%s "%s"%s' % (node.getRoleName(), node.name, " (%s)" % node.description if node.description else "")]
    for child in node:
        if child is None or not child.getState().contains(pyatspi.STATE_VISIBLE):
            continue
        focus = " [focusable]" if child.getState().contains(pyatspi.STATE_FOCUSABLE) else ""
        lines.append('  %s "%s"%s' % (child.getRoleName(), child.name, focus))
    return lines


def main(program):
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb", LANG="ja_JP.UTF-8",
               LANGUAGE="ja")
    game = subprocess.Popen([program, "--speed", "20", "--seed", "1"], env=env)
    failures = []
    # What a screen reader is told as it happens: the announcer's new name is a line to say.
    said = []

    def on_name(event):
        if event.source is not None and event.source.getRoleName() == "notification" and event.source.name:
            said.append(event.source.name)

    pyatspi.Registry.registerEventListener(on_name, "object:property-change:accessible-name")
    try:
        app = wait_for(application)
        if app is None:
            print("the game never showed up over AT-SPI")
            return 1
        title = wait_for(lambda: window(app, "メインタイトル"))
        lines = tree(title)
        print("--- maintitle over AT-SPI\n" + "\n".join(lines))
        for wanted in ('push button "はじめから" [focusable]', 'push button "リンネの救出ミッション" [focusable]'):
            if not any(line.strip().startswith(wanted) for line in lines):
                failures.append("the title has no " + wanted)
        start = next(child for child in title if child is not None and child.name == "はじめから")
        action = start.queryAction()
        action.doAction(0)
        story = wait_for(lambda: window(app, "メッセージパート"))
        if story is None:
            failures.append("pressing はじめから over AT-SPI opened no story")
        else:
            wait_for(lambda: said[0] if said else None)
            lines = tree(story)
            print("--- mesarea1 over AT-SPI as its first line is said\n" + "\n".join(lines))
            print("--- said: " + " / ".join(said))
            if not said:
                failures.append("no line of the story was said (no name change of its announcer came)")
            if "押すと" not in story.description:
                failures.append("the story's window does not say what pressing it does")
    finally:
        game.terminate()
        game.wait(10)
    for failure in failures:
        print("FAIL: " + failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
