#!/usr/bin/env bash
# The Windows build, made here: Qt and libsodium for 64-bit Windows (MinGW-w64) once, kept in
# a cache folder; Notakar and its tests cross-built against them in ./build-windows; the core
# and window tests run under Wine with the Turkish locale's numbers (a failing test fails the
# script); then the installer notakar-<version>-kurulum.exe and the portable .zip, and the
# installer tried under Wine. Run on Debian 12:
#   scripts/windows.sh                 everything
#   scripts/windows.sh --no-installer  build and tests only
# NOTAKAR_WINDOWS_CACHE: the cache folder (default ~/.cache/notakar-windows); NOTAKAR_JOBS:
# build jobs (default: every core). Where ../shared/windows/ beside the clone (or the folder
# NOTAKAR_WINDOWS_PREBUILT) holds the
# prebuilt archives of the same Qt and libsodium (checked by their sha256), they are
# unpacked instead of built: about 38 minutes of Qt build on 2 cores saved.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD

installer=yes
for arg in "$@"; do
    case "$arg" in
        --no-installer) installer=no ;;
        *) echo "usage: scripts/windows.sh [--no-installer]" >&2; exit 2 ;;
    esac
done

source scripts/packages.sh
# The cross compiler, Wine, NSIS; the host's Qt tools of the same version as the Windows Qt
# (a cross build of Qt 6 runs the host's moc, rcc and uic); GoogleTest's sources; Qt's
# Turkish translation and DejaVu for the offscreen tests; what building Qt and libsodium
# from Debian's sources takes (dpkg-dev unpacks them, autotools build libsodium).
install_missing cmake ninja-build pkg-config g++-mingw-w64-x86-64-posix mingw-w64-tools \
                wine64 nsis zip xz-utils qt6-base-dev qt6-base-dev-tools googletest \
                qt6-translations-l10n fonts-dejavu-core locales dpkg-dev autoconf automake \
                libtool imagemagick

jobs=${NOTAKAR_JOBS:-$(nproc)}
cache=${NOTAKAR_WINDOWS_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/notakar-windows}
shared=${NOTAKAR_WINDOWS_PREBUILT:-$root/../shared/windows}
mingw=x86_64-w64-mingw32
toolchain=$root/cmake/MinGW64Toolchain.cmake

# What the Windows Qt holds: Core, Gui, Widgets, PrintSupport and Test, shared, with its
# bundled image and font libraries; nothing the program does not use.
qt_version=6.4.2
qt_options=(-xplatform win32-g++ -qt-host-path /usr -release -shared
            -nomake examples -nomake tests -no-dbus -no-opengl -no-feature-vulkan
            -no-feature-sql -no-feature-network -no-feature-xml -no-feature-concurrent
            -no-feature-tabletevent -no-icu -no-fontconfig
            -qt-zlib -qt-pcre -qt-libpng -qt-libjpeg -qt-harfbuzz -qt-freetype
            -qt-doubleconversion)
qt_archive=qt-$qt_version-mingw.tar.xz
qt_archive_sha256=b60c542b770f854a3b69c30769582b75bf682df9a33de3c477e2a4971c7c3d6c
sodium_version=1.0.18
sodium_archive=libsodium-$sodium_version-mingw.tar.xz
sodium_archive_sha256=93212bb6ff39fad7e5af6566134804aa2c994d6c0e5a5f8508e4f7e54a39de19

# The cache folder of a library: its version and a key of what it was built with (options
# and compiler), so that a change of either builds it anew.
cache_key() {
    { echo "$*"; $mingw-g++-posix --version | head -1; } | sha256sum | cut -c1-12
}
qt_prefix=$cache/qt-$qt_version-$(cache_key "${qt_options[*]}")
sodium_prefix=$cache/libsodium-$sodium_version-$(cache_key "--host=$mingw")

