"""Reads a text of the running main window, or presses one of its buttons, as a screen reader
does, through AT-SPI.

Usage: atspi_window.py read NAME [EXPECTED [TIMEOUT]]
       atspi_window.py match NAME PATTERN [TIMEOUT]
       atspi_window.py press NAME [TIMEOUT]
Run with the program's display and session bus (DISPLAY, DBUS_SESSION_BUS_ADDRESS), the program
started with accessibility on. `read` prints the text of the accessible named NAME below the
window (a label's text, a field's contents) once it reads EXPECTED or, without it, once it is not
empty; `match` prints its whole text (its description, where a label shown shortened keeps the
whole) once the regular expression PATTERN is found in it; `press` presses the button named NAME that is showing and can be pressed. Each waits up to
TIMEOUT seconds (20). Exits 0 when done, 1 when not, 77 when the AT-SPI Python bindings are
missing.
"""

import os
import re
import sys
import time

try:
    import pyatspi
except ImportError:
    print("skipped: python3-pyatspi is not installed", file=sys.stderr)
    sys.exit(77)

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from atspi_check import find_frame, walk  # noqa: E402


def text_of(node):
    """What a screen reader reads as the node's text."""
    try:
        text = node.queryText()
        return text.getText(0, text.characterCount)
    except NotImplementedError:
        return node.description or ""


def whole_text_of(node):
    """The node's text whole: its description when it has one, else its text."""
    return node.description or text_of(node)


def pressable(node):
    """Whether node is a button on screen that can be pressed."""
    states = node.getState()
    return (node.getRole() == pyatspi.ROLE_PUSH_BUTTON and states.contains(pyatspi.STATE_SHOWING)
            and states.contains(pyatspi.STATE_ENABLED))


def main():
    verb, name = sys.argv[1], sys.argv[2]
    rest = sys.argv[3:]
    expected = rest.pop(0) if verb in ("read", "match") and rest else None
    timeout = float(rest[0]) if rest else 20.0
    deadline = time.monotonic() + timeout
    _, frame = find_frame(timeout)
    if frame is None:
        print("the window did not appear on the accessibility bus", file=sys.stderr)
        return 1
    seen = None
    while time.monotonic() < deadline:
        found = [n for n, _ in walk(frame) if n.name == name]
        if verb == "press":
            buttons = [n for n in found if pressable(n)]
            if len(buttons) == 1:
                buttons[0].queryAction().doAction(0)
                return 0
            seen = f"{len(buttons)} buttons showing"
        elif verb == "match":
            if found:
                seen = whole_text_of(found[0])
                if re.search(expected, seen):
                    print(seen)
                    return 0
        elif found:
            seen = text_of(found[0])
            if (expected is None and seen) or seen == expected:
                print(seen)
                return 0
        time.sleep(0.2)
    print(f"{name!r}: {seen!r}", file=sys.stderr)
    return 1


if __name__ == "__main__":
    sys.exit(main())
