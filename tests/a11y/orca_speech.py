#!/usr/bin/python3
"""Listens to Orca while a student works through Notakar's commands with the keyboard:
starts Orca, then the program, types two courses, and runs "Vize Değerlendir" (Alt+V),
"Vize-Final Değerlendir" (Alt+F), "Özel Hesap" with its "Hesapla", the success grade with
its "Hesapla", the save of the tool panel, and a letter and a goal typed in "Genel Not
Ortalaması" (reached by the mouse, where the bus says its menu is). After each command it
waits for the result in what Orca said (the speech file that tests/a11y/orca_session.sh
sets up) and fails when it does not come, or comes more than once.

Usage: orca_speech.py PROGRAM. Run it through tests/a11y/orca_session.sh."""

import locale
import os
import re
import signal
import subprocess
import sys
import time

import pyatspi

# The version is CMake's (ctest passes it on).
MAIN_CAPTION = f"KiLoVa Corp. Notakar v{os.environ['NOTAKAR_VERSION']}"
SPEECH = os.environ.get("NOTAKAR_SPEECH_FILE", "")
# Orca's own log, written only when asked for: it slows Orca down several times.
ORCA_LOG = os.environ.get("NOTAKAR_ORCA_LOG", "")
# Generous: a loaded two-core machine starts Orca and the program slowly. Each wait ends as
# soon as its condition holds.
PATIENCE = 90


class Failure(Exception):
    pass


def speech():
    """Everything Orca has said so far, one utterance a line."""
    with open(SPEECH, encoding="utf-8", errors="replace") as said:
        return said.read()


def wait_for(condition, what, seconds=PATIENCE):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        try:
            found = condition()
        except Exception:  # an object of the program came or went while we looked
            found = None
        if found:
            return found
        time.sleep(0.2)
    raise Failure(f"waited {seconds} s for {what}")


def said_since(since):
    """What Orca said after position since, its words one space apart (speech-dispatcher
    hands an utterance on in pieces, a line each)."""
    return " ".join(speech()[since:].split())


def expect_spoken(since, texts):
    """Waits until Orca has said each text after position since, and checks that it said
    it once; gives the position after it."""
    for text in texts:
        wait_for(lambda: text in said_since(since), f'Orca to say "{text}"')
    for text in texts:
        if said_since(since).count(text) != 1:
            raise Failure(f'Orca said "{text}" {said_since(since).count(text)} times')
    return len(speech())


def keys(*names):
    subprocess.run(["xdotool", "key", "--clearmodifiers", "--delay", "40", *names], check=True)


def typed(text):
    subprocess.run(["xdotool", "type", "--delay", "40", text], check=True)


def find(node, role, name):
    """The first shown object under node with that role and name."""
    if node is None:
        return None
    try:
        if node.getRole() == role and node.name == name and node.getState().contains(pyatspi.STATE_SHOWING):
            return node
        for child in node:
            found = find(child, role, name)
            if found:
                return found
    except Exception:
        return None
    return None


