#!/usr/bin/env python3
"""Plays stages of the campaign and whole side-mode runs through the driver with the screen's check on twice a second.

Usage: screen_sweep.py DRIVER [--stages N] [--heights 1024,1707] [--languages en,ja] [--jobs 3]

Each difficulty gets N stages spread over its table, each played once by the automatic player from the late save, ten
to a game on its own seed; every side mode's run is played once per height and language, in a game of its own. Prints what the check found, with where,
and the counts; fails when it found anything.
"""
import argparse
import json
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor

STAGES = {0: 100, 1: 100, 2: 100, 3: 120}
MODES = ["dungeon 0", "dungeon 1", "dungeon 2", "dungeon 3", "dungeon 4", "boss_dungeon", "fire_mountain",
         "cube_dungeon 0", "cube_dungeon 1", "cube_dungeon 2", "cube_dungeon 3", "cube_dungeon 4", "cube_dungeon 5",
         "bridge", "bridge 1", "duel 0", "duel 1", "duel 2"]


def play(driver, seed, screen, language, fights):
    """Fights each in one game; gives, per fight, its answer and the problems that were new after it."""
    with tempfile.TemporaryDirectory() as folder:
        lines = ["login", "watch 0.5"] + [line for fight in fights for line in ("fight " + fight, "state")] + ["quit"]
        done = subprocess.run([driver, "--data-dir", folder, "--profile", "late", "--seed", str(seed), "--screen",
                               screen, "--lang", language], input="\n".join(lines) + "\n", capture_output=True,
                              text=True, check=False)
    answers = [json.loads(line) for line in done.stdout.splitlines()]
    known, results = set(), []
    for at, fight in enumerate(fights):
        ran, state = answers[2 + 2 * at], answers[3 + 2 * at]
        new = [p for p in state.get("problems", []) if p not in known]
        known.update(new)
        results.append((fight, ran, new))
    return results


def main():
    options = argparse.ArgumentParser()
    options.add_argument("driver")
    options.add_argument("--stages", type=int, default=60)
    options.add_argument("--heights", default="1024,1707")
    options.add_argument("--languages", default="en,ja")
    options.add_argument("--jobs", type=int, default=3)
    given = options.parse_args()
    heights, languages = given.heights.split(","), given.languages.split(",")

    batches = []
    for difficulty, last in STAGES.items():
        stages = sorted({1 + round(k * (last - 1) / max(given.stages - 1, 1)) for k in range(given.stages)})
        # A game of ten stages each, on its own seed, screen and language.
        for at in range(0, len(stages), 10):
            case = len(batches)
            screen = "768x" + heights[case % len(heights)]
            language = languages[case // len(heights) % len(languages)]
            batches.append((1000 + case, screen, language, [f"{difficulty} {s}" for s in stages[at:at + 10]]))
    # A side mode's run ends on its result, so each has a game of its own.
    for case, (height, language, mode) in enumerate((h, l, m) for h in heights for l in languages for m in MODES):
        batches.append((2000 + case, "768x" + height, language, [mode]))

    faults = fights = errors = won = 0
    with ThreadPoolExecutor(given.jobs) as pool:
        for (seed, screen, language, _), results in zip(batches, pool.map(lambda b: play(given.driver, *b), batches)):
            for fight, ran, new in results:
                fights += 1
                won += bool(ran.get("won"))
                if not ran.get("ok"):
                    errors += 1
                    print(f"{fight} ({screen} {language} seed {seed}): {ran.get('error')}")
                for problem in new:
                    faults += 1
                    print(f"{fight} ({screen} {language} seed {seed}): {problem}")
    print(f"{fights} runs ({won} won), {errors} refused, {faults} problems")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
