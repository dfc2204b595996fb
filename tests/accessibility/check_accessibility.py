#!/usr/bin/python3
"""Checks Kurvex the way a screen reader and a keyboard user meet it.

Drives the real program through the accessibility tree (AT-SPI): every
control must carry a name a screen reader can say and the role and actions
that go with it, and Tab must walk the controls of each window in its tab
order. Runs on the X display in DISPLAY with the accessibility bus of the
current D-Bus session; run.sh provides both.

    check_accessibility.py <build folder>

Exit code 0 when every check passes, 1 otherwise.
"""

import os
import shutil
import subprocess
import sys
import tempfile
import time
from collections import Counter
from dataclasses import dataclass

import pyatspi
from gi.repository import GLib

# Seconds to wait for a window, a control or a focus change to appear.
TIMEOUT = 15

# What a wait sleeps at most before it looks again at what sends no event on
# the accessibility bus: a process starting, a window on the X display, a file.
QUIET_SECONDS = 0.1

# Roles of the controls a user can reach and operate.
CONTROL_ROLES = {"push button", "text", "radio button", "scroll bar", "image", "link", "chart"}

failures = []


class CheckFailed(Exception):
    """A check after which the remaining ones cannot run."""


def end_process(process):
    """Asks a process to end, then makes it, if it is still running."""
    if process.poll() is None:
        process.terminate()
        try:
            process.wait(timeout=5)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()


def check(condition, message):
    if not condition:
        failures.append(message)
        print("FAIL:", message, flush=True)
    return condition


def check_equal(actual, expected, what):
    return check(actual == expected, f"{what}\n    expected {expected}\n    got      {actual}")


# --- The accessibility tree -------------------------------------------------

_main_context = GLib.MainContext.default()


def pump_events():
    while _main_context.pending():
        _main_context.iteration(False)


def wait_for_event(seconds):
    """Returns when the next event arrives, or after the given seconds."""
    woken = GLib.timeout_add(int(seconds * 1000), lambda: False)
    _main_context.iteration(True)
    source = _main_context.find_source_by_id(woken)
    if source is not None:
        source.destroy()


def wait_for(what, probe, timeout=TIMEOUT):
    """Asks probe after every event until it gives something true; the tree
    changes under us, so an object that goes away while probed only means:
    not yet."""
    deadline = time.monotonic() + timeout
    while True:
        pump_events()
        try:
            found = probe()
        except GLib.Error:
            found = None
        if found:
            return found
        remaining = deadline - time.monotonic()
        if remaining <= 0:
            raise CheckFailed(f"timed out after {timeout} s waiting for {what}")
        wait_for_event(min(remaining, QUIET_SECONDS))


def listen_to_changes():
    """Events that tell the tree or a control changed: listening to them is
    what wakes a wait as soon as they arrive."""
    for event in ("object:children-changed", "object:state-changed", "object:property-change",
                  "object:text-changed", "object:value-changed", "window"):
        pyatspi.Registry.registerEventListener(ignore_event, event)


def ignore_event(_event):
    pass


def descendants(node):
    for child in node:
        if child is not None:
            yield child
            yield from descendants(child)


def has_state(node, state):
    return node.getState().contains(state)


def showing(node):
    return has_state(node, pyatspi.STATE_SHOWING)


def describe(node):
    return (node.getRoleName(), node.name) if node is not None else None


def find(root, role, name):
    """The showing object of that role and name below root, or None."""
    for node in descendants(root):
        if node.getRoleName() == role and node.name == name and showing(node):
            return node
    return None


def require(root, role, name):
    return wait_for(f'{role} "{name}"', lambda: find(root, role, name))


def action_names(node):
    try:
        actions = node.queryAction()
    except NotImplementedError:
        return []
    return [actions.getName(i) for i in range(actions.nActions)]


def do_action(node, action):
    names = action_names(node)
    if action not in names:
        raise CheckFailed(f"{describe(node)} offers no action {action!r}, only {names}")
    node.queryAction().doAction(names.index(action))


def labels_of(node):
    return [
        relation.getTarget(i).name
        for relation in node.getRelationSet()
        if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY
        for i in range(relation.getNTargets())
    ]


def text_of(node):
    return node.queryText().getText(0, -1)


