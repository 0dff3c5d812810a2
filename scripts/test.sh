#!/usr/bin/env bash
# Installs what is missing, builds the tests with AddressSanitizer and UndefinedBehaviorSanitizer
# and runs them all headless with CTest. Extra arguments go to ctest (for example -R tst_presets).
set -euo pipefail
cd "$(dirname "$0")/.."
# locales-all: the tests run the program under German and French locales; zsh: its completion is
# syntax-checked; systemd: the watch folders' user unit is checked with systemd-analyze;
# desktop-file-utils validates the desktop entry.
bash scripts/deps.sh clang libclang-rt-14-dev locales-all zsh systemd desktop-file-utils
cmake -S . -B build-test -DCMAKE_BUILD_TYPE=Debug -DHARVOLT_SANITIZE=ON
cmake --build build-test -j"$(nproc)"
export QT_QPA_PLATFORM=offscreen
# In random order: no test may depend on another having run first.
(cd build-test && ctest --schedule-random --output-on-failure -j"$(nproc)" "$@")
if [ $# -eq 0 ] && command -v clang++ >/dev/null && ls tests/fuzz/fuzz_*.cpp >/dev/null 2>&1; then
  bash scripts/fuzz.sh "${FUZZ_SECONDS:-30}"
fi
