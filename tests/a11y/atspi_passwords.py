#!/usr/bin/python3
"""Listens to the AT-SPI bus while a password is typed into each password field of Notakar
("Yeni Parola" and "Yeni Parola Tekrar" of the settings, "Şifre" of the password window at
start), then selects it all (Ctrl+A) and asks the field for its text as a screen reader
does. A password field may tell that characters were typed, never which: the test fails
when a typed character comes in any event of the field or in any answer, or when the field
is not told as a password field.

Usage: atspi_passwords.py PROGRAM. Run it through tests/a11y/atspi_session.sh; without
xdotool the test is skipped."""

import base64
import os
import shutil
import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

import pyatspi  # noqa: E402

from atspi_tree import PATIENCE, active_main_window, end, keys, windows_of  # noqa: E402

SETTINGS_PASSWORD = "qw9"
START_PASSWORD = "yanlis"


class Listener:
    """Every text event of the program, as the bus delivers it."""

    def __init__(self):
        self.events = []
        pyatspi.Registry.registerEventListener(self.heard, "object:text-changed", "object:text-selection-changed",
                                               "object:text-caret-moved")

    def heard(self, event):
        try:
            self.events.append((event.type, event.source.name, event.detail1, event.detail2, str(event.any_data)))
        except Exception:  # the source went away
            pass

    def of(self, name, kind="object:text-changed"):
        return [e for e in self.events if e[1] == name and e[0].startswith(kind)]


def wait_for(condition, seconds=PATIENCE):
    """Waits for a state, delivering the bus's events meanwhile."""
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        while GLib.MainContext.default().iteration(False):
            pass
        try:
            found = condition()
        except Exception:
            found = None
        if found:
            return found
        time.sleep(0.05)
    return None


def find(node, name, role=None):
    return pyatspi.findDescendant(node, lambda n: n.name == name and (role is None or n.getRole() == role))


def find_field(node, name):
    """The field of that name (its caption, a label, has the same name)."""
    return pyatspi.findDescendant(node, lambda n: n.name == name and n.getState().contains(pyatspi.STATE_EDITABLE))


def answer(question):
    """The text of an answer; nothing for a question the program does not answer."""
    try:
        return question()
    except GLib.Error:
        return ""


def told_texts(field):
    """Everything the field answers about its text, selection included."""
    text = field.queryText()
    count = text.characterCount
    told = [text.getText(0, -1)]
    for offset in range(count + 1):
        for kind in (pyatspi.TEXT_BOUNDARY_CHAR, pyatspi.TEXT_BOUNDARY_WORD_START, pyatspi.TEXT_BOUNDARY_LINE_START):
            told += [answer(lambda: text.getTextAtOffset(offset, kind)[0]),
                     answer(lambda: text.getTextBeforeOffset(offset, kind)[0]),
                     answer(lambda: text.getTextAfterOffset(offset, kind)[0])]
        told.append(answer(lambda: Atspi.Text.get_string_at_offset(field, offset, Atspi.TextGranularity.WORD).content))
    for i in range(text.getNSelections()):
        start, end_ = text.getSelection(i)
        told.append(text.getText(start, end_))
    return told


