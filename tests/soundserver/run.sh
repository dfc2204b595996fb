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
    # The check may have ended the server and started another of its own.
    pactl exit 2>/dev/null || true
    [ -n "$server_pid" ] && kill "$server_pid" 2>/dev/null && wait "$server_pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

mkdir -m 700 "$work/runtime" "$work/home"
socket="$work/native"
"$(dirname "$0")/server.sh" "$work" &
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

# How the check ends the server and starts it again.
KURVEX_TEST_SOUND_SERVER_PID=$server_pid KURVEX_TEST_SOUND_SERVER="$(dirname "$0")/server.sh" \
    KURVEX_TEST_SOUND_SERVER_WORK="$work" \
    KURVEX_TEST_SOUND_SOURCE=kurvex.monitor "$check" "${@:2}"