# unpack_prebuilt <archive> <sha256> <folder it unpacks to> <prefix>: true when the archive
# is in ../shared/windows with the right checksum and is now unpacked at the prefix.
unpack_prebuilt() {
    local archive=$shared/$1 sha=$2 inner=$3 prefix=$4
    [ -f "$archive" ] || return 1
    if [ "$(sha256sum "$archive" | cut -d' ' -f1)" != "$sha" ]; then
        echo "$archive: wrong sha256, building from source instead" >&2
        return 1
    fi
    local work
    work=$(mktemp -d "$cache/unpack.XXXXXX")
    tar -xJf "$archive" -C "$work"
    mv "$work/$inner" "$prefix"
    rmdir "$work"
    echo "Unpacked $1 to $prefix"
}

# fetch_source <package> <folder>: Debian's source of the package, unpacked in the folder,
# through a private apt configuration with a deb-src entry for this machine's mirror (the
# system's apt configuration is left alone).
fetch_source() {
    local package=$1 work=$2 mirror apt
    mirror=$(bash scripts/apt-mirror.sh bookworm)
    apt=$work/apt
    mkdir -p "$apt/sources" "$apt/lists/partial" "$apt/cache/archives/partial"
    echo "deb-src $mirror bookworm main" >"$apt/sources/sources.list"
    local options=(-o Dir::Etc::SourceList=/dev/null -o "Dir::Etc::SourceParts=$apt/sources"
                   -o "Dir::State::Lists=$apt/lists" -o "Dir::Cache=$apt/cache")
    apt-get "${options[@]}" update -qq
    (cd "$work" && apt-get "${options[@]}" source -qq "$package")
}

build_qt() {
    local work=$cache/build-qt
    rm -rf "$work" && mkdir -p "$work"
    fetch_source qt6-base "$work"
    local source
    source=$(find "$work" -maxdepth 1 -type d -name 'qt6-base-*' | head -1)
    mkdir -p "$work/build"
    (cd "$work/build" && "$source/configure" -prefix "$qt_prefix.partial" "${qt_options[@]}" -- \
        -G Ninja "-DCMAKE_TOOLCHAIN_FILE=$toolchain" \
        -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake)
    cmake --build "$work/build" --parallel "$jobs"
    cmake --install "$work/build" --strip
    mv "$qt_prefix.partial" "$qt_prefix"
    rm -rf "$work"
}

build_sodium() {
    local work=$cache/build-sodium
    rm -rf "$work" && mkdir -p "$work"
    fetch_source libsodium "$work"
    local source
    source=$(find "$work" -maxdepth 1 -type d -name 'libsodium-*' | head -1)
    (cd "$source" && autoreconf -fi && ./configure --host=$mingw CC=$mingw-gcc-posix \
        --prefix="$sodium_prefix.partial" && make -j"$jobs" && make install)
    mv "$sodium_prefix.partial" "$sodium_prefix"
    # Its pkg-config file names the prefix it was built for, the .partial one.
    sed -i "s|^prefix=.*|prefix=$sodium_prefix|" "$sodium_prefix/lib/pkgconfig/libsodium.pc"
    rm -rf "$work"
}

mkdir -p "$cache"
if [ ! -d "$qt_prefix" ]; then
    unpack_prebuilt "$qt_archive" "$qt_archive_sha256" qt-mingw "$qt_prefix" || build_qt
fi
if [ ! -d "$sodium_prefix" ]; then
    unpack_prebuilt "$sodium_archive" "$sodium_archive_sha256" sodium-mingw "$sodium_prefix" || build_sodium
fi
# Qt's Turkish translation is the same file on every platform.
mkdir -p "$qt_prefix/translations"
cp /usr/share/qt6/translations/qtbase_tr.qm "$qt_prefix/translations/"

# Notakar and its tests.
export PKG_CONFIG_LIBDIR=$sodium_prefix/lib/pkgconfig
cmake -S . -B build-windows -G Ninja "-DCMAKE_TOOLCHAIN_FILE=$toolchain" \
      "-DCMAKE_PREFIX_PATH=$qt_prefix;$sodium_prefix" -DQT_HOST_PATH=/usr -DCMAKE_BUILD_TYPE=Release
cmake --build build-windows --parallel "$jobs"

