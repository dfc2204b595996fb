#!/usr/bin/env bash
# Runs the sound check of Kurvex against a private PulseAudio server whose
# only sink is a null sink, which the check records through its monitor, and
# ends the server afterwards.
#   tests/soundserver/run.sh <check program> [its arguments]
# Exit code: the check's; 77 (skipped) when no PulseAudio server can be
# started here.
set -euo pipefail

check=${1:?usage: $0 <check program>}
for tool in pulseaudio pactl parec; do
    command -v "$tool" >/dev/null || { echo "sound server check skipped: $tool is missing"; exit 77; }
done

work=$(mktemp -d)
server_pid=
cleanup() {
    [ -n "$server_pid" ] && kill "$server_pid" 2>/dev/null && wait "$server_pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

# The server's files stay in the work folder; it answers on a socket there,
# to anyone (no cookie to share). Run as root, as in CI, it only warns that it
# is not meant to be.
mkdir -m 700 "$work/runtime" "$work/home"
socket="$work/native"
XDG_RUNTIME_DIR="$work/runtime" HOME="$work/home" pulseaudio --daemonize=no --exit-idle-time=-1 -n \
    --use-pid-file=no --log-target=stderr \
    -L "module-null-sink sink_name=kurvex rate=44100 format=s16le channels=2 norewinds=1" \
    -L "module-native-protocol-unix socket=$socket auth-anonymous=1" 2>"$work/server.log" &
server_pid=$!
export PULSE_SERVER="unix:$socket"
for _ in $(seq 100); do
    pactl info >/dev/null 2>&1 && break
    kill -0 "$server_pid" 2>/dev/null || break
    sleep 0.1
done
if ! pactl info >/dev/null 2>&1; then
    echo "sound server check skipped: PulseAudio could not be started here:"
    cat "$work/server.log"
    exit 77
fi

KURVEX_TEST_SOUND_SOURCE=kurvex.monitor "$check" "${@:2}"
