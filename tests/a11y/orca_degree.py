#!/usr/bin/python3
"""Listens to Orca in "Genel Not Ortalaması" as a blind student opens it: the GANO, its
100-point equivalent and the remarks are said at opening; a line of the table is read
with its columns' names; the chart, reached by the keyboard, says its name, how many
semesters it holds, and each semester's values as the arrow keys move. Every wait ends on
a state: a control the bus shows, or a text in what Orca said (the speech file that
tests/a11y/orca_session.sh sets up).

Usage: orca_degree.py PROGRAM. Run it through tests/a11y/orca_session.sh."""

import os
import sys

import pyatspi

# The helpers of the main Orca test: the speech file, the waits, the keys, the bus. One
# module object, so that its main catches the failures its waits raise here (and no
# bytecode cache is left in the source tree).
sys.dont_write_bytecode = True
import orca_speech  # noqa: E402
from orca_speech import (MAIN_CAPTION, Failure, click, expect_spoken, find, focused_cell, keys,  # noqa: E402
                         said_since, speech, wait_for, window_of)

# Two semesters in the pool in use (the one the settings name at a first start), code
# page 1254 with CR LF, its 80 lines: names, midterms, finals, credits of ten rows each.
COURSES = ([("Matematik I", "60", "70", "5"), ("İngilizce II", "50", "55", "3"), ("Tarih", "50", "52", "2")],
           [("Fizik", "80", "85", "4")])


def lay_down_pool():
    lines = [""] * 80
    for base, rows in zip((0, 40), COURSES):
        for row in range(10):
            lines[base + 30 + row] = "0"
        for row, (name, midterm, final, credit) in enumerate(rows):
            for column, text in enumerate((name, midterm, final, credit)):
                lines[base + 10 * column + row] = text
    folder = os.path.join(os.environ["NOTAKAR_DRIVE_C"], "Belgelerim")
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, "Özel.ntk"), "wb") as pool:
        pool.write(("\r\n".join(lines) + "\r\n").encode("cp1254"))


def text_of(control):
    return control.queryText().getText(0, -1)


def session(program):
    window = wait_for(lambda: window_of(program.pid, MAIN_CAPTION), f'the window "{MAIN_CAPTION}"')
    wait_for(lambda: window.getState().contains(pyatspi.STATE_ACTIVE), "the main window to become active")
    wait_for(lambda: "1. ders kredisi" in speech(), 'Orca to read the first field, "1. ders kredisi"')

    # Opening: the averages and the remarks, whatever has the focus.
    mark = len(speech())
    click(wait_for(lambda: find(window, pyatspi.ROLE_MENU_ITEM, "Hesaplar"), 'the menu "Hesaplar"'))
    click(wait_for(lambda: find(window, pyatspi.ROLE_MENU_ITEM, "Genel Not Ortalaması"),
                   'the item "Genel Not Ortalaması"'))
    degree = wait_for(lambda: window_of(program.pid, "Genel Not Ortalaması"), 'the window "Genel Not Ortalaması"')
    gano = wait_for(lambda: find(degree, pyatspi.ROLE_TEXT, "GANO"), 'the field "GANO"')
    hundred = wait_for(lambda: find(degree, pyatspi.ROLE_TEXT, "100'lük karşılığı"), "the 100-point field")
    wait_for(lambda: text_of(gano) not in ("", "—"), "the GANO")
    remarks = " ".join(text_of(wait_for(lambda: find(degree, pyatspi.ROLE_TEXT, "Açıklamalar"), "the remarks"))
                       .split())
    if not 0 <= remarks.find("İngilizce II (DD)") < remarks.find("Tarih (DD)"):
        raise Failure(f"the conditional passes not in Turkish order: {remarks}")
    expect_spoken(mark, [f"GANO: {text_of(gano)}, 100'lük karşılığı: {text_of(hundred)}. Açıklamalar: {remarks}"])

    # A line of the table, each cell with its column's name.
    table = wait_for(lambda: find(degree, pyatspi.ROLE_TABLE, "Dersler ve harf notları"), "the courses table")
    # The window opens on the table, which Orca has read before the notice above.
    if not table.getState().contains(pyatspi.STATE_FOCUSED):
        mark = len(speech())
        table.queryComponent().grabFocus()
        wait_for(lambda: "Dersler ve harf notları" in said_since(mark), "Orca to read the table")
    keys("ctrl+Home")
    at = wait_for(lambda: focused_cell(table), "a cell with the focus")
    mark = len(speech())
    keys("Down")
    wait_for(lambda: (lambda now: now if now and now[:2] != at[:2] else None)(focused_cell(table)),
             "the focus on the line under it")
    expect_spoken(mark, ["Ders: Matematik I", "Kredi: 5", "Harf: "])

    # The chart: its name, its semesters, and the values of the one the arrows choose.
    chart = wait_for(lambda: find(degree, pyatspi.ROLE_LIST, "Dönem ve genel ortalama grafiği"), "the chart")
    points = [chart.getChildAtIndex(i).name for i in range(chart.childCount)]
    if len(points) != 2 or not all(": DNO " in point and ", GANO " in point for point in points):
        raise Failure(f"the chart's semesters: {points}")
    mark = len(speech())
    chart.queryComponent().grabFocus()
    expect_spoken(mark, ["Dönem ve genel ortalama grafiği", points[0]])
    mark = len(speech())
    keys("Right")
    expect_spoken(mark, [points[1]])
    keys("Escape")


if __name__ == "__main__":
    # The main Orca test's start and end (Orca, then the program; both ended, and the speech
    # service Orca started), with this session in place of its own.
    lay_down_pool()
    orca_speech.session = session
    sys.exit(orca_speech.main())
