#!/usr/bin/env bash
# The version is written once, in project() of the top CMakeLists.txt; the code takes it
# from base/Version.h (generated), the Windows resource and installer from CMake. This
# fails on a second written copy anywhere in the tree but the prose (README, docs/) and
# the release histories (the "Yenilikler" list of the help text, the AppStream releases),
# and when the AppStream file's newest release is not the version.
#   OneVersionTest.sh <source folder> <version>
set -euo pipefail
source_dir=$1 version=$2
escaped=${version//./\\.}
# The forms a copy takes (X.Y the version): "vX.Y", "Notakar X.Y", "notakar-X.Y-kurulum.exe",
# "notakar_X.Y_amd64.deb", "Versiyon numarası : X.Y", "VERSION=X.Y", version="X.Y".
pattern="(v|notakar[ _-]|versiy?on[^0-9]{0,20})${escaped}([^0-9]|\$)"
# Release histories name every version, this one too.
history=':[0-9]+:[[:space:]]*u"v[0-9.]+:"_s,$|:[0-9]+:[[:space:]]*<release version="'

cd "$source_dir"
found=$(find . \( -path './build*' -o -path ./.git -o -path ./docs \) -prune -o -type f \
            ! -name '*.md' ! -path ./CMakeLists.txt -print0 \
        | xargs -0 grep -InEi "$pattern" \
        | grep -vE "$history" || true)
status=0
if [ -n "$found" ]; then
    echo "The version $version is written here besides CMakeLists.txt (take it from base/Version.h or CMake):"
    echo "$found"
    status=1
fi
metainfo=dist/io.github.notakar.Notakar.metainfo.xml
newest=$(sed -n 's/.*<release version="\([^"]*\)".*/\1/p' "$metainfo" | head -1)
if [ "$newest" != "$version" ]; then
    echo "$metainfo: the newest release is \"$newest\", the program's version is $version"
    status=1
fi
[ "$status" -eq 0 ] && echo "The version $version is written once."
exit "$status"
