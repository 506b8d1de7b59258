#!/usr/bin/env bash
# Installs what is missing (Debian 12, as root), builds a Release and starts Maravane on the
# current display, passing the arguments on: ./run.sh -DMaravane.Debug=true minimised
# Without a display it starts a private one (Xvfb with openbox and a tray) and runs there.
set -euo pipefail
cd "$(dirname "$0")"
source tools/setup-env.sh

maravane_install_packages
cmake -S . -B build/run -G Ninja -DCMAKE_BUILD_TYPE=Release -DMARAVANE_BENCH=OFF >/dev/null
cmake --build build/run -j "$(nproc)" --target maravane

if [ -z "${DISPLAY:-}" ]; then
    maravane_start_display >/dev/null
    echo "No display found: Maravane runs on a private virtual display $DISPLAY (Xvfb, openbox, trayer)."
fi
build/run/bin/maravane "$@"
