#!/usr/bin/env bash
# Installs what is missing, builds Kurvex into build/ and starts it there.
source "$(dirname "$0")/scripts/common.sh"

install_missing "${BUILD_PACKAGES[@]}"
build_kurvex "$KURVEX_SOURCE/build" -DCMAKE_BUILD_TYPE=Release
cd "$KURVEX_SOURCE/build"
if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
    echo "No display: starting Kurvex on a virtual one (xvfb-run)."
    install_missing xvfb xauth
    exec xvfb-run -a -s "-screen 0 1280x1024x24" ./kurvex
fi
exec ./kurvex
