#!/usr/bin/python3
"""Listens to Orca while a student works through Notakar's commands with the keyboard:
starts Orca, then the program, types two courses, and runs "Vize Değerlendir" (Alt+V),
"Vize-Final Değerlendir" (Alt+F), "Özel Hesap" with its "Hesapla", the success grade with
its "Hesapla", the save of the tool panel, and a letter and a goal typed in "Genel Not
Ortalaması" (reached by the mouse, where the bus says its menu is). After each command it
waits for the result in what Orca said (the speech file that tests/a11y/orca_session.sh
sets up) and fails when it does not come, or comes more than once. Every key is followed by
a wait for its effect on the window before the next key (see keys() below); Orca runs in
the test's locale, and a locale that cannot be set fails the test. A failure prints what
Orca said, what the windows showed and the wait that ran out.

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
    """Waits until condition gives something true and gives it. The deadline only ends a
    wait whose state never comes; the failure then names the wait."""
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        try:
            found = condition()
        except Exception:  # an object of the program came or went while we looked
            found = None
        if found:
            return found
        time.sleep(0.1)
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


def expect_read(since, name):
    """Waits until Orca has read the control's name, as a word of its own ("Hesapla", not
    the "Hesaplama" of a caption), after position since."""
    word = re.compile(r"(^|\s)" + re.escape(name) + r"([\s.,:]|$)")
    wait_for(lambda: word.search(said_since(since)), f'Orca to read "{name}"')


# The keys. While Orca listens, the program holds each key until Orca has answered it, and
# hands it on to whichever control has the focus by then; so every key below is followed
# by a wait for its effect (a field's text, the focus on the next control, a window, a
# spoken result) before the next key or any call that changes the focus.

def keys(*names):
    subprocess.run(["xdotool", "key", "--clearmodifiers", "--delay", "40", *names], check=True)


def typed(text):
    subprocess.run(["xdotool", "type", "--delay", "40", text], check=True)


def text_of(control):
    return control.queryText().getText(0, -1)


def type_into(field, text, expected):
    """Types text into the field, which has the focus, and waits until the field shows
    expected (what the test makes of its own input, not a value read back)."""
    typed(text)
    wait_for(lambda: text_of(field) == expected, f'the field "{field.name}" to show "{expected}" after typing "{text}"')


def edit(field, key, expected, selected=False):
    """Presses a key in the field, which has the focus, and waits until it shows expected
    (all of it selected, when selected is true)."""
    keys(key)

    def shows():
        if text_of(field) != expected:
            return False
        return not selected or field.queryText().getSelection(0)[:2] == (0, len(expected))
    wait_for(shows, f'the field "{field.name}" to show "{expected}"{" selected" if selected else ""} after {key}')


def caret_to_end(field):
    """End in the field: the caret after its last character, nothing selected."""
    length = len(text_of(field))
    keys("End")
    wait_for(lambda: field.queryText().caretOffset == length and field.queryText().getNSelections() == 0,
             f'the caret at the end of "{field.name}" after End')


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


def focused_in(node):
    """The shown object under node that has the keyboard focus, None while none has."""
    try:
        state = node.getState()
        if not state.contains(pyatspi.STATE_SHOWING):
            return None
        if state.contains(pyatspi.STATE_FOCUSED):
            return node
        # Tables have too many cells to walk; the focused one is found through the table.
        if node.getRole() == pyatspi.ROLE_TABLE:
            at = focused_cell(node)
            return at[2] if at else None
        for child in node:
            found = focused_in(child) if child is not None else None
            if found:
                return found
    except Exception:
        return None
    return None


def tab_to(window, role, name):
    """Tab, and waits until the focus is on the control of that role and name; gives it."""
    keys("Tab")
    return wait_for(lambda: (lambda now: now if now is not None and now.getRole() == role and now.name == name
                             else None)(focused_in(window)), f'the focus on "{name}" after Tab')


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


def move_in_table(table, key, to):
    """A key in the table, and waits until the focus is on the cell at to (row, column) and,
    when the key moved it there, Orca has read the cell; gives the cell."""
    mark = len(speech())
    before = focused_cell(table)
    keys(key)
    at = wait_for(lambda: (lambda now: now if now and now[:2] == to else None)(focused_cell(table)),
                  f"the focus on the cell {to} after {key}")
    if before is None or before[:2] != to:
        wait_for(lambda: at[2].name in said_since(mark), f'Orca to read the cell "{at[2].name}"')
    return at[2]


def windows_of(pid):
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.get_process_id() == pid:
            return [window for window in app
                    if window is not None and window.getState().contains(pyatspi.STATE_SHOWING)]
    return []


def window_of(pid, caption):
    for window in windows_of(pid):
        if window.name == caption:
            return window
    return None


def active_window(pid):
    for window in windows_of(pid):
        if window.getState().contains(pyatspi.STATE_ACTIVE):
            return window
    return None


def focus(window, role, name):
    """Moves the keyboard focus to the control, as Tab would reach it, and waits for Orca to
    read it: Orca has then caught up with everything before. Called only once the keys
    before have had their effect, so that no key still held lands after the move."""
    wait_for(lambda: window.getState().contains(pyatspi.STATE_ACTIVE), f'the window "{window.name}" to be active')
    control = wait_for(lambda: find(window, role, name), f'"{name}"')
    if control.getState().contains(pyatspi.STATE_FOCUSED):
        return control
    mark = len(speech())
    control.queryComponent().grabFocus()
    wait_for(lambda: control.getState().contains(pyatspi.STATE_FOCUSED), f'the focus on "{name}"')
    expect_read(mark, name)
    return control


def open_window(pid, key, caption):
    """A key that opens a window; waits until the window is active and gives it."""
    keys(key)
    return wait_for(lambda: (lambda now: now if now is not None and now.name == caption else None)(active_window(pid)),
                    f'the window "{caption}" to open after {key}')


def close_window(pid, key, window, back_to):
    """A key that closes the window; waits until it is gone and back_to is active again."""
    caption = window.name
    keys(key)
    wait_for(lambda: window_of(pid, caption) is None and back_to.getState().contains(pyatspi.STATE_ACTIVE),
             f'"{caption}" to close after {key}')


def hundredths(points):
    """A number of hundredths as the program shows it: two decimals, the decimal comma."""
    return f"{points // 100},{points % 100:02d}"


def divide_half_up(a, b):
    return (2 * a + b) // (2 * b)


# The courses typed, and what the degree window makes of them: Fizik passed with 60, which
# is DC (1,50); Kimya failed (FF) until the letter BB (3,00) is typed for it.
COURSES = (("3", "Fizik", "45", "70"), ("4", "Kimya", "80", "30"))
COLUMNS = ("adı", "vize notu", "final notu")
LETTER_POINTS = {"DC": 150, "FF": 0, "BB": 300}


def quality(letters):
    """The sum of credit × points (hundredths) of the two courses with those letters."""
    return sum(int(credit) * LETTER_POINTS[letter] for (credit, *_), letter in zip(COURSES, letters))


def gano(letters):
    return hundredths(divide_half_up(quality(letters), sum(int(c[0]) for c in COURSES)))


def needed_average(letters, target, planned):
    """The average the planned credits need for the target, rounded up, as the window says it."""
    credits = sum(int(c[0]) for c in COURSES) + planned
    missing = target * credits - quality(letters)
    return hundredths(-(-missing // planned))


def session(program):
    window = wait_for(lambda: window_of(program.pid, MAIN_CAPTION), f'the window "{MAIN_CAPTION}"')
    wait_for(lambda: window.getState().contains(pyatspi.STATE_ACTIVE), "the main window to become active")
    wait_for(lambda: "1. ders kredisi" in speech(), 'Orca to read the first field, "1. ders kredisi"')

    # Two courses, typed as a student types them: credit, name, midterm, final.
    for row, (credit, *values) in enumerate(COURSES, 1):
        field = focus(window, pyatspi.ROLE_TEXT, f"{row}. ders kredisi")
        # End, then BackSpace: an emptied credit shows its "0" again, selected, and the
        # digit typed next replaces it.
        caret_to_end(field)
        edit(field, "BackSpace", "0", selected=True)
        type_into(field, credit, credit)
        for column, value in zip(COLUMNS, values):
            field = tab_to(window, pyatspi.ROLE_TEXT, f"{row}. ders {column}")
            type_into(field, value, value)
    # Orca reads each field as the student types; the commands start once it is done.
    focus(window, pyatspi.ROLE_TEXT, "3. ders kredisi")

    mark = len(speech())
    keys("alt+v")
    mark = expect_spoken(mark, ["Fizik: Finalden 54 almanız gerekli", "Kimya: Finalden 50 almanız yeterli"])

    keys("alt+f")
    mark = expect_spoken(mark, ["Fizik: Dönem Sonunda Başarılısınız! Notunuz:60",
                                "Kimya: Finalden not olarak 50 nin altında işlem yapılamaz!"])

    special = open_window(program.pid, "alt+comma", "Özel Hesaplama")  # Alt+Ö on a Turkish keyboard
    type_into(focus(special, pyatspi.ROLE_TEXT, "Vize"), "45", "45")
    type_into(tab_to(special, pyatspi.ROLE_TEXT, "Hedeflenen ortalama"), "60", "60")
    focus(special, pyatspi.ROLE_PUSH_BUTTON, "Hesapla")
    mark = len(speech())
    keys("space")
    expect_spoken(mark, ["Hesaplanan Değer: 71, Finalden Almanız gereken not: 71"])
    close_window(program.pid, "Escape", special, window)

    success = open_window(program.pid, "alt+t", "Başarı Notu Hesaplama")
    focus(success, pyatspi.ROLE_PUSH_BUTTON, "Hesapla")
    mark = len(speech())
    keys("space")
    expect_spoken(mark, ["Sonuç: 60, En Yakın Tamdeğer: 60"])
    close_window(program.pid, "Escape", success, window)

    # A save says so in a message box, which Orca reads as an alert.
    focus(window, pyatspi.ROLE_PUSH_BUTTON, "Çalışılan Ders Havuzuna Kaydet")
    mark = len(speech())
    keys("space")
    expect_spoken(mark, ["Değişiklikler Çalışılan Ders Havuzuna Kaydedildi"])
    box = wait_for(lambda: (lambda now: now if now is not None and now.name != MAIN_CAPTION else None)(
        active_window(program.pid)), "the message box to be active")
    close_window(program.pid, "Return", box, window)

    # "Genel Not Ortalaması" has no key: the mouse goes where the bus says its menu is.
    click(wait_for(lambda: find(window, pyatspi.ROLE_MENU_ITEM, "Hesaplar"), 'the menu "Hesaplar"'))
    click(wait_for(lambda: find(window, pyatspi.ROLE_MENU_ITEM, "Genel Not Ortalaması"),
                   'the item "Genel Not Ortalaması"'))
    degree = wait_for(lambda: (lambda now: now if now is not None and now.name == "Genel Not Ortalaması" else None)(
        active_window(program.pid)), 'the window "Genel Not Ortalaması" to be active')
    gano_field = wait_for(lambda: find(degree, pyatspi.ROLE_TEXT, "GANO"), 'the field "GANO"')
    wait_for(lambda: text_of(gano_field) == gano(("DC", "FF")), f'the GANO {gano(("DC", "FF"))} of the typed courses')
    # A letter typed for Kimya (the third line, after the semester's): the GANO is told.
    table = wait_for(lambda: find(degree, pyatspi.ROLE_TABLE, "Dersler ve harf notları"), "the courses table")
    mark = len(speech())
    table.queryComponent().grabFocus()
    wait_for(lambda: "Dersler ve harf notları" in said_since(mark), "Orca to read the table")
    # A key at a time, each cell read before the next key, as a student listens.
    move_in_table(table, "ctrl+Home", (0, 0))
    for key, to in (("Down", (1, 0)), ("Down", (2, 0)), ("Right", (2, 1)), ("Right", (2, 2)), ("Right", (2, 3)),
                    ("Right", (2, 4))):
        move_in_table(table, key, to)
    # The cell's editor is not on the bus: the letter and Enter go to it together, and
    # their effect is the cell's new text.
    mark = len(speech())
    typed("BB")
    keys("Return")
    wait_for(lambda: (lambda at: at is not None and at[:2] == (2, 4) and at[2].name == "Harf: BB")(focused_cell(table)),
             'the cell (2, 4) to show the letter "BB" after Enter')
    wait_for(lambda: text_of(gano_field) == gano(("DC", "BB")), f'the GANO {gano(("DC", "BB"))} after the letter BB')
    expect_spoken(mark, [f"GANO: {gano(('DC', 'BB'))}"])
    # A goal: what it needs is said once the typing stops.
    type_into(focus(degree, pyatspi.ROLE_TEXT, "Planlanan kredi"), "30", "30")
    target = focus(degree, pyatspi.ROLE_TEXT, "Hedef GANO")
    mark = len(speech())
    type_into(target, "3", "3")
    needed = needed_average(("DC", "BB"), 300, 30)
    needed_field = wait_for(lambda: find(degree, pyatspi.ROLE_TEXT, "Gereken ortalama"), 'the field "Gereken ortalama"')
    wait_for(lambda: text_of(needed_field) == needed, f"the needed average {needed}")
    expect_spoken(mark, [f"Gereken ortalama: {needed}"])
    close_window(program.pid, "Escape", degree, window)


def shown(pid):
    """What the program's windows show, for a failure: each window, the control with the
    focus, and every field with text in the active window."""
    lines = []
    try:
        for window in windows_of(pid):
            active = window.getState().contains(pyatspi.STATE_ACTIVE)
            lines.append(f'window "{window.name}"{" (active)" if active else ""}')
            now = focused_in(window)
            if now is not None:
                text = f' showing "{text_of(now)}"' if now.getRole() == pyatspi.ROLE_TEXT else ""
                lines.append(f'  focus: {now.getRoleName()} "{now.name}"{text}')
            if active:
                lines += [f'  {field.name}: "{text_of(field)[:60]}"' for field in texts_in(window) if text_of(field)]
    except Exception as error:  # the program may be gone
        lines.append(f"(the windows could not be read: {error})")
    return "\n".join(lines) or "(no window)"


def texts_in(node):
    """The shown text fields under node, tables left out."""
    found = []
    try:
        if not node.getState().contains(pyatspi.STATE_SHOWING) or node.getRole() == pyatspi.ROLE_TABLE:
            return found
        if node.getRole() == pyatspi.ROLE_TEXT:
            found.append(node)
        for child in node:
            if child is not None:
                found += texts_in(child)
    except Exception:
        pass
    return found


def speech_language():
    """The language Orca must speak in: the test's locale's, which must be one this machine
    can set (built in build/locales where missing, found through LOCPATH). A locale that
    cannot be set would leave Orca speaking another language, and the test passing with it:
    that fails here instead. Gives the greeting Orca starts with in that language."""
    try:
        locale.setlocale(locale.LC_ALL, "")
    except locale.Error:
        wanted = os.environ.get("LC_ALL") or os.environ.get("LANG") or "?"
        relative = [entry for entry in os.environ.get("LOCPATH", "").split(":") if entry and not os.path.isabs(entry)]
        raise Failure(f"the test's locale {wanted} cannot be set here, so Orca would not speak its language"
                      + (f" (LOCPATH names {', '.join(relative)}, which is not found from the test's folder"
                         f" {os.getcwd()}: give it as an absolute path)" if relative else
                         f" (LOCPATH={os.environ.get('LOCPATH', '')!r}; scripts/locales.sh builds the locales)"))
    language = (locale.getlocale(locale.LC_MESSAGES)[0] or "C").split("_")[0]
    return GREETINGS.get(language, GREETINGS["C"])


# What Orca says first, in the languages the tests run in.
GREETINGS = {"tr": "Ekran okuyucusu açık", "C": "Screen reader on", "en": "Screen reader on"}


def main():
    if len(sys.argv) != 2 or not SPEECH:
        sys.exit(__doc__)
    launch = os.path.join(os.path.dirname(os.path.abspath(__file__)), "orca_launch.py")
    orca = program = None
    try:
        greeting = speech_language()
        orca = subprocess.Popen([sys.executable, launch] + ([ORCA_LOG] if ORCA_LOG else []),
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        wait_for(lambda: speech().strip(), "Orca to start speaking")
        wait_for(lambda: greeting in said_since(0), f'Orca to greet in the test\'s language: "{greeting}"')
        program = subprocess.Popen([sys.argv[1]])
        session(program)
        print("Orca said:")
        print(speech())
        return 0
    except Failure as failure:
        print(f"FAIL: {failure}")
        print("Orca said:")
        print(speech())
        if program is not None:
            print("The program showed:")
            print(shown(program.pid))
        print(f"FAIL: {failure}")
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
