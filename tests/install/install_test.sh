#!/usr/bin/env bash
# Installs the build into a fresh prefix and checks that the installed programs run from there:
# the tool plays a hand, the game finds its data beside itself with the build tree out of sight,
# and the desktop entry, icons and manual page are in place.
# Usage: install_test.sh BUILD_DIR
set -euo pipefail
build=$(cd "$1" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix

fail() { echo "install test: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$prefix" >/dev/null
for f in bin/dududu bin/dududu-auto share/dududu/scores.vaz share/dududu/64.crd \
         share/applications/dududu.desktop share/icons/hicolor/scalable/apps/dududu.svg \
         share/icons/hicolor/48x48/apps/dududu.png share/icons/hicolor/256x256/apps/dududu.png \
         share/man/man1/dududu-auto.1; do
    [ -e "$prefix/$f" ] || fail "$f was not installed"
done
grep -qx 'Exec=dududu' "$prefix/share/applications/dududu.desktop" || fail "the desktop entry does not start dududu by name"
if command -v desktop-file-validate >/dev/null; then
    desktop-file-validate "$prefix/share/applications/dududu.desktop" || fail "the desktop entry is not valid"
fi

# The installed tool plays a hand to its result.
out=$(cd "$work" && "$prefix/bin/dududu-auto" hand --seed 5)
grep -q '"result"' <<<"$out" || fail "the installed dududu-auto played no hand"

# The installed game reads the installed data: a new player's set-up file is copied from the
# installed template, which is marked here so that a copy from the build tree would show.
sed -i 's/WEST,/INSTALLED,/' "$prefix/share/dududu/scores.vaz"
home=$work/home
mkdir -p "$home"
run_game() {
    env -u APPDATA -u XDG_DATA_HOME HOME="$home" QT_QPA_PLATFORM=offscreen \
        timeout 20 "$prefix/bin/dududu" >/dev/null 2>&1 &
    local pid=$! setup="$home/.local/share/Pomelo Software/Dududu/scores.vaz"
    for _ in $(seq 1 100); do
        [ -s "$setup" ] && break
        sleep 0.1
    done
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    [ -s "$setup" ] || fail "the installed game made no set-up file for a new player"
    grep -q 'INSTALLED,' "$setup" || fail "the installed game copied its set-up file from elsewhere"
}
export -f run_game fail
export prefix home
if [ "$(id -u)" -eq 0 ] && unshare --mount true 2>/dev/null; then
    # Out of sight: an empty folder over the build tree's data, for this run only.
    unshare --mount bash -c "mount -t tmpfs none '$build/data' && run_game"
else
    run_game
fi
echo "install test: passed"
