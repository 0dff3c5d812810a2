#!/usr/bin/env bash
# Builds the benchmarks in Release and runs them all headless. Each prints plain tables and says
# whether its target is met; none of them fails the run. Pass --quick for short settings.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DHARVOLT_BUILD_BENCH=ON -DHARVOLT_BUILD_TESTS=ON
cmake --build build-bench -j"$(nproc)" --target bench_conversion_overhead bench_output_throughput \
  bench_ui_responsiveness bench_intake_scale bench_queue bench_command_line bench_kept_session bench_cli_memory bench_goals harvolt-video-converter
export QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8
b=build-bench/bench
if [ "${1:-}" = "--quick" ]; then
  "$b/bench_conversion_overhead" --pairs 2 --seconds 4
  "$b/bench_output_throughput" --mb 10 --rounds 2 --flood-seconds 5 --long-mb 20 --media-seconds 3
  "$b/bench_ui_responsiveness" --seconds 5
  "$b/bench_intake_scale" --small 20 --large 100 --huge 0 --giant 0
  "$b/bench_queue" --files 40 --rounds 2
  "$b/bench_command_line" --files 40 --rounds 1
  "$b/bench_kept_session" --jobs 1000 --rounds 3 --queue 100 --pairs 1
  "$b/bench_cli_memory" --counts 100,1000
  "$b/bench_goals" --seconds 20 --sweep-step 4
else
  "$b/bench_conversion_overhead" --pairs 5 --seconds 20
  "$b/bench_output_throughput" --mb 100 --rounds 3
  "$b/bench_ui_responsiveness" --seconds 20
  "$b/bench_intake_scale" --small 200 --large 1000 --huge 5000 --giant 10000
  "$b/bench_queue" --files 200 --rounds 2
  "$b/bench_command_line"
  "$b/bench_kept_session"
  "$b/bench_cli_memory"
  "$b/bench_goals"
fi
