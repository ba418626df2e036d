#!/bin/sh
# Start-up comparison, in one run: each program's own start (its installed
# binary, build/bin/PROGRAM, with the first-frame hook loaded ahead of it,
# build/lib/libcalc_first_frame_hook.so: fonts, application, icon, window,
# view, show, activation, the first frame painted, then quit) against an
# empty Qt window of the same size (qt_baseline) started and ended the same
# way, repeated and interleaved, under the offscreen platform and then under
# a real X server (Xvfb, where it is installed). Prints per program the median time to the first frame and
# the peak memory by then, the same for the whole run (the quit included),
# and their ratios to the empty window of the same run; then the empty
# window with one line of text, the cost of a first font, for reference.
#   bench/startup.sh [BUILD_DIR] [REPEATS]
set -eu
build="${1:-build}"
repeats="${2:-25}"
bin="$build/bin"
hook="$build/lib/libcalc_first_frame_hook.so"
programs=$(cat "$build/calc_programs.txt")
for tool in qt_baseline run_measured $programs; do
    if [ ! -x "$bin/$tool" ]; then
        echo "startup.sh: $bin/$tool is missing; build first (scripts/build)" >&2
        exit 2
    fi
done
if [ ! -f "$hook" ]; then
    echo "startup.sh: $hook is missing; build first (scripts/build)" >&2
    exit 2
fi
work=$(mktemp -d)
xvfb=""
cleanup() {
    if [ -n "$xvfb" ]; then
        kill "$xvfb" 2>/dev/null || true
    fi
    rm -rf "$work"
}
trap cleanup EXIT
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
    mkdir -m 700 "$work/runtime"
    export XDG_RUNTIME_DIR="$work/runtime"
fi

measure() { # NAME COMMAND...: appends "wall_us rss_kb frame_us frame_rss_kb width height"
    name="$1"
    shift
    "$bin/run_measured" --preload "$hook" "$@" >> "$work/$name"
}

median() { # FILE COLUMN
    cut -d' ' -f"$2" "$1" | sort -n | awk '{ v[NR] = $1 } END {
        if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

row() { # LABEL FILE BASE_FILE NOTE: one line of medians and ratios
    set -- "$1" "$2" "$3" "$4" "$(median "$2" 3)" "$(median "$3" 3)" "$(median "$2" 4)" \
        "$(median "$3" 4)" "$(median "$2" 1)" "$(median "$3" 1)" "$(median "$2" 2)" \
        "$(median "$3" 2)"
    awk -v p="$1" -v note="$4" -v t="$5" -v bt="$6" -v r="$7" -v br="$8" -v wt="$9" \
        -v bwt="${10}" -v wr="${11}" -v bwr="${12}" 'BEGIN {
        if (t < 0 || bt < 0) { printf "%-14s no first frame reported\n", p; exit }
        if (note == "")
            note = t / bt <= 1.10 && r / br <= 1.10 ? "within 1.10 x to the first frame" \
                                                    : "over 1.10 x to the first frame"
        printf "%-14s %6.1f %6.1f %6.3f %6.1f %6.1f %6.3f   %6.1f %6.1f %6.3f %6.1f %6.1f %6.3f  %s\n",
            p, t / 1000, bt / 1000, t / bt, r / 1024, br / 1024, r / br,
            wt / 1000, bwt / 1000, wt / bwt, wr / 1024, bwr / 1024, wr / bwr, note
    }'
}

compare() { # PLATFORM DESCRIPTION
    platform="$1"
    rm -f "$work"/*.runs
    # One start of each, unmeasured: it checks the program starts and warms
    # the file cache, and it tells the window's size for the baseline.
    for program in $programs; do
        QT_QPA_PLATFORM="$platform" "$bin/run_measured" --preload "$hook" "$bin/$program" |
            cut -d' ' -f5,6 > "$work/$program.size"
        if [ "$(cat "$work/$program.size")" = "-1 -1" ]; then
            echo "startup.sh: $program painted no window under $platform" >&2
            exit 1
        fi
    done
    round=1
    while [ "$round" -le "$repeats" ]; do
        for program in $programs; do
            size=$(cat "$work/$program.size")
            # The order alternates, so that neither side always runs first.
            if [ $((round % 2)) -eq 0 ]; then
                QT_QPA_PLATFORM="$platform" measure "$program.runs" "$bin/$program"
                QT_QPA_PLATFORM="$platform" measure "$program.base.runs" "$bin/qt_baseline" $size
            else
                QT_QPA_PLATFORM="$platform" measure "$program.base.runs" "$bin/qt_baseline" $size
                QT_QPA_PLATFORM="$platform" measure "$program.runs" "$bin/$program"
            fi
        done
        QT_QPA_PLATFORM="$platform" measure reference.runs "$bin/qt_baseline" $size label
        round=$((round + 1))
    done
    echo "start-up $2, median of $repeats interleaved runs; base: the empty window of the same size"
    printf '%-14s %-41s   %s\n' "" "to the first frame" "the whole run, to the quit after it"
    printf '%-14s %6s %6s %6s %6s %6s %6s   %6s %6s %6s %6s %6s %6s\n' program ms "base" ratio \
        MiB "base" ratio ms "base" ratio MiB "base" ratio
    for program in $programs; do
        row "$program" "$work/$program.runs" "$work/$program.base.runs" ""
    done
    # The reference against the base of the last program's size.
    row "one label" "$work/reference.runs" "$work/$program.base.runs" \
        "the empty window with one line of text"
}

compare offscreen "under the offscreen platform"
echo
if command -v Xvfb > /dev/null; then
    # A server of its own on a free display, told back on descriptor 3.
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3> "$work/display" 2> "$work/xvfb.log" &
    xvfb=$!
    tries=0
    while [ ! -s "$work/display" ] && [ "$tries" -lt 100 ]; do
        sleep 0.1
        tries=$((tries + 1))
    done
    if [ ! -s "$work/display" ]; then
        echo "startup.sh: Xvfb did not start" >&2
        cat "$work/xvfb.log" >&2
        exit 1
    fi
    DISPLAY=":$(cat "$work/display")"
    export DISPLAY
    compare xcb "under a real X server (Xvfb, $DISPLAY)"
else
    echo "start-up under a real X server: skipped, Xvfb is not installed (apt install xvfb)"
fi
