#!/usr/bin/env bash
# Two replays with the same seed, script and (empty) save area write identical dumps and
# screenshots, the dump holding the view's rectangle, and rasterising every frame changes neither
# (only the screenshots' frames are drawn otherwise); --help prints the usage; bad arguments,
# scripts, expect files and outputs after the last frame exit with status 2.
set -euo pipefail
replay=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
printf '3 down right\n40 up right\n41 press down\n' > "$work/script"
for run in 1 2; do
  mkdir "$work/save$run"
  "$replay" --save-dir "$work/save$run" --seed 5 --frames 60 --script "$work/script" \
    --shot "30:$work/shot$run.png" --dump "60:$work/dump$run.json" 2>/dev/null
done
mkdir "$work/save3"
"$replay" --save-dir "$work/save3" --seed 5 --frames 60 --script "$work/script" --draw-every-frame \
  --shot "30:$work/shot3.png" --dump "60:$work/dump3.json" 2>/dev/null
cmp "$work/shot1.png" "$work/shot2.png"
cmp "$work/dump1.json" "$work/dump2.json"
cmp "$work/shot1.png" "$work/shot3.png"
cmp "$work/dump1.json" "$work/dump3.json"
grep -q '"frame": 60' "$work/dump1.json"
grep -q '"instances"' "$work/dump1.json"
python3 - "$work/dump1.json" <<'PY'
import json, sys
view = json.load(open(sys.argv[1]))["view"]
assert sorted(view) == ["height", "width", "x", "y"], view
assert view["width"] == 854 and view["height"] == 480, view  # 480 high, the 16:9 display's shape
PY
"$replay" --help > "$work/help" || { echo "--help did not exit 0"; exit 1; }
grep -q '^usage: orvane-replay' "$work/help" || { echo "--help printed no usage"; exit 1; }
mkdir "$work/folder"
printf '{"12": {}}\n' > "$work/folder/expected.json"
printf '{"12": [1]}\n' > "$work/bad.json"
printf '1 press z\n' > "$work/folder/script"
for args in "--frames" "--frames x" "--shot 0:a.png" "--script $work/none" "--bogus" \
  "--check $work/none" "--check $work/script" "--expect $work/none" "--save-from $work/none" \
  "--expect $work/bad.json" "--script $work/script --check $work/folder" \
  "--frames 10 --shot 11:$work/late.png" "--dump 61:$work/late.json --frames 60" \
  "--save-dir $work/save1 --keep-save"; do
  set +e
  "$replay" $args >/dev/null 2>&1
  status=$?
  set -e
  if [ "$status" -ne 2 ]; then echo "'$args' gave status $status, not 2"; exit 1; fi
done
printf '1 dance z\n' > "$work/bad"
set +e; "$replay" --script "$work/bad" >/dev/null 2>&1; status=$?; set -e
[ "$status" -eq 2 ] || { echo "a bad script gave status $status"; exit 1; }
echo "replays are deterministic"