def trace_words(area):
    """Where the trace stands, in words: the first line of the plot area's text."""
    return text_of(area).split("\n")[0]


def braille_graph(f):
    """The curve y = f(x) as a braille graph display draws it, worked out here:
    40 eight-dot cells across x from -15 to 15, two columns a cell, each
    column a dot at one of four heights of y from -12 to 11 (dots 7 and 8
    lowest, then 3 and 6, 2 and 5, 1 and 4), none where y is off the grid."""
    left, right = (0x40, 0x04, 0x02, 0x01), (0x80, 0x20, 0x10, 0x08)
    cells = [0] * 40
    for column in range(80):
        y = f(-15 + (column + 0.5) * 30 / 80)
        if -12 <= y <= 11:
            cells[column // 2] |= (left, right)[column % 2][min(3, int((y + 12) / 23 * 4))]
    return "".join(chr(0x2800 + cell) for cell in cells)


def showing_controls(window):
    """The controls shown that can take the focus (a text box's own scroll
    bar, for one, cannot)."""
    return [node for node in descendants(window)
            if node.getRoleName() in CONTROL_ROLES and showing(node) and has_state(node, pyatspi.STATE_FOCUSABLE)]


def focused_control(window):
    for node in showing_controls(window):
        if has_state(node, pyatspi.STATE_FOCUSED):
            return node
    return None


# --- The program and the keyboard -------------------------------------------


class Program:
    """A copy of Kurvex in a folder of its own, holding the given answer to
    the terms in its agree.dat, running until closed. The desktop's handler
    for web addresses only notes what it is asked to open."""

    def __init__(self, build_folder, agreement):
        self.folder = tempfile.mkdtemp(prefix="kurvex-accessibility-")
        for name in ("kurvex", "license.txt"):
            shutil.copy2(os.path.join(build_folder, name), self.folder)
        with open(os.path.join(self.folder, "agree.dat"), "wb") as agree:
            agree.write(agreement.encode() + b"\r\n")
        handlers = os.path.join(self.folder, "handlers")
        os.mkdir(handlers)
        self._opened = os.path.join(self.folder, "opened.txt")
        opener = os.path.join(handlers, "xdg-open")
        with open(opener, "w") as script:
            script.write(f'#!/bin/bash\nset -euo pipefail\nprintf "%s\\n" "$1" >>"{self._opened}"\n')
        os.chmod(opener, 0o755)
        environment = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                           PATH=handlers + os.pathsep + os.environ.get("PATH", ""))
        self.process = subprocess.Popen([os.path.join(self.folder, "kurvex")], cwd=self.folder, env=environment)
        try:
            self.app = wait_for("Kurvex on the accessibility bus", self._application)
        except BaseException:
            self.close()
            raise

    def _application(self):
        if self.process.poll() is not None:
            raise CheckFailed(f"Kurvex ended early with exit code {self.process.returncode}")
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.get_process_id() == self.process.pid and app.childCount > 0:
                return app
        return None

    def opened(self):
        """The addresses the program asked the desktop to open so far."""
        try:
            with open(self._opened) as opened:
                return opened.read().splitlines()
        except FileNotFoundError:
            return []

    def window(self, title):
        """A top-level window of the program, whatever its role."""
        return wait_for(f'the window "{title}"',
                        lambda: next((w for w in self.app if w.name == title and showing(w)), None))

    def close(self):
        end_process(self.process)
        shutil.rmtree(self.folder, ignore_errors=True)

    def __enter__(self):
        return self

    def __exit__(self, *exception):
        self.close()


