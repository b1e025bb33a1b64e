#!/usr/bin/env bash
# Download benchmark (not a test): a 32 MB file from an FTP server on
# loopback, fetched through the update wizard's own download code with its
# transfer display on screen, and by curl from the same server in active mode.
# After one warm-up each, RUNS downloads each (default 5); prints both medians
# and their ratio.
#   scripts/benchmark-update.sh [runs]
# BRVT_BENCH_BUILD_DIR names a configured windows-x64 build folder to use in
# place of build/windows-x64.
set -euo pipefail

root=$(cd -- "$(dirname -- "$0")/.." && pwd)
cd -- "$root"
source tests/wine/harness/env.sh

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2) }'; }

# Second stage, beside the server that with-ftp-server.sh started.
if [[ "${1:-}" == --measure ]]; then
    runs=$2 build=$3 bench=$4 served=$5
    mkdir -p -- "$served/brvt"
    head -c $((32 << 20)) /dev/urandom >"$served/brvt/big.bin"
    timer=$(brvt_dos_path "$bench/skyvell_download_timer.exe" "$build" "$BRVT_BUILD_DRIVE")

    echo "== wizard"
    # Output goes to a file: the prefix's desktop process keeps wine's pipes open.
    out=$bench/update-wizard.txt
    if ! SKYVELL_TEST_SERVER=127.0.0.1:$BRVT_TEST_FTP_PORT wine "$timer" brvt/big.bin 'c:\brvtupdatetemp\big.bin' $((runs + 1)) \
        </dev/null >"$out" 2>&1; then
        cat "$out" >&2
        echo "the wizard's download failed" >&2
        exit 1
    fi
    tr -d '\r' <"$out" | sed -nE 's/^ms ([0-9.]+)$/\1/p' | tail -n +2 >"$bench/update-wizard.ms"
    tr '\n' ' ' <"$bench/update-wizard.ms"
    echo

    echo "== curl"
    : >"$bench/update-curl.ms"
    for ((run = 0; run <= runs; run++)); do
        start=$(date +%s%N)
        curl -s --ftp-port - -o "$bench/curl.bin" "ftp://qorud:wenlorb415@127.0.0.1:$BRVT_TEST_FTP_PORT/brvt/big.bin"
        end=$(date +%s%N)
        ((run == 0)) || awk -v ns=$((end - start)) 'BEGIN { printf "%.1f\n", ns / 1e6 }' >>"$bench/update-curl.ms"
    done
    rm -f -- "$bench/curl.bin"
    tr '\n' ' ' <"$bench/update-curl.ms"
    echo

    wizard=$(median <"$bench/update-wizard.ms")
    curl=$(median <"$bench/update-curl.ms")
    echo
    echo "wizard median: $wizard ms"
    echo "curl median:   $curl ms"
    awk -v w="$wizard" -v c="$curl" 'BEGIN { printf "ratio:         %.1f\n", w / c }'
    exit 0
fi

runs=${1:-5}
if ((runs < 5)); then
    echo "at least 5 runs, please" >&2
    exit 2
fi
build=${BRVT_BENCH_BUILD_DIR:-$root/build/windows-x64}
[[ -n "${BRVT_BENCH_BUILD_DIR:-}" ]] || cmake --preset windows-x64 >/dev/null
cmake --build "$build" --target skyvell_download_timer

source scripts/lib/bench-prefix.sh
bench_prefix_up "$build"
tests/updater/with-ftp-server.sh "$build" "$bench/update-server" \
    "$0" --measure "$runs" "$build" "$bench" "$bench/update-server"
