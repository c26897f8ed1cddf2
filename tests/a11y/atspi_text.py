#!/usr/bin/python3
"""Asks Notakar's text objects what a screen reader asks them, through the AT-SPI bus: in
every window, every object with a text (fields, number fields, labels, text views) is asked,
at every offset, for the character, word, sentence and line at it, before it and after it
(GetTextAtOffset, GetTextBeforeOffset, GetTextAfterOffset with each boundary kind,
GetStringAtOffset with each granularity), for its character and for its attribute run. Each
question has a time limit: a program that does not answer in it hangs, and the test fails.
Each answer must be a piece of the text inside it that holds the offset where it should;
each attribute run must hold its offset, and a field's run reaches from its first character
to its last, so that a screen reader reads a value whole. Before the windows, the keys of a
student who moves by words in a course name (Ctrl+Left, Ctrl+Right) are pressed, and at each
caret the word is asked for as Orca asks it.

Usage: atspi_text.py PROGRAM. Run it through tests/a11y/atspi_session.sh; without xdotool
the test is skipped."""

import shutil
import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

import pyatspi  # noqa: E402

from atspi_tree import MAIN_CAPTION, active_main_window, end, keys, wait_for, windows_of  # noqa: E402

# A question not answered in this time is a hang: the hang this test guards against is
# forever, and a machine loaded with other test runs can take seconds for one answer.
LIMIT_MS = 30000
BOUNDARIES = [("char", pyatspi.TEXT_BOUNDARY_CHAR), ("word start", pyatspi.TEXT_BOUNDARY_WORD_START),
              ("word end", pyatspi.TEXT_BOUNDARY_WORD_END),
              ("sentence start", pyatspi.TEXT_BOUNDARY_SENTENCE_START),
              ("sentence end", pyatspi.TEXT_BOUNDARY_SENTENCE_END),
              ("line start", pyatspi.TEXT_BOUNDARY_LINE_START), ("line end", pyatspi.TEXT_BOUNDARY_LINE_END)]
GRANULARITIES = [("char", Atspi.TextGranularity.CHAR), ("word", Atspi.TextGranularity.WORD),
                 ("sentence", Atspi.TextGranularity.SENTENCE), ("line", Atspi.TextGranularity.LINE),
                 ("paragraph", Atspi.TextGranularity.PARAGRAPH)]
# A long text (a help page) is asked at its first and last offsets and at every tenth one
# between: every offset of thousands of characters takes minutes and finds nothing more.
WHOLE_UP_TO = 300
# The windows the keys open, and those only a menu item opens (pressed through the bus).
KEYED = ["alt+comma", "alt+t", "ctrl+a", "F1", "F2", "alt+h", "ctrl+y"]
MENU_ITEMS = ["Ders Programı", "Genel Not Ortalaması", "Farklı Kaydet"]


class Hang(Exception):
    pass


def asked(what, question):
    """The answer to one question of the bus; Hang when none comes in the time limit."""
    started = time.monotonic()
    try:
        return question()
    except GLib.Error as error:
        if "imeout" in str(error) or time.monotonic() - started >= LIMIT_MS / 1000:
            raise Hang(f"no answer in {LIMIT_MS} ms to {what}") from None
        raise


def offsets(count):
    if count <= WHOLE_UP_TO:
        return range(count + 1)
    return sorted(set(range(0, 100)) | set(range(100, count - 100, 10)) | set(range(count - 100, count + 1)))


def text_objects(node, found):
    """Every object under node that has a text, shown or not (a tab not chosen has its own)."""
    try:
        node.queryText()
        found.append(node)
    except NotImplementedError:
        pass
    for child in node:
        if child is not None:
            text_objects(child, found)
    return found


def check_piece(label, whole, answer, offset, holds):
    """An answer (text, start, end) is the piece of whole between start and end, inside it,
    holding offset where holds says it must; gives its fault or None."""
    text, start, end = answer
    if not (0 <= start <= end <= len(whole)) or text != whole[start:end]:
        return f"{label} at {offset}: {answer!r} is not a piece of {whole!r}"
    if holds and not start <= offset <= end:
        return f"{label} at {offset}: {answer!r} does not hold the offset"
    return None


def ask_everything(node):
    """Asks every question at every offset of one text object; its faults."""
    text = node.queryText()
    name = f'{node.getRoleName()} "{node.name}"'
    count = asked(f"the length of {name}", lambda: text.characterCount)
    whole = asked(f"the text of {name}", lambda: text.getText(0, -1))
    if len(whole) != count:
        return [f"{name}: {count} characters told, the text {whole!r} has {len(whole)}"]
    # A one-line field has one font throughout: its one run is its whole text.
    state = node.getState()
    field = state.contains(pyatspi.STATE_SINGLE_LINE) or (
        node.getRole() in (pyatspi.ROLE_TEXT, pyatspi.ROLE_PASSWORD_TEXT, pyatspi.ROLE_SPIN_BUTTON)
        and not state.contains(pyatspi.STATE_MULTI_LINE))
    faults = []
    for offset in offsets(count):
        for label, kind in BOUNDARIES:
            at = asked(f"{name}: {label} at {offset}", lambda: text.getTextAtOffset(offset, kind))
            before = asked(f"{name}: {label} before {offset}", lambda: text.getTextBeforeOffset(offset, kind))
            after = asked(f"{name}: {label} after {offset}", lambda: text.getTextAfterOffset(offset, kind))
            holds = not (kind == pyatspi.TEXT_BOUNDARY_CHAR and offset == count)
            faults += [check_piece(f"{name}: {label}", whole, at, offset, holds),
                       check_piece(f"{name}: {label} before", whole, before, offset, False),
                       check_piece(f"{name}: {label} after", whole, after, offset, False)]
            if at[1] < at[2] and (before[2] > at[1] or after[1] < at[2]):
                faults.append(f"{name}: {label} at {offset} is {at!r}, before it {before!r}, after it {after!r}")
        for label, granularity in GRANULARITIES:
            piece = asked(f"{name}: the {label} string at {offset}",
                          lambda: Atspi.Text.get_string_at_offset(node, offset, granularity))
            answer = (piece.content, piece.start_offset, piece.end_offset)
            holds = not (granularity == Atspi.TextGranularity.CHAR and offset == count)
            faults.append(check_piece(f"{name}: {label} string", whole, answer, offset, holds))
        if offset < count:
            character = asked(f"{name}: the character at {offset}", lambda: text.getCharacterAtOffset(offset))
            if character != ord(whole[offset]):
                faults.append(f"{name}: the character at {offset} is told as {character}, not {whole[offset]!r}")
        _, start, end = asked(f"{name}: the attributes at {offset}", lambda: text.getAttributeRun(offset, True))
        if not (0 <= start <= offset <= end <= count) or (count and start == end):
            faults.append(f"{name}: the attribute run at {offset} is {start}..{end}, in a text of {count}")
        elif field and (start, end) != (0, count):
            faults.append(f"{name}: the field's attribute run at {offset} is {start}..{end}, not 0..{count}")
    return [fault for fault in faults if fault]