class Keyboard:
    """Types into the program and follows the focus as a screen reader does:
    through the accessibility events that announce a newly focused object."""

    def __init__(self):
        self._focused = []
        pyatspi.Registry.registerEventListener(self._on_focus, "object:state-changed:focused")

    def _on_focus(self, event):
        if event.detail1:
            self._focused.append(event.source)

    def activate(self, program, title_pattern):
        """Gives the program's window the keyboard focus (there is no window
        manager to do it)."""

        def window_id():
            found = subprocess.run(
                ["xdotool", "search", "--onlyvisible", "--pid", str(program.process.pid), "--name", title_pattern],
                capture_output=True, text=True, timeout=TIMEOUT)
            return found.stdout.split()[0] if found.stdout.split() else None

        window = wait_for(f"an X window titled {title_pattern}", window_id)
        subprocess.run(["xdotool", "windowfocus", "--sync", window], check=True, timeout=TIMEOUT)

    @staticmethod
    def press(key):
        subprocess.run(["xdotool", "key", key], check=True, timeout=TIMEOUT)

    def move_focus(self, key):
        """Presses the key and gives the object that has the focus afterwards,
        or None when the focus did not move."""
        pump_events()
        self._focused.clear()
        self.press(key)
        try:
            wait_for(f"the focus to move after {key}", lambda: self._focused, timeout=5)
        except CheckFailed:
            return None
        # One key may move the focus through several objects: the last counts.
        # The program answers a call only after the key is handled, and its
        # answer comes after every event it sent before.
        try:
            self._focused[-1].queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        except GLib.Error:
            pass
        pump_events()
        return self._focused[-1]


def wait_for_focus(window, expected, why):
    """Checks that the focus settles on the control described by expected."""
    try:
        wait_for(f"the focus on {expected}", lambda: describe(focused_control(window)) == expected)
    except CheckFailed:
        check_equal(describe(focused_control(window)), expected, f"focus {why}")


def tab_to(keyboard, role, presses=40):
    """Presses Tab until a control of the role has the focus, and gives it."""
    for _ in range(presses):
        reached = describe(keyboard.move_focus("Tab"))
        if reached is None or reached[0] == role:
            return reached
    return None


def check_tab_cycle(keyboard, window_name, cycle):
    """From the first control of cycle, which has the focus, Tab goes through
    the others in order and back to the first."""
    reached = [describe(keyboard.move_focus("Tab")) for _ in cycle]
    check_equal(reached, cycle[1:] + cycle[:1], f"{window_name}: the controls Tab reaches, in order")


def check_controls_are_named(window, window_name):
    """Every control shown says what it is and offers what it does."""
    expected_actions = {"push button": "Press", "radio button": "Toggle", "link": "Press"}
    for control in showing_controls(window):
        role = control.getRoleName()
        check(control.name.strip() != "", f"{window_name}: a {role} without a name")
        if role in expected_actions:
            check(expected_actions[role] in action_names(control),
                  f'{window_name}: {role} "{control.name}" offers no {expected_actions[role]} action')


# --- The plot window ----------------------------------------------------------

LINE, CIRCLE, ELLIPSE, PARABOLA, HYPERBOLA, CUBIC = "Line", "Circle", "Ellipse", "Parabola", "Hyperbola", "Cubic"
CONICS = {ELLIPSE, HYPERBOLA}


@dataclass(frozen=True)
class Control:
    role: str
    name: str
    panels: frozenset = None   # the equations that show it; None: always shown
    labelled: bool = False     # named by the label above it
    group: str = None          # option buttons: the group they select within

    def shown_with(self, equation):
        return self.panels is None or equation in self.panels


def button(name, *equations):
    return Control("push button", name, frozenset(equations) if equations else None)


def box(label, *equations):
    return Control("text", label, frozenset(equations), labelled=True)


def option(name, group):
    return Control("radio button", name, group=group)


# The plot window's controls in tab order.
PLOT_TAB_ORDER = [
    button("Line Plot", LINE), box("Slope:(m)", LINE), box("Y-Intercept (b)", LINE),
    button("Clear Plot"),
    button("Circle Plot", CIRCLE), box("X-Center (h)", CIRCLE), box("Y-Center (k)", CIRCLE), box("Radius (r)", CIRCLE),
    button("Parabola Plot", PARABOLA), box("Contour (k)", PARABOLA), box("x -Intercept (a)", PARABOLA),
    box("y-Intercept (b)", PARABOLA),
    button("Ellipse Plot", ELLIPSE), box("X-Axis (a)", *CONICS), box("Y-Axis (b)", *CONICS),
    box("X-Center (h)", *CONICS), box("Y-Center (k)", *CONICS),
    button("Hyperbola Plot", HYPERBOLA),
    button("Cubic Plot", CUBIC), box("Contour (a)", CUBIC), box("X-Center (h)", CUBIC), box("Y-Center (k)", CUBIC),
    *(option(name, "equation") for name in (LINE, CIRCLE, ELLIPSE, PARABOLA, HYPERBOLA, CUBIC)),
    Control("scroll bar", "Horizontal red line, y = 11"), Control("scroll bar", "Vertical red line, x = -15"),
    Control("text", "X"), Control("text", "Y"),
    *(option(name, "colour") for name in ("Black", "Red", "Green", "Blue", "Magenta", "Cyan")),
    button("Reset Red Lines"),
    Control("chart", "Plot"),
]


