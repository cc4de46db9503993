#!/usr/bin/env python3
"""Writes the long tables of content/tables/ from their curves; with --check, fails if one is out of date."""
import json
import sys
from pathlib import Path

sys.dont_write_bytecode = True

import campaign
import cubes
import decks
import dungeons
import equipment

TABLES = Path(__file__).resolve().parents[2] / "content" / "tables"


def as_text(rows):
    return "[\n" + ",\n".join(json.dumps(row, separators=(",", ":")) for row in rows) + "\n]\n"


def main():
    tables = {
        "equipment": equipment.rows(),
        "equipment_appear_set": campaign.appear_set_rows(),
        "stage_reward": campaign.reward_rows(),
        "cube": cubes.rows(),
        "deck": decks.rows(),
        "dungeon": dungeons.dungeon_rows(),
        "boss_dungeon": dungeons.boss_dungeon_rows(),
    }
    for difficulty, name in enumerate(["normal", "hard", "very_hard", "blood"]):
        tables["stage_data_" + name] = campaign.stage_rows(difficulty)

    for name, rows in tables.items():
        path = TABLES / (name + ".json")
        if "--check" not in sys.argv:
            path.write_text(as_text(rows))
        elif path.read_text() != as_text(rows):
            sys.exit(f"{path} is not what tools/tables/generate.py writes")


if __name__ == "__main__":
    main()
