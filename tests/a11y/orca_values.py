#!/usr/bin/python3
"""Listens to Orca reading Notakar's values back: a two-digit grade and a one-digit credit
are typed into the first course row, the focus leaves each field and comes back, and Orca
must say the whole value as the focus arrives, and again when asked for the current line
(the keypad's 8). A value read one character short ("7" for 70, nothing for a credit of 3)
fails the test. Then a course name is typed and walked by words with Ctrl+Left and
Ctrl+Right, as the student did when the program hung: Orca must say the word each time.

Usage: orca_values.py PROGRAM. Run it through tests/a11y/orca_session.sh."""

import importlib.util
import os
import re
import sys

import pyatspi

# The helpers of the main Orca test: the speech file, the waits, the keys, the bus (read
# without leaving a bytecode cache in the source tree).
sys.dont_write_bytecode = True
_loader = importlib.util.spec_from_file_location(
    "orca_speech", os.path.join(os.path.dirname(os.path.abspath(__file__)), "orca_speech.py"))
orca_speech = importlib.util.module_from_spec(_loader)
_loader.loader.exec_module(orca_speech)
from orca_speech import (MAIN_CAPTION, caret_to_end, edit, focus, keys, said_since, speech,  # noqa: E402
                         text_of, type_into, wait_for, window_of)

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
        field = focus(window, pyatspi.ROLE_TEXT, name)
        # The whole value selected and taken back: a grade field is left empty, a credit
        # field puts its 0 back, selected, so that the typed digit replaces it.
        caret_to_end(field)
        shown = text_of(field)
        edit(field, "shift+Home", shown, selected=bool(shown))
        after = "0" if name.endswith("kredisi") else ""
        edit(field, "BackSpace", after, selected=bool(after))
        type_into(field, value, value)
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
    field = focus(window, pyatspi.ROLE_TEXT, "1. ders adı")
    type_into(field, "Matematik", "Matematik")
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


if __name__ == "__main__":
    # The main Orca test's start and end (Orca in the test's language, then the program; a
    # failure says what Orca said and what the windows showed), with this session.
    orca_speech.session = session
    sys.exit(orca_speech.main())