def fill(objects):
    """Gives each empty field a text (a digit: the number fields take it too)."""
    for node in objects:
        state = node.getState()
        if state.contains(pyatspi.STATE_EDITABLE) and state.contains(pyatspi.STATE_ENABLED) \
                and node.queryText().characterCount == 0:
            try:
                node.queryEditableText().setTextContents("7")
            except NotImplementedError:
                pass


def ask_window(window):
    """Every question of every text object of a window; its faults."""
    objects = text_objects(window, [])
    fill(objects)
    faults = []
    for node in objects:
        faults += ask_everything(node)
    print(f"--- {window.name}: {len(objects)} text objects asked, {len(faults)} faults")
    for fault in faults:
        print(f"FAIL: {fault}")
    return faults


def words_by_keys(window):
    """Types a course name, comes back into its field with Shift+Tab, moves by words with
    Ctrl+Left and Ctrl+Right, and asks at each caret for the word as Orca does; the faults."""
    field = pyatspi.findDescendant(window, lambda n: n.name == "1. ders adı")
    if field is None:
        return ["no field \"1. ders adı\""]
    field.queryComponent().grabFocus()
    if not wait_for(lambda: field.getState().contains(pyatspi.STATE_FOCUSED)):
        return ["the focus did not reach \"1. ders adı\""]
    subprocess.run(["xdotool", "type", "--delay", "30", "Matematik"], check=True)
    text = field.queryText()
    if not wait_for(lambda: text.getText(0, -1) == "Matematik"):
        return [f"\"1. ders adı\" shows {text.getText(0, -1)!r} after typing"]
    keys("Tab")
    wait_for(lambda: not field.getState().contains(pyatspi.STATE_FOCUSED))
    keys("shift+Tab")
    wait_for(lambda: field.getState().contains(pyatspi.STATE_FOCUSED))
    faults = []
    for key, caret in (("ctrl+End", 9), ("ctrl+Left", 0), ("ctrl+Right", 9)):
        keys(key)
        if not wait_for(lambda: text.caretOffset == caret):
            faults.append(f"{key} left the caret at {text.caretOffset}, not {caret}")
            continue
        word = asked(f"the word at the caret after {key}", lambda: text.getTextAtOffset(caret, pyatspi.TEXT_BOUNDARY_WORD_START))
        string = asked(f"the word string at the caret after {key}",
                       lambda: Atspi.Text.get_string_at_offset(field, caret, Atspi.TextGranularity.WORD))
        if word[0] != "Matematik" or string.content != "Matematik":
            faults.append(f"after {key} the word at {caret} is {word!r} and {string.content!r}, not \"Matematik\"")
    for fault in faults:
        print(f"FAIL: {fault}")
    return faults


def press_menu_item(window, name):
    """Presses a menu item through the bus, as a screen reader's command does; a modal window
    it opens answers the press only when it closes."""
    item = pyatspi.findDescendant(window, lambda n: n.getRole() == pyatspi.ROLE_MENU_ITEM and n.name == name)
    if item is None:
        return False
    try:
        item.queryAction().doAction(0)
    except GLib.Error:
        pass
    return True


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    if not shutil.which("xdotool"):
        print("skipped: xdotool is not installed")
        return 77
    Atspi.set_timeout(LIMIT_MS, 3 * LIMIT_MS)
    program = subprocess.Popen([sys.argv[1]])
    faults = []
    try:
        window = active_main_window(program.pid)
        if window is None:
            return 1
        faults += words_by_keys(window)
        faults += ask_window(window)
        openers = [(key, lambda key=key: keys(key)) for key in KEYED]
        openers += [(item, lambda item=item: press_menu_item(window, item)) for item in MENU_ITEMS]
        for what, open_it in openers:
            open_it()
            opened = wait_for(lambda: [w for w in windows_of(program.pid) if w.name != MAIN_CAPTION
                                       and w.getState().contains(pyatspi.STATE_ACTIVE)])
            if not opened:
                faults.append(f"{what} opened no window")
                print(f"FAIL: {what} opened no window")
                continue
            faults += ask_window(opened[0])
            keys("Escape")
            if not wait_for(lambda: window.getState().contains(pyatspi.STATE_ACTIVE)):
                faults.append(f"Esc did not close {opened[0].name}")
                break
    except Hang as hang:
        print(f"FAIL: the program hangs: {hang}")
        return 1
    finally:
        end(program)
    print(f"{len(faults)} faults")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
