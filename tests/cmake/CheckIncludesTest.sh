#!/usr/bin/env bash
# Runs the include check (cmake/CheckIncludes.cmake) on small source trees in a temporary
# folder, one include at a time, and expects it to pass or to stop naming the file and the
# include.   CheckIncludesTest.sh <cmake> <CheckIncludes.cmake>
set -uo pipefail
cmake=$1
script=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The tree every case starts from: logic and windows of a few folders, all empty.
core_files=(base/Errors.h grading/Numbers.h pools/PoolState.h state/ProgramState.h)
gui_files=(windowkit/WindowKit.h grading/NumericFields.h grading/TargetAverageWindow.h
           pools/SettingsDialog.h success/SuccessGradeWindow.h printing/PrintWindow.h
           app/MainWindow.h)

# kind | file | its include line | "ok" or what the check must say after "<file>: "
cases=$(cat <<'TABLE'
core|grading/Evaluation.cpp|#include "grading/Numbers.h"|ok
core|grading/Evaluation.cpp|#include "base/Errors.h"|ok
core|grading/Evaluation.cpp|#include <QString>|ok
core|grading/Evaluation.cpp|#include <sys/stat.h>|ok
core|grading/Evaluation.cpp|#include "state/ProgramState.h"|logic includes "state/ProgramState.h" of a later folder
core|grading/Evaluation.cpp|  #  include "state/ProgramState.h"|logic includes "state/ProgramState.h" of a later folder
core|grading/Evaluation.cpp|#include "windowkit/WindowKit.h"|logic includes the window header "windowkit/WindowKit.h"
core|grading/Evaluation.cpp|#include "grading/NumericFields.h"|logic includes the window header "grading/NumericFields.h"
core|grading/Evaluation.cpp|#include "Numbers.h"|"Numbers.h" names no folder (include it as "grading/Numbers.h")
core|grading/Evaluation.cpp|#include "Errors.h"|"Errors.h" names no folder (include it as "base/Errors.h")
core|grading/Evaluation.cpp|#include "Sheet.h"|"Sheet.h" names no folder (include it as "<folder>/Sheet.h" with the folder that holds it)
core|grading/Evaluation.cpp|#include "../base/Errors.h"|"../base/Errors.h" is a relative path (include it as "<folder>/<file>" from the top folder)
core|grading/Evaluation.cpp|#include "./Numbers.h"|"./Numbers.h" is a relative path (include it as "<folder>/<file>" from the top folder)
core|grading/Evaluation.cpp|#include "grading/../base/Errors.h"|"grading/../base/Errors.h" is a relative path (include it as "<folder>/<file>" from the top folder)
core|grading/Evaluation.cpp|#include <grading/Numbers.h>|<grading/Numbers.h> is a project header (include it as "grading/Numbers.h")
gui|pools/SettingsDialog.cpp|#include "pools/SettingsDialog.h"|ok
gui|pools/SettingsDialog.cpp|#include "pools/PoolState.h"|ok
gui|pools/SettingsDialog.cpp|#include "grading/Numbers.h"|ok
gui|pools/SettingsDialog.cpp|#include "state/ProgramState.h"|a window includes "state/ProgramState.h" of a later folder (two folders would include each other)
gui|app/SecondaryWindows.cpp|#include "state/ProgramState.h"|ok
gui|base/Dialog.cpp|#include "base/Errors.h"|a window file in base/ (the window kit is windowkit/)
core|windowkit/Layout.cpp|#include "base/Errors.h"|logic in windowkit/ (logic without a subsystem is base/)
core|pools/PoolState.cpp|#ifdef Q_OS_WIN|asks which system it runs on (only base/ may)
gui|app/Program.cpp|#if defined(Q_OS_UNIX)|asks which system it runs on (only base/ may)
core|base/DriveC.cpp|#ifdef Q_OS_WIN|ok
gui|pools/SettingsDialog.cpp|#include "windowkit/WindowKit.h"|ok
gui|success/SuccessGradeWindow.cpp|#include "grading/NumericFields.h"|ok
gui|success/SuccessGradeWindow.cpp|#include "grading/TargetAverageWindow.h"|includes "grading/TargetAverageWindow.h", a window of another folder
gui|success/SuccessGradeWindow.cpp|#include "printing/PrintWindow.h"|includes "printing/PrintWindow.h", a window of another folder
gui|app/SecondaryWindows.cpp|#include "printing/PrintWindow.h"|ok
gui|app/Program.cpp|#include "app/MainWindow.h"|ok
gui|pools/SettingsDialog.cpp|#include "app/MainWindow.h"|includes the main window's header "app/MainWindow.h"
gui|windowkit/WindowKit.cpp|#include "WindowKit.h"|"WindowKit.h" names no folder (include it as "windowkit/WindowKit.h")
gui|pools/SettingsDialog.cpp|#include "WindowKit.h"|"WindowKit.h" names no folder (include it as "windowkit/WindowKit.h")
gui|app/Program.cpp|#include <app/MainWindow.h>|<app/MainWindow.h> is a project header (include it as "app/MainWindow.h")
TABLE
)

