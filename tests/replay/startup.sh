#!/usr/bin/env bash
# The start-up as a player meets it, through the replay tool: an empty save area, Z at the title,
# and the new game reaches the opening room with the save area's folders made; a screenshot kept
# from before survives the start; a damaged gamepad map leaves the default maps in place.
set -euo pipefail
replay=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "startup: $*"; exit 1; }

# The title stands from frame 330 on and takes keys once its fade-in is over; Z there, Z on the
# load screen's empty first slot, and the new game is in R_Intro1 by frame ~1008.
printf '460 press z\n530 press z\n' > "$work/play"
mkdir -p "$work/save/Screenshots"
printf 'kept' > "$work/save/Screenshots/TARNO_3.png"
"$replay" --save-dir "$work/save" --frames 1028 --script "$work/play" \
  --dump "1028:$work/play.json" 2>"$work/play.err" || fail "the replay failed: $(cat "$work/play.err")"
grep -Eq '"name": "R_Intro1"' "$work/play.json" || fail "the new game did not reach R_Intro1"
for dir in saved/slot1 saved/slot2 saved/slot3 config gamepad tarnosys Screenshots; do
  [ -d "$work/save/$dir" ] || fail "the save area lacks $dir"
done
[ "$(cat "$work/save/Screenshots/TARNO_3.png" 2>/dev/null)" = kept ] ||
  fail "the screenshot kept from before is gone"

# A second start: map0 asks for other buttons, map1 is damaged, so the defaults stay.
b64() { printf '%s' "$1" | base64 -w0; }
map0='{"jk_aceptar": 12, "jk_atacar": 11, "jk_avpag": 16, "jk_cambio": 14, "jk_info": 19, "jk_menu": 13, "jk_pausa": 20, "jk_prepag": 15}'
map1='{"12": "jk_aceptar", "11": "jk_atacar", "16": "jk_avpag", "14": "jk_cambio", "19": "jk_info", "13": "jk_menu", "20": "jk_pausa", "15": "jk_prepag"}'
start_with_map1() {
  b64 "$map0" > "$work/save/gamepad/map0"
  printf '%s' "$1" > "$work/save/gamepad/map1"
  "$replay" --save-dir "$work/save" --frames 40 --dump "40:$work/$2.json" 2>/dev/null ||
    fail "the second start failed"
}
start_with_map1 '%%not base64, not a map%%' damaged
grep -Eq '"jk_pausa": 10(\.0)?,?$' "$work/damaged.json" || fail "a damaged map1 replaced the default maps"
# The same start with a sound pair takes the saved buttons: the check above is not idle.
start_with_map1 "$(b64 "$map1")" sound
grep -Eq '"jk_pausa": 20(\.0)?,?$' "$work/sound.json" || fail "a sound map pair was not read"
echo "the start-up reaches the opening"
