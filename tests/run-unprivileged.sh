#!/usr/bin/env bash
# Runs a test program as an unprivileged user when started as root, for the
# checks that root's disregard of file permissions would hide.
set -euo pipefail
program=$1
if [ "$(id -u)" -ne 0 ]; then
    exec "$program"
fi
copy=$(mktemp -d)
trap 'rm -rf "$copy"' EXIT
cp "$program" "$copy/"
chmod -R a+rwx "$copy"
# Leaks are checked in the privileged run of the same program.
ASAN_OPTIONS=detect_leaks=0 HOME=$copy XDG_RUNTIME_DIR=$copy setpriv --reuid=nobody --regid=nogroup --clear-groups \
    "$copy/$(basename "$program")"
