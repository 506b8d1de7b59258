#!/usr/bin/env bash
# Installs what is missing (Debian 12, as root), builds, and runs every test with CTest;
# then builds and runs the core, native and engine tests again under AddressSanitizer+UBSan
# and under ThreadSanitizer. X11 and widget tests run on a private Xvfb display.
set -euo pipefail
cd "$(dirname "$0")"
source tools/setup-env.sh

maravane_install_packages
maravane_start_display

jobs=$(nproc)
ctest_run() { (cd "$1" && ctest --output-on-failure --timeout 300 "${@:2}"); }

echo "== release build"
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build/release -j "$jobs"
ctest_run build/release -j "$jobs" -LE ui
# Widget tests share one display, where windows of parallel tests would take each other's focus.
ctest_run build/release -L ui

for sanitizer in address thread; do
    echo "== $sanitizer sanitizer build"
    cmake -S . -B "build/$sanitizer" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
        -DMARAVANE_SANITIZER="$sanitizer" -DMARAVANE_GUI=OFF -DMARAVANE_BENCH=OFF >/dev/null
    cmake --build "build/$sanitizer" -j "$jobs"
    ctest_run "build/$sanitizer" -j "$jobs" -L 'core|engine|native'
done

echo "== all tests passed"
