#!/usr/bin/env python3
"""Every frame that the code names in a shared atlas, or in the dungeon's own, is drawn in that atlas's frame list."""
import pathlib
import re
import sys

NAMES = pathlib.Path(__file__).resolve().parents[2] / "game/common_lib/image/embed_image_names.h"
# Each table with the frame lists that must hold it.
TABLES = {
    "common": ["images/atlas/common.xml"],
    "ingame": ["images/atlas/ingame.xml"],
    "outgame": ["images/atlas/outgame.xml"],
    "dungeon": ["images/ingame/dungeon/dungeon.xml"],
}


def main(assets):
    header = NAMES.read_text()
    missing = []
    for table, lists in TABLES.items():
        block = re.search(r"class embed_image_%s_name \{(.*?)\};" % table, header, re.S).group(1)
        for frame_list in lists:
            frames = set(re.findall(r'name="([^"]+)"', (pathlib.Path(assets) / frame_list).read_text()))
            missing += [f"{frame_list}: {name}" for name in re.findall(r'= "([^"]+)";', block) if name not in frames]
    print("\n".join(missing) or "every named frame is drawn")
    return 1 if missing else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
