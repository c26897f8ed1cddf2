#!/usr/bin/env bash
# The Debian mirror this machine's apt already uses, so that no script names one of its own.
#   scripts/apt-mirror.sh [suite] [apt folder]     prints the mirror, or fails saying why
#   source scripts/apt-mirror.sh; mirror=$(apt_mirror bookworm)
# The mirror is the first URI of an enabled `deb` source that carries the suite (default
# bookworm; bookworm-updates and bookworm-security are other suites), in the order apt
# reads its sources: sources.list (one-line entries, `deb [options] URI suite components`),
# then sources.list.d/ by name, its *.list files one-line and its *.sources files deb822
# (`Types:`, `URIs:`, `Suites:`, `Enabled:`). The apt folder (default /etc/apt) is for the
# tests.

# The parsers run under the C locale: under a Turkish one, awk's tolower() makes the "I" of
# "URIs" a dotless "ı".

# One-line entries: the URI of the first `deb` line with the suite.
apt_mirror_one_line() {
    LC_ALL=C awk -v suite="$1" '
        $1 != "deb" { next }
        {
            i = 2
            if ($i ~ /^\[/) {                # options: [arch=amd64 signed-by=...]
                while ($i !~ /\]$/ && i < NF) i++
                i++
            }
            if ($(i + 1) == suite && $i ~ /^(https?|ftp|file):\/\//) { print $i; exit }
        }' "$2"
}

# deb822 stanzas, separated by blank lines; a line starting with a blank continues the field
# before it.
apt_mirror_deb822() {
    LC_ALL=C awk -v suite="$1" '
        function has(list, word,    n, k, items) {
            n = split(list, items, /[ \t]+/)
            for (k = 1; k <= n; k++) if (items[k] == word) return 1
            return 0
        }
        function stanza_end(    n, k, uris) {
            if (has(types, "deb") && enabled != "no" && has(suites, suite)) {
                n = split(uris_field, uris, /[ \t]+/)
                for (k = 1; k <= n; k++)
                    if (uris[k] ~ /^(https?|ftp|file):\/\//) { print uris[k]; found = 1; exit }
            }
            types = uris_field = suites = field = ""
            enabled = "yes"
        }
        BEGIN { enabled = "yes" }
        /^#/ { next }
        /^[ \t]*$/ { stanza_end(); next }
        /^[ \t]/ { value = $0 }
        /^[^ \t]/ {
            colon = index($0, ":")
            field = tolower(substr($0, 1, colon - 1))
            value = substr($0, colon + 1)
            if (field == "enabled") enabled = ""
        }
        {
            if (field == "types") types = types " " value
            else if (field == "uris") uris_field = uris_field " " value
            else if (field == "suites") suites = suites " " value
            else if (field == "enabled") { gsub(/[ \t]/, "", value); enabled = enabled tolower(value) }
        }
        END { if (!found) stanza_end() }' "$2"
}

apt_mirror() {
    local suite=${1:-bookworm} apt=${2:-/etc/apt} file mirror
    local files=()
    [ -f "$apt/sources.list" ] && files+=("$apt/sources.list")
    for file in "$apt"/sources.list.d/*; do
        case "$file" in *.list | *.sources) [ -f "$file" ] && files+=("$file") ;; esac
    done
    for file in "${files[@]}"; do
        case "$file" in
            *.sources) mirror=$(apt_mirror_deb822 "$suite" "$file") ;;
            *) mirror=$(apt_mirror_one_line "$suite" "$file") ;;
        esac
        if [ -n "$mirror" ]; then
            echo "$mirror"
            return 0
        fi
    done
    echo "No Debian mirror for $suite in $apt/sources.list or $apt/sources.list.d/*.list," \
         "*.sources: apt needs a 'deb' source with the suite $suite (a line" \
         "'deb <mirror URI> $suite main', or a stanza with 'Types: deb', 'URIs: <mirror URI>'" \
         "and 'Suites: $suite')." >&2
    return 1
}

if [ "${BASH_SOURCE[0]}" = "$0" ]; then
    set -euo pipefail
    apt_mirror "$@"
fi
