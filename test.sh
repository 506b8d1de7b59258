#!/usr/bin/env bash
# Installs what is missing (Debian 12, as root), builds, and runs every test with CTest;
# then builds and runs every test again under AddressSanitizer+UBSan and the core, native and
# engine tests under ThreadSanitizer; where clang++ is found, it builds the fuzz targets and runs
# each for a short while. X11 and widget tests run on a private Xvfb display.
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

echo "== address sanitizer build"
cmake -S . -B build/address -G Ninja -DCMAKE_BUILD_TYPE=Debug \
    -DMARAVANE_SANITIZER=address -DMARAVANE_GUI=ON -DMARAVANE_BENCH=OFF >/dev/null
cmake --build build/address -j "$jobs"
# Leaks are reported except those kept by system libraries.
export LSAN_OPTIONS="suppressions=$PWD/tools/lsan.supp:print_suppressions=0"
ctest_run build/address -j "$jobs" -LE ui
ctest_run build/address -L ui

echo "== thread sanitizer build"
cmake -S . -B build/thread -G Ninja -DCMAKE_BUILD_TYPE=Debug \
    -DMARAVANE_SANITIZER=thread -DMARAVANE_GUI=OFF -DMARAVANE_BENCH=OFF >/dev/null
cmake --build build/thread -j "$jobs"
ctest_run build/thread -j "$jobs" -L 'core|engine|native'

# The fuzz targets need clang with its libFuzzer runtime; a machine without them skips them.
fuzzer_probe() {
    command -v clang++ >/dev/null &&
        echo 'extern "C" int LLVMFuzzerTestOneInput(const char*, unsigned long) { return 0; }' |
        clang++ -x c++ -fsanitize=fuzzer - -o /dev/null 2>/dev/null
}
if fuzzer_probe; then
    echo "== fuzz targets (20 s each)"
    CC=clang CXX=clang++ cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DMARAVANE_FUZZ=ON -DMARAVANE_GUI=OFF -DMARAVANE_BENCH=OFF >/dev/null
    cmake --build build/fuzz -j "$jobs" --target fuzz
    tools/fuzz-smoke.sh build/fuzz 20
else
    echo "== fuzz targets skipped: no clang++ with libFuzzer"
fi

echo "== all tests passed"
