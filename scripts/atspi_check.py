"""Reads the main window once as a screen reader finds it, through AT-SPI, and checks it.

Run inside a private D-Bus session with an X display; starts the program given as the first
argument and ends it when done. Exits 0 when every check holds, 1 otherwise.
"""

import subprocess
import sys
import time

import pyatspi

CAPTION = "Ostrana Generator"


def find_frame(timeout=60.0):
    """The program's main window, once the accessibility registry knows it."""
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is None:
                continue
            for i in range(app.childCount):
                frame = app.getChildAtIndex(i)
                if frame is not None and frame.name == CAPTION:
                    return app, frame
        time.sleep(0.2)
    return None, None


def walk(node, depth=0):
    """Every accessible below node, depth first."""
    yield node, depth
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield from walk(child, depth + 1)


def give_focus(timeout=30.0):
    """Gives the window the keyboard focus, as a window manager does when it maps a window
    (Xvfb runs none). True once the X server has moved the focus to it."""
    try:
        found = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name",
                                f"^{CAPTION}$"], capture_output=True, text=True, timeout=timeout)
        windows = found.stdout.split()
        if not windows:
            return False
        subprocess.run(["xdotool", "windowfocus", "--sync", windows[0]], check=True,
                       timeout=timeout)
        return True
    except (subprocess.TimeoutExpired, subprocess.CalledProcessError):
        return False


def is_focused(node):
    """Whether node holds the keyboard focus. Qt marks the current page tab focused whatever has
    the focus, so a page tab counts only when its tab list has the focus."""
    if not node.getState().contains(pyatspi.STATE_FOCUSED):
        return False
    if node.getRole() == pyatspi.ROLE_PAGE_TAB:
        return node.parent is not None and node.parent.getState().contains(pyatspi.STATE_FOCUSED)
    return True


def wait_for_focus(frame, timeout=20.0):
    """The objects below frame that hold the keyboard focus, once there is one."""
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        focused = [n for n, _ in walk(frame) if is_focused(n)]
        if focused:
            return focused
        time.sleep(0.2)
    return []


def value_of(node):
    """What a screen reader reads as a field's value: its number, else its text."""
    try:
        return node.queryValue().currentValue
    except NotImplementedError:
        pass
    text = node.queryText()
    return text.getText(0, text.characterCount)


def main():
    program = sys.argv[1]
    process = subprocess.Popen([program])
    failures = []

    def check(what, seen, expected):
        mark = "ok  " if seen == expected else "FAIL"
        print(f"{mark} {what}: {seen!r}" + ("" if seen == expected else f" (expected {expected!r})"))
        if seen != expected:
            failures.append(what)

    try:
        app, frame = find_frame()
        if frame is None:
            print("FAIL the window did not appear on the accessibility bus")
            return 1
        check("application name", app.name, "Ostrana Printer")
        # Announced as an application window, not as an anonymous pane.
        check("window role", frame.getRoleName(), "frame")
        check("window caption", frame.name, CAPTION)

        # The keyboard focus once the window has it, as a screen reader announces it at start.
        check("window takes the keyboard focus", give_focus(), True)
        focused = [(n.getRoleName(), n.name) for n in wait_for_focus(frame)]
        check("focus at start", focused, [("push button", "Set Up Printer")])
        check("window active", frame.getState().contains(pyatspi.STATE_ACTIVE), True)

        nodes = list(walk(frame))
        for node, depth in nodes:
            print("  " * depth + f"{node.getRoleName()}: {node.name!r}")

        def named(role, name):
            return [n for n, _ in nodes if n.getRole() == role and n.name == name]

        labels = {n.name for n, _ in nodes if n.getRole() == pyatspi.ROLE_LABEL}
        for text in ["Howell Movement", "Mitchell Movement", "Number of Rounds",
                     "Boards Per Table", "24 Boards  2 Table Cards", "Section", "3 Cards",
                     "Boards Per Round", "Movement", "Movement: 7 Table Mitchell", "Family",
                     "Tables", "Sections", "Letters", "Even Tables", "Missing Pair",
                     "Arrow-Switch", "Status", "  Ostrana Rev 1.2"]:
            check(f"label {text!r}", text in labels, True)
        for tab in ["Howell", "Mitchell", "Movement"]:
            check(f"page tab {tab!r}", len(named(pyatspi.ROLE_PAGE_TAB, tab)), 1)
        for caption, count in [("Preview", 1), ("Preview Guides", 1), ("Set Up Printer", 1),
                               ("Print Set", 3), ("Print 1 Card", 1), ("Print Guides", 3),
                               ("Open Movement", 1)]:
            check(f"button {caption!r}", len(named(pyatspi.ROLE_PUSH_BUTTON, caption)), count)
        check("radio items", len([n for n, _ in nodes if n.getRole() == pyatspi.ROLE_RADIO_BUTTON]),
              11 + 17 + 2)
        check("radio groups", len(named(pyatspi.ROLE_PANEL, "Number of Tables")), 2)
        check("even-table group", len(named(pyatspi.ROLE_PANEL, "Even Tables")), 1)
        check("text box", len(named(pyatspi.ROLE_TEXT, "Check of the movement file")), 1)
        for field in ["Sections", "Letters", "Arrow-Switch"]:
            check(f"field {field!r}", len(named(pyatspi.ROLE_TEXT, field)), 1)
        for shown in ["Mitchell", "7", "Skip", "N/S"]:
            check(f"list {shown!r}", len(named(pyatspi.ROLE_COMBO_BOX, shown)), 1)
        checked = [n.name for n, _ in nodes if n.getRole() == pyatspi.ROLE_RADIO_BUTTON
                   and n.getState().contains(pyatspi.STATE_CHECKED)]
        check("selected items", checked, ["2", "3", "Skip"])
        for item in ["2\u00bd", "6\u00bd", "18", "13"]:
            check(f"radio item {item!r}", len(named(pyatspi.ROLE_RADIO_BUTTON, item)), 1)

        # The fields, found by the names they carry and read as a screen reader reads them.
        for name, expected in [("Number of Rounds", 3), ("Boards Per Table", 8), ("Section", "A"),
                               ("Boards Per Round", 3)]:
            fields = [n for n, _ in nodes if n.name == name and n.getRole() != pyatspi.ROLE_LABEL
                      and n.getRole() in (pyatspi.ROLE_SPIN_BUTTON, pyatspi.ROLE_TEXT,
                                          pyatspi.ROLE_ENTRY)]
            if not fields:
                check(f"field {name!r}", None, expected)
                continue
            seen = value_of(fields[0])
            if isinstance(expected, int) and isinstance(seen, (int, float)):
                seen = int(seen)
            elif isinstance(expected, int):
                seen = int(seen) if str(seen).strip().isdigit() else seen
            check(f"field {name!r}", seen, expected)
    finally:
        process.terminate()
        try:
            process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()

    if failures:
        print(f"{len(failures)} check(s) failed: {', '.join(failures)}")
        return 1
    print("every check holds")
    return 0


if __name__ == "__main__":
    sys.exit(main())
