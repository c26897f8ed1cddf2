#!/usr/bin/env bash
# scripts/check-links.sh on a small tree of pages, where it must report exactly the broken
# links, and then on the project's own README.md and docs/, where it must find none.
#   LinksTest.sh <scripts/check-links.sh> <source folder>
set -uo pipefail
script=$1 source_dir=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

mkdir -p "$work/docs/screenshots"
touch "$work/docs/screenshots/a.png"
echo "# Other" >"$work/docs/other.md"
cat >"$work/README.md" <<'END'
# Notakar
[guide](docs/kılavuz.md#dosyalar-ve-klasörler) ![picture](docs/screenshots/a.png)
[second of two](docs/kılavuz.md#notlar-1) [web](https://example.org/x#y) [self](#notakar)
`[in code](docs/none.md)` [missing page](docs/none.md) [no heading](docs/other.md#none)
[missing heading](docs/kılavuz.md#yedekleme) [third of two](docs/kılavuz.md#notlar-2)
END
cat >"$work/docs/kılavuz.md" <<'END'
# Kılavuz
## Dosyalar ve klasörler
## Notlar
## Notlar
```
## Yedekleme
```
[back](../README.md#notakar) [no picture](screenshots/b.png) [folder](screenshots)
END

output=$(bash "$script" "$work")
status=$?
expected="README.md:4: docs/none.md (no such file)
README.md:4: docs/other.md#none (no such heading in docs/other.md)
README.md:5: docs/kılavuz.md#yedekleme (no such heading in docs/kılavuz.md)
README.md:5: docs/kılavuz.md#notlar-2 (no such heading in docs/kılavuz.md)
docs/kılavuz.md:8: screenshots/b.png (no such file)
5 broken link(s)."
if [ $status -eq 0 ] || [ "$output" != "$expected" ]; then
    echo "FAIL on the fixture pages: expected a failure with"
    echo "$expected"
    echo "got ($status):"
    echo "$output"
    failures=$((failures + 1))
fi

if ! bash "$script" "$source_dir"; then
    echo "FAIL: the project's pages have broken links (above)"
    failures=$((failures + 1))
fi
exit $((failures > 0))
