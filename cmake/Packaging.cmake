# `cpack -G DEB` in the build folder makes notakar_<version>_<arch>.deb. Its dependencies are
# read from the installed binary by dpkg-shlibdeps (Debian's dpkg-dev), so they name the Qt,
# libsodium and C++ runtime packages of the machine that built it; Qt's translations are
# added by name.
set(CPACK_PACKAGE_NAME notakar)
set(CPACK_PACKAGE_VENDOR "Notakar")
set(CPACK_PACKAGE_CONTACT "Notakar <notakar@users.noreply.github.com>")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "grade calculator for university students (Turkish)")
set(CPACK_PACKAGE_DESCRIPTION "Notakar works out, for up to ten courses in each of two semesters, \
the final grade still needed after the midterm, the term grade or the make-up grade needed, \
and the credit-weighted success grade with a printable transcript. The interface is Turkish.")
set(CPACK_PACKAGE_INSTALL_DIRECTORY notakar)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://github.com/notakar/notakar")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Read by no linker, so dpkg-shlibdeps cannot find it: Qt's Turkish translation, loaded at
# start so that Qt's own dialogs speak Turkish.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-translations-l10n")
set(CPACK_GENERATOR DEB)
include(CPack)