def plot_tab_cycle(equation, equation_stop, colour_stop="Black"):
    """What Tab reaches in the plot window with the equation's panel shown:
    hidden controls are passed over, and of each group of option buttons only
    one is a tab stop (the arrow keys move within the group)."""
    stops = {"equation": equation_stop, "colour": colour_stop}
    return [(c.role, c.name) for c in PLOT_TAB_ORDER
            if c.shown_with(equation) and (c.group is None or c.name == stops[c.group])]


def rotated_to(cycle, first):
    start = cycle.index(first)
    return cycle[start:] + cycle[:start]


def check_plot_panel(plot, equation):
    """The controls shown with the equation's panel, their names and labels."""
    window_name = f"plot window ({equation})"
    shown = showing_controls(plot)
    check_equal(sorted(Counter(describe(c) for c in shown).items()),
                sorted(Counter((c.role, c.name) for c in PLOT_TAB_ORDER if c.shown_with(equation)).items()),
                f"{window_name}: the controls shown")
    check_controls_are_named(plot, window_name)
    labelled = {c.name for c in PLOT_TAB_ORDER if c.labelled and c.shown_with(equation)}
    for control in shown:
        if control.getRoleName() == "text" and control.name in labelled:
            check_equal(labels_of(control), [control.name], f'{window_name}: the label of box "{control.name}"')


def check_red_lines(plot, keyboard):
    """The bars say which line they move and where it stands on the grid, and
    move it from the keyboard; the readouts say which coordinate they show."""
    for name, lies_flat, limits in (("Vertical red line, x = -15", True, (1000, 10000)),
                                    ("Horizontal red line, y = 11", False, (200, 7100))):
        bar = require(plot, "scroll bar", name)
        extents = bar.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        check((extents.width > extents.height) == lies_flat, f'scroll bar "{name}" is the other bar: {extents}')
        # The name says where the line is; the value, for a program, is in twips.
        value = bar.queryValue()
        check_equal((value.minimumValue, value.maximumValue), limits, f'the range of scroll bar "{name}"')
    x_readout, y_readout = require(plot, "text", "X"), require(plot, "text", "Y")
    check_equal((text_of(x_readout), text_of(y_readout)), ("-15", "11"), "the readouts X and Y at the start")

    bar = require(plot, "scroll bar", "Vertical red line, x = -15")
    do_action(bar, "SetFocus")
    wait_for_focus(plot, ("scroll bar", "Vertical red line, x = -15"), "after focusing the bar")
    keyboard.press("Right")
    wait_for("the X readout to follow the bar", lambda: text_of(x_readout) == "-14.9966666666667", timeout=5)
    # Page Down moves the line a whole grid unit.
    keyboard.press("Next")
    wait_for("the X readout to move a grid unit", lambda: text_of(x_readout) == "-13.9966666666667", timeout=5)
    wait_for("the bar to say where its line went", lambda: bar.name == "Vertical red line, x = -14", timeout=5)
    # A program sets the value: the line and its readout follow.
    bar.queryValue().currentValue = 6100
    wait_for("the X readout to follow a value set", lambda: text_of(x_readout) == "2", timeout=5)


