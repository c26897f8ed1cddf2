#!/usr/bin/python3
"""Reads the main window of Notakar from outside, through the AT-SPI bus, as a screen
reader does: starts the program, waits for its main window, prints every shown control
with its role and name, and fails when a control the keyboard can reach has no name or
when a name a student relies on is missing.

Usage: atspi_tree.py PROGRAM. Run it through tests/a11y/atspi_session.sh, which gives it an
X display, a session bus with the accessibility bus up, and Qt's accessibility on."""

import signal
import subprocess
import sys
import time

import pyatspi

MAIN_CAPTION = "KiLoVa Corp. Notakar v2.2"

# Names the main window must offer, read off the screen's captions and hints.
EXPECTED = (
    [f"{row}. ders {column}" for row in range(1, 11)
     for column in ("kredisi", "adı", "vize notu", "final notu")]
    + ["Sonuçlar listesi", "I. Dönem", "II. Dönem", "Vize Değerlendir", "Vize-Final Değerlendir",
       "Çalışılan Ders Havuzuna Kaydet", "Yazdırım Bilgilerini Temizler", "Çıkış", "Açıklamalar"]
)

# Items of a list read their own text; an empty result line has nothing to read.
LINES = (pyatspi.ROLE_LIST_ITEM, pyatspi.ROLE_TABLE_CELL)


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


def walk(node, depth, listing, names, nameless):
    """Lists the shown controls under node with their names; notes those the keyboard
    reaches without a name."""
    state = node.getState()
    if not state.contains(pyatspi.STATE_VISIBLE):
        return
    role = node.getRoleName()
    name = node.name or ""
    focusable = state.contains(pyatspi.STATE_FOCUSABLE)
    listing.append(f"{'  ' * depth}{role} \"{name}\"{' (focusable)' if focusable else ''}")
    names.add(name)
    if focusable and not name.strip() and node.getRole() not in LINES:
        nameless.append(f"{role} at depth {depth}")
    for child in node:
        if child is not None:
            walk(child, depth + 1, listing, names, nameless)


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    program = subprocess.Popen([sys.argv[1]])
    try:
        window = main_window(program.pid)
        if window is None:
            print(f"FAIL: no window \"{MAIN_CAPTION}\" on the accessibility bus")
            return 1
        listing, names, nameless = [], set(), []
        walk(window, 0, listing, names, nameless)
        print("\n".join(listing))
        missing = [name for name in EXPECTED if name not in names]
        for name in missing:
            print(f"FAIL: no control named \"{name}\"")
        for control in nameless:
            print(f"FAIL: a focusable {control} has no name")
        print(f"{len(listing)} shown objects, {len(missing)} names missing, {len(nameless)} without a name")
        return 1 if missing or nameless else 0
    finally:
        program.send_signal(signal.SIGTERM)
        try:
            program.wait(timeout=10)
        except subprocess.TimeoutExpired:
            program.kill()


if __name__ == "__main__":
    sys.exit(main())
