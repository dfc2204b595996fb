#!/usr/bin/env bash
# Runs the private PulseAudio server of the sound check in the foreground, as
# this process: its files in <work>/runtime and <work>/home, its only sink a
# null sink named kurvex, answering on the socket <work>/native to anyone (no
# cookie to share), its log appended to <work>/server.log. Run as root, as in
# CI, it only warns that it is not meant to be.
#   tests/soundserver/server.sh <work>
set -euo pipefail
work=${1:?usage: $0 <work folder>}
XDG_RUNTIME_DIR="$work/runtime" HOME="$work/home" exec pulseaudio --daemonize=no --exit-idle-time=-1 -n \
    --use-pid-file=no --log-target=stderr \
    -L "module-null-sink sink_name=kurvex rate=44100 format=s16le channels=2 norewinds=1" \
    -L "module-native-protocol-unix socket=$work/native auth-anonymous=1" 2>>"$work/server.log"