def check_plot_area(plot, keyboard):
    """The plot area: the last tab stop, named "Plot", its description saying
    in short what is plotted and its text where the trace stands as it walks
    along the curve."""
    area = require(plot, "chart", "Plot")
    check_equal(area.description, "Nothing plotted; x from -15 to 15, y from -12 to 11",
                "the plot area's description before a plot")
    do_action(require(plot, "push button", "Line Plot"), "Press")
    wait_for("the plot area to describe the line", lambda: "line" in area.description.lower(), timeout=5)
    do_action(require(plot, "push button", "Reset Red Lines"), "SetFocus")
    wait_for_focus(plot, ("push button", "Reset Red Lines"), 'after focusing "Reset Red Lines"')
    check_equal(describe(keyboard.move_focus("Tab")), ("chart", "Plot"), 'focus after Tab from "Reset Red Lines"')
    check_equal(trace_words(area), "black line, enters the grid, x -12, y -12", "the plot area: where the trace starts")
    keyboard.press("Right")
    wait_for("the trace to step along the line", lambda: trace_words(area) == "x -11.9, y -11.9", timeout=5)
    keyboard.press("ctrl+Right")
    wait_for("the trace to jump to the intercepts",
             lambda: trace_words(area) == "x-intercept, y-intercept, x 0, y 0", timeout=5)
    # The line a braille display shows: the curve in braille, the caret on
    # the trace's cell (x = 0 lies in the 21st of the 40 cells).
    words, braille = text_of(area).split("\n")
    check_equal(braille, braille_graph(lambda x: x), "the plot area's braille line of y = x")
    check_equal(area.queryText().caretOffset - len(words) - 1, 20, "the braille line's caret at the trace")


def check_plot_window(program, keyboard):
    frame = program.window("Kurvex - [Welcome]")
    # With no window manager to maximize it, the frame fills the screen itself.
    screen = subprocess.run(["xdotool", "getdisplaygeometry"], capture_output=True, text=True, check=True,
                            timeout=TIMEOUT).stdout.split()
    extents = frame.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    check_equal((extents.x, extents.y, extents.width, extents.height), (0, 0, *map(int, screen)),
                "the frame's place on the screen")
    keyboard.activate(program, "^Kurvex")
    menu = [describe(item) for item in descendants(frame) if item.getRoleName() == "menu item" and showing(item)]
    check_equal(menu, [("menu item", name) for name in ("Help", "Kurvex", "About", "Exit")], "the frame's menu")

    do_action(require(frame, "menu item", "Kurvex"), "Press")
    plot = require(frame, "frame", "Plot")
    require(plot, "push button", "Line Plot")
    check_plot_panel(plot, LINE)
    colours = require(plot, "panel", "Plot Color")
    for colour in ("Black", "Red", "Green", "Blue", "Magenta", "Cyan"):
        check_equal(labels_of(find(colours, "radio button", colour)), ["Plot Color"],
                    f'the group named with option "{colour}"')
    for equation in (LINE, CIRCLE, ELLIPSE, PARABOLA, HYPERBOLA, CUBIC):
        check_equal(labels_of(find(plot, "radio button", equation)), ["Select Equation"],
                    f'the group named with option "{equation}"')
    check(has_state(find(plot, "radio button", LINE), pyatspi.STATE_CHECKED), 'option "Line" is not selected')
    check(has_state(find(plot, "radio button", "Black"), pyatspi.STATE_CHECKED), 'option "Black" is not selected')

    # The window opens with the focus on "Line Plot".
    wait_for_focus(plot, ("push button", "Line Plot"), "when the plot window opens")
    check_tab_cycle(keyboard, "plot window (Line)", plot_tab_cycle(LINE, LINE))
    check_plot_area(plot, keyboard)

    # A screen reader switches the equation through the option's action.
    for equation in (CIRCLE, ELLIPSE, PARABOLA, HYPERBOLA, CUBIC):
        option_button = require(plot, "radio button", equation)
        do_action(option_button, "Toggle")
        require(plot, "push button", f"{equation} Plot")
        wait_for(f'"{LINE} Plot" to hide', lambda: find(plot, "push button", f"{LINE} Plot") is None)
        check_plot_panel(plot, equation)
        # Selected without the focus, the option is still its group's tab stop.
        plot_button = ("push button", f"{equation} Plot")
        do_action(require(plot, *plot_button), "SetFocus")
        wait_for_focus(plot, plot_button, f'after focusing "{equation} Plot"')
        check_equal(tab_to(keyboard, "radio button"), ("radio button", equation),
                    f'plot window ({equation}): the option Tab reaches after "{equation} Plot"')
        do_action(option_button, "SetFocus")
        wait_for_focus(plot, ("radio button", equation), f'after focusing option "{equation}"')
        cycle = rotated_to(plot_tab_cycle(equation, equation), ("radio button", equation))
        check_tab_cycle(keyboard, f"plot window ({equation})", cycle)

    # The arrow keys select the equation above or below the selected one.
    check_equal(describe(keyboard.move_focus("Up")), ("radio button", HYPERBOLA), f'focus after Up from "{CUBIC}"')
    require(plot, "push button", "Hyperbola Plot")

    check_red_lines(plot, keyboard)
    do_action(require(frame, "menu item", "Exit"), "Press")
    program.window("Kurvex - [Welcome]")