def click(control):
    """A click at the middle of where the bus says the control is."""
    box = control.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    subprocess.run(["xdotool", "mousemove", "--sync", str(box.x + box.width // 2), str(box.y + box.height // 2),
                    "click", "1"], check=True)


def focused_cell(table):
    """(row, column, cell) of the table's cell that has the focus, None while none has."""
    grid = table.queryTable()
    for row in range(grid.nRows):
        for column in range(grid.nColumns):
            cell = grid.getAccessibleAt(row, column)
            if cell is not None and cell.getState().contains(pyatspi.STATE_FOCUSED):
                return row, column, cell
    return None


def window_of(pid, caption):
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.get_process_id() == pid:
            for window in app:
                if window is not None and window.name == caption \
                        and window.getState().contains(pyatspi.STATE_SHOWING):
                    return window
    return None


def focus(window, role, name):
    """Moves the keyboard focus to the control, as Tab would reach it, and waits for Orca to
    read it: Orca has then caught up with everything before."""
    control = wait_for(lambda: find(window, role, name), f'"{name}"')
    if control.getState().contains(pyatspi.STATE_FOCUSED):
        return
    mark = len(speech())
    control.queryComponent().grabFocus()
    wait_for(lambda: control.getState().contains(pyatspi.STATE_FOCUSED), f'the focus on "{name}"')
    # The name as a word of its own: "Hesapla", not the "Hesaplama" of a caption.
    word = re.compile(r"(^|\s)" + re.escape(name) + r"([\s.,:]|$)")
    wait_for(lambda: word.search(said_since(mark)), f'Orca to read "{name}"')


def session(program):
    window = wait_for(lambda: window_of(program.pid, MAIN_CAPTION), f'the window "{MAIN_CAPTION}"')
    wait_for(lambda: window.getState().contains(pyatspi.STATE_ACTIVE), "the main window to become active")
    wait_for(lambda: "1. ders kredisi" in speech(), 'Orca to read the first field, "1. ders kredisi"')

    # Two courses, typed as a student types them: credit, name, midterm, final.
    for row, (credit, name, midterm, final) in enumerate((("3", "Fizik", "45", "70"), ("4", "Kimya", "80", "30")), 1):
        focus(window, pyatspi.ROLE_TEXT, f"{row}. ders kredisi")
        keys("End", "BackSpace")
        typed(credit)
        for value in (name, midterm, final):
            keys("Tab")
            typed(value)
    # Orca reads each field as the student types; the commands start once it is done.
    focus(window, pyatspi.ROLE_TEXT, "3. ders kredisi")

    mark = len(speech())
    keys("alt+v")
    mark = expect_spoken(mark, ["Fizik: Finalden 54 almanız gerekli", "Kimya: Finalden 50 almanız yeterli"])

    keys("alt+f")
    mark = expect_spoken(mark, ["Fizik: Dönem Sonunda Başarılısınız! Notunuz:60",
                                "Kimya: Finalden not olarak 50 nin altında işlem yapılamaz!"])

    keys("alt+comma")  # "Özel Hesap" (Alt+Ö on a Turkish keyboard)
    special = wait_for(lambda: window_of(program.pid, "Özel Hesaplama"), 'the window "Özel Hesaplama"')
    focus(special, pyatspi.ROLE_TEXT, "Vize")
    typed("45")
    keys("Tab")
    typed("60")
    focus(special, pyatspi.ROLE_PUSH_BUTTON, "Hesapla")
    mark = len(speech())
    keys("space")
    mark = expect_spoken(mark, ["Hesaplanan Değer: 71, Finalden Almanız gereken not: 71"])
    keys("Escape")
    wait_for(lambda: not window_of(program.pid, "Özel Hesaplama"), '"Özel Hesaplama" to close')

    keys("alt+t")
    success = wait_for(lambda: window_of(program.pid, "Başarı Notu Hesaplama"), 'the window "Başarı Notu Hesaplama"')
    focus(success, pyatspi.ROLE_PUSH_BUTTON, "Hesapla")
    mark = len(speech())
    keys("space")
    expect_spoken(mark, ["Sonuç: 60, En Yakın Tamdeğer: 60"])
    keys("Escape")
    wait_for(lambda: not window_of(program.pid, "Başarı Notu Hesaplama"), '"Başarı Notu Hesaplama" to close')

    # A save says so in a message box, which Orca reads as an alert.
    focus(window, pyatspi.ROLE_PUSH_BUTTON, "Çalışılan Ders Havuzuna Kaydet")
    mark = len(speech())
    keys("space")
    expect_spoken(mark, ["Değişiklikler Çalışılan Ders Havuzuna Kaydedildi"])
    keys("Return")

    # "Genel Not Ortalaması" has no key: the mouse goes where the bus says its menu is.
    wait_for(lambda: window.getState().contains(pyatspi.STATE_ACTIVE), "the main window to become active")
    click(wait_for(lambda: find(window, pyatspi.ROLE_MENU_ITEM, "Hesaplar"), 'the menu "Hesaplar"'))
    click(wait_for(lambda: find(window, pyatspi.ROLE_MENU_ITEM, "Genel Not Ortalaması"),
                   'the item "Genel Not Ortalaması"'))
    degree = wait_for(lambda: window_of(program.pid, "Genel Not Ortalaması"), 'the window "Genel Not Ortalaması"')
    # A letter typed for Kimya (the third line, after the semester's): the GANO is told.
    table = wait_for(lambda: find(degree, pyatspi.ROLE_TABLE, "Dersler ve harf notları"), "the courses table")
    mark = len(speech())
    table.queryComponent().grabFocus()
    wait_for(lambda: "Dersler ve harf notları" in said_since(mark), "Orca to read the table")
    # A key at a time, each cell read before the next key, as a student listens.
    keys("ctrl+Home")
    at = wait_for(lambda: focused_cell(table), "a cell with the focus")
    for key in ("Down", "Down", "Right", "Right", "Right", "Right"):
        mark = len(speech())
        keys(key)
        at = wait_for(lambda: (lambda now: now if now and now[:2] != at[:2] else None)(focused_cell(table)),
                      f"the focus to leave the cell {at[:2]}")
        wait_for(lambda: at[2].name in said_since(mark), f'Orca to read the cell "{at[2].name}"')
    mark = len(speech())
    typed("BB")
    keys("Return")
    gano = wait_for(lambda: find(degree, pyatspi.ROLE_TEXT, "GANO"), 'the field "GANO"')
    wait_for(lambda: gano.queryText().getText(0, -1) not in ("", "0,00"), "the GANO")
    expect_spoken(mark, [f"GANO: {gano.queryText().getText(0, -1)}"])
    # A goal: what it needs is said once the typing stops.
    focus(degree, pyatspi.ROLE_TEXT, "Planlanan kredi")
    typed("30")
    focus(degree, pyatspi.ROLE_TEXT, "Hedef GANO")
    mark = len(speech())
    typed("3")
    needed = wait_for(lambda: find(degree, pyatspi.ROLE_TEXT, "Gereken ortalama"), 'the field "Gereken ortalama"')
    wait_for(lambda: needed.queryText().getText(0, -1), "the needed average")
    expect_spoken(mark, [f"Gereken ortalama: {needed.queryText().getText(0, -1)}"])
    keys("Escape")


def speech_environment():
    """The environment of Orca and of the speech-dispatcher it starts: the test's, but in
    C.UTF-8 where the test's locale is not installed (the tests bring their own locales for
    the program; speech-dispatcher will not start in a locale it cannot set)."""
    env = dict(os.environ)
    try:
        locale.setlocale(locale.LC_ALL, "")
    except locale.Error:
        env.pop("LANGUAGE", None)
        env["LANG"] = env["LC_ALL"] = "C.UTF-8"
    return env


def main():
    if len(sys.argv) != 2 or not SPEECH:
        sys.exit(__doc__)
    launch = os.path.join(os.path.dirname(os.path.abspath(__file__)), "orca_launch.py")
    orca = subprocess.Popen([sys.executable, launch] + ([ORCA_LOG] if ORCA_LOG else []),
                            env=speech_environment(), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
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
            if process is None:
                continue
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
