#!/usr/bin/env bash
# `cmake --install` into a fresh prefix gives a game that finds its data there: the tree holds
# the binary, data/, Lang/, the desktop entry, the metainfo and the icons, the installed binary
# answers --version, and started with no display it runs without a word about missing data.
# usage: install.sh BUILD_DIR APP_ID VERSION
set -uo pipefail
build=$1 app_id=$2 version=$3
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
prefix=$tmp/prefix

cmake --install "$build" --prefix "$prefix" >"$tmp/install.log" 2>&1 ||
  fail "cmake --install failed: $(cat "$tmp/install.log")"
for f in bin/orvane-embers share/orvane-embers/data/sprites/catalogue.json \
  share/orvane-embers/Lang share/applications/$app_id.desktop share/metainfo/$app_id.metainfo.xml \
  share/icons/hicolor/128x128/apps/$app_id.png share/icons/hicolor/256x256/apps/$app_id.png; do
  [ -e "$prefix/$f" ] || fail "the install has no $f"
done
[ -L "$prefix/share/orvane-embers/data" ] && fail "the installed data is a link into the build"
grep -qx "Exec=orvane-embers" "$prefix/share/applications/$app_id.desktop" || fail "Exec line"
grep -qx "Icon=$app_id" "$prefix/share/applications/$app_id.desktop" || fail "Icon line"
grep -qF "<release version=\"$version\"" "$prefix/share/metainfo/$app_id.metainfo.xml" ||
  fail "the metainfo does not carry version $version"

out=$("$prefix/bin/orvane-embers" --version) || fail "the installed --version exited $?"
[ "$out" = "Orvane Embers $version" ] || fail "the installed --version printed '$out'"

# Moved away from the build tree, so that neither the build's links nor the sources can help.
mv "$prefix" "$tmp/moved"
prefix=$tmp/moved
XDG_DATA_HOME=$tmp/home timeout 5 "$prefix/bin/orvane-embers" >"$tmp/out" 2>"$tmp/err"
rc=$?
[ $rc -eq 124 ] || fail "the installed game stopped with $rc: $(cat "$tmp/err")"
if grep -Eiq "not found|could not be loaded|cannot read" "$tmp/err"; then
  fail "the installed game complained: $(cat "$tmp/err")"
fi
echo "ok"
