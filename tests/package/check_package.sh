#!/bin/sh
# Builds the Debian package of the suite from this build and checks it as a
# distribution would: lintian finds no error and no warning, and the
# programs are hardened and stripped; then, unpacked into a
# temporary folder: every program in usr/bin with its menu entry (valid, with
# its name, comment and keywords), its icon as SVG and as PNG at every
# hicolor size, its manual page and its AppStream metadata (valid, alone and
# with the tree it describes); the changelog of the package's version;
# dependencies on the Qt 6 libraries; room_schedule's project file type with
# its icon; each unpacked program answers
# --version without a display, its --help says what its entry says, it
# starts under the offscreen platform and stays up until it is stopped, and
# on an X server its window shows its icon.
#   check_package.sh CPACK BUILD_DIR SOURCE_DIR HARDENED PROGRAM...
# HARDENED is 1 when the build compiles with the hardening flags and
# optimises (the fortified calls need both). No lintian tag is overridden.
set -eu
cpack="$1"
build="$2"
source="$3"
hardened="$4"
shift 4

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
version=$(dpkg-deb -f "$deb" Version)
root="$work/root"
dpkg-deb -x "$deb" "$root"

# Lintian as a distribution runs it, its pedantic and informational tags
# shown too. Of those, the tags of what the package once lacked fail too:
# the programs' hardening (only where the build hardens and optimises),
# their stripped notes and the entries' keywords. The others stay what they
# are, hints: a word lintian reads as misspelt may turn up by chance in the
# bytes of an icon that a program carries.
lintian --fail-on error,warning --display-info --pedantic "$deb" > "$work/lintian.log" 2>&1 ||
    fail "lintian: $(grep -v '^running with root privileges' "$work/lintian.log")"
lacks='binary-has-unneeded-section|desktop-entry-lacks-keywords-entry'
[ "$hardened" = 1 ] && lacks="$lacks|hardening-no-"
grep -E " ($lacks)" "$work/lintian.log" && fail "lintian still finds the package lacking"
grep '^[IP]: ' "$work/lintian.log" || true

depends=$(dpkg-deb -f "$deb" Depends)
for library in libqt6widgets6 libqt6gui6 libqt6core6; do
    case "$depends" in
        *"$library"*) ;;
        *) fail "the package does not depend on $library: $depends" ;;
    esac
done

doc="$root/usr/share/doc/heating-calculators"
[ -f "$doc/copyright" ] || fail "no copyright file"
if gzip -dc "$doc/changelog.gz" > "$work/changelog" 2> /dev/null; then
    changelog_version=$(dpkg-parsechangelog -l "$work/changelog" -S Version)
    [ "$changelog_version" = "$version" ] ||
        fail "the changelog's newest entry is $changelog_version, the package $version"
else
    fail "no changelog.gz"
fi

# room_schedule's project files: their type, with its icon at every size,
# and the entry that opens them.
mime="$root/usr/share/mime/packages/room_schedule.xml"
project_type=application/x-heating-room-schedule
if [ -f "$mime" ]; then
    grep -q "<mime-type type=\"$project_type\">" "$mime" || fail "room_schedule.xml names no $project_type"
    grep -q '<glob pattern="\*\.hrs"/>' "$mime" || fail "room_schedule.xml has no glob on .hrs"
    if command -v xmllint > /dev/null; then
        xmllint --noout "$mime" || fail "room_schedule.xml is not well-formed"
    fi
else
    fail "no MIME type of the project files"
fi
icons="$root/usr/share/icons/hicolor"
grep -q '<svg' "$icons/scalable/mimetypes/application-x-heating-room-schedule.svg" 2> /dev/null ||
    fail "no SVG icon of the project files"
for size in 16 24 32 48 64 128 256; do
    [ -f "$icons/${size}x$size/mimetypes/application-x-heating-room-schedule.png" ] ||
        fail "no $size px icon of the project files"
done
grep -qx "MimeType=$project_type;" "$root/usr/share/applications/room_schedule.desktop" 2> /dev/null ||
    fail "room_schedule.desktop does not open $project_type"

installed=$(ls "$root/usr/bin")
expected=$(printf '%s\n' "$@" | sort)
[ "$(echo "$installed" | sort)" = "$expected" ] ||
    fail "usr/bin holds $(echo $installed), not $*"

# A PNG's width and height, from its IHDR chunk.
png_size() {
    set -- $(od -An -tu1 -j16 -N8 "$1")
    echo "$(($3 * 256 + $4))x$(($7 * 256 + $8))"
}

