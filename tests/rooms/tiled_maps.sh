#!/usr/bin/env bash
# The room maps in the editor people change them with: Tiled (run headless) opens every map and
# saves it again in its own way, and the game's lint reads Tiled's copies with the level data
# and finds nothing wrong, so a room saved from Tiled loads in the game. A map cut short is one
# Tiled refuses.
set -euo pipefail
lint=$1 source=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "tiled-maps: $*"; exit 1; }
command -v tiled >/dev/null || fail "tiled is not installed (scripts/deps installs it)"
export QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$work/run"
mkdir -p "$work/run" "$work/data/rooms" && chmod 700 "$work/run"
cp -r "$source/data/levels" "$work/data/levels"
count=0
for map in "$source"/data/rooms/*.tmj; do
  tiled --export-map "$map" "$work/data/rooms/$(basename "$map")" 2>>"$work/err" ||
    fail "tiled cannot read $(basename "$map"): $(tail -1 "$work/err")"
  count=$((count + 1))
done
[ "$count" -gt 500 ] || fail "only $count maps"
"$lint" --quiet "$work/data/levels" >"$work/lint" || fail "the lint fails Tiled's copies: $(head -5 "$work/lint")"
head -c 3000 "$source/data/rooms/052_R_Colina1.tmj" >"$work/cut.tmj"
if tiled --export-map "$work/cut.tmj" "$work/cut.tmx" 2>/dev/null; then fail "tiled read a map cut short"; fi
echo "Tiled opens and saves all $count room maps, and the game reads what it saves"
