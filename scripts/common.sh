# Shared by run.sh and test.sh: install what is missing, configure and build.
set -euo pipefail

KURVEX_SOURCE=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
JOBS=$(nproc 2>/dev/null || echo 2)

# Installs the Debian packages given that are not installed yet.
install_missing() {
    local missing=()
    for package in "$@"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    local sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# qt6-base-dev brings Qt Print Support too; qt6-svg-dev writes SVG drawings.
BUILD_PACKAGES=(build-essential cmake qt6-base-dev qt6-svg-dev fonts-liberation fonts-dejavu-core)
# The accessibility check: a virtual display, keys typed into it, a D-Bus
# session with the accessibility bus, and the system python's AT-SPI client.
# The picture tests read PDF files back with poppler's pdftoppm and pdftotext.
TEST_PACKAGES=(xvfb xdotool dbus-daemon at-spi2-core python3-pyatspi poppler-utils)

# build_kurvex <folder> [cmake options...]
build_kurvex() {
    local folder=$1
    shift
    cmake -S "$KURVEX_SOURCE" -B "$folder" "$@" >/dev/null
    cmake --build "$folder" -j "$JOBS"
}
