#!/usr/bin/env bash
# scripts/apt-mirror.sh over apt folders of fixture files, in both formats: the mirror it
# finds, or its failure when there is none.   AptMirrorTest.sh <scripts/apt-mirror.sh>
set -uo pipefail
script=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# expect <case> <expected mirror, or "none"> [suite]: runs the script on $work/<case>.
expect() {
    local output status
    output=$(bash "$script" "${3:-bookworm}" "$work/$1" 2>"$work/stderr")
    status=$?
    if [ "$2" = none ]; then
        if [ $status -eq 0 ] || ! grep -q "No Debian mirror for ${3:-bookworm}" "$work/stderr"; then
            echo "FAIL $1: expected no mirror and a message, got ($status) '$output':"
            cat "$work/stderr"
            failures=$((failures + 1))
        fi
    elif [ $status -ne 0 ] || [ "$output" != "$2" ]; then
        echo "FAIL $1: expected $2, got ($status) '$output'"
        cat "$work/stderr"
        failures=$((failures + 1))
    fi
}
# put <case>/<file>: the file's text from standard input.
put() {
    mkdir -p "$(dirname "$work/$1")"
    cat >"$work/$1"
}

# One-line entries: comments, source packages, other suites and options are passed over.
put one-line/sources.list <<'END'
# deb http://commented.example/debian bookworm main
deb-src http://sources.example/debian bookworm main
deb http://security.example/debian-security bookworm-security main
deb http://updates.example/debian bookworm-updates main
deb [arch=amd64 signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] http://one.example/debian bookworm main contrib
deb http://later.example/debian bookworm main
END
expect one-line http://one.example/debian
# Options written with blanks inside the brackets.
put spaced-options/sources.list.d/debian.list <<'END'
deb [ arch=amd64 ] https://spaced.example/debian bookworm main
END
expect spaced-options https://spaced.example/debian

# deb822 stanzas: other suites, source packages and disabled stanzas are passed over; the
# first of several URIs is taken; field names in any case, comments between fields.
put deb822/sources.list.d/debian.sources <<'END'
Types: deb
URIs: http://security.example/debian-security
Suites: bookworm-security
Components: main

Types: deb-src
URIs: http://sources.example/debian
Suites: bookworm

Types: deb
URIs: http://disabled.example/debian
Suites: bookworm
Enabled: no

types: deb deb-src
# a comment inside a stanza
uris: http://first.example/debian
  http://second.example/debian
suites: bookworm-updates
  bookworm
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
END
expect deb822 http://first.example/debian
# The last stanza of a file, with no blank line after it.
printf 'Types: deb\nURIs: http://last.example/debian\nSuites: bookworm' |
    put no-final-blank/sources.list.d/debian.sources
expect no-final-blank http://last.example/debian

# apt's order: sources.list first, then sources.list.d/ by name whatever the format; files
# of other names (kept or disabled copies) are not read.
put order/sources.list <<'END'
# nothing here but comments
END
put order/sources.list.d/a-debian.list.save <<'END'
deb http://saved.example/debian bookworm main
END
put order/sources.list.d/b-debian.sources <<'END'
Types: deb
URIs: http://b.example/debian
Suites: bookworm
END
put order/sources.list.d/c-debian.list <<'END'
deb http://c.example/debian bookworm main
END
expect order http://b.example/debian
put order/sources.list <<'END'
deb http://main-list.example/debian bookworm main
END
expect order http://main-list.example/debian
# Another suite asked for.
expect order none trixie

# No source with the suite, and no sources at all: a failure that says what is missing.
put other-suites/sources.list.d/debian.sources <<'END'
Types: deb
URIs: http://security.example/debian-security
Suites: bookworm-security
END
put other-suites/sources.list <<'END'
deb http://trixie.example/debian trixie main
END
expect other-suites none
mkdir -p "$work/empty"
expect empty none

# Sourced, it gives the function to the script that sources it.
mirror=$(source "$script"; apt_mirror bookworm "$work/one-line")
[ "$mirror" = http://one.example/debian ] || { echo "FAIL sourced: got '$mirror'"; failures=$((failures + 1)); }

[ $failures -eq 0 ] && echo "every apt folder gives its mirror"
exit $((failures > 0))
