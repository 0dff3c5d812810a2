#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for a bounded time on tests/fuzz/corpus/<name>.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-30}"
CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=Debug -DHARVOLT_FUZZ=ON \
  -DHARVOLT_BUILD_TESTS=ON >/dev/null
targets=()
for src in tests/fuzz/fuzz_*.cpp; do targets+=("$(basename "$src" .cpp)"); done
cmake --build build-fuzz -j"$(nproc)" --target "${targets[@]}"
for t in "${targets[@]}"; do
  corpus="tests/fuzz/corpus/$t"
  mkdir -p "$corpus"
  work=$(mktemp -d)
  echo "fuzzing $t for ${seconds}s"
  ASAN_OPTIONS=detect_leaks=0 ./build-fuzz/tests/"$t" -max_total_time="$seconds" -timeout=10 \
    -rss_limit_mb=4096 -max_len=65536 "$work" "$corpus" 2>&1 | tail -n 3
  rm -rf "$work"
done
