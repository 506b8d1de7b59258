#!/usr/bin/env bash
# Runs the given tray test program on a display of its own that has no system tray.
set -euo pipefail
source "$(dirname "$0")/../../../../tools/setup-env.sh"
maravane_start_display --no-tray >/dev/null
status=0
MARAVANE_EXPECT_NO_TRAY=1 "$@" || status=$?
exit "$status"
