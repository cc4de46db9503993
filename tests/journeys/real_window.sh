#!/usr/bin/env bash
# Plays the shipped program in a real window: Escape in the hub asks whether to quit, and a click on Yes does.
# Also checks that it refuses what it cannot work with, in words. Run it under xvfb-run.
set -euo pipefail
game=$1
driver=$2
data=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$data"' EXIT
export SDL_AUDIODRIVER=dummy LANG=C LC_ALL=C
# Mesa keeps allocations to the end of the process, and is unloaded before they could be told from ours.
export ASAN_OPTIONS=detect_leaks=0

refuses() {
    local words=$1 said
    shift
    said=$("$@" 2>&1) && { echo "it started although: $words"; exit 1; }
    grep -q "$words" <<<"$said" || { echo "expected '$words', got: $said"; exit 1; }
}

# The driver writes a save that starts in the hub, and says where Yes will be, in thousandths of the screen.
read -r yes_x yes_y < <(printf 'login\nback\nrun 1\nnodes\n' | "$driver" --data-dir "$data" --profile early | tail -n 1 | python3 -c '
import json, sys
x, y, w, h = next(node["box"] for node in json.load(sys.stdin)["nodes"] if node["text"] == "Yes")
print(int((x + w / 2) / 0.768), int((y + h / 2) / 1.365))')

"$game" --data-dir "$data" --screen 540x960 &
pid=$!
window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Packbound$')

refuses "Another copy" "$game" --data-dir "$data"
refuses "Cannot write" "$game" --data-dir /proc/packbound
refuses "cannot start" env SDL_VIDEODRIVER=dummy "$game" --data-dir "$data/other"

eval "$(xdotool getwindowgeometry --shell "$window")"
xdotool windowfocus "$window"
for _ in $(seq 40); do
    # On a busy machine the game may still be closing its window when the next round begins.
    xdotool key Escape sleep 1.5 \
        mousemove --window "$window" $((WIDTH * yes_x / 1000)) $((HEIGHT * yes_y / 1000)) click 1 sleep 1 ||
        true
    if ! kill -0 "$pid" 2>/dev/null; then
        wait "$pid"
        exit
    fi
done
echo "the game did not quit"
exit 1
