#!/usr/bin/env python3
"""Every frame that the code names in a shared atlas is drawn in that atlas's baked frame list."""
import pathlib
import re
import sys

NAMES = pathlib.Path(__file__).resolve().parents[2] / "game/common_lib/image/embed_image_names.h"
# The dungeon's own atlas comes with its mode.
SHARED = ("common", "ingame", "outgame")


def main(assets):
    header = NAMES.read_text()
    missing = []
    for atlas in SHARED:
        block = re.search(r"class embed_image_%s_name \{(.*?)\};" % atlas, header, re.S).group(1)
        frames = set(re.findall(r'name="([^"]+)"', (pathlib.Path(assets) / f"images/atlas/{atlas}.xml").read_text()))
        missing += [f"{atlas}: {name}" for name in re.findall(r'= "([^"]+)";', block) if name not in frames]
    print("\n".join(missing) or "every shared frame is drawn")
    return 1 if missing else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
