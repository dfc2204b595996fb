#!/usr/bin/env bash
# Checks a built Kurvex package: Debian's own checker, its files, its
# dependencies, its icons, its desktop entry and AppStream data.
set -euo pipefail
package=$1
fail() { echo "package check: $*" >&2; exit 1; }

# Every tag lintian still gives, informational ones included, must be fixed
# or overridden with its reason in packaging/kurvex.lintian-overrides.
lintian --display-info --fail-on error,warning,info "$package" || fail "lintian found the tags above"

files=$(dpkg-deb -c "$package" | awk '{print $6 ($7 ? " " $7 " " $8 : "")}')
sizes=(16 22 24 32 48 64 128 256)
expected=(
    "./usr/bin/kurvex -> ../lib/kurvex/kurvex"
    ./usr/lib/kurvex/kurvex
    ./usr/lib/kurvex/agree.dat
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
for library in libqt6core6 libqt6gui6 libqt6widgets6 libqt6multimedia6 qt6-qpa-plugins fonts-liberation libc6 libstdc++6; do
    grep -q "\b$library\b" <<<"$depends" || fail "no dependency on $library: $depends"
done
recommends=$(dpkg-deb -f "$package" Recommends)
grep -q '\bqt6-wayland\b' <<<"$recommends" || fail "qt6-wayland is not recommended: $recommends"

unpacked=$(mktemp -d)
trap 'rm -rf "$unpacked"' EXIT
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
echo "package check: $(basename "$package") is fine"
