#!/usr/bin/python3
"""Checks that the positions a screen reader or a magnifier reads of Notakar's controls
through the AT-SPI bus are where the controls are on the screen, at the scale the program
runs at (QT_SCALE_FACTOR, 1 when unset): the main window's extents are its X window's, a
click at the middle of a field's extents gives that field the focus, the object at that
point is the field, a result line lies inside its list, and a field's first character
inside the field.

Usage: atspi_positions.py PROGRAM. Run it through tests/a11y/atspi_session.sh; without
xdotool or xwininfo the test is skipped."""

import os
import re
import shutil
import subprocess
import sys

import pyatspi

from atspi_tree import MAIN_CAPTION, active_main_window, end, wait_for

SCREEN = pyatspi.DESKTOP_COORDS
WINDOW = pyatspi.WINDOW_COORDS


def find(node, name=None, role=None):
    """The first object under node with that name and role (either left out: any)."""
    if (name is None or node.name == name) and (role is None or node.getRole() == role):
        return node
    for child in node:
        if child is not None:
            found = find(child, name, role)
            if found is not None:
                return found
    return None


def click(x, y):
    subprocess.run(["xdotool", "mousemove", str(x), str(y), "click", "1"], check=True)


def extents(node, coordinates=SCREEN):
    box = node.queryComponent().getExtents(coordinates)
    return box.x, box.y, box.width, box.height


def inside(inner, outer, slack=1):
    x, y, w, h = inner
    ox, oy, ow, oh = outer
    return ox - slack <= x and oy - slack <= y and x + w <= ox + ow + slack and y + h <= oy + oh + slack


def x_window(caption):
    """The X window of that caption: its place and size on the screen, in the screen's pixels."""
    found = subprocess.run(["xdotool", "search", "--name", f"^{re.escape(caption)}$"],
                           capture_output=True, text=True).stdout.split()
    if not found:
        return None
    info = subprocess.run(["xwininfo", "-id", found[0]], capture_output=True, text=True).stdout
    value = lambda label: int(re.search(rf"{label}:\s+(-?\d+)", info).group(1))
    return (value("Absolute upper-left X"), value("Absolute upper-left Y"), value("Width"), value("Height"))


