#!/usr/bin/env bash
# A new game walked through the replay tool: Dadad stands in R_Intro1 with control, walks right
# at 4 pixels a frame for 60 frames in her side pose with the walking animation running, and
# stands still once the key is let go, in the same pictures and state whether or not every frame
# is rasterised. WALK_SHOT_DIR, when set, keeps the screenshots there.
set -euo pipefail
replay=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "walk: $*"; exit 1; }
shots=${WALK_SHOT_DIR:-$work}

# Z at the title, Z on the load screen; the new game gives control in R_Intro1 before frame 1028.
# Right is held for frames 1028-1087: the release reaches her after that frame's step.
printf '460 press z\n530 press z\n1028 down right\n1087 up right\n' > "$work/play"
"$replay" --save-dir "$work/save" --frames 1108 --script "$work/play" \
  --dump "1027:$work/before.json" --dump "1058:$work/walking.json" \
  --dump "1090:$work/after.json" --dump "1108:$work/later.json" \
  --shot "1058:$shots/walking.png" --shot "1108:$shots/standing.png" 2>"$work/err" ||
  fail "the replay failed: $(cat "$work/err")"

# One line per dump: room, control, and the player's x, y, sprite and animation frame.
player() {
  python3 - "$1" <<'PY'
import json, sys
d = json.load(open(sys.argv[1]))
p = [i for i in d["instances"] if i["kind"] == "Chara0"]
if len(p) != 1:
    print("players", len(p)); sys.exit(0)
p = p[0]
print(d["room"]["name"], d["globals"]["ok"], p["x"], p["y"], p["sprite"], p["image_index"])
PY
}
read -r room ok x0 y0 _ _ <<<"$(player "$work/before.json")"
[ "$room" = R_Intro1 ] || fail "the new game is in $room, not R_Intro1"
[ "$ok" = 1.0 ] || fail "no control in R_Intro1 by frame 1027 (ok $ok)"
read -r _ _ xw yw sw iw <<<"$(player "$work/walking.json")"
read -r _ _ x1 y1 s1 i1 <<<"$(player "$work/after.json")"
read -r _ _ x2 _ _ i2 <<<"$(player "$work/later.json")"
python3 - "$x0" "$y0" "$xw" "$yw" "$sw" "$iw" "$x1" "$y1" "$s1" "$i1" "$x2" "$i2" <<'PY' || exit 1
import sys
x0, y0, xw, yw, sw, iw, x1, y1, s1, i1, x2, i2 = map(float, sys.argv[1:])
def check(ok, what):
    if not ok:
        print("walk:", what); sys.exit(1)
check(xw - x0 == 4 * 31, f"after 31 frames she is {xw - x0} pixels on, not 124")
check(yw == y0 and y1 == y0, "walking right moved her up or down")
check(x1 - x0 == 240, f"60 frames of walking moved her {x1 - x0} pixels, not 240")
check(x2 == x1, "she walked on after the key was let go")
check(sw == 14 and s1 == 14, "not in the opening's side pose while walking")
check(iw > 0, "the walking animation did not run")
check(i2 == i1, "the animation runs on while she stands")
PY
[ -s "$shots/walking.png" ] || fail "no screenshot of her walking"
# The replay rasterises only the screenshots' frames; drawing every frame gives the same bytes.
"$replay" --save-dir "$work/save2" --frames 1108 --script "$work/play" --draw-every-frame \
  --dump "1108:$work/later2.json" --shot "1058:$work/walking2.png" --shot "1108:$work/standing2.png" \
  2>"$work/err" || fail "the fully drawn replay failed: $(cat "$work/err")"
cmp -s "$shots/walking.png" "$work/walking2.png" || fail "the walking picture differs when drawn every frame"
cmp -s "$shots/standing.png" "$work/standing2.png" || fail "the standing picture differs when drawn every frame"
cmp -s "$work/later.json" "$work/later2.json" || fail "the state differs when drawn every frame"
echo "Dadad walks in the opening room"
