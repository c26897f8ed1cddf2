#!/usr/bin/env bash
# The course rows' field names ("Edit13", "kr1") and what a screen reader calls them
# ("3. ders vize notu") are written once, in CourseFieldNames of base/CourseRows.h; the main
# window, the success-grade window, the screen reader's names and the tests' drivers take
# them from there. This fails on a second copy of the rule anywhere in the tree but the prose
# (README, docs/): a column's words as a text of their own or with the row's place ("%1. "),
# the credit prefix ("kr%1", "kr" + ..., {u"kr", ...}), or a name built from a row and a column's offset
# ("Edit%1" with row, 10 + row or 20 + row). A test that names one field ("kr1", "3. ders
# vize notu") states what it expects and is no copy.
#   OneCourseFieldNamesTest.sh <source folder>
set -euo pipefail
cd "$1"
home=./base/CourseRows.h
words='"(%1\. )?ders (adı|vize notu|final notu|kredisi)"'
names='"kr(%1)?"(_s)? *[.+,]|"kr%1"|"Edit%1"(_s)?\.arg\((row|(10|20) *\+ *row|row *\+ *(10|20))\)'
search() {
    find . \( -path './build*' -o -path ./.git -o -path ./docs -o -path "./tests/scripts/$(basename "$0")" \) -prune -o -type f ! -name '*.md' -print0 \
        | xargs -0 grep -InE "$1" \
        | grep -vE '^[^:]+:[0-9]+:[[:space:]]*(//|#)' || true
}
status=0
copies=$(search "$words" | grep -v "^$home:" || true)
if [ -n "$copies" ]; then
    echo "A course column's words are written here besides $home (take them from CourseFieldNames):"
    echo "$copies"
    status=1
fi
copies=$(search "$names" | grep -v "^$home:" || true)
if [ -n "$copies" ]; then
    echo "A course field's name is built here (take it from fieldName or CourseFieldNames in $home):"
    echo "$copies"
    status=1
fi
# The one place itself, so that the check cannot pass on a table it no longer recognises.
for column in 'ders adı' 'ders vize notu' 'ders final notu' 'ders kredisi'; do
    if [ "$(grep -c "u\"$column\"" "$home")" != 1 ]; then
        echo "$home: the column \"$column\" is not written there once"
        status=1
    fi
done
[ "$status" -eq 0 ] && echo "The course fields' names are written once, in $home."
exit "$status"
