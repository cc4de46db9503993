#!/usr/bin/env bash
# Takes the README's pictures through the driver, at the tall phone's height and shrunk to 360x640.
#   tools/readme_shots.sh [DRIVER] [NAME...]     (DRIVER defaults to build/dev/packbound_drive; no NAME takes them all)
# The pictures of a fight and of a boss are staged by hand and are not taken here.
source "$(dirname "$0")/../scripts/common.sh"
install_packages pictures
driver=${1:-build/dev/packbound_drive}
shift || true
out=docs/screenshots

# NAME PROFILE QUALITY SAMPLING COMMANDS: the commands run after the login, and the shot ends them.
declare -A recipes=(
    [hub]="mid 74 1x1 run 2"
    [bag]="late 74 1x1 press Bag;run 2;press inventory_icon_equipment;run 2;tap 565 1173;run 1"
    [dungeon]="late 85 2x2 mode dungeon 2;run 24"
    [bridge]="late 85 2x2 mode bridge;run 25"
    [shop]="late 85 2x2 press Shop;run 2"
    [forge]="late 85 2x2 press Forge;run 2"
)

names=("$@")
[ ${#names[@]} -gt 0 ] || names=(hub bag dungeon bridge shop forge)
for name in "${names[@]}"; do
    read -r profile quality sampling commands <<<"${recipes[$name]}"
    folder=$(mktemp -d)
    mkdir "$folder/data"
    picture=$folder/$name.png
    { printf 'login\nrun 2\n'; tr ';' '\n' <<<"$commands"; printf 'shot %s\nquit\n' "$picture"; } |
        "$driver" --data-dir "$folder/data" --profile "$profile" --screen 768x1365 --lang en >/dev/null 2>&1
    /usr/bin/convert "$picture" -resize 360x640 -strip -quality "$quality" -sampling-factor "$sampling" "$out/$name.jpg"
    rm -rf "$folder"
    echo "$out/$name.jpg"
done
