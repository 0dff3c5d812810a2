#!/usr/bin/env bash
# Installs what is missing, builds the tests with AddressSanitizer and UndefinedBehaviorSanitizer
# and runs them all headless with CTest. Extra arguments go to ctest (for example -R tst_presets).
set -euo pipefail
cd "$(dirname "$0")/.."
# locales-all: the tests run the program under German and French locales; zsh: its completion is
# syntax-checked; systemd: the watch folders' user unit is checked with systemd-analyze;
# desktop-file-utils validates the desktop entry.
# nodejs, npm: the npm package that carries a static ffmpeg 4.1, which tst_ffmpeg41 runs the
# program with; only where there is no npm yet, since a Node.js from elsewhere (NodeSource's
# package ships its own npm) conflicts with Debian's npm package.
node=()
command -v npm >/dev/null || node=(nodejs npm)
bash scripts/deps.sh clang libclang-rt-14-dev locales-all zsh systemd desktop-file-utils "${node[@]}"
cmake -S . -B build-test -DCMAKE_BUILD_TYPE=Debug -DHARVOLT_SANITIZE=ON
# A failed install does not stop the tests: tst_ffmpeg41 then skips, or under CI fails, telling
# what npm said.
bash scripts/ffmpeg41.sh build-test/ffmpeg-4.1 || true
cmake --build build-test -j"$(nproc)"
export QT_QPA_PLATFORM=offscreen
# In random order: no test may depend on another having run first.
(cd build-test && ctest --schedule-random --output-on-failure -j"$(nproc)" "$@")
if [ $# -eq 0 ] && command -v clang++ >/dev/null && ls tests/fuzz/fuzz_*.cpp >/dev/null 2>&1; then
  bash scripts/fuzz.sh "${FUZZ_SECONDS:-30}"
fi
