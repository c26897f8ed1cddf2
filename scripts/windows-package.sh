#!/usr/bin/env bash
# The Windows program as a student gets it, from ./build-windows. scripts/windows.sh runs it
# at its end, with the folders it built or unpacked, and sets up the Wine prefix in which the
# installer is then tried; alone, after scripts/windows.sh has built ./build-windows once,
#   scripts/windows-package.sh [<Qt prefix> <libsodium prefix> <MinGW runtime folder>]
# takes the Qt and libsodium of that build (CMAKE_PREFIX_PATH in its CMakeCache.txt) and the
# cross compiler's runtime, and makes the package without trying it (no Wine prefix).
# It makes build-windows/notakar-<version>-kurulum.exe and notakar-<version>-windows.zip,
# both holding the same folder: the program, Qt in its own DLLs with the plugins it needs,
# Qt's Turkish translation, the licences; every DLL stripped of its debugging symbols. The
# installer tried under Wine: a silent install, the installed program started and ended, a
# silent uninstall that leaves the student's files.
set -euo pipefail
cd "$(dirname "$0")/.."
mingw=x86_64-w64-mingw32
out=$PWD/build-windows
usage() {
    echo "usage: scripts/windows-package.sh [<Qt prefix> <libsodium prefix> <MinGW runtime folder>]" >&2
    echo "(scripts/windows.sh builds ./build-windows and runs this at its end)" >&2
    exit 2
}
case $# in
    3) qt=$1 sodium=$2 runtime=$3 ;;
    0)
        [ -f "$out/CMakeCache.txt" ] && [ -f "$out/notakar.exe" ] \
            || { echo "No Windows build in $out: run scripts/windows.sh first." >&2; usage; }
        prefixes=$(sed -n 's/^CMAKE_PREFIX_PATH:[A-Z]*=//p' "$out/CMakeCache.txt")
        qt=${prefixes%%;*} sodium=${prefixes#*;}
        runtime=/usr/lib/gcc/$mingw/$($mingw-g++-posix -dumpversion)
        ;;
    *) usage ;;
esac
# What the installer says of the program (the version, the maker, the web address), written
# by CMake from the top CMakeLists.txt.
product=$out/product.nsh
version=$(sed -n 's/^!define VERSION "\(.*\)"$/\1/p' "$product")
folder=$out/package/Notakar
wine=/usr/lib/wine/wine64

rm -rf "$out/package"
mkdir -p "$folder"/{platforms,styles,imageformats,translations,lisanslar}
cp "$out/notakar.exe" dist/windows/notakar.ico "$folder/"
$mingw-strip "$folder/notakar.exe"
for dll in Qt6Core Qt6Gui Qt6Widgets Qt6PrintSupport; do cp "$qt/bin/$dll.dll" "$folder/"; done
cp "$sodium/bin/libsodium-23.dll" "$runtime/libstdc++-6.dll" "$runtime/libgcc_s_seh-1.dll" \
   "/usr/$mingw/lib/libwinpthread-1.dll" "$folder/"
