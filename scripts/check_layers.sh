#!/usr/bin/env bash
# Fails when a file includes a header of its own floor's neighbour or of a floor above it.
# Floors, lowest first: core; bidding, play, analysis; expert; game; then the programs on top
# (table, menus, sound, auto), where auto must stay free of the windows.
set -uo pipefail
cd "$(dirname "$0")/.."

floor() {
    case "$1" in
        core) echo 1 ;;
        bidding | play | analysis) echo 2 ;;
        expert) echo 3 ;;
        game) echo 4 ;;
        table | menus | sound | auto) echo 5 ;;
        *) echo 0 ;;
    esac
}

bad=0
for dir in core bidding play analysis expert game auto; do
    [ -d "$dir" ] || continue
    own=$(floor "$dir")
    while IFS= read -r line; do
        file=${line%%:*}
        inc=$(sed -E 's/.*#include "([a-z_]+)\/.*/\1/' <<<"$line")
        [ "$inc" = "$dir" ] && continue
        theirs=$(floor "$inc")
        [ "$theirs" -eq 0 ] && continue
        if [ "$theirs" -ge "$own" ]; then
            echo "layer check: $file includes \"$inc/\", which is not below $dir/"
            bad=1
        fi
    done < <(grep -HnE '^#include "[a-z_]+/' "$dir"/*.cpp "$dir"/*.h 2>/dev/null)
done
[ "$bad" -eq 0 ] && echo "layer check: every include reaches only its own folder or a floor below"
exit "$bad"
