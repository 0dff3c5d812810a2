#!/usr/bin/env bash
# Installs what is missing, builds in Release and starts the program (arguments are files to add).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
cmake -S . -B build-release -DCMAKE_BUILD_TYPE=Release -DHARVOLT_BUILD_TESTS=OFF
cmake --build build-release -j"$(nproc)"
presets_dir="${XDG_CONFIG_HOME:-$HOME/.config}/Harvolt Video Converter"
# The starter presets go into place only for a user who has none yet.
if [ ! -e "$presets_dir/presets.xml" ]; then
  mkdir -p "$presets_dir"
  cp data/presets.xml "$presets_dir/presets.xml"
fi
exec ./build-release/src/harvolt-video-converter "$@"
