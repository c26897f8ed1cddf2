# Cross build for 64-bit Windows with Debian's MinGW-w64 compilers (the posix thread model,
# which C++ threads and Qt need). Qt's host tools (moc, rcc, uic) come from the host's Qt
# of the same version: pass -DQT_HOST_PATH=/usr and the Windows Qt in CMAKE_PREFIX_PATH
# (scripts/windows.sh does both).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR AMD64)

set(NOTAKAR_MINGW x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${NOTAKAR_MINGW}-gcc-posix)
set(CMAKE_CXX_COMPILER ${NOTAKAR_MINGW}-g++-posix)
set(CMAKE_RC_COMPILER ${NOTAKAR_MINGW}-windres)
set(CMAKE_AR ${NOTAKAR_MINGW}-ar CACHE FILEPATH "")
set(CMAKE_RANLIB ${NOTAKAR_MINGW}-ranlib CACHE FILEPATH "")

# Libraries and headers only from the Windows side (the MinGW root and the prefixes given
# in CMAKE_PREFIX_PATH), programs only from the host.
set(CMAKE_FIND_ROOT_PATH /usr/${NOTAKAR_MINGW} ${CMAKE_PREFIX_PATH})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Tests run under Wine (64-bit: Debian's wine64 without the 32-bit half).
find_program(NOTAKAR_WINE NAMES wine64 wine PATHS /usr/lib/wine NO_CMAKE_FIND_ROOT_PATH)
if(NOTAKAR_WINE)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${NOTAKAR_WINE})
endif()
