#!/usr/bin/env bash
# The files a student carries between Linux and Windows: a pool, the settings, the system
# file with a password and the timetable. One build's pools_file_exchange writes them on a
# drive C, the other's reads them (every line and the password checked) and writes them
# back, and the bytes must not change; then the other way round. The pool, settings and
# timetable bytes of both builds must be the same (the system file differs by its salt).
#   scripts/windows-exchange.sh <first build's pools_file_exchange> <second build's>
# A program ending in .exe runs under Wine (scripts/windows.sh sets up its prefix and
# WINEPATH). Ends with status 1 at the first difference.
set -euo pipefail
first=$1 second=$2
wine=/usr/lib/wine/wine64
work=$(mktemp -d /tmp/notakar-exchange.XXXXXX)
trap 'rm -rf "$work"' EXIT
files=(Notakar.dll netlogsystm.dll Dersprog.dll "Belgelerim/Güz Dönemi.ntk")

# run <program> <write|check> <drive C folder>
run() {
    if [[ $1 == *.exe ]]; then
        NOTAKAR_DRIVE_C="Z:${3//\//\\}" "$wine" "$1" "$2"
    else
        NOTAKAR_DRIVE_C=$3 "$1" "$2"
    fi
}
# same <folder> <folder> <file...>: the files are byte for byte the same in both folders.
same() {
    local a=$1 b=$2 file
    shift 2
    for file in "$@"; do
        cmp "$a/$file" "$b/$file" || { echo "File exchange: $file differs ($a, $b)" >&2; exit 1; }
    done
}
# exchange <writer> <reader> <name>
exchange() {
    local drive=$work/$3
    run "$1" write "$drive" || { echo "File exchange: $1 could not write" >&2; exit 1; }
    cp -a "$drive" "$drive.written"
    run "$2" check "$drive" || { echo "File exchange: $2 did not read what $1 wrote" >&2; exit 1; }
    same "$drive" "$drive.written" "${files[@]}"
}
exchange "$first" "$second" first-to-second
exchange "$second" "$first" second-to-first
same "$work/first-to-second.written" "$work/second-to-first.written" \
     Notakar.dll Dersprog.dll "Belgelerim/Güz Dönemi.ntk"
echo "File exchange: the pool, settings, system and timetable files of $(basename "$first") and $(basename "$second") read and written back byte for byte, the password accepted by both."
