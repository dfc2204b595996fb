#!/usr/bin/env bash
# Checks a built Kurvex package: its files, its dependencies, its desktop
# entry and AppStream data.
set -euo pipefail
package=$1
fail() { echo "package check: $*" >&2; exit 1; }

files=$(dpkg-deb -c "$package" | awk '{print $6 ($7 ? " " $7 " " $8 : "")}')
for expected in \
    "./usr/bin/kurvex -> ../lib/kurvex/kurvex" \
    ./usr/lib/kurvex/kurvex \
    ./usr/lib/kurvex/agree.dat \
    ./usr/lib/kurvex/license.txt \
    ./usr/share/applications/kurvex.desktop \
    ./usr/share/icons/hicolor/256x256/apps/kurvex.png \
    ./usr/share/metainfo/example.tolvane.kurvex.metainfo.xml; do
    grep -qxF "$expected" <<<"$files" || fail "missing $expected"
done

depends=$(dpkg-deb -f "$package" Depends)
for library in libqt6core6 libqt6gui6 libqt6widgets6 libqt6multimedia6 qt6-qpa-plugins fonts-liberation libc6 libstdc++6; do
    grep -q "\b$library\b" <<<"$depends" || fail "no dependency on $library: $depends"
done

unpacked=$(mktemp -d)
trap 'rm -rf "$unpacked"' EXIT
dpkg-deb -x "$package" "$unpacked"
desktop-file-validate "$unpacked/usr/share/applications/kurvex.desktop"
appstreamcli validate --no-net "$unpacked/usr/share/metainfo/example.tolvane.kurvex.metainfo.xml" >/dev/null
[ "$(tr -d '\r\n' <"$unpacked/usr/lib/kurvex/agree.dat")" = no ] || fail "agree.dat does not read no"
echo "package check: $(basename "$package") is fine"
