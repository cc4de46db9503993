#!/usr/bin/env bash
# What the shipped game costs while its window is out of focus, as a phone's game costs in the background. It must stay
# under 1% of a core. Run it under xvfb-run from the top folder, after building packbound and packbound_drive:
#   xvfb-run -a -s "-screen 0 1280x1280x24" bench/deactivated_cpu.sh build/release
set -euo pipefail
build=${1:-build/release}
game=$build/packbound
driver=$build/packbound_drive
measured_seconds=30

background=$(mktemp -d)
foreground=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$background" "$foreground"' EXIT
export SDL_AUDIODRIVER=dummy LANG=C LC_ALL=C

# Both start in the hub.
for folder in "$background" "$foreground"; do
    printf 'login\nrun 2\n' | "$driver" --data-dir "$folder" --profile mid >/dev/null 2>&1
done

open_window() {
    "$game" --data-dir "$1" --screen 540x960 2>/dev/null &
    window_pid=$!
    xdotool windowfocus "$(timeout 60 xdotool search --sync --onlyvisible --pid "$window_pid" | head -n 1)"
}

open_window "$background"
measured=$window_pid
sleep 10
# A second window takes the focus from the first.
open_window "$foreground"
sleep 5

cpu_ticks() { awk '{print $14 + $15}' "/proc/$measured/stat"; }
before=$(cpu_ticks)
sleep "$measured_seconds"
after=$(cpu_ticks)
awk -v ticks=$((after - before)) -v hz="$(getconf CLK_TCK)" -v seconds="$measured_seconds" \
    'BEGIN { printf "out of focus: %.2f%% of a core over %d s\n", 100 * ticks / hz / seconds, seconds }'
