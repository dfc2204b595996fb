#!/usr/bin/env bash
# Checks a built Kurvex package: Debian's own checker, its files, its
# dependencies, its icons, its desktop entry and AppStream data; then installs
# it, runs the installed program once as root and removes it again.
set -euo pipefail
package=$(realpath "$1")
fail() { echo "package check: $*" >&2; exit 1; }
root=()
[ "$(id -u)" -eq 0 ] || root=(sudo)

# Every tag lintian still gives, informational ones included, must be fixed
# or overridden with its reason in packaging/kurvex.lintian-overrides.
lintian --display-info --fail-on error,warning,info "$package" || fail "lintian found the tags above"

files=$(dpkg-deb -c "$package" | awk '{print $6 ($7 ? " " $7 " " $8 : "")}')
sizes=(16 22 24 32 48 64 128 256)
expected=(
    "./usr/bin/kurvex -> ../lib/kurvex/kurvex"
    ./usr/lib/kurvex/kurvex
    ./usr/lib/kurvex/kurvex-sound.so
    ./usr/lib/kurvex/kurvex-taggedpdf.so
    ./usr/lib/kurvex/kurvex-print.so
    ./usr/lib/kurvex/kurvex-braille.so
    ./usr/lib/kurvex/agree.dat
    ./usr/lib/kurvex/installed
    ./usr/lib/kurvex/license.txt
    ./usr/share/applications/kurvex.desktop
    ./usr/share/doc/kurvex/copyright
    ./usr/share/doc/kurvex/changelog.gz
    ./usr/share/man/man1/kurvex.1.gz
    ./usr/share/icons/hicolor/scalable/apps/kurvex.svg
    ./usr/share/metainfo/example.tolvane.kurvex.metainfo.xml
)
for size in "${sizes[@]}"; do
    expected+=("./usr/share/icons/hicolor/${size}x${size}/apps/kurvex.png")
done
for file in "${expected[@]}"; do
    grep -qxF "$file" <<<"$files" || fail "missing $file"
done

depends=$(dpkg-deb -f "$package" Depends)
# The modules' libraries are dependencies too, though the program loads them
# only when a command first needs them.
for library in libqt6core6 libqt6gui6 libqt6widgets6 libqt6printsupport6 libpulse0 liblouis20 libqpdf29 \
    qt6-qpa-plugins fonts-liberation libc6 libstdc++6; do
    grep -q "\b$library\b" <<<"$depends" || fail "no dependency on $library: $depends"
done
recommends=$(dpkg-deb -f "$package" Recommends)
grep -q '\bqt6-wayland\b' <<<"$recommends" || fail "qt6-wayland is not recommended: $recommends"

work=$(mktemp -d)
installed=
cleanup() {
    [ -z "$installed" ] || "${root[@]}" dpkg --purge kurvex >/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
unpacked=$work/unpacked
dpkg-deb -x "$package" "$unpacked"
desktop-file-validate "$unpacked/usr/share/applications/kurvex.desktop"
appstreamcli validate --no-net "$unpacked/usr/share/metainfo/example.tolvane.kurvex.metainfo.xml" >/dev/null
[ "$(tr -d '\r\n' <"$unpacked/usr/lib/kurvex/agree.dat")" = no ] || fail "agree.dat does not read no"

# The PNG sizes are drawn from the SVG: a changed drawing needs them redrawn.
source_dir=$(cd "$(dirname "$0")/.." && pwd)
mkdir "$unpacked/redrawn"
"$source_dir/resources/icons/render.sh" "$unpacked/redrawn"
for size in "${sizes[@]}"; do
    png="$unpacked/usr/share/icons/hicolor/${size}x${size}/apps/kurvex.png"
    file -b "$png" | grep -q "^PNG image data, $size x $size, 8-bit/color RGBA" \
        || fail "the ${size}px icon is not a $size x $size PNG with transparency: $(file -b "$png")"
    cmp -s "$png" "$unpacked/redrawn/kurvex-$size.png" \
        || fail "the ${size}px icon differs from kurvex.svg: run resources/icons/render.sh"
done

# Installed, the program never writes its own folder, not even run by root,
# who may write anywhere: a learner's first start (the terms accepted, a line
# plotted) leaves every file of the package as it was and adds none, and
# removing the package leaves nothing behind. A small library loaded into the
# program does what the learner would; see tests/package/.
if dpkg-query -W -f='${Status}' kurvex 2>/dev/null | grep -q "install ok installed"; then
    fail "kurvex is installed already; this check installs and removes it: remove it first (apt-get remove kurvex)"
fi
cmake -S "$source_dir/tests/package" -B "$work/driver" >/dev/null
cmake --build "$work/driver" >/dev/null
"${root[@]}" apt-get -o DPkg::Lock::Timeout=600 install -y -qq --no-install-recommends "$package" >/dev/null
installed=yes
mkdir "$work/home" && mkdir -m 700 "$work/runtime"
run_output=$("${root[@]}" env HOME="$work/home" XDG_DATA_HOME="$work/data" XDG_RUNTIME_DIR="$work/runtime" \
    QT_QPA_PLATFORM=offscreen LD_PRELOAD="$work/driver/libdrive_installed.so" timeout 120 kurvex 2>&1) ||
    fail "the installed program failed: $run_output"
grep -q "installed run: ended the program" <<<"$run_output" || fail "the installed run stopped early: $run_output"
[ "$(cat "$work/data/Kurvex/agree.dat")" = $'yes\r' ] || fail "the acceptance is not in the user's folder"
[ -s "$work/data/Kurvex/plot.dat" ] || fail "the plotted points are not in the user's folder"
changed=$(dpkg --verify kurvex) || fail "dpkg --verify kurvex failed"
[ -z "$changed" ] || fail "the installed run changed the package's files: $changed"
added=$(comm -13 <(dpkg -L kurvex | sort) <(find /usr/lib/kurvex | sort))
[ -z "$added" ] || fail "the installed run added files to the package's folder: $added"
# The package has no configuration files: removing it removes it whole.
"${root[@]}" apt-get -o DPkg::Lock::Timeout=600 remove -y -qq kurvex >/dev/null
installed=
[ ! -e /usr/lib/kurvex ] || fail "removing the package left /usr/lib/kurvex: $(find /usr/lib/kurvex)"

echo "package check: $(basename "$package") is fine"
