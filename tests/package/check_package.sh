#!/bin/sh
# Builds the Debian package of the suite from this build, unpacks it into a
# temporary folder and checks what a desktop gets from it: every program in
# usr/bin, a valid desktop entry and an icon for each, dependencies on the
# Qt 6 libraries, and that each unpacked program starts under the offscreen
# platform and stays up until it is stopped.
#   check_package.sh CPACK BUILD_DIR PROGRAM...
set -eu
cpack="$1"
build="$2"
shift 2

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

"$cpack" --config "$build/CPackConfig.cmake" -G DEB -B "$work/out" > "$work/cpack.log" 2>&1 ||
    { cat "$work/cpack.log" >&2; exit 1; }
deb=$(ls "$work"/out/*.deb)
root="$work/root"
dpkg-deb -x "$deb" "$root"

depends=$(dpkg-deb -f "$deb" Depends)
for library in libqt6widgets6 libqt6gui6 libqt6core6; do
    case "$depends" in
        *"$library"*) ;;
        *) fail "the package does not depend on $library: $depends" ;;
    esac
done

installed=$(ls "$root/usr/bin")
expected=$(printf '%s\n' "$@" | sort)
[ "$(echo "$installed" | sort)" = "$expected" ] ||
    fail "usr/bin holds $(echo $installed), not $*"

for program in "$@"; do
    [ -x "$root/usr/bin/$program" ] || fail "$program is not an executable in usr/bin"
    entry="$root/usr/share/applications/$program.desktop"
    if [ -f "$entry" ]; then
        if command -v desktop-file-validate > /dev/null; then
            desktop-file-validate "$entry" || fail "$program.desktop is not valid"
        fi
        for line in "Exec=$program" "Icon=$program" "Categories=Utility;Calculator;"; do
            grep -qx "$line" "$entry" || fail "$program.desktop lacks $line"
        done
        # The menu shows a Russian name and comment: UTF-8 Cyrillic letters
        # begin with the byte D0 or D1.
        for key in Name Comment; do
            grep "^$key=" "$entry" | LC_ALL=C grep -q "$(printf '[\320\321]')" ||
                fail "$program.desktop has no Russian $key"
        done
    else
        fail "no desktop entry for $program"
    fi
    icon="$root/usr/share/icons/hicolor/scalable/apps/$program.svg"
    grep -q '<svg' "$icon" 2> /dev/null || fail "no icon for $program"
done

# The programs take no arguments and run until their window is closed: each
# must still be running when timeout stops it (status 124).
for program in "$@"; do
    (
        status=0
        QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$work" \
            timeout 3 "$root/usr/bin/$program" > "$work/$program.log" 2>&1 || status=$?
        echo "$status" > "$work/$program.status"
    ) &
done
wait
for program in "$@"; do
    status=$(cat "$work/$program.status")
    [ "$status" -eq 124 ] || {
        cat "$work/$program.log" >&2
        fail "the unpacked $program ended with status $status before it was stopped"
    }
done

[ "$failures" -eq 0 ] || exit 1
echo "package $(basename "$deb"): $# programs, entries, icons and starts checked"