def type_into(field, password, listener):
    """Types the password into the field and selects it; the faults heard and answered."""
    name = field.name
    if field.getRole() != pyatspi.ROLE_PASSWORD_TEXT:
        return [f'"{name}" is told as {field.getRoleName()}, not as a password field']
    field.queryComponent().grabFocus()
    if not wait_for(lambda: field.getState().contains(pyatspi.STATE_FOCUSED)):
        return [f'the focus did not reach "{name}"']
    subprocess.run(["xdotool", "type", "--delay", "40", password], check=True)
    # Each character typed comes as one event.
    if not wait_for(lambda: field.queryText().characterCount == len(password)
                    and len([e for e in listener.of(name) if e[0].endswith("insert")]) >= len(password)):
        return [f'"{name}" holds {field.queryText().characterCount} characters and told '
                f'{len(listener.of(name))} changes after "{password}" was typed']
    selected_before = len(listener.of(name, "object:text-selection-changed"))
    keys("ctrl+a")
    if not wait_for(lambda: len(listener.of(name, "object:text-selection-changed")) > selected_before
                    and field.queryText().getNSelections() == 1):
        return [f'Ctrl+A selected nothing in "{name}"']
    faults = []
    heard = [e for e in listener.of(name) if any(c in e[4] for c in password)]
    faults += [f'"{name}" told {e[0]} at {e[2]} with "{e[4]}"' for e in heard]
    try:
        told = [t for t in told_texts(field) if any(c in t for c in password)]
        faults += [f'"{name}" answered "{t}"' for t in sorted(set(told))]
    except GLib.Error as error:
        faults.append(f'"{name}" stopped answering: {error}')
    print(f'"{name}": {len(listener.of(name))} text changes heard, {len(faults)} faults')
    return faults


def settings_fields(program, listener):
    """The password fields of the settings ("Girişte Parola Sor" ticked shows them)."""
    main = active_main_window(program.pid)
    if main is None:
        return ["no main window"]
    keys("ctrl+a")
    settings = wait_for(lambda: [w for w in windows_of(program.pid) if w.name == "Program Ayarları"])
    if not settings:
        return ["Ctrl+A opened no \"Program Ayarları\""]
    settings = settings[0]
    find(settings, "Parola Korumalı", pyatspi.ROLE_PAGE_TAB).queryAction().doAction(0)
    tick = wait_for(lambda: (lambda t: t if t and t.getState().contains(pyatspi.STATE_SHOWING) else None)(
        find(settings, "Girişte Parola Sor", pyatspi.ROLE_CHECK_BOX)))
    action = tick.queryAction()
    action.doAction([action.getName(i) for i in range(action.nActions)].index("Toggle"))
    fields = [wait_for(lambda name=name: (lambda f: f if f and f.getState().contains(pyatspi.STATE_SHOWING)
                                          else None)(find_field(settings, name)))
              for name in ("Yeni Parola", "Yeni Parola Tekrar")]
    if not all(fields):
        return ["ticking \"Girişte Parola Sor\" did not show \"Yeni Parola\" and \"Yeni Parola Tekrar\""]
    faults = []
    for field in fields:
        faults += type_into(field, SETTINGS_PASSWORD, listener)
    return faults


def asks_at_start():
    """A system file on the test's drive C that asks for a password at start."""
    lines = [""] * 32
    lines[5], lines[6] = "T", "geçerli"
    encoded = base64.b64encode("".join(line + "\r\n" for line in lines).encode("cp1254")).decode("ascii")
    with open(os.path.join(os.environ["NOTAKAR_DRIVE_C"], "netlogsystm.dll"), "w", newline="") as system:
        system.write("".join(encoded[i:i + 60] + "\r\n" for i in range(0, len(encoded), 60)))


def start_window_field(program, listener):
    """The "Şifre" field of the password window the start shows."""
    window = wait_for(lambda: [w for w in windows_of(program.pid) if w.name.strip() == "Giriş"
                               and w.getState().contains(pyatspi.STATE_ACTIVE)])
    if not window:
        return ["the start showed no \"Giriş\" window"]
    field = wait_for(lambda: find_field(window[0], "Şifre"))
    if field is None:
        return ["no field \"Şifre\" in \"Giriş\""]
    return type_into(field, START_PASSWORD, listener)


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    if not shutil.which("xdotool"):
        print("skipped: xdotool is not installed")
        return 77
    listener = Listener()
    faults = []
    for prepare, fields in ((None, settings_fields), (asks_at_start, start_window_field)):
        if prepare:
            prepare()
        program = subprocess.Popen([sys.argv[1]])
        try:
            faults += fields(program, listener)
        finally:
            end(program)
    for fault in faults:
        print(f"FAIL: {fault}")
    print(f"{len(faults)} faults")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