# --- The about window ---------------------------------------------------------


def check_about_window(program, keyboard):
    """Opened from the keyboard through the frame's menu."""
    frame = program.window("Kurvex - [Welcome]")
    keyboard.activate(program, "^Kurvex")
    check_equal(describe(keyboard.move_focus("alt")), ("menu item", "Help"), "focus after Alt in the frame")
    check_equal(describe(keyboard.move_focus("Right")), ("menu item", "Kurvex"), "focus after Right in the menu")
    check_equal(describe(keyboard.move_focus("Right")), ("menu item", "About"), "focus after Right in the menu")
    keyboard.press("Return")
    about = require(frame, "frame", "About Kurvex")

    shown = {describe(c) for c in showing_controls(about)}
    for control in (("push button", "OK"), ("push button", "System Info..."),
                    ("image", "Tolvane Associates logo")):
        check(control in shown, f"about window: no {control}")
    link = ("link", "http://www.tolvane.example")
    check_equal([describe(c) for c in showing_controls(about) if c.getRoleName() == "link"], [link],
                "about window: the links")
    check_controls_are_named(about, "about window")

    # The link comes after the controls that were there before it, and Enter opens it.
    wait_for_focus(about, ("push button", "OK"), "when the about window opens")
    check_tab_cycle(keyboard, "about window",
                    [("push button", "OK"), ("push button", "System Info..."), ("image", "Tolvane Associates logo"),
                     link])
    check_equal(tab_to(keyboard, "link"), link, "about window: Tab to the link")
    keyboard.press("Return")
    wait_for("the address to be opened by Enter", lambda: program.opened() == [link[1]], timeout=5)
    check(find(frame, "frame", "About Kurvex") is not None, "about window: gone after opening the link")
    keyboard.press("Escape")
    program.window("Kurvex - [Welcome]")


# --- The help pages -------------------------------------------------------------


def centre(letter, axis):
    return f"{letter} = center location on the {axis} axis"


# What a screen reader reads on each curve page, opened by the plot window's
# command: the equation as one formula, none of the pieces it is drawn with.
CURVE_PAGES = [
    ("Line Help", "Line Help", [
        "1. The general equation of a straight line is:", "y = mx + b", "m = the slope of the line",
        "b = the y intercept",
        "2. Adjust the value of m and b and see the effect they have on the plot of the line."]),
    ("Hyberbola Help", "Hyperbola Hlep", [
        "1. The general equation of a hyperbola is:", "(x - h)² / a² - (y - k)² / b² = 1", centre("h", "x"),
        centre("k", "y"), "a = length of the x axis", "b = length of the y axis",
        "2. Adjust the value of h,k,a, and b to see the effect they have on the plot."]),
    ("Cubic Help", "Cubic Help", [
        "1. The general equation of a  cubic is:", "y = a(x - h)³ + k", centre("h", "x"), centre("k", "y"),
        "a = curvature", "2. Adjust the value of h,k, and a  to see the effect they have on the plot."]),
    ("Circle Help", "Circle Help", [
        "1. The general equation of a circle is:", "(x - h)² + (y - k)² = r²", centre("h", "x"), centre("k", "y"),
        "r = radius of the circle", "2. Adjust the value of h, k and r to see the effect they have on the plot."]),
    ("Ellipse Help", "Ellipse Help", [
        "1. The general equation of an ellipse is:", "(x - h)² / a² + (y - k)² / b² = 1", centre("h", "x"),
        centre("k", "y"), "a = length of the x axis", "b = length of the y axis",
        "2. Adjust the value of h,k,a, and b to see the effect they have on the plot."]),
    ("Parabola Help", "Parabola Help", [
        "1. The general equation of an parabola is:", "y = a(x - h)² + k", centre("h", "x"), centre("k", "y"),
        "a = curvature", "2. Adjust the value of h,k and a to see the effect they have on the plot."]),
]


