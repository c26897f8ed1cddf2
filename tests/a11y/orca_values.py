#!/usr/bin/python3
"""Listens to Orca reading Notakar's values back: a two-digit grade and a one-digit credit
are typed into the first course row, the focus leaves each field and comes back, and Orca
must say the whole value as the focus arrives, and again when asked for the current line
(the keypad's 8). A value read one character short ("7" for 70, nothing for a credit of 3)
fails the test. A decimal comma typed into a grade field is refused, and Orca says the note
beneath the field. Then a course name is typed and walked by words with Ctrl+Left and
Ctrl+Right, as the student did when the program hung: the program goes on answering.

Usage: orca_values.py PROGRAM. Run it through tests/a11y/orca_session.sh."""

import os
import re
import sys

import pyatspi

# The helpers of the main Orca test: the speech file, the waits, the keys, the bus. One
# module object, so that its main catches the failures its waits raise here (and no
# bytecode cache is left in the source tree).
sys.dont_write_bytecode = True
import orca_speech  # noqa: E402
from orca_speech import (MAIN_CAPTION, caret_to_end, edit, expect_spoken, focus, keys, said_since,  # noqa: E402
                         speech, tab_to, text_of, type_into, typed, wait_for, window_of)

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
    refused_decimal(window)
    words(window)


# The note beneath a grade field that refuses a point or a comma.
WHOLE_GRADES_NOTE = "Notlar tam sayıdır: virgül ya da nokta yazılmaz."


def refused_decimal(window):
    """A comma typed after "72" in a midterm field: the field keeps 72 and Orca says the note.
    The digits are waited for by the field's text, the comma by the note."""
    field = focus(window, pyatspi.ROLE_TEXT, "2. ders vize notu")
    type_into(field, "72", "72")
    mark = len(speech())
    typed(",")
    expect_spoken(mark, [WHOLE_GRADES_NOTE])
    if text_of(field) != "72":
        raise orca_speech.Failure(f'"2. ders vize notu" shows "{text_of(field)}" after "72,": the 72 alone was expected')


def words(window):
    """A course name typed, the focus back into its field with Shift+Tab, then Ctrl+Left and
    Ctrl+Right: the program goes on answering, Orca's questions included."""
    field = focus(window, pyatspi.ROLE_TEXT, "1. ders adı")
    type_into(field, "Matematik", "Matematik")
    tab_to(window, pyatspi.ROLE_TEXT, "1. ders vize notu")
    keys("shift+Tab")
    # Back in the field, its name selected whole (Orca may or may not read a focus that
    # comes back to where it was: only the field's state is waited for).
    wait_for(lambda: field.getState().contains(pyatspi.STATE_FOCUSED)
             and field.queryText().getSelection(0)[:2] == (0, 9), 'the focus back on "1. ders adı", its name selected')
    # Ctrl+Left drops the selection and puts the caret at the start; Ctrl+Right moves over
    # the word to the end of the text, where Qt's own answer for the word never came (Orca
    # asks for it as the caret moves): the program goes on answering, and the word at the
    # caret is the name. What Orca says of the move is not waited for: it depends on whether
    # the key reached Orca before the program stopped waiting for its answer (on a loaded
    # machine it says the character at the caret instead of the word).
    keys("ctrl+Left")
    wait_for(lambda: field.queryText().caretOffset == 0 and field.queryText().getNSelections() == 0,
             "ctrl+Left to put the caret at 0, nothing selected")
    keys("ctrl+Right")
    wait_for(lambda: field.queryText().caretOffset == 9, "ctrl+Right to move the caret to 9")
    word = field.queryText().getTextAtOffset(9, pyatspi.TEXT_BOUNDARY_WORD_START)
    if word[0] != "Matematik":
        raise orca_speech.Failure(f"the word at the end of \"1. ders adı\" is told as {word!r}, not \"Matematik\"")


if __name__ == "__main__":
    # The main Orca test's start and end (Orca in the test's language, then the program; a
    # failure says what Orca said and what the windows showed), with this session.
    orca_speech.session = session
    sys.exit(orca_speech.main())
