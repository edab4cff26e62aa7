#!/usr/bin/env bash
# Builds the four fuzz targets (libFuzzer, address and undefined-behaviour sanitizers)
# into build/fuzz and runs each in turn for the given time; not part of the test command.
#   number_text: texts up to 128 bytes read and written back (the number text rules);
#   measure:     a length or power text up to 4096 bytes through the edits' reader, the
#                row's cost, its report line and the accumulation;
#   tariff:      any bytes as an installed tariff file, starting from the test fixture;
#   calculation_file: the calculation a PDF carries, any bytes up to its size limit through
#                the reader, and what it accepts written and read back.
# Usage: scripts/fuzz.sh [SECONDS each, default 60] [TARGET...]
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/deps.sh --fuzz
seconds=${1:-60}
shift || true
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(number_text measure tariff calculation_file)
out=build/fuzz
mkdir -p "$out"

# toml++'s own debug checks stay out, as in the program's build (where GCC makes its
# assumptions no-ops): the fuzzer then sees the parse errors the program sees.
# The core includes the built-in file's digest and the name of the Nettle library it loads
# to hash, written as the build writes them.
cmake -DIN=tariffs/builtin.toml -DOUT="$out/generated/core/tariff/BuiltinTariffDigest.h" \
    -P cmake/BuiltinTariffDigest.cmake
cmake -DLIBRARY="$(pkg-config --variable=libdir nettle)/libnettle.so" \
    -DOUT="$out/generated/core/tariff/NettleLibrary.h" -P cmake/NettleLibrary.cmake
build() {  # name source
    clang++ -std=c++20 -O1 -g -Wall -Wextra -ffp-contract=off '-DTOML_ASSERT(expr)=static_cast<void>(0)' \
        -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all \
        -I. -I"$out/generated" "fuzz/$2" $(find core -name '*.cpp') -o "$out/$1_fuzz"
}

# Seeds: the first byte picks the separator (even: point); the measure target's next six
# bytes are the rate's digits and decimals.
seed() {  # target index text
    mkdir -p "$out/$1_corpus"
    printf '%b' "$3" >"$out/$1_corpus/seed$2"
}

for target in "${targets[@]}"; do
    case $target in
    number_text)
        build number_text NumberTextFuzz.cpp
        i=0
        for s in '.12.5' '. 7 ' '.-4' '.1e3' '.5E' '..' '.1E400' '.1E5000' ',12,5' '.0.00012345e-7' \
                 '.99999999999999999999999' '.1E-4940' '.+.5E+0499'; do
            seed number_text $i "$s"
            i=$((i + 1))
        done
        max_len=128
        ;;
    measure)
        build measure MeasureFuzz.cpp
        # 371.32203 per metre, point; 1902.21 per kW, comma; a lump sum; a cable row, 3 adds.
        seed measure 0 '\x00\x00\x02\x36\x97\xab\x05100'
        seed measure 1 '\x03\x00\x00\x02\xe7\x0d\x02 15,5 '
        seed measure 2 '\x04\x00\x00\x00\x00\x00\x00125'
        seed measure 3 '\x26\x00\x00\x00\xbc\x9b\x04125.5'
        seed measure 4 '\x00\x00\x02\x36\x97\xab\x0500000000000000000000000000001.5000000000000000000000001e-3'
        seed measure 5 '\x00\x00\x02\x36\x97\xab\x05-0.0'
        seed measure 6 '\x00\x00\x02\x36\x97\xab\x051e15'
        max_len=4096
        ;;
    tariff)
        build tariff TariffFuzz.cpp
        mkdir -p "$out/tariff_corpus"
        tests/tariffs/fixture-2027.sh "$out/tariff_corpus/seed0"
        max_len=200000
        ;;
    calculation_file)
        build calculation_file CalculationFileFuzz.cpp
        seed calculation_file 0 "$(cat fuzz/calculation_file.json)"
        seed calculation_file 1 '{"format": "tpcalc-calculation", "version": 1}'
        max_len=8192
        ;;
    *)
        echo "unknown target: $target" >&2
        exit 2
        ;;
    esac
    echo "== $target: $seconds s"
    "$out/${target}_fuzz" -max_total_time="$seconds" -max_len=$max_len -dict="fuzz/$target.dict" \
        -print_final_stats=1 -artifact_prefix="$out/${target}_" "$out/${target}_corpus"
done
