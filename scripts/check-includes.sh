#!/usr/bin/env bash
# Fails when a source file includes a room of the project that its own room may not use: the
# rooms and their order are in docs/ARCHITECTURE.md ("What may include what").
set -euo pipefail
cd "$(dirname "$0")/../src"

# Each room and the rooms it may include besides itself.
declare -A allowed=(
  [core]=""
  [process]="core"
  [ffmpeg]="core"
  [presets]="core"
  [platform]="core"
  [records]="core ffmpeg"
  [pictures]="core process ffmpeg"
  [engine]="core process ffmpeg records pictures"
  [cli]="core process ffmpeg presets records engine pictures"
  [platform/ui]="core platform"
  [presets/ui]="core process ffmpeg presets engine platform platform/ui"
  [panel]="core process ffmpeg presets presets/ui records engine pictures platform platform/ui"
  [app]="core process ffmpeg presets presets/ui records engine pictures panel platform platform/ui cli"
)

status=0
while IFS= read -r file; do
  room=${file%/*}
  if [[ -z ${allowed[$room]+set} ]]; then
    echo "$file: in no room (add it to docs/ARCHITECTURE.md and to this script)"
    status=1
    continue
  fi
  while IFS= read -r included; do
    target=${included%/*}
    [[ $target == "$room" ]] && continue
    if [[ " ${allowed[$room]} " != *" $target "* ]]; then
      echo "$file: includes $included, but $room/ may not use $target/"
      status=1
    fi
  done < <(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"]*\/[^"]*\)".*/\1/p' "$file")
done < <(find . -name '*.cpp' -o -name '*.h' | sed 's|^\./||' | sort)
exit $status
