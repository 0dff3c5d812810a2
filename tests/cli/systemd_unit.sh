#!/usr/bin/env bash
# The watch folders' user unit template as systemd reads it: no error, no warning, and the
# settings that let the program clean up when stopped. Skipped (77) without systemd-analyze.
set -euo pipefail
binary=$1
unit=$2
if ! command -v systemd-analyze >/dev/null; then
  echo "systemd-analyze not found: the unit is not checked"
  exit 77
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -m 700 "$work/runtime"
# An instance of the template, run by the program just built.
instance="$work/harvolt-video-converter-watch@camera.service"
sed "s|^ExecStart=[^ ]*harvolt-video-converter |ExecStart=$binary |" "$unit" > "$instance"
grep -q "^ExecStart=$binary --watch " "$instance"
# A user manager's view when one can be had (no running systemd is needed), else the system's.
if ! XDG_RUNTIME_DIR="$work/runtime" systemd-analyze --user verify --man=no "$instance" > "$work/out" 2>&1; then
  if grep -q "Failed to initialize manager" "$work/out"; then
    systemd-analyze verify --man=no "$instance" > "$work/out" 2>&1 || { cat "$work/out"; exit 1; }
  else
    cat "$work/out"; exit 1
  fi
fi
if [ -s "$work/out" ]; then
  cat "$work/out"
  exit 1
fi
for line in 'EnvironmentFile=%E/harvolt-video-converter/watch-%i.conf' 'KillMode=mixed' 'KillSignal=SIGTERM' \
            'Restart=on-failure' 'SuccessExitStatus=143' 'WantedBy=default.target'; do
  grep -qxF "$line" "$unit" || { echo "missing: $line"; exit 1; }
done
echo "the unit checks"
