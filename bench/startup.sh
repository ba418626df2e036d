#!/bin/sh
# Start-up comparison, in one run: each program's own start (calc_start
# PROGRAM: application, window, view, show, activation, then quit) against
# an empty Qt window of the same size (qt_baseline), under the offscreen
# platform, repeated and interleaved. Prints per program the median wall
# time and peak memory and their ratios to the baseline of the same run.
#   bench/startup.sh [BUILD_DIR] [REPEATS]
set -eu
build="${1:-build}"
repeats="${2:-25}"
bin="$build/bin"
for tool in calc_start qt_baseline run_measured; do
    if [ ! -x "$bin/$tool" ]; then
        echo "startup.sh: $bin/$tool is missing; build first (scripts/build)" >&2
        exit 2
    fi
done
programs=$(cat "$build/calc_programs.txt")
export QT_QPA_PLATFORM=offscreen
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
    mkdir -m 700 "$work/runtime"
    export XDG_RUNTIME_DIR="$work/runtime"
fi

# One start of each, unmeasured: it checks the program starts and warms the
# file cache; calc_start prints the window's size for the baseline.
for program in $programs; do
    "$bin/calc_start" "$program" > "$work/$program.size"
done

measure() { # NAME COMMAND...: appends "wall_us rss_kb" to $work/NAME
    name="$1"
    shift
    "$bin/run_measured" "$@" >> "$work/$name"
}

round=1
while [ "$round" -le "$repeats" ]; do
    for program in $programs; do
        size=$(cat "$work/$program.size")
        # The order alternates, so that neither side always runs first.
        if [ $((round % 2)) -eq 0 ]; then
            measure "$program" "$bin/calc_start" "$program"
            measure "$program.base" "$bin/qt_baseline" $size
        else
            measure "$program.base" "$bin/qt_baseline" $size
            measure "$program" "$bin/calc_start" "$program"
        fi
    done
    measure reference "$bin/qt_baseline" $size label
    round=$((round + 1))
done

median() { # FILE COLUMN
    cut -d' ' -f"$2" "$1" | sort -n | awk '{ v[NR] = $1 } END {
        if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

echo "start-up under the offscreen platform, median of $repeats interleaved runs"
printf '%-14s %10s %10s %7s %10s %10s %7s\n' program "start ms" "base ms" ratio \
    "peak MiB" "base MiB" ratio
for program in $programs; do
    time=$(median "$work/$program" 1)
    base_time=$(median "$work/$program.base" 1)
    rss=$(median "$work/$program" 2)
    base_rss=$(median "$work/$program.base" 2)
    awk -v p="$program" -v t="$time" -v bt="$base_time" -v r="$rss" -v br="$base_rss" 'BEGIN {
        tr = t / bt; mr = r / br
        printf "%-14s %10.1f %10.1f %7.3f %10.1f %10.1f %7.3f  %s\n", p, t / 1000, bt / 1000, tr,
            r / 1024, br / 1024, mr,
            (tr <= 1.15 && mr <= 1.10) ? "within 1.15 x time, 1.10 x memory" : "over target"
    }'
done
awk -v t="$(median "$work/reference" 1)" -v r="$(median "$work/reference" 2)" \
    -v bt="$(median "$work/$program.base" 1)" -v br="$(median "$work/$program.base" 2)" 'BEGIN {
    printf "%-14s %10.1f %10.1f %7.3f %10.1f %10.1f %7.3f  %s\n", "one label", t / 1000, bt / 1000,
        t / bt, r / 1024, br / 1024, r / br, "reference: the empty window with one line of text"
}'
