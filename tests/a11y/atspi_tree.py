#!/usr/bin/python3
"""Reads every window of Notakar from outside, through the AT-SPI bus, as a screen reader
does: starts the program, waits for its main window, then opens each window from its keys,
prints every shown control with its role and name, and fails when a control the keyboard
can reach has no name, when Tab does not reach a result field (a shown read-only text
field), or when a name a student relies on is missing.

Usage: atspi_tree.py PROGRAM. Run it through tests/a11y/atspi_session.sh, which gives it an
X display, a session bus with the accessibility bus up, and Qt's accessibility on. The keys
go through xdotool; without it the test is skipped."""

import os
import shutil
import signal
import subprocess
import sys
import time

import pyatspi

# The version is CMake's (ctest passes it on).
MAIN_CAPTION = f"KiLoVa Corp. Notakar v{os.environ['NOTAKAR_VERSION']}"

# Names the main window must offer, read off the screen's captions and hints.
EXPECTED = (
    [f"{row}. ders {column}" for row in range(1, 11)
     for column in ("kredisi", "adı", "vize notu", "final notu")]
    + ["Sonuçlar listesi", "I. Dönem", "II. Dönem", "Vize Değerlendir", "Vize-Final Değerlendir",
       "Çalışılan Ders Havuzuna Kaydet", "Yazdırım Bilgilerini Temizler", "Çıkış", "Açıklamalar"]
)

# Items of a list read their own text; an empty result line has nothing to read.
LINES = (pyatspi.ROLE_LIST_ITEM, pyatspi.ROLE_TABLE_CELL)

# The windows the keys open, with the names each must offer; a window with more than 20
# result fields lists how many it must have.
WINDOWS = [
    ("alt+comma", "Özel Hesaplama", ["Vize", "Hedeflenen ortalama", "Hesaplanan Değer",
                                     "Finalden Almanız gereken not", "Hesapla", "Çıkış"]),
    ("alt+t", "Başarı Notu Hesaplama", [f"{row}. ders ortalaması" for row in range(1, 11)]
     + [f"{row}. ders ağırlıklı ortalaması" for row in range(1, 11)]
     + ["Ağırlıklı Ortalama Toplamı", "Toplam Kredi", "Sonuç", "En Yakın Tamdeğer", "Temizle"]),
    ("ctrl+a", None, []),
    ("F1", None, []),
    ("F2", None, []),
    ("alt+h", None, []),
]
RESULT_FIELDS = {"Başarı Notu Hesaplama": 24, "Özel Hesaplama": 2}
# The help panel's scrolling text is read-only and out of the Tab walk: it is not a result,
# and the whole help stands in "Kullanım" (F1), which the keyboard reaches.
NOT_RESULTS = {"Açıklamalar"}
PATIENCE = 60


def end(process):
    """Ends a process started by the test, as the desktop ends a program at logout."""
    process.send_signal(signal.SIGTERM)
    try:
        process.wait(timeout=10)
    except subprocess.TimeoutExpired:
        process.kill()


def main_window(pid, seconds=60):
    """The program's main window once it shows."""
    desktop = pyatspi.Registry.getDesktop(0)
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        for app in desktop:
            try:
                if app is None or app.get_process_id() != pid:
                    continue
                for window in app:
                    if window.name == MAIN_CAPTION and window.getState().contains(pyatspi.STATE_SHOWING):
                        return window
            except Exception:  # the program is still starting: its objects come and go
                pass
        time.sleep(0.5)
    return None


class Walk:
    """What the walk of one window found."""

    def __init__(self):
        self.listing, self.names, self.nameless, self.unreachable = [], set(), [], []
        self.focusable = []  # the objects that take the focus
        self.results = []    # the shown read-only text fields


def walk(node, depth, found):
    """Lists the shown controls under node with their names; notes those the keyboard
    reaches without a name and the read-only fields it cannot reach."""
    state = node.getState()
    if not state.contains(pyatspi.STATE_VISIBLE):
        return
    role = node.getRoleName()
    name = node.name or ""
    focusable = state.contains(pyatspi.STATE_FOCUSABLE)
    found.listing.append(f"{'  ' * depth}{role} \"{name}\"{' (focusable)' if focusable else ''}")
    found.names.add(name)
    if focusable and not name.strip() and node.getRole() not in LINES:
        found.nameless.append(f"{role} at depth {depth}")
    showing = state.contains(pyatspi.STATE_SHOWING)
    if focusable and showing:
        found.focusable.append(node)
    if node.getRole() == pyatspi.ROLE_TEXT and showing \
            and state.contains(pyatspi.STATE_READ_ONLY) and name not in NOT_RESULTS:
        found.results.append(node)
    for child in node:
        if child is not None:
            walk(child, depth + 1, found)


