#!/usr/bin/env bash
# The desktop entry and the AppStream metainfo pass the distributions' own validators.
# usage: validate.sh FILE.desktop FILE.metainfo.xml
set -euo pipefail
desktop=$1 metainfo=$2
for tool in desktop-file-validate appstreamcli; do
  command -v "$tool" >/dev/null || { echo "$tool is not installed (scripts/deps installs it)"; exit 77; }
done
desktop-file-validate "$desktop"
# --no-net: the test must not depend on the network; warnings fail as well as errors.
appstreamcli validate --no-net "$metainfo"
