#!/usr/bin/env bash
# Runs the accessibility check of Kurvex on a virtual display of its own with
# a private D-Bus session and accessibility bus, then the speech check with the
# Orca screen reader and a window manager on the same display, and cleans all
# of them up.
#   tests/accessibility/run.sh <build folder>
# Exit code: the checks'; 77 (skipped) when a tool the first needs is missing.
# Without Orca or openbox, or while another Orca runs for this user (Orca
# allows one per user), the speech check alone is skipped, and says so.
set -euo pipefail

build=$(cd "${1:?usage: $0 <build folder>}" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
bus_launcher=/usr/libexec/at-spi-bus-launcher
[ -x "$build/kurvex" ] || { echo "no kurvex in $build" >&2; exit 1; }

for tool in Xvfb xdotool dbus-run-session "$bus_launcher"; do
    command -v "$tool" >/dev/null || { echo "accessibility check skipped: $tool is missing"; exit 77; }
done
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null ||
    { echo "accessibility check skipped: the system python has no pyatspi"; exit 77; }

work=$(mktemp -d)
xvfb_pid=
cleanup() {
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

# Xvfb picks a free display and writes its number once it accepts clients:
# reading it from a pipe waits for exactly that moment.
mkfifo "$work/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
display=
read -r -t 10 display <"$work/display" || true
[ -n "$display" ] || { cat "$work/xvfb.log" >&2; echo "Xvfb gave no display within 10 s" >&2; exit 1; }
export DISPLAY=":$display"

# Files the session writes stay in the work folder.
mkdir -m 700 "$work/runtime"
export XDG_RUNTIME_DIR="$work/runtime" XDG_DATA_HOME="$work/data" XDG_CONFIG_HOME="$work/config"
unset DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS

# In the session: the accessibility bus first, then the check, which starts
# and ends the program itself; the bus goes with the session.
status=0
dbus-run-session -- bash -c '
    set -euo pipefail
    "$1" --launch-immediately &
    launcher=$!
    trap "kill $launcher 2>/dev/null || true; wait $launcher 2>/dev/null || true" EXIT
    /usr/bin/python3 "$2/check_accessibility.py" "$3"
' - "$bus_launcher" "$here" "$build" || status=$?

# A session of its own, with a window manager that activates windows as a
# desktop does: Orca follows the active window.
for tool in orca openbox; do
    command -v "$tool" >/dev/null || { echo "speech check skipped: $tool is missing"; exit "$status"; }
done
speech=0
dbus-run-session -- bash -c '
    set -euo pipefail
    "$1" --launch-immediately &
    launcher=$!
    openbox >/dev/null 2>&1 &
    window_manager=$!
    trap "kill $window_manager $launcher 2>/dev/null || true; wait 2>/dev/null || true" EXIT
    /usr/bin/python3 "$2/check_speech.py" "$3"
' - "$bus_launcher" "$here" "$build" || speech=$?
# Skipped, it has said why; the accessibility check's result stands.
[ "$speech" -eq 0 ] || [ "$speech" -eq 77 ] || status=$speech
exit "$status"
