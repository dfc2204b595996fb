#!/usr/bin/env bash
# Checks that the program's folders include only folders below them:
#   platform, resources  <  windows  <  plot, info  <  shell
# A folder may include its own headers; plot and info do not include each other.
#   tests/check-layers.sh <source folder>
set -euo pipefail
cd "$1"

declare -A rank=([platform]=0 [resources]=0 [windows]=1 [plot]=2 [info]=2 [shell]=3)
status=0
while IFS=: read -r file line include; do
    from=${file%%/*}
    [[ $include =~ ^#include\ \"([^/\"]+)/ ]] || continue
    to=${BASH_REMATCH[1]}
    [ -n "${rank[$to]+set}" ] || continue
    if [ "$to" != "$from" ] && [ "${rank[$to]}" -ge "${rank[$from]}" ]; then
        echo "$file:$line: $from/ includes $to/, which is not below it: $include"
        status=1
    fi
done < <(grep -rn --include='*.h' --include='*.cpp' -E '^#include "[^"]+/' "${!rank[@]}")
[ $status -eq 0 ] && echo "Every include looks down."
exit $status