def x_windows():
    """The place and size of every top-level X window, in the screen's pixels."""
    tree = subprocess.run(["xwininfo", "-root", "-children"], capture_output=True, text=True).stdout
    return {(int(x), int(y), int(w), int(h))
            for w, h, x, y in re.findall(r"(\d+)x(\d+)[+-]-?\d+[+-]-?\d+\s+\+(-?\d+)\+(-?\d+)", tree)}


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    for tool in ("xdotool", "xwininfo"):
        if not shutil.which(tool):
            print(f"skipped: {tool} is not installed")
            return 77
    scale = float(os.environ.get("QT_SCALE_FACTOR", "1"))
    program = subprocess.Popen([sys.argv[1]])
    faults = []
    try:
        window = active_main_window(program.pid)
        if window is None:
            return 1
        print(f"at {scale * 100:.0f} %")

        real = wait_for(lambda: x_window(MAIN_CAPTION))
        told = extents(window)
        print(f"main window: told {told}, on the screen {real}")
        if real is None or told != real:
            faults.append(f"the main window is told at {told}, it is at {real}")

        field = find(window, "1. ders vize notu")
        names = find(window, "1. ders adı")
        results = find(window, "Sonuçlar listesi")
        if field is None or names is None or results is None:
            print("FAIL: the first row's fields or the results list are not on the bus")
            return 1
        x, y, w, h = extents(field)
        print(f"1. ders vize notu: {x, y, w, h} on the screen, {extents(field, WINDOW)} in its window")
        # A field is at least as large as its text at that scale: 20 device-independent pixels high.
        if h < 18 * scale:
            faults.append(f"the field is told {h} pixels high, at {scale} it is at least {18 * scale:.0f}")
        if not inside((x, y, w, h), told):
            faults.append(f"the field at {(x, y, w, h)} is told outside its window at {told}")
        wx, wy, _, _ = told
        if extents(field, WINDOW) != (x - wx, y - wy, w, h):
            faults.append(f"in window coordinates the field is told at {extents(field, WINDOW)}, "
                          f"not {(x - wx, y - wy, w, h)}")

        middle = (x + w // 2, y + h // 2)
        at = window.queryComponent().getAccessibleAtPoint(*middle, SCREEN)
        if at is None or at.name != field.name:
            faults.append(f"the object at {middle} is {at.name if at else 'nothing'!r}, not the field")
        if not field.queryComponent().contains(*middle, SCREEN):
            faults.append(f"the field does not say it contains {middle}")

        # The mouse goes where a magnifier shows the field, and the click lands on it.
        click(*middle)
        if not wait_for(lambda: field.getState().contains(pyatspi.STATE_FOCUSED)):
            focused = [n for n in (names, field) if n.getState().contains(pyatspi.STATE_FOCUSED)]
            faults.append(f"a click at {middle} did not reach the field "
                          f"(the focus is on {focused[0].name if focused else 'another control'})")

        # A field's characters: the first of the course name lies inside the field. The
        # letters go once the click has moved the focus there, and are measured once the
        # field shows them all.
        click(extents(names)[0] + 4, extents(names)[1] + 4)
        if not wait_for(lambda: names.getState().contains(pyatspi.STATE_FOCUSED)):
            print("FAIL: a click on \"1. ders adı\" did not move the focus there")
            return 1
        subprocess.run(["xdotool", "type", "--delay", "20", "Fizik"], check=True)
        text = names.queryText()
        if not wait_for(lambda: text.getText(0, -1) == "Fizik"):
            print(f"FAIL: \"1. ders adı\" shows \"{text.getText(0, -1)}\" after typing \"Fizik\"")
            return 1
        cx, cy, cw, ch = text.getCharacterExtents(0, SCREEN)
        print(f"first character of \"{text.getText(0, -1)}\": {(cx, cy, cw, ch)} in {extents(names)}")
        if not (cw > 0 and inside((cx, cy, cw, ch), extents(names))):
            faults.append(f"the first character at {(cx, cy, cw, ch)} is not inside its field {extents(names)}")
        if text.getOffsetAtPoint(cx + cw // 2, cy + ch // 2, SCREEN) != 0:
            faults.append("the character at the first character's middle is not the first")

        # A line of the results list, made inside Qt, lies inside the list.
        line = results.getChildAtIndex(0)
        if line is None or not inside(extents(line), extents(results)):
            faults.append(f"the first result line {extents(line) if line else None} is not inside "
                          f"its list {extents(results)}")

        # A menu of the menu bar, also made inside Qt: a click at its told middle opens it,
        # the menu that opens is told where its X window is, and its first item inside it.
        bar = find(window, role=pyatspi.ROLE_MENU_BAR)
        menu = bar.getChildAtIndex(0) if bar is not None else None
        popup = menu.getChildAtIndex(0) if menu is not None else None
        if popup is None:
            faults.append("no menu on the menu bar")
        else:
            mx, my, mw, mh = extents(menu)
            click(mx + mw // 2, my + mh // 2)
            if not wait_for(lambda: popup.getState().contains(pyatspi.STATE_SHOWING)):
                faults.append(f"a click at the middle of the menu \"{menu.name}\" did not open it")
            else:
                item = popup.getChildAtIndex(0)
                told_popup = wait_for(lambda: extents(popup) if extents(popup) in x_windows() else None)
                print(f"menu \"{menu.name}\" at {(mx, my, mw, mh)}, opened at {extents(popup)}, "
                      f"its first item \"{item.name}\" at {extents(item)}")
                if told_popup is None:
                    faults.append(f"the opened menu is told at {extents(popup)}, where no window is")
                if not inside(extents(item), extents(popup)):
                    faults.append(f"the menu's first item at {extents(item)} is outside its menu {extents(popup)}")
            subprocess.run(["xdotool", "key", "Escape"], check=True)
    finally:
        end(program)
    for fault in faults:
        print(f"FAIL: {fault}")
    print(f"{len(faults)} faults")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
