#!/usr/bin/env bash
# The game's command line: --help and --version answer and exit 0, anything else exits 2, and a
# copy with no data anywhere near it says where it looked and exits non-zero, before any window.
# usage: arguments.sh GAME VERSION
set -uo pipefail
game=$1 version=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

out=$("$game" --version) || fail "--version exited $?"
[ "$out" = "Orvane Embers $version" ] || fail "--version printed '$out'"
out=$("$game" --help) || fail "--help exited $?"
grep -q '^usage: orvane-embers' <<<"$out" || fail "--help printed '$out'"

"$game" --fly >"$tmp/out" 2>"$tmp/err"
rc=$?
[ $rc -eq 2 ] || fail "an unknown argument exited $rc"
grep -q -- "--fly" "$tmp/err" || fail "the message does not name the argument: $(cat "$tmp/err")"

mkdir -p "$tmp/bin"
cp "$game" "$tmp/bin/orvane-embers"
XDG_DATA_HOME=$tmp/home timeout 20 "$tmp/bin/orvane-embers" >"$tmp/out" 2>"$tmp/err"
rc=$?
[ $rc -ne 0 ] && [ $rc -ne 124 ] || fail "without data the game exited $rc"
for place in "$tmp/bin" "$tmp/share/orvane-embers"; do
  grep -qxF "  $place" "$tmp/err" || fail "the message does not name $place: $(cat "$tmp/err")"
done
[ ! -e "$tmp/home" ] || fail "without data the game still made its save area"
echo "ok"
