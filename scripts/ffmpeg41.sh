#!/usr/bin/env bash
# Installs the static ffmpeg 4.1 of the npm package @ffmpeg-installer/linux-x64 into FOLDER
# (node_modules/@ffmpeg-installer/linux-x64/ffmpeg), what npm said when it failed kept in
# FOLDER/install.log.
# Nothing is done when it is there already. The version is pinned: the tests know its output.
set -uo pipefail
folder=${1:?usage: ffmpeg41.sh FOLDER}
version=4.1.0
binary="$folder/node_modules/@ffmpeg-installer/linux-x64/ffmpeg"
mkdir -p "$folder"
if [ -x "$binary" ] && grep -q "\"version\": \"$version\"" "$folder/node_modules/@ffmpeg-installer/linux-x64/package.json" 2>/dev/null; then
  exit 0
fi
if ! command -v npm >/dev/null; then
  echo "npm is not installed" > "$folder/install.log"
  exit 1
fi
# Its install script only marks the binary executable: done here, without running scripts.
if npm install --prefix "$folder" --no-audit --no-fund --no-save --ignore-scripts \
     "@ffmpeg-installer/linux-x64@$version" > "$folder/install.log" 2>&1 && chmod u+x "$binary"; then
  rm -f "$folder/install.log" # only a failure's is kept, for the test to tell
  exit 0
fi
echo "npm install of @ffmpeg-installer/linux-x64@$version failed:" >&2
tail -n 20 "$folder/install.log" >&2
exit 1
