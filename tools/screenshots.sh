#!/usr/bin/env bash
# Takes PNG pictures of the program's windows for a person to look at: the windows as the
# widget tests leave them (MARAVANE_SHOTS), and the running program on a private display
# driven with xdotool: setup wizard, main window, rest window, settings, About, updates and
# help. Usage: tools/screenshots.sh [output folder]   (default: build/shots)
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/setup-env.sh
MARAVANE_PACKAGES+=(imagemagick x11-apps)
maravane_install_packages

out=$(realpath -m "${1:-build/shots}")
mkdir -p "$out"
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build/release -j "$(nproc)"
maravane_start_display >/dev/null

# The widget tests save their windows when MARAVANE_SHOTS names a folder.
(cd build/release && MARAVANE_SHOTS="$out" ctest -L ui >/dev/null) || echo "some widget tests failed"

home=$(mktemp -d)
program="$PWD/build/release/bin/maravane"
shot() { sleep "${2:-1}"; import -window root "$out/$1.png"; }
window() { xdotool search --sync --onlyvisible --name "$1" | head -1; }
(cd "$home" && HOME="$home" XDG_CONFIG_HOME="$home/.config" \
    "$program" -Dmaravane.updateService.url=http://127.0.0.1:9/updates/checker.php \
    >"$out/program.log" 2>&1) &
pid=$!
trap 'kill $pid 2>/dev/null || true; rm -rf "$home"; maravane_stop_display' EXIT

wizard=$(window "^Setup Wizard$")
shot program-wizard-welcome 2
for page in usage rest microrest general; do
    xdotool windowactivate --sync "$wizard" key alt+n
    shot "program-wizard-$page"
done
xdotool windowactivate --sync "$wizard" key alt+f
main=$(window "^Maravane 2.0.7$")
shot program-main 3

# The microrest section's Start button opens the rest window.
xdotool windowactivate --sync "$main"
xdotool mousemove --window "$main" 395 312 click 1
shot program-rest-before-start 2
xdotool key alt+s
shot program-rest-counting 3
xdotool key alt+c
shot program-main-after-rest 2

xdotool windowactivate --sync "$main" key alt+t key Return
shot program-settings 2
xdotool key Escape
xdotool windowactivate --sync "$main" key alt+h key Up key Return
shot program-about 2
xdotool key Return
xdotool windowactivate --sync "$main" key alt+h key Up key Up key Return
shot program-updates 3
xdotool key Return
xdotool windowactivate --sync "$main" key alt+h key Return
shot program-help 3

echo "== pictures in $out"