# A Wine of this run's own, without a display: Qt's variables set in its registry (Wine
# passes none of the QT_* variables), the fonts of the offscreen tests from Debian's DejaVu,
# the DLLs found through WINEPATH.
wine=/usr/lib/wine/wine64
winetemp=$(mktemp -d /tmp/notakar-wine.XXXXXX)
export WINEPREFIX=$winetemp/prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
cleanup() {
    wineserver -k 2>/dev/null || true
    rm -rf "$winetemp"
}
trap cleanup EXIT
winpath() { echo "Z:${1//\//\\}"; }
$wine wineboot -i >/dev/null 2>&1
$wine reg add 'HKCU\Software\Wine\Drivers' /v Graphics /d null /f >/dev/null
for setting in QT_FORCE_STDERR_LOGGING=1 "QT_QPA_FONTDIR=$(winpath /usr/share/fonts/truetype/dejavu)"; do
    $wine reg add 'HKCU\Environment' /v "${setting%%=*}" /d "${setting#*=}" /f >/dev/null
done
runtime=/usr/lib/gcc/$mingw/$($mingw-g++-posix -dumpversion)
export WINEPATH="$(winpath "$qt_prefix/bin");$(winpath "$sodium_prefix/bin");$(winpath "$runtime");$(winpath /usr/$mingw/lib)"
wineserver -p 2>/dev/null || true # one server for every test, ended at the exit

source scripts/locales.sh
echo "=== Windows tests under Wine, LANG=tr_TR.UTF-8 ==="
LANG=tr_TR.UTF-8 LC_ALL=tr_TR.UTF-8 ctest --test-dir build-windows --output-on-failure -j "$jobs" \
    --timeout 300

# Saves that the disk cannot take, with real failures: the Wine process under a file size
# limit (SIGXFSZ ignored, as the program does on Linux, so that a write past the limit
# fails as on a full disk), then drive C on a full 64 KiB tmpfs (where mounting is allowed).
echo "=== Windows saves that the disk cannot take, under Wine ==="
save_case=(build-windows/base_windows_save_test.exe --gtest_filter=WindowsSave.ASaveTheDiskCannotHold*)
# A Wine server of its own outside the limit, kept until the end, so that none is started
# under it.
wineserver -k 2>/dev/null || true
wineserver -p
mkdir -p "$winetemp/limited"
NOTAKAR_TEST_SMALL_DRIVE=$(winpath "$winetemp/limited") \
    bash -c 'trap "" XFSZ; exec prlimit --fsize=65536 "$@"' limited $wine "${save_case[@]}"
mkdir -p "$winetemp/full"
if mount -t tmpfs -o size=64k notakar-full "$winetemp/full" 2>/dev/null; then
    status=0
    NOTAKAR_TEST_SMALL_DRIVE=$(winpath "$winetemp/full") $wine "${save_case[@]}" || status=$?
    umount "$winetemp/full"
    [ "$status" -eq 0 ] || exit "$status"
else
    echo "No tmpfs could be mounted here (no right to mount): the full-disk case is left out."
fi

# The files a student carries between the platforms: written by the Linux build, read and
# written back by the Windows build under Wine byte for byte, the password accepted, and the
# other way round. The Linux side is the helper of ./build (CI's Linux stage made ./build;
# here only that program and the core library are built, if need be). Under the Turkish
# locale: Wine names the host's files through the locale's character set.
echo "=== Linux <-> Windows file exchange ==="
# The Linux build must not see the Windows libsodium that PKG_CONFIG_LIBDIR names.
[ -f build/build.ninja ] || env -u PKG_CONFIG_LIBDIR cmake -S . -B build -G Ninja >/dev/null
env -u PKG_CONFIG_LIBDIR cmake --build build --target pools_file_exchange --parallel "$jobs" >/dev/null
LANG=tr_TR.UTF-8 LC_ALL=tr_TR.UTF-8 bash scripts/windows-exchange.sh build/tests/pools/pools_file_exchange build-windows/pools_file_exchange.exe

[ "$installer" = yes ] || exit 0
bash scripts/windows-package.sh "$qt_prefix" "$sodium_prefix" "$runtime"
