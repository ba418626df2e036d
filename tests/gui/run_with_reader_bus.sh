#!/bin/sh
# Runs a test program as a screen reader would find it: on its own session
# bus, with the desktop's accessibility bus started on it and Qt's bridge to
# it on (QT_LINUX_ACCESSIBILITY_ALWAYS_ON), on a private X server
# (run_on_x_server.sh). The buses keep their sockets in a runtime folder of
# their own, so that runs side by side never meet. Usage:
# run_with_reader_bus.sh PROGRAM [ARG...]
set -eu
here=$(cd "$(dirname "$0")" && pwd)
if [ "${CALC_READER_BUS:-}" != started ]; then
    runtime=$(mktemp -d)
    trap 'rm -rf "$runtime"' EXIT
    status=0
    XDG_RUNTIME_DIR="$runtime" CALC_READER_BUS=started dbus-run-session -- "$here/$(basename "$0")" \
        "$@" || status=$?
    exit "$status"
fi
# Asking the bus for its address starts it.
dbus-send --session --dest=org.a11y.Bus --print-reply /org/a11y/bus org.a11y.Bus.GetAddress \
    > /dev/null
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 exec "$here/run_on_x_server.sh" "$@"
