#!/usr/bin/env bash
# A committed replay fails on a changed expected value and on nothing else: a copy of the glory
# replay with one value altered fails with status 1 and names exactly that path. Without its
# save folder the same copy fails too (the glory marker matters), a run cut short of an
# expected frame fails, and a run leaves no temporary save area behind unless told to keep it.
set -euo pipefail
replay=$1
replays=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "expect: $*"; exit 1; }
export TMPDIR="$work/tmp"
mkdir "$TMPDIR"

# Runs a check that must fail with status 1; its messages land in $work/err.
must_fail() {
  set +e
  "$replay" --lang en "$@" >/dev/null 2>"$work/err"
  local status=$?
  set -e
  [ "$status" -eq 1 ] || fail "'$*' gave status $status, not 1: $(cat "$work/err")"
}
# The difference lines of the last failing check.
differences() { grep '^  ' "$work/err" || true; }

cp -r "$replays/glory" "$work/glory"
python3 - "$work/glory/expected.json" <<'PY'
import json, sys
path = sys.argv[1]
expected = json.load(open(path))
assert expected["1208"]["globals"]["modopain"] == 1, "the glory replay no longer expects modopain 1"
expected["1208"]["globals"]["modopain"] = 0
json.dump(expected, open(path, "w"), indent=1)
PY
must_fail --check "$work/glory"
[ "$(differences)" = "  globals.modopain: expected 0, got 1.0" ] ||
  fail "the altered value was not the one difference: $(cat "$work/err")"
grep -q "frame 1208 differs" "$work/err" || fail "the failing frame is not named: $(cat "$work/err")"
[ -z "$(ls -A "$TMPDIR")" ] || fail "a checking run left its save area: $(ls "$TMPDIR")"

rm -r "$work/glory/save"
must_fail --check "$work/glory"
grep -q "globals.enablepain: expected 1, got 0.0" "$work/err" ||
  fail "without the glory marker the question still came: $(cat "$work/err")"

must_fail --check "$replays/startup" --frames 120
grep -q "stopped after frame 120, before the expected frame 335" "$work/err" ||
  fail "a run cut short passed: $(cat "$work/err")"

"$replay" --frames 5 2>"$work/err" || fail "a plain run failed: $(cat "$work/err")"
[ -z "$(ls -A "$TMPDIR")" ] || fail "a plain run left its save area: $(ls "$TMPDIR")"
grep -q "removed at exit" "$work/err" || fail "the save area's fate is not told: $(cat "$work/err")"
"$replay" --frames 5 --keep-save 2>"$work/err" || fail "a kept run failed: $(cat "$work/err")"
kept=$(sed -n 's/^orvane-replay: temporary save area \(.*\) (kept)$/\1/p' "$work/err")
[ -n "$kept" ] && [ -d "$kept" ] && [ -d "$kept/config" ] ||
  fail "--keep-save did not keep the named save area: $(cat "$work/err")"
echo "a changed expected value fails its replay"