for program in "$@"; do
    [ -x "$root/usr/bin/$program" ] || fail "$program is not an executable in usr/bin"

    entry="$root/usr/share/applications/$program.desktop"
    if [ -f "$entry" ]; then
        desktop-file-validate "$entry" || fail "$program.desktop is not valid"
        for line in "Exec=$program( %f)?" "Icon=$program" "Categories=Utility;Calculator;" \
            "Keywords=радиатор;конвектор;теплоотдача;отопление;([^;]+;)*"; do
            grep -qxE "$line" "$entry" || fail "$program.desktop lacks $line"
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

    icons="$root/usr/share/icons/hicolor"
    grep -q '<svg' "$icons/scalable/apps/$program.svg" 2> /dev/null ||
        fail "no SVG icon for $program"
    for size in 16 24 32 48 64 128 256; do
        png="$icons/${size}x$size/apps/$program.png"
        if [ -f "$png" ]; then
            [ "$(png_size "$png")" = "${size}x$size" ] ||
                fail "$png is $(png_size "$png")"
        else
            fail "no $size px icon for $program"
        fi
    done

    [ -f "$root/usr/share/man/man1/$program.1.gz" ] || fail "no manual page for $program"

    metainfo="$root/usr/share/metainfo/org.heating_calculators.$program.metainfo.xml"
    if [ -f "$metainfo" ]; then
        appstreamcli validate --no-net --strict --pedantic "$metainfo" > "$work/appstream.log" 2>&1 ||
            fail "$(basename "$metainfo") is not valid: $(cat "$work/appstream.log")"
        grep -q "<launchable type=\"desktop-id\">$program.desktop</launchable>" "$metainfo" ||
            fail "the metadata of $program does not launch $program.desktop"
        grep -q "<release version=\"$version\" date=\"[0-9-]*\"" "$metainfo" ||
            fail "the metadata of $program has no release $version"
        # Its screenshot is the program's picture in the tree.
        for picture in $(sed -n 's|.*<image>.*/\([^/<]*\)</image>.*|\1|p' "$metainfo"); do
            [ -f "$source/docs/pictures/$picture" ] ||
                fail "the screenshot $picture of $program is not in docs/pictures"
        done
    else
        fail "no AppStream metadata for $program"
    fi
done
appstreamcli validate-tree --no-net --strict --pedantic "$root" > "$work/appstream.log" 2>&1 ||
    fail "the unpacked tree is not valid AppStream: $(cat "$work/appstream.log")"

# Each unpacked program, started from a terminal without any display: its
# version, and what it says it does, in the words of its menu entry.
for program in "$@"; do
    status=0
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM \
        timeout 10 "$root/usr/bin/$program" --version > "$work/said" 2>&1 || status=$?
    [ "$status" -eq 0 ] && [ "$(cat "$work/said")" = "$program $version" ] ||
        fail "the unpacked $program --version ended with $status: $(cat "$work/said")"
    comment=$(sed -n 's/^Comment=//p' "$root/usr/share/applications/$program.desktop")
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM \
        timeout 10 "$root/usr/bin/$program" --help > "$work/said" 2>&1 || true
    grep -qxF "$comment." "$work/said" ||
        fail "the unpacked $program --help does not say \"$comment.\": $(cat "$work/said")"
done

# Without arguments the programs run until their window is closed: each must
# still be running when timeout stops it (status 124).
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

# On a real X server, each unpacked program's window carries the program's
# icon, from 16 px up, for the window manager and the task bar to show.
Xvfb -displayfd 3 -nolisten tcp -screen 0 1280x1024x24 3> "$work/display" \
    > "$work/xvfb.log" 2>&1 &
xvfb=$!
trap 'kill "$xvfb" 2> /dev/null; rm -rf "$work"' EXIT
tries=0
while [ ! -s "$work/display" ] && [ "$tries" -lt 100 ]; do
    sleep 0.1
    tries=$((tries + 1))
done
export DISPLAY=":$(cat "$work/display")"
for program in "$@"; do
    QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$work" \
        timeout 30 "$root/usr/bin/$program" > "$work/$program.log" 2>&1 &
    pid=$!
    icons=""
    tries=0
    while [ -z "$icons" ] && [ "$tries" -lt 100 ]; do
        sleep 0.1
        tries=$((tries + 1))
        window=$(xwininfo -root -tree |
            sed -n "s/^ *\(0x[0-9a-f]*\) .*(\"$program\" \"$program\").*/\1/p" | head -n 1)
        [ -n "$window" ] &&
            icons=$(xprop -id "$window" _NET_WM_ICON | grep -o 'Icon ([0-9]* x [0-9]*)' | tr '\n' ' ')
    done
    for size in 16 24 32 48 64 128; do
        case "$icons" in
            *"Icon ($size x $size)"*) ;;
            *) fail "the window of $program has no $size px icon (it has: $icons)" ;;
        esac
    done
    kill "$pid" 2> /dev/null || true
    wait "$pid" 2> /dev/null || true
done

[ "$failures" -eq 0 ] || exit 1
echo "package $(basename "$deb"): lintian clean; $# programs with entries, icons, manual" \
    "pages and metadata; --version without a display, starts and window icons checked"
