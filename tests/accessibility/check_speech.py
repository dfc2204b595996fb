#!/usr/bin/python3
"""Checks what a blind learner hears from Kurvex through a real screen reader.

Starts Orca without a voice, its debug log recording what it would have said,
then drives the real program from the keyboard: a plot press must be spoken
without the focus moving, the plot area must show the curve on the braille
display, and a step of the trace along the curve must be spoken with its
coordinates. Runs on the X display in DISPLAY, with a window
manager (Orca follows the active window) and the accessibility bus of the
current D-Bus session; run.sh provides them.

    check_speech.py <build folder>

Exit code 0 when every check passes, 1 otherwise; 77 (skipped) when Orca
cannot start because another Orca runs for the same user, which Orca does not
allow: it says so, and so does this check.
"""

import os
import re
import subprocess
import sys
import tempfile
import threading
import time

import check_accessibility as a11y

# Seconds Orca may take to start on a busy machine.
ORCA_START = 60


class OrcaEnded(a11y.CheckFailed):
    """Orca ended before it was asked to; `said` is what it printed."""

    def __init__(self, exit_code, said):
        super().__init__(f"Orca ended early with exit code {exit_code}: {said}")
        self.said = said


def other_orcas():
    """Whether an Orca of this user runs, as Orca itself asks before it
    refuses to start a second one."""
    return subprocess.run(["pgrep", "-u", str(os.getuid()), "-x", "orca"], stdout=subprocess.DEVNULL).returncode == 0


class Orca:
    """Orca, speaking into its debug log only. The log is a terminal, which
    Orca writes line by line, where a file would wait for a full buffer."""

    def __init__(self):
        terminal, self._terminal_log = os.openpty()
        # What Orca prints itself, which says why when it does not start.
        self._output = tempfile.TemporaryFile()
        self.process = subprocess.Popen(["orca", "--disable", "speech", "--debug-file", os.ttyname(self._terminal_log)],
                                        stdout=self._output, stderr=subprocess.STDOUT)
        self._log = []
        self._lock = threading.Lock()
        threading.Thread(target=self._read, args=(terminal,), daemon=True).start()
        self._read_up_to = {}
        try:
            a11y.wait_for("Orca to start", lambda: "Startup complete" in self._text(), timeout=ORCA_START)
        except BaseException:
            self.close()
            raise

    def _read(self, terminal):
        # Read as fast as Orca writes: a full terminal would stop it.
        with os.fdopen(terminal, "rb", buffering=0) as log:
            while True:
                try:
                    chunk = log.read(65536)
                except OSError:  # Orca has gone
                    return
                if not chunk:
                    return
                with self._lock:
                    self._log.append(chunk)

    def _text(self):
        if self.process.poll() is not None:
            self._output.seek(0)
            raise OrcaEnded(self.process.returncode, self._output.read().decode(errors="replace").strip())
        with self._lock:
            return b"".join(self._log).decode(errors="replace")

    def spoken(self):
        """What Orca said since the last call."""
        return self._logged_since("SPEECH OUTPUT: ")

    def shown_in_braille(self):
        """The lines Orca put on the braille display since the last call. Orca
        logs them with no display connected, as it does its speech."""
        return self._logged_since("BRAILLE LINE:  ")

    def _logged_since(self, label):
        # An entry runs on over the indented lines after it: a braille line
        # holds the text's own line breaks.
        entries = re.findall(re.escape(label) + r"(.*?)(?=\n\S|\Z)", self._text(), re.DOTALL)
        logged = [entry.rstrip() for entry in entries]
        new = logged[self._read_up_to.get(label, 0):]
        self._read_up_to[label] = len(logged)
        return new

    def close(self):
        a11y.end_process(self.process)
        os.close(self._terminal_log)
        self._output.close()


def wait_for_orca(what, output, doing, done, words):
    """Waits until one of Orca's new lines of output (`output()` gives them)
    holds the words, and gives all of them meanwhile."""
    lines = []

    def shown():
        lines.extend(output())
        return any(words in line for line in lines)

    try:
        a11y.wait_for(f"Orca to {doing} {words!r} ({what})", shown, timeout=10)
    except a11y.CheckFailed:
        a11y.check(False, f"Orca did not {doing} {words!r} ({what}); it {done} {lines}")
    print(f"Orca {done}, {what}: {lines}", flush=True)
    return lines


