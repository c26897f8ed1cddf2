#!/usr/bin/python3
"""Listens to Orca reading Notakar's values back: a two-digit grade and a one-digit credit
are typed into the first course row, the focus leaves each field and comes back, and Orca
must say the whole value as the focus arrives, and again when asked for the current line
(the keypad's 8). A value read one character short ("7" for 70, nothing for a credit of 3)
fails the test. Then a course name is typed and walked by words with Ctrl+Left and
Ctrl+Right, as the student did when the program hung: Orca must say the word each time.

Usage: orca_values.py PROGRAM. Run it through tests/a11y/orca_session.sh."""

import os
import re
import signal
import subprocess
import sys

import pyatspi

from orca_speech import (MAIN_CAPTION, SPEECH, Failure, focus, keys, said_since, speech, speech_environment,
                         typed, wait_for, window_of)

# The field, the value typed into it, and the field the focus goes to in between.
VALUES = [("1. ders final notu", "70", "2. ders kredisi"), ("1. ders kredisi", "3", "1. ders adı")]


def said_whole(since, value):
    """Orca said the value as a word of its own after position since."""
    word = re.compile(r"(^|\s)" + re.escape(value) + r"([\s.,:]|$)")
    return word.search(said_since(since))


def session(program):
    window = wait_for(lambda: window_of(program.pid, MAIN_CAPTION), f'the window "{MAIN_CAPTION}"')
    wait_for(lambda: window.getState().contains(pyatspi.STATE_ACTIVE), "the main window to become active")
    wait_for(lambda: "1. ders kredisi" in speech(), 'Orca to read the first field, "1. ders kredisi"')
    for name, value, elsewhere in VALUES:
        focus(window, pyatspi.ROLE_TEXT, name)
        field = [n for n in pyatspi.findAllDescendants(window, lambda n: n.name == name
                                                       and n.getRole() == pyatspi.ROLE_TEXT)][0]
        keys("End", "shift+Home", "BackSpace")
        typed(value)
        wait_for(lambda: field.queryText().getText(0, -1) == value, f'"{name}" to show {value}')
        focus(window, pyatspi.ROLE_TEXT, elsewhere)
        mark = len(speech())
        focus(window, pyatspi.ROLE_TEXT, name)
        wait_for(lambda: said_whole(mark, value), f'Orca to say "{value}" as the focus comes back to "{name}"')
        mark = len(speech())
        keys("KP_Up")  # Orca's "say the current line"
        wait_for(lambda: said_whole(mark, value), f'Orca to read the line of "{name}" as "{value}"')
    words(window)


def words(window):
    """A course name typed, the focus back into its field with Shift+Tab, then Ctrl+Left and
    Ctrl+Right: Orca says the word each key moves over, and the program goes on answering."""
    focus(window, pyatspi.ROLE_TEXT, "1. ders adı")
    field = [n for n in pyatspi.findAllDescendants(window, lambda n: n.name == "1. ders adı"
                                                   and n.getRole() == pyatspi.ROLE_TEXT)][0]
    typed("Matematik")
    wait_for(lambda: field.queryText().getText(0, -1) == "Matematik", '"1. ders adı" to show Matematik')
    keys("Tab")
    wait_for(lambda: not field.getState().contains(pyatspi.STATE_FOCUSED), 'the focus to leave "1. ders adı"')
    keys("shift+Tab")
    wait_for(lambda: field.getState().contains(pyatspi.STATE_FOCUSED), 'the focus back on "1. ders adı"')
    # Shift+Tab selects the name; Ctrl+Left drops the selection, and Orca says the character
    # at the caret; Ctrl+Right moves over the word to the end of the text, where Qt's own
    # answer for the word never came.
    for key, caret, said in (("ctrl+Left", 0, "M"), ("ctrl+Right", 9, "Matematik")):
        mark = len(speech())
        keys(key)
        wait_for(lambda: field.queryText().caretOffset == caret, f"{key} to move the caret to {caret}")
        wait_for(lambda: said_whole(mark, said), f'Orca to say "{said}" after {key}')


def main():
    if len(sys.argv) != 2 or not SPEECH:
        sys.exit(__doc__)
    launch = os.path.join(os.path.dirname(os.path.abspath(__file__)), "orca_launch.py")
    orca = subprocess.Popen([sys.executable, launch], env=speech_environment(),
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    program = None
    try:
        wait_for(lambda: speech().strip(), "Orca to start speaking")
        program = subprocess.Popen([sys.argv[1]])
        session(program)
        print("Orca said:")
        print(speech())
        return 0
    except Failure as failure:
        print(f"FAIL: {failure}")
        print("Orca said:")
        print(speech())
        return 1
    finally:
        for process in (program, orca):
            if process is not None:
                process.send_signal(signal.SIGTERM)
                try:
                    process.wait(timeout=10)
                except subprocess.TimeoutExpired:
                    process.kill()
        # Orca started speech-dispatcher; it leaves with the session.
        pid_file = os.path.join(os.environ.get("XDG_RUNTIME_DIR", ""), "speech-dispatcher", "pid",
                                "speech-dispatcher.pid")
        try:
            with open(pid_file) as pid:
                os.kill(int(pid.read().strip()), signal.SIGTERM)
        except (OSError, ValueError):
            pass


if __name__ == "__main__":
    sys.exit(main())
