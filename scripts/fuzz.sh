#!/usr/bin/env bash
# Builds the number-text fuzz target (libFuzzer, address and undefined-behaviour
# sanitizers) into build/fuzz and runs it; not part of the test command.
# Usage: scripts/fuzz.sh [seconds, default 60]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
out=build/fuzz
mkdir -p "$out/corpus"

clang++ -std=c++20 -O1 -g -Wall -Wextra -ffp-contract=off \
  -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
  -I. fuzz/NumberTextFuzz.cpp core/*.cpp -o "$out/number_text_fuzz"

# A few seeds of each shape; the first byte picks the separator (even: point).
i=0
for seed in '.12.5' '. 7 ' '.-4' '.1e3' '.5E' '..' '.1E400' '.1E5000' ',12,5' '.0.00012345e-7' \
            '.99999999999999999999999' '.1E-4940' '.+.5E+0499'; do
  printf '%s' "$seed" > "$out/corpus/seed$i"
  i=$((i + 1))
done

"$out/number_text_fuzz" -max_total_time="$seconds" -max_len=128 -dict=fuzz/number_text.dict \
  -print_final_stats=1 -artifact_prefix="$out/" "$out/corpus"