def wait_to_hear(orca, what, words):
    """Waits until Orca says something containing the words, and gives all
    it said meanwhile."""
    return wait_for_orca(what, orca.spoken, "say", "said", words)


def wait_to_show_in_braille(orca, what, cells):
    """Waits until Orca shows the cells on its braille display, and gives
    all it showed meanwhile."""
    return wait_for_orca(what, orca.shown_in_braille, "show in braille", "showed in braille", cells)


def check_plot_window(program, keyboard, orca):
    frame = program.window("Kurvex - [Welcome]")
    keyboard.activate(program, "^Kurvex")
    a11y.do_action(a11y.require(frame, "menu item", "Kurvex"), "Press")
    plot = a11y.require(frame, "frame", "Plot")
    line_plot = ("push button", "Line Plot")
    a11y.wait_for_focus(plot, line_plot, "when the plot window opens")
    time.sleep(1)  # what Orca says of the window coming up is not what is checked
    orca.spoken()

    # A plot press is told in words, and the focus stays on the button.
    keyboard.press("space")
    notice = a11y.wait_for("the program's notice of the plot",
                           lambda: next((node for node in a11y.descendants(plot)
                                         if node.getRoleName() == "notification" and node.name), None))
    a11y.check_equal(notice.name, "Black line plotted: rising, slope 1, crosses the y axis at (0, 0)",
                     "the notice of the plot")
    wait_to_hear(orca, "after a plot press", notice.name)
    a11y.check_equal(a11y.describe(a11y.focused_control(plot)), line_plot, "the focus after a plot press")

    # Explore Plot; where the trace stands, a step along the line and a jump
    # to its next point of interest, each said with its coordinates.
    keyboard.press("F6")
    a11y.wait_for_focus(plot, ("chart", "Plot"), "after Explore Plot (F6)")
    heard = wait_to_hear(orca, "as the plot area takes the focus", "x from -15 to 15, y from -12 to 11")
    a11y.check(any("Plot chart" in line for line in heard), f"Orca did not name the plot area: {heard}")
    # Its braille display shows the plot area's text, the line y = x drawn
    # in cells with it.
    wait_to_show_in_braille(orca, "as the plot area takes the focus", a11y.braille_graph(lambda x: x))
    keyboard.press("space")
    wait_to_hear(orca, "after Space on the plot area", "black line, enters the grid, x -12, y -12")
    keyboard.press("Right")
    wait_to_hear(orca, "after Right on the plot area", "x -11.9, y -11.9")
    keyboard.press("ctrl+Right")
    wait_to_hear(orca, "after Ctrl+Right on the plot area", "x-intercept, y-intercept, x 0, y 0")
    # Down goes in space; below the only curve there is nothing.
    keyboard.press("Down")
    wait_to_hear(orca, "after Down on the plot area", "nothing below")

    # A red line's bar says where its line stands and crosses the curve, not a percentage.
    bar = a11y.require(plot, "scroll bar", "Vertical red line, x = -15")
    a11y.do_action(bar, "SetFocus")
    a11y.wait_for_focus(plot, ("scroll bar", "Vertical red line, x = -15"), "after focusing the vertical bar")
    for _ in range(4):
        keyboard.press("Next")
    heard = wait_to_hear(orca, "after Page Down on the bar", "x = -11: black line y = -11")
    a11y.check(not any("percent" in line for line in heard), f"Orca said a percentage: {heard}")


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    build_folder = sys.argv[1]
    a11y.listen_to_changes()
    keyboard = a11y.Keyboard()
    try:
        orca = Orca()
    except OrcaEnded as ended:
        if other_orcas():
            print(f"speech check skipped: another Orca runs for this user; Orca said: {ended.said}", flush=True)
            return 77
        a11y.check(False, str(ended))
    except a11y.CheckFailed as stopped:
        a11y.check(False, str(stopped))
    else:
        try:
            with a11y.Program(build_folder, "yes") as program:
                print("== check_plot_window with Orca", flush=True)
                check_plot_window(program, keyboard, orca)
        except a11y.CheckFailed as stopped:
            a11y.check(False, str(stopped))
        finally:
            orca.close()
    failures = a11y.failures
    print(f"{len(failures)} speech check(s) failed" if failures else "All speech checks passed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
