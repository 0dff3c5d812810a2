#!/usr/bin/env bash
# Installs what is missing, builds in Release and starts the program (arguments are files to add).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
cmake -S . -B build-release -DCMAKE_BUILD_TYPE=Release -DHARVOLT_BUILD_TESTS=OFF
cmake --build build-release -j"$(nproc)"
exec ./build-release/src/harvolt-video-converter "$@"
