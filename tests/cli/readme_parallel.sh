#!/usr/bin/env bash
# The README's GNU Parallel line, run as written but on this machine alone (-S :), over 20
# generated one-second files: every output is whole. Run again, it converts nothing twice: every
# output keeps its inode and its modification time.
# Arguments: the program as built, the README.
set -euo pipefail
program=$1
readme=$2
command -v parallel >/dev/null || { echo "GNU Parallel is missing (Debian package parallel)"; exit 1; }

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
mkdir -p "$root"/{config,state,cache,runtime,tools,media,parallel}
chmod 700 "$root/runtime"
# A sandbox, as the Qt tests have: nothing of the user's is read or written, no desktop is told.
export XDG_CONFIG_HOME=$root/config XDG_STATE_HOME=$root/state XDG_CACHE_HOME=$root/cache
export XDG_RUNTIME_DIR=$root/runtime HARVOLT_TOOLS_DIR=$root/tools
export DBUS_SESSION_BUS_ADDRESS=unix:path=$root/no-bus DBUS_SYSTEM_BUS_ADDRESS=unix:path=$root/no-bus
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
# Without this GNU Parallel asks, on standard input, to be cited.
export PARALLEL_HOME=$root/parallel PARALLEL=--will-cite
export PATH="$(dirname "$program"):$PATH"

line=$(sed -n '/^<!-- parallel-example -->$/,/^<!-- \/parallel-example -->$/p' "$readme" | grep '^parallel ' || true)
[ "$(printf '%s\n' "$line" | grep -c '^parallel ')" -eq 1 ] || { echo "README: no single parallel line between the markers"; exit 1; }
local_line=${line/--sshlogin server1,server2,:/-S :}
local_line=${local_line//\/srv\/media\//$root/media/}
[ "$local_line" != "$line" ] && [[ $local_line == *"-S : "* ]] && [[ $local_line == *"$root/media/"* ]] \
  || { echo "README: the line no longer reads as expected: $line"; exit 1; }

for i in $(seq 1 20); do
  ffmpeg -nostdin -v error -f lavfi -i "sine=frequency=$((200 + 20 * i)):duration=1" "$root/media/tone $i.flac"
done

stamps() {
  for f in "$root"/media/audio_*.mp3; do stat -c '%n %i %y' "$f"; done
}

echo "== $local_line"
eval "$local_line" </dev/null >"$root/first.log" 2>&1 || { cat "$root/first.log"; echo "the first run failed"; exit 1; }
for i in $(seq 1 20); do
  out="$root/media/audio_tone_$i.mp3"
  [ -f "$out" ] || { cat "$root/first.log"; echo "missing: $out"; exit 1; }
  # Whole: ffmpeg decodes all of it without a word, and it lasts the input's second.
  errors=$(ffmpeg -nostdin -v error -i "$out" -f null - 2>&1) || { echo "$out: $errors"; exit 1; }
  [ -z "$errors" ] || { echo "$out: $errors"; exit 1; }
  duration=$(ffprobe -v error -show_entries format=duration -of csv=p=0 "$out")
  awk -v d="$duration" 'BEGIN { exit !(d > 0.9 && d < 1.2) }' || { echo "$out lasts $duration s"; exit 1; }
done
[ "$(ls "$root"/media/audio_*.mp3 | wc -l)" -eq 20 ] || { ls "$root/media"; exit 1; }
before=$(stamps)

eval "$local_line" </dev/null >"$root/second.log" 2>&1 || { cat "$root/second.log"; echo "the second run failed"; exit 1; }
[ "$(grep -c ' : already converted (output file exists) -> ' "$root/second.log")" -eq 20 ] \
  || { cat "$root/second.log"; echo "the second run did not find every output converted"; exit 1; }
! grep -q ' : ffmpeg ' "$root/second.log" || { cat "$root/second.log"; echo "the second run converted again"; exit 1; }
[ "$(stamps)" = "$before" ] || { diff <(echo "$before") <(stamps); echo "outputs were touched"; exit 1; }
echo "20 files converted once, the second run found them all converted"