cp "$qt/plugins/platforms/qwindows.dll" "$folder/platforms/"
cp "$qt/plugins/styles/qwindowsvistastyle.dll" "$folder/styles/"
cp "$qt/plugins/imageformats/qico.dll" "$folder/imageformats/"
# The MinGW runtime and libsodium come with their debugging symbols (libstdc++ is 23.7 MB
# with them, 2 MB without); Qt was installed stripped. What a DLL offers other files stays.
find "$folder" -name '*.dll' -exec $mingw-strip --strip-unneeded {} +
cp /usr/share/qt6/translations/qtbase_tr.qm "$folder/translations/"
# Qt looks for its plugins and translations beside the program.
printf '[Paths]\r\nPrefix = .\r\nPlugins = .\r\nTranslations = translations\r\n' >"$folder/qt.conf"
cp dist/windows/licences/*.txt "$folder/lisanslar/"
cp /usr/share/common-licenses/LGPL-3 "$folder/lisanslar/LGPL-3.txt"
cp /usr/share/common-licenses/GPL-3 "$folder/lisanslar/GPL-3.txt"
cat >"$folder/lisanslar/BENIOKU.txt" <<EOF
Notakar $version

Notakar, kendi DLL dosyalarındaki Qt 6 kitaplığını (GNU LGPL 3 lisansı:
LGPL-3.txt, GPL-3.txt; telif bilgisi: Qt-copyright.txt) ve libsodium
kitaplığını (ISC lisansı: libsodium-copyright.txt) kullanır. Qt DLL dosyaları
aynı sürümün başka bir derlemesiyle değiştirilebilir.

Ders havuzlarınız Belgeler\\Notakar klasöründe, ayarlarınız, şifreniz ve
ders programınız %LOCALAPPDATA%\\notakar\\drive_c klasöründe (programın C
sürücüsü) durur. Programı kaldırmak ders havuzlarınıza dokunmaz; C sürücüsünü
yalnızca kaldırırken siz işaretlerseniz siler.
EOF
sed -i 's/$/\r/' "$folder/lisanslar/BENIOKU.txt"

# The portable .zip: the same folder, run from wherever it is unpacked.
rm -f "$out/notakar-$version-windows.zip"
(cd "$out/package" && zip -qr "$out/notakar-$version-windows.zip" Notakar)

# The installer installs and removes exactly the files of the folder.
install_list=$out/package/files-install.nsh
uninstall_list=$out/package/files-uninstall.nsh
: >"$install_list"
: >"$uninstall_list"
while IFS= read -r dir; do
    rel=${dir#"$folder"}
    rel=${rel#/}
    win=${rel//\//\\}
    echo "SetOutPath \"\$INSTDIR${win:+\\$win}\"" >>"$install_list"
    for file in "$dir"/*; do
        [ -f "$file" ] || continue
        echo "File \"${file}\"" >>"$install_list"
        echo "Delete \"\$INSTDIR${win:+\\$win}\\$(basename "$file")\"" >>"$uninstall_list"
    done
done < <(find "$folder" -type d | sort)
find "$folder" -mindepth 1 -type d | sort -r | while IFS= read -r dir; do
    rel=${dir#"$folder"/}
    echo "RMDir \"\$INSTDIR\\${rel//\//\\}\"" >>"$uninstall_list"
done
echo 'SetOutPath "$INSTDIR"' >>"$install_list"
size_kb=$(du -sk "$folder" | cut -f1)
# The size the pages show, in MB with the decimal comma ("27,3 MB").
tenths=$(((size_kb * 10 + 512) / 1024))
size_text="$((tenths / 10)),$((tenths % 10)) MB"
installer=$out/notakar-$version-kurulum.exe
makensis -V2 -DPRODUCT="$product" -DSOURCE="$folder" -DOUTFILE="$installer" \
         -DFILES_INSTALL="$install_list" -DFILES_UNINSTALL="$uninstall_list" -DSIZE_KB="$size_kb" \
         "-DSIZE_TEXT=$size_text" dist/windows/notakar.nsi
echo "Made $installer ($(du -k "$installer" | cut -f1) kB) and $out/notakar-$version-windows.zip" \
     "($(du -k "$out/notakar-$version-windows.zip" | cut -f1) kB), of a folder of $size_kb kB"

# --- The installer tried under Wine ------------------------------------------------------
[ -n "${WINEPREFIX:-}" ] || { echo "No Wine prefix: the installer is not tried." >&2; exit 0; }
fail() { echo "Installer check failed: $*" >&2; exit 1; }
users=$WINEPREFIX/drive_c/users/$(id -un)
installed=$users/AppData/Local/Programs/Notakar
$wine "$installer" /S
[ -f "$installed/notakar.exe" ] && [ -f "$installed/uninstall.exe" ] || fail "nothing installed in $installed"
uninstall_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Notakar'
$wine reg query "$uninstall_key" /v UninstallString >/dev/null || fail "no entry in Uygulamalar ve özellikler"
# The entry names the maker, as the about window does, and the product's address.
for value in Publisher:MAKER URLInfoAbout:WEB_ADDRESS; do
    expected=$(sed -n "s/^!define ${value#*:} \"\\(.*\\)\"\$/\\1/p" "$product")
    $wine reg query "$uninstall_key" /v "${value%%:*}" | tr -d '\r' | grep -qF "$expected" \
        || fail "the entry's ${value%%:*} is not \"$expected\""
done
shortcut="$users/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Notakar.lnk"
[ -f "$shortcut" ] || fail "no Start-menu entry"
# Its description (what the menu shows as the entry's tip), held in UTF-16 in the link.
description=$(sed -n 's/^!define DESCRIPTION "\(.*\)"$/\1/p' "$product")
hex() { od -An -v -tx1 | tr -d ' \n'; }
hex <"$shortcut" | grep -qF "$(printf '%s' "$description" | iconv -f UTF-8 -t UTF-16LE | hex)" \
    || fail "the Start-menu entry has no description"

# The installed program started (offscreen: this Wine has no display) and ended: it makes
# the student's drive C and working folder and stays running until it is ended.
# The offscreen plugin is lent for the check and taken back before the uninstall.
drive=$users/AppData/Local/notakar/drive_c
cp "$qt/plugins/platforms/qoffscreen.dll" "$installed/platforms/"
$wine "$installed/notakar.exe" -platform offscreen >"$out/package/installed-run.log" 2>&1 &
program=$!
trap 'kill "$program" 2>/dev/null || true' EXIT
for _ in $(seq 60); do
    [ -f "$drive/Notakar.dll" ] && break
    sleep 0.5
done
kill -0 "$program" 2>/dev/null || fail "the installed program did not keep running"
[ -f "$drive/Notakar.dll" ] || fail "the installed program wrote no settings in $drive"
kill "$program"
wait "$program" 2>/dev/null || true
# The Wine server of the tests is kept running (persistent), so waiting for it to end
# (wineserver -w) would wait for ever: it is ended, with whatever the program left, and the
# next Wine call starts a new one.
wineserver -k 2>/dev/null || true
rm "$installed/platforms/qoffscreen.dll"
echo "The installed program started and ended."

# A pool of the student's in the working folder: the uninstaller must leave it.
documents=$users/Documents/Notakar
mkdir -p "$documents"
printf 'Fizik\r\n' >"$documents/Deneme.ntk"
$wine "$installed/uninstall.exe" /S "_?=$(winepath -w "$installed" 2>/dev/null)"
rm -f "$installed/uninstall.exe" # run in place (_?=), it cannot remove itself
rmdir "$installed" 2>/dev/null || true
[ ! -e "$installed" ] || fail "program files left in $installed: $(ls -A "$installed")"
[ -f "$drive/Notakar.dll" ] && [ -f "$documents/Deneme.ntk" ] || fail "the student's files were removed"
echo "Uninstalled: the program's files are gone, the student's files are kept."
