#!/usr/bin/env bash
# The room pages of orvane-contact-sheet over a folder of two maps, one sound and one cut short:
# the tool draws the sound one, counts the cut one as a room without a map, says so, and writes
# every page it counts as a PNG.
set -euo pipefail
sheet=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "room_sheet: $*"; exit 1; }

mkdir -p "$work/maps"
layer() { # id name data
  printf '{"id": %s, "name": "%s", "type": "tilelayer", "width": 4, "height": 3, "x": 0, "y": 0, "data": [%s]}' "$1" "$2" "$3"
}
object() { # id kind x y
  printf '{"id": %s, "name": "", "type": "%s", "x": %s, "y": %s, "width": 48, "height": 48}' "$@"
}
cat > "$work/maps/005_CuevaPrado1.tmj" <<MAP
{"orientation": "orthogonal", "tilewidth": 48, "tileheight": 48, "width": 4, "height": 3,
 "properties": [{"name": "room", "type": "int", "value": 5},
                {"name": "name", "type": "string", "value": "CuevaPrado1"},
                {"name": "look", "type": "string", "value": "cave"}],
 "layers": [
  $(layer 1 floor "1,1,1,1, 1,17,17,1, 1,1,1,1"),
  $(layer 2 walls "9,9,9,9, 9,0,0,9, 9,9,0,9"),
  $(layer 3 decoration "0,0,0,0, 0,0,25,0, 0,0,0,0"),
  {"id": 4, "name": "instances", "type": "objectgroup", "objects": [
    $(object 1 CTRL 0 0), $(object 2 Chara0 72 84), $(object 3 Cofre 48 48),
    $(object 4 CustomR 96 96), $(object 5 NoSuchKind 120 60)]},
  {"id": 5, "name": "collision", "type": "objectgroup", "objects": [
    $(object 6 Colision 0 0)]}]}
MAP
head -c 200 "$work/maps/005_CuevaPrado1.tmj" > "$work/maps/006_CuevaPradoD2.tmj"

"$sheet" --rooms "$work/out" "$work/maps" > "$work/said" 2> "$work/err" ||
  fail "the tool failed: $(cat "$work/err")"
grep -q "damaged map .*006_CuevaPradoD2.tmj" "$work/said" || fail "the cut map was not reported"
# Every room of the game is drawn; only the sound map is drawn from its map.
read -r rooms unmapped pages < <(sed -nE 's/^([0-9]+) rooms \(([0-9]+) without a map\) on ([0-9]+) pages$/\1 \2 \3/p' "$work/said")
[ -n "${pages:-}" ] || fail "no count of rooms and pages: $(cat "$work/said")"
[ "$unmapped" -eq $((rooms - 1)) ] || fail "$unmapped of $rooms rooms without a map, not all but one"
[ "$pages" -ge 1 ] || fail "no pages"
for n in $(seq 1 "$pages"); do
  [ "$(head -c 8 "$work/out/rooms-$n.png" 2>/dev/null | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ] ||
    fail "rooms-$n.png is not a PNG"
done
[ ! -e "$work/out/rooms-$((pages + 1)).png" ] || fail "more pages than the tool counted"
! "$sheet" --rooms "$work/out" "$work/none" > /dev/null 2>&1 || fail "a missing map folder was taken"
echo "$rooms rooms on $pages pages"