failures=0
while IFS='|' read -r kind file line expected; do
    tree="$work/tree"
    rm -rf "$tree"
    core=("${core_files[@]}")
    gui=("${gui_files[@]}")
    for f in "${core[@]}" "${gui[@]}"; do
        mkdir -p "$tree/$(dirname "$f")"
        : >"$tree/$f"
    done
    mkdir -p "$tree/$(dirname "$file")"
    printf '// a file under test\n%s\n' "$line" >"$tree/$file"
    if [ "$kind" = core ]; then core+=("$file"); else gui+=("$file"); fi
    lists="$work/lists.cmake"
    (IFS=';'; printf 'set(core_files "%s")\nset(gui_files "%s")\n' "${core[*]}" "${gui[*]}") >"$lists"
    stamp="$work/stamp"
    rm -f "$stamp"

    output=$("$cmake" -DSOURCE_DIR="$tree" -DFILE_LISTS="$lists" -DSTAMP="$stamp" -P "$script" 2>&1)
    status=$?
    if [ "$expected" = ok ]; then
        if [ $status -ne 0 ] || [ ! -e "$stamp" ]; then
            echo "FAIL: $file with '$line' should pass:"; echo "$output"
            failures=$((failures + 1))
        fi
    elif [ $status -eq 0 ] || [ -e "$stamp" ] || [[ "$output" != *"$file: $expected"* ]]; then
        echo "FAIL: $file with '$line' should stop the build with \"$file: $expected\"; got ($status):"
        echo "$output"
        failures=$((failures + 1))
    fi
done <<<"$cases"

# Every fault of a run is named, not only the first.
tree="$work/tree"
rm -rf "$tree"
mkdir -p "$tree/pools"
printf '#include "Sheet.h"\n#include "app/HelpText.h"\n' >"$tree/pools/Commands.cpp"
mkdir -p "$tree/app" && : >"$tree/app/HelpText.h"
printf 'set(core_files "pools/Commands.cpp;app/HelpText.h")\nset(gui_files "")\n' >"$work/lists.cmake"
output=$("$cmake" -DSOURCE_DIR="$tree" -DFILE_LISTS="$work/lists.cmake" -P "$script" 2>&1)
if [[ "$output" != *'pools/Commands.cpp: "Sheet.h" names no folder'* ||
      "$output" != *'pools/Commands.cpp: logic includes "app/HelpText.h" of a later folder'* ]]; then
    echo "FAIL: both faults of pools/Commands.cpp should be named; got:"; echo "$output"
    failures=$((failures + 1))
fi

[ $failures -eq 0 ] && echo "every include rule holds"
exit $((failures > 0))
