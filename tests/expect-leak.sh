#!/usr/bin/env bash
# Runs the leak canary and passes only when its leak fails it: LeakSanitizer
# names leakOnPurpose and the program ends with an error. A run whose options
# let a leak pass (LSAN_OPTIONS=exitcode=0, detect_leaks=0) fails here.
#   tests/expect-leak.sh <leak_canary>
set -uo pipefail
output=$("$1" 2>&1)
status=$?
printf '%s\n' "$output"
if [ "$status" -eq 0 ]; then
    echo "The leak did not fail the program: the sanitizer run would pass with leaks."
    exit 1
fi
grep -q "detected memory leaks" <<<"$output" && grep -q leakOnPurpose <<<"$output"
