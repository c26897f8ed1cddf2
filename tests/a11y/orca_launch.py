#!/usr/bin/python3
"""Starts Orca in this test session as /usr/bin/orca does, less its check for other copies:
that check looks for any process named "orca" of the same user on the whole machine, so two
test sessions side by side (or a student's own Orca) would stop each other. This one keeps
the name of the Python interpreter, and other sessions do not see it either.

Usage: orca_launch.py [DEBUG_FILE]"""

import sys

sys.path.insert(1, "/usr/lib/python3/dist-packages")

from orca import debug  # noqa: E402  (after the path that holds Orca)


def main():
    if len(sys.argv) > 1:
        debug.debugLevel = debug.LEVEL_ALL
        debug.eventDebugLevel = debug.LEVEL_OFF
        debug.debugFile = open(sys.argv[1], "w")
    from orca import orca
    manager = orca.getSettingsManager()
    if not manager:
        print("Orca's settings could not be read")
        return 1
    manager.activate(None, {})
    sys.path.insert(0, manager.getPrefsDir())
    return orca.main()


if __name__ == "__main__":
    sys.exit(main())
