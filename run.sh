#!/usr/bin/env bash
# Installs what is missing, builds the program (and nothing else) into build/
# and starts it there. Without a display it starts Kurvex on a virtual one,
# writes a screenshot of its first window and runs until Ctrl+C.
set -euo pipefail
source "$(dirname "$0")/scripts/common.sh"

install_missing "${BUILD_PACKAGES[@]}"
[ -z "${WAYLAND_DISPLAY:-}" ] || install_missing "${WAYLAND_PACKAGES[@]}"
build="$KURVEX_SOURCE/build"
echo "Building Kurvex in $build (the first build takes a few minutes)..."
configure_kurvex "$build" "${MAIN_BUILD_OPTIONS[@]}"
cmake --build "$build" -j "$JOBS" --target kurvex >/dev/null
cd "$build"
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
    # A Wayland compositor without X11 beside it: the toolkit would look for X11.
    [ -n "${DISPLAY:-}" ] || export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-wayland}
    exec ./kurvex
fi

# No display: a virtual one that only this run may use. Kurvex and the
# display run in sessions of their own, so that Ctrl+C reaches only this
# script, which then stops Kurvex first and its display after it.
install_missing "${VIRTUAL_DISPLAY_PACKAGES[@]}"
scratch=$(mktemp -d)
xvfb=""
kurvex=""
stop_all() {
    [ -z "$kurvex" ] || { kill "$kurvex" 2>/dev/null || true; wait "$kurvex" 2>/dev/null || true; }
    [ -z "$xvfb" ] || { kill "$xvfb" 2>/dev/null || true; wait "$xvfb" 2>/dev/null || true; }
    rm -rf "$scratch"
}
trap stop_all EXIT
trap 'echo; echo "Stopping Kurvex and its virtual display."; exit 130' INT TERM HUP

# Only clients holding this cookie may connect. The server takes every cookie
# in its file, whatever display it is filed under; the clients look theirs
# up by the display's number, which is known only once the server has one.
export XAUTHORITY="$scratch/Xauthority"
: >"$XAUTHORITY"
: >"$scratch/server-auth"
cookie=$(od -An -N16 -tx1 /dev/urandom | tr -d ' \n')
xauth -q -f "$scratch/server-auth" add :0 . "$cookie"
# The server picks a free display and writes its number once it accepts
# clients: reading it from a pipe waits for exactly that moment.
mkfifo "$scratch/display"
setsid Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -auth "$scratch/server-auth" \
    3>"$scratch/display" 2>"$scratch/xvfb.log" &
xvfb=$!
number=
read -r -t 30 number <"$scratch/display" || true
[ -n "$number" ] || { cat "$scratch/xvfb.log" >&2; echo "The virtual display did not start." >&2; exit 1; }
export DISPLAY=":$number"
xauth -q add "$DISPLAY" . "$cookie"
# Outside a desktop session (as root, say) there is no runtime folder.
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
    mkdir -m 700 "$scratch/runtime"
    export XDG_RUNTIME_DIR="$scratch/runtime"
fi
echo "No display found: Kurvex runs on a virtual display ($DISPLAY) that is not shown anywhere."

setsid ./kurvex &
kurvex=$!
until window=$(xdotool search --onlyvisible --pid "$kurvex" 2>/dev/null | head -n 1) && [ -n "$window" ]; do
    kill -0 "$kurvex" 2>/dev/null || { echo "Kurvex ended before it showed a window." >&2; exit 1; }
    sleep 0.2
done
sleep 1 # the first paint
screenshot="$build/first-window.png"
import -window "$window" "$screenshot"
echo "Its first window, as it looks now: $screenshot"
echo "To use Kurvex, start ./run.sh in a desktop session instead."
echo "Kurvex is running. Press Ctrl+C to stop it and the virtual display."
wait "$kurvex"
