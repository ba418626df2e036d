#!/bin/sh
# The web edition's speed and weight, in one run in headless Chromium: per
# program page the bytes it loads (raw and gzip), the time to the window
# drawn and ready against a blank page with one <input> (interleaved, fresh
# browser contexts, medians and their ratio), and the time of one press
# from the click to the result line in the DOM.
#   bench/web.sh [BUILD_DIR] [REPEATS]
set -eu
build="${1:-build-web}"
repeats="${2:-15}"
if [ ! -f "$build/web_script/web_bench.mjs" ] || [ ! -f "$build/site/index.html" ]; then
    echo "web.sh: $build has no site; build it first (scripts/build-web)" >&2
    exit 2
fi
exec node "$build/web_script/web_bench.mjs" --site "$build/site" --repeats "$repeats" \
    $(cat "$build/calc_programs.txt")
