#!/bin/sh
# Start-up comparison of the Windows programs under wine, in one run: each
# program's own start to its first painted frame (win_start PROGRAM) against
# an empty Win32 window of the same size built the same way (win_baseline),
# repeated and interleaved, in a wine session of its own on an Xvfb display.
# Prints the size of each program's .exe and, per program, the medians of
# the wall time from starting the process to its end right after the first
# frame, and of the time from the process's creation to that frame, with
# their ratios to the baseline's.
#   bench/win/startup.sh [BUILD_DIR] [REPEATS]
set -eu
build="${1:-build-win}"
repeats="${2:-21}"
bin="$build/bin"
here="$(cd "$(dirname "$0")" && pwd)"
session="$here/../../tests/win/wine-session"
for tool in win_start win_baseline; do
    if [ ! -x "$bin/$tool.exe" ]; then
        echo "startup.sh: $bin/$tool.exe is missing; build first (scripts/build-windows)" >&2
        exit 2
    fi
done
programs=$(cat "$build/calc_programs.txt")
work=$(mktemp -d)
trap '"$session" stop "$work/session"; rm -rf "$work"' EXIT
"$session" start "$work/session"

echo "size of each program (limit 2 MB)"
for program in $programs; do
    bytes=$(stat -c %s "$bin/$program.exe")
    awk -v p="$program" -v b="$bytes" 'BEGIN {
        printf "%-14s %8.0f KiB  %s\n", p, b / 1024, b <= 2 * 1024 * 1024 ? "within" : "over" }'
done

now_us() { echo $(($(date +%s%N) / 1000)); }

measure() { # NAME EXE ARGS...: appends "wall_us frame_us" to $work/NAME
    name="$1"
    shift
    start=$(now_us)
    printed=$("$session" run "$work/session" "$@")
    end=$(now_us)
    echo "$((end - start)) ${printed##* }" >>"$work/$name"
}

# One start of each, unmeasured: it checks the programs start and warms the
# file cache; win_start prints the window's client size for the baseline.
for program in $programs; do
    "$session" run "$work/session" "$bin/win_start.exe" "$program" | cut -d' ' -f1,2 \
        >"$work/$program.size"
done

round=1
while [ "$round" -le "$repeats" ]; do
    for program in $programs; do
        size=$(cat "$work/$program.size")
        # The order alternates, so that neither side always runs first.
        if [ $((round % 2)) -eq 0 ]; then
            measure "$program" "$bin/win_start.exe" "$program"
            measure "$program.base" "$bin/win_baseline.exe" $size
        else
            measure "$program.base" "$bin/win_baseline.exe" $size
            measure "$program" "$bin/win_start.exe" "$program"
        fi
    done
    round=$((round + 1))
done

median() { # FILE COLUMN
    cut -d' ' -f"$2" "$1" | sort -n | awk '{ v[NR] = $1 } END {
        if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

echo
echo "start to first painted frame under wine, median of $repeats interleaved runs"
printf '%-14s %9s %9s %7s   %9s %9s %7s\n' program "wall ms" "base ms" ratio \
    "frame ms" "base ms" ratio
for program in $programs; do
    awk -v p="$program" -v w="$(median "$work/$program" 1)" -v bw="$(median "$work/$program.base" 1)" \
        -v f="$(median "$work/$program" 2)" -v bf="$(median "$work/$program.base" 2)" 'BEGIN {
        printf "%-14s %9.1f %9.1f %7.3f   %9.1f %9.1f %7.3f  %s\n", p, w / 1000, bw / 1000, w / bw,
            f / 1000, bf / 1000, f / bf, w / bw <= 1.10 ? "within 1.10 x" : "over 1.10 x"
    }'
done
echo "(wall: from starting wine to the process's end after its first frame;"
echo " frame: from the process's creation to its first painted frame)"
