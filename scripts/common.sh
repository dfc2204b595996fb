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
    "${sudo[@]}" apt-get -o DPkg::Lock::Timeout=600 update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get -o DPkg::Lock::Timeout=600 install -y -qq --no-install-recommends "${missing[@]}"
}

# libxcb1-dev: the frame asks the X display whether a window manager runs.
# qt6-base-dev brings Qt Print Support too; qt6-svg-dev writes SVG drawings.
# liblouis-dev and its tables, liblouis-data, put the words into braille (the
# tests read the braille back with the same library). libqpdf-dev adds the
# structure screen readers follow to the PDF documents Qt writes. libpulse-dev
# plays the sound on the desktop's sound server, PulseAudio or PipeWire.
BUILD_PACKAGES=(build-essential cmake ninja-build qt6-base-dev qt6-svg-dev libxcb1-dev liblouis-dev
    liblouis-data libqpdf-dev libpulse-dev
    fonts-liberation fonts-dejavu-core)
# The accessibility check: a virtual display, keys typed into it, a D-Bus
# session with the accessibility bus, and the system python's AT-SPI client;
# its speech check, the Orca screen reader with a window manager; sox, to
# read the curve sound's WAV file back; poppler's pdftoppm, pdftotext and
# pdfinfo, to read the picture's PDF files back; librsvg's rsvg-convert, to
# draw its SVG files as browsers do; a private PulseAudio server and its
# recorder, parec, to hear the sound as played.
TEST_PACKAGES=(xvfb xdotool dbus-daemon at-spi2-core python3-pyatspi orca openbox sox poppler-utils librsvg2-bin
    pulseaudio pulseaudio-utils)
# run.sh without a display: a virtual one, a way to wait for the first window
# and to take a screenshot of it.
VIRTUAL_DISPLAY_PACKAGES=(xvfb xauth xdotool imagemagick)
# The toolkit's platform plugin for Wayland sessions.
WAYLAND_PACKAGES=(qt6-wayland)
# The package check: Debian's own checker and the tools to look into a package.
PACKAGE_CHECK_PACKAGES=(lintian appstream desktop-file-utils file dpkg-dev librsvg2-bin)

# build/ is configured the same way by run.sh and test.sh, so that the tests
# reuse everything run.sh built rather than building it all again.
MAIN_BUILD_OPTIONS=(-DCMAKE_COMPILE_WARNING_AS_ERROR=ON)

# configure_kurvex <folder> [cmake options...]
# A new build folder is made for Ninja, which starts far fewer processes than
# make; a folder made before keeps the generator it was made with.
configure_kurvex() {
    local folder=$1
    shift
    local generator=()
    [ -f "$folder/CMakeCache.txt" ] || generator=(-G Ninja)
    cmake -S "$KURVEX_SOURCE" -B "$folder" "${generator[@]}" "$@" >/dev/null
}

# build_kurvex <folder> [cmake options...]
build_kurvex() {
    configure_kurvex "$@"
    cmake --build "$1" -j "$JOBS"
}
