#!/usr/bin/env bash
# --set and the tool's own rooms: settings land in the dump by their dump names, after the
# new-game values of --room and again after a script's room event; a replay folder's `set` file
# is read as --set lines are; a test room is entered with its player and targets, the same way
# twice (byte-identical dumps); and every bad setting or unknown test room exits with status 2
# naming what is wrong.
set -euo pipefail
replay=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "set_and_test_rooms: $*"; exit 1; }
export TMPDIR="$work/tmp"
mkdir "$TMPDIR"

for run in 1 2; do
  "$replay" --seed 3 --room test:spells --set MP=7 --set 'ataque_s[1]=3' --set brazalete=2 \
    --frames 30 --dump "30:$work/room$run.json" 2>/dev/null || fail "the test room run failed"
done
cmp "$work/room1.json" "$work/room2.json" || fail "two runs in the test room differ"
python3 - "$work/room1.json" <<'PY'
import json, sys
d = json.load(open(sys.argv[1]))
g = d["globals"]
assert d["room"]["name"] == "test:spells", d["room"]
assert g["MP"] == 7 and g["ataque_s"] == [-1, 3] and g["brazalete"] == 2, (g["MP"], g["ataque_s"])
assert d["player"] is not None, "no player in the test room"
k = d["kinds"]
assert k.get("FlorGorda") == 7 and k.get("MonstruoPrueba") == 2, k
assert k.get("THunter") == 1 and k.get("RepisaPrueba") == 1 and k.get("CTRL") == 1, k
PY

# A script's room event is a new game too: the settings come again after its values.
printf '20 set MP 1\n60 room test:spells\n' > "$work/script"
"$replay" --set MP=5 --set maxMP=9 --script "$work/script" --frames 70 \
  --dump "55:$work/before.json" --dump "70:$work/after.json" 2>/dev/null ||
  fail "the script's room event failed"
python3 - "$work/before.json" "$work/after.json" <<'PY'
import json, sys
before, after = (json.load(open(p)) for p in sys.argv[1:])
assert before["globals"]["MP"] == 1, before["globals"]["MP"]
assert after["room"]["name"] == "test:spells", after["room"]
assert after["globals"]["MP"] == 5 and after["globals"]["maxMP"] == 9, after["globals"]["MP"]
PY

# A folder's `set` file, with a comment and a blank line.
mkdir "$work/folder"
printf '5 press z\n' > "$work/folder/script"
printf '{"10": {"room": {"name": "test:spells"}, "globals": {"MP": 4, "ataque_s": [2, -1]}}}\n' \
  > "$work/folder/expected.json"
printf 'test:spells\n' > "$work/folder/room"
printf '# magic for the checks\nMP=4\n\nataque_s[0]=2\n' > "$work/folder/set"
"$replay" --check "$work/folder" 2>"$work/err" || fail "the set file was not taken: $(cat "$work/err")"

# Bad settings and rooms: status 2 and a message that names the problem.
expect_refusal() {
  local message=$1
  shift
  set +e
  "$replay" --frames 3 "$@" >/dev/null 2>"$work/err"
  local status=$?
  set -e
  [ "$status" -eq 2 ] || fail "'$*' gave status $status, not 2"
  grep -qF -- "$message" "$work/err" || fail "'$*' did not say '$message': $(cat "$work/err")"
}
expect_refusal "no global 'nosuch'" --room test:spells --set nosuch=1
expect_refusal "'abc' is no number" --set MP=abc
expect_refusal "'' is no number" --set MP=
expect_refusal "no '='" --set MP
expect_refusal "no name" --set =3
expect_refusal "no whole number" --set 'ataque_s[x]=1'
expect_refusal "closing ']'" --set 'ataque_s[1=1'
expect_refusal "ataque_s has 2 cells" --room test:spells --set 'ataque_s[2]=1'
expect_refusal "ataque_s is a table" --room test:spells --set ataque_s=1
expect_refusal "MP is no table" --room test:spells --set 'MP[0]=1'
expect_refusal "display_name is no number" --room test:spells --set display_name=1
expect_refusal "no room 'test:nothing' (it has test:spells, test:effects" --room test:nothing
printf 'MP=1 MP=2\n' > "$work/folder/set"
expect_refusal "set:1 holds more than one setting" --check "$work/folder"
printf 'MP=1\nHP=x\n' > "$work/folder/set"
expect_refusal "set:2 wants NAME=VALUE" --check "$work/folder"
expect_refusal "--walk takes the game's rooms" --walk test:spells
