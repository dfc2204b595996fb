#!/usr/bin/env bash
# Checks that the program's folders include only folders below them:
#   platform, resources  <  windows  <  curves  <  words  <  sound, pictures
#   <  trace  <  plot, info  <  shell
# A folder includes its own files and those of the folders below it; folders
# of one rank (platform and resources, sound and pictures, plot and info) do
# not include each other. A file in a
# core/ folder includes only core/ files, of its own folder or one below.
# What a file includes is what the compiler's preprocessor opens for it, so
# every form of #include counts, however written.
#   tests/check-layers.sh <source folder> <C++ compiler>
set -euo pipefail
cd "$1"
compiler=$2

declare -A rank=([platform]=0 [resources]=0 [windows]=1 [curves]=2 [words]=3 [sound]=4 [pictures]=4 [trace]=5
    [plot]=6 [info]=6 [shell]=7)

# The files a file includes itself, as the compiler found them, relative to
# the source folder. -MG passes over headers it cannot find (the toolkit's, as
# no include path names them; the generated version header), so only the
# tree's own files are opened.
direct_includes() {
    local opened
    opened=$("$compiler" -std=c++20 -x c++ -nostdinc -nostdinc++ -MM -MG -H -I. "$1" 2>&1 >/dev/null | sed -n 's/^\. //p')
    [ -z "$opened" ] || realpath -m --relative-to=. $opened
}

# Sets folder and core ("core" or empty) for a file: "curves" and "core" for
# curves/core/Sampling.h, "shell" and "" for shell/Startup.h.
layer_of() {
    folder=${1%%/*}
    core=
    [[ ${1#*/} == core/* ]] && core=core
    return 0
}

status=0
while IFS= read -r file; do
    layer_of "$file"
    from=$folder from_core=$core
    while IFS= read -r included; do
        [[ $included == ../* || $included == /* ]] && continue # outside the tree: the system's
        layer_of "$included"
        problem=
        if [ -z "${rank[$folder]+set}" ]; then
            problem="$folder/ is not one of the program's folders"
        elif [ "$folder" != "$from" ] && [ "${rank[$folder]}" -ge "${rank[$from]}" ]; then
            problem="$folder/ is not below $from/"
        elif [ -n "$from_core" ] && [ -z "$core" ]; then
            problem="a core/ file includes only core/ files"
        fi
        if [ -n "$problem" ]; then
            echo "$file includes $included: $problem"
            status=1
        fi
    done < <(direct_includes "$file")
done < <(find "${!rank[@]}" -name '*.h' -o -name '*.cpp' | sort)
[ $status -eq 0 ] && echo "Every include looks down."
exit $status