def windows_of(pid):
    """The program's shown windows."""
    shown = []
    for app in pyatspi.Registry.getDesktop(0):
        try:
            if app is None or app.get_process_id() != pid:
                continue
            shown += [w for w in app if w is not None and w.getState().contains(pyatspi.STATE_SHOWING)]
        except Exception:  # objects come and go while a window opens
            pass
    return shown


def active_main_window(pid):
    """The program's main window once it shows and is active; None, said, when it never shows."""
    window = main_window(pid)
    if window is None:
        print(f"FAIL: no window \"{MAIN_CAPTION}\" on the accessibility bus")
        return None
    wait_for(lambda: window.getState().contains(pyatspi.STATE_ACTIVE))
    return window


def wait_for(condition, seconds=PATIENCE, step=0.2):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        try:
            found = condition()
        except Exception:
            found = None
        if found:
            return found
        time.sleep(step)
    return None


def tab_walk(found):
    """Presses Tab until the focus comes round; marks the result fields it never reached and
    gives the number it reached."""
    if not found.results:
        return 0
    count = len(found.focusable)

    def focused(after):
        # The object after the last one is the likeliest: it is asked first.
        for step in range(1, count + 1):
            i = (after + step) % count
            if found.focusable[i].getState().contains(pyatspi.STATE_FOCUSED):
                return i
        return None

    # The result fields among the objects that take the focus; Tab walks until it has reached
    # them all or comes round.
    wanted = {i for i, node in enumerate(found.focusable) if any(node == field for field in found.results)}
    start = focused(-1)
    reached = set() if start is None else {start}
    previous = -1 if start is None else start
    for _ in range(count + 2):
        if wanted <= reached:
            break
        keys("Tab")
        now = wait_for(lambda: (lambda i: i if i is not None and i != previous else None)(focused(previous)),
                       step=0.02)
        if now is None or now in reached:
            break
        reached.add(now)
        previous = now
    for field in found.results:
        if not any(field == found.focusable[i] for i in wanted & reached):
            found.unreachable.append(field.name or "a field without a name")
    return len(wanted & reached)


def keys(*names):
    subprocess.run(["xdotool", "key", "--clearmodifiers", *names], check=True)


def report(caption, found, expected, results_needed):
    """Walks the window with Tab, prints its listing and its faults; the number of faults."""
    reached = tab_walk(found)
    print(f"--- {caption}")
    print("\n".join(found.listing))
    faults = [f'no control named "{name}"' for name in expected if name not in found.names]
    faults += [f"a focusable {control} has no name" for control in found.nameless]
    faults += [f'the result field "{name}" cannot be reached by the keyboard' for name in found.unreachable]
    if reached < results_needed:
        faults.append(f"{reached} result fields Tab reaches, not {results_needed}")
    for fault in faults:
        print(f"FAIL ({caption}): {fault}")
    print(f"{len(found.listing)} shown objects, {len(faults)} faults")
    return len(faults)


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    if not shutil.which("xdotool"):
        print("skipped: xdotool is not installed")
        return 77
    program = subprocess.Popen([sys.argv[1]])
    try:
        window = active_main_window(program.pid)
        if window is None:
            return 1
        found = Walk()
        walk(window, 0, found)
        faults = report(MAIN_CAPTION, found, EXPECTED, 0)
        for key, caption, expected in WINDOWS:
            keys(key)
            opened = wait_for(lambda: [w for w in windows_of(program.pid) if w.name != MAIN_CAPTION
                                       and w.getState().contains(pyatspi.STATE_ACTIVE)])
            if not opened or (caption and opened[0].name != caption):
                print(f"FAIL: {key} opened {opened[0].name if opened else 'nothing'}, not {caption or 'a window'}")
                faults += 1
                continue
            found = Walk()
            walk(opened[0], 0, found)
            faults += report(opened[0].name, found, expected, RESULT_FIELDS.get(opened[0].name, 0))
            keys("Escape")
            if not wait_for(lambda: window.getState().contains(pyatspi.STATE_ACTIVE)):
                print(f"FAIL: Esc did not close {opened[0].name}")
                return 1
        print(f"{len(WINDOWS) + 1} windows walked, {faults} faults")
        return 1 if faults else 0
    finally:
        end(program)


if __name__ == "__main__":
    sys.exit(main())
