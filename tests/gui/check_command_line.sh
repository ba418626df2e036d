#!/bin/sh
# Runs one built program without any display, as from a terminal with no
# desktop: --help and --version must print and end with 0, an unknown option
# must end with 2 and the usage, and none may open a window.
#   check_command_line.sh PROGRAM_PATH NAME VERSION
set -eu
program="$1"
name="$2"
version="$3"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

run() { # ARGUMENT: status into $work/status, output into $work/out and $work/err
    status=0
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM \
        timeout 10 "$program" "$1" > "$work/out" 2> "$work/err" || status=$?
}

run --help
[ "$status" -eq 0 ] || fail "--help ended with $status: $(cat "$work/err")"
head -n 1 "$work/out" | grep -qxE "Использование: $name \[параметры\]( \[ФАЙЛ\])?" ||
    fail "--help printed: $(cat "$work/out")"

run --version
[ "$status" -eq 0 ] || fail "--version ended with $status: $(cat "$work/err")"
[ "$(cat "$work/out")" = "$name $version" ] || fail "--version printed: $(cat "$work/out")"

run --no-such-option
[ "$status" -eq 2 ] || fail "an unknown option ended with $status"
head -n 1 "$work/err" | grep -qx "$name: неизвестный параметр «--no-such-option»" ||
    fail "an unknown option printed: $(cat "$work/err")"
grep -qxE "Использование: $name \[параметры\]( \[ФАЙЛ\])?" "$work/err" ||
    fail "an unknown option printed no usage: $(cat "$work/err")"
[ ! -s "$work/out" ] || fail "an unknown option printed to the standard output"

[ "$failures" -eq 0 ] || exit 1
echo "$name: --help, --version and an unknown option without a display"