def check_help_pages(program, keyboard):
    """The general page's link without a mouse; the curve pages' equations as
    a screen reader reads them, with the about window left open behind, and
    the plot window back after each page's "Exit"."""
    frame = program.window("Kurvex - [Welcome]")
    keyboard.activate(program, "^Kurvex")
    do_action(require(frame, "menu item", "Help"), "Press")
    page = require(frame, "frame", "Help 1 -- General Information")
    link = require(page, "link", "http://www.tolvane.example/qop/educat.php")
    check_controls_are_named(page, "general page")
    # The page's one tab stop: the focus goes to it as the page opens.
    wait_for_focus(page, describe(link), "when the general page opens")
    keyboard.press("space")
    wait_for("the address to be opened by Space", lambda: program.opened()[-1:] == [link.name], timeout=5)
    do_action(link, "Press")
    wait_for("the address to be opened by the press action", lambda: program.opened()[-2:] == [link.name] * 2,
             timeout=5)
    do_action(require(frame, "menu item", "Exit"), "Press")
    program.window("Kurvex - [Welcome]")

    do_action(require(frame, "menu item", "About"), "Press")
    about = require(frame, "frame", "About Kurvex")
    do_action(require(frame, "menu item", "Kurvex"), "Press")
    program.window("Kurvex - [Plot]")
    for command, caption, reading in CURVE_PAGES:
        do_action(require(frame, "menu item", command), "Press")
        page = require(frame, "frame", caption)
        read = [node.name for node in descendants(page) if showing(node) and node.getRoleName() == "label"]
        check_equal(read, reading, f"{caption}: what a screen reader reads")
        do_action(require(frame, "menu item", "Exit"), "Press")
        wait_for(f'"{caption}" to close', lambda: find(frame, "frame", caption) is None)
        program.window("Kurvex - [Plot]")
        menu = [item.name for item in descendants(frame) if item.getRoleName() == "menu item" and showing(item)]
        check_equal(menu, ["Line Help", "Hyberbola Help", "Cubic Help", "Circle Help", "Ellipse Help",
                           "Parabola Help", "Exit"], f"the menu after {caption}'s Exit")

    do_action(require(frame, "menu item", "Exit"), "Press")
    program.window("Kurvex - [Welcome]")
    do_action(require(about, "push button", "OK"), "Press")
    wait_for("the about window to close", lambda: find(frame, "frame", "About Kurvex") is None)


# --- The terms window ---------------------------------------------------------


def check_terms_window(program, keyboard):
    terms = program.window("License")
    # Announced as a dialog with its caption, like the program's other windows.
    check_equal(describe(terms), ("dialog", "License"), "terms window: what a screen reader announces")
    keyboard.activate(program, "^License$")
    accept = ("radio button", "I accept terms of the  License.")
    decline = ("radio button", "I do not accept terms of the  License.")
    text = ("text", "License Agreement")
    shown = sorted(describe(c) for c in showing_controls(terms))
    check_equal(shown, sorted([text, accept, decline, ("push button", "Next >"), ("push button", "Cancel")]),
                "terms window: the controls shown")
    check_controls_are_named(terms, "terms window")
    check(text_of(find(terms, *text)) != "", "terms window: the terms text is empty")

    wait_for_focus(terms, text, "when the terms window opens")
    check_tab_cycle(keyboard, "terms window", [text, accept, ("push button", "Next >"), ("push button", "Cancel")])
    # The second option of the group is reached with the arrow keys.
    keyboard.move_focus("Tab")
    check_equal(describe(keyboard.move_focus("Down")), decline, 'terms window: focus after Down from "I accept"')


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    build_folder = sys.argv[1]
    listen_to_changes()
    keyboard = Keyboard()
    # The plot, about and help windows share one run of the program; the terms
    # window needs a run that has not had them accepted yet.
    runs = [("yes", [check_plot_window, check_about_window, check_help_pages]), ("no", [check_terms_window])]
    for agreement, scenarios in runs:
        try:
            with Program(build_folder, agreement) as program:
                for scenario in scenarios:
                    print(f"== {scenario.__name__}", flush=True)
                    try:
                        scenario(program, keyboard)
                    except CheckFailed as stopped:
                        check(False, f"{scenario.__name__}: {stopped}")
        except CheckFailed as stopped:
            check(False, str(stopped))
    print(f"{len(failures)} accessibility check(s) failed" if failures else "All accessibility checks passed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
