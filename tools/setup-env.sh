# Shared set-up of test.sh and run.sh: Debian packages and the private X display.
# shellcheck shell=bash

MARAVANE_PACKAGES=(
    g++ cmake ninja-build pkg-config
    qt6-base-dev libgl-dev liblog4cplus-dev libxerces-c-dev libcurl4-openssl-dev
    libx11-dev libxss-dev libxi-dev libicu-dev
    libgtest-dev libgmock-dev libbenchmark-dev
    xvfb openbox trayer xdotool x11-xserver-utils python3
)

maravane_install_packages() {
    local missing=() p
    for p in "${MARAVANE_PACKAGES[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    if ((${#missing[@]})); then
        echo "== installing: ${missing[*]}"
        export DEBIAN_FRONTEND=noninteractive
        apt-get update -qq
        apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
    fi
}

MARAVANE_X_PIDS=()
maravane_stop_display() {
    local pid
    for pid in "${MARAVANE_X_PIDS[@]}"; do kill "$pid" 2>/dev/null || true; done
    for pid in "${MARAVANE_X_PIDS[@]}"; do wait "$pid" 2>/dev/null || true; done
    MARAVANE_X_PIDS=()
}

# Starts Xvfb on a free display number with openbox and trayer, and exports DISPLAY.
# With --no-tray the display gets no system tray.
maravane_start_display() {
    local with_tray=1
    [ "${1:-}" = "--no-tray" ] && with_tray=0
    local fifo display
    fifo=$(mktemp -u)
    mkfifo "$fifo"
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$fifo" >/dev/null 2>&1 &
    MARAVANE_X_PIDS+=($!)
    trap maravane_stop_display EXIT
    read -r -t 30 display <"$fifo" || { echo "Xvfb did not start" >&2; rm -f "$fifo"; return 1; }
    rm -f "$fifo"
    export DISPLAY=":$display"
    openbox >/dev/null 2>&1 &
    MARAVANE_X_PIDS+=($!)
    if ((with_tray)); then
        trayer --edge bottom --align right --widthtype pixel --width 200 --height 32 >/dev/null 2>&1 &
        MARAVANE_X_PIDS+=($!)
    fi
    sleep 1
    echo "== private display $DISPLAY"
}
