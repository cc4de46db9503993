#!/usr/bin/env python3
"""Plays stages of the campaign and whole side-mode runs through the driver with the screen's check on twice a second.

Usage: screen_sweep.py DRIVER [--stages N] [--profiles late,mid] [--linger SECONDS] [--heights 1024,1707]
                       [--languages en,ja] [--jobs 3]

From each save, each difficulty gets N stages spread over its table, each played once by the automatic player, ten to
a game on its own seed: the late save wins them, the mid one also loses, meets the revival and plays the story scenes
that its clears bring. Every side mode's run is played once per save, height and language, in a game of its own;
where the mid save may not enter yet, the run is listed as refused. Prints what the check found, with where, and the
counts; fails when it found anything.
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


def play(driver, linger, profile, seed, screen, language, fights):
    """Fights each in one game; gives, per fight, its answer and the problems that were new after it."""
    with tempfile.TemporaryDirectory() as folder:
        # With a linger, the result and what follows it stay up that long after each run, as a reading player sees them.
        runs = [line for fight in fights for line in ("fight " + fight, f"run {linger}", "state")]
        lines = ["login", "watch 0.5"] + runs
        lines.append("quit")
        done = subprocess.run([driver, "--data-dir", folder, "--profile", profile, "--seed", str(seed), "--screen",
                               screen, "--lang", language], input="\n".join(lines) + "\n", capture_output=True,
                              text=True, check=False)
    answers = [json.loads(line) for line in done.stdout.splitlines()]
    known, results = set(), []
    for at, fight in enumerate(fights):
        if len(answers) < 5 + 3 * at:
            # The game ended before it answered: the fights from here on are refused with what it last logged.
            last_words = done.stderr.strip().splitlines()[-1:] or [f"exit {done.returncode}"]
            results.extend((rest, {"ok": False, "error": "stopped: " + last_words[0]}, []) for rest in fights[at:])
            break
        ran, state = answers[2 + 3 * at], answers[4 + 3 * at]
        new = [p for p in state.get("problems", []) if p not in known]
        known.update(new)
        results.append((fight, ran, new))
    return results


def main():
    options = argparse.ArgumentParser()
    options.add_argument("driver")
    options.add_argument("--stages", type=int, default=60)
    options.add_argument("--profiles", default="late,mid")
    options.add_argument("--linger", type=float, default=0)
    options.add_argument("--heights", default="1024,1707")
    options.add_argument("--languages", default="en,ja")
    options.add_argument("--jobs", type=int, default=3)
    given = options.parse_args()
    heights, languages = given.heights.split(","), given.languages.split(",")

    batches = []
    for profile in given.profiles.split(","):
        for difficulty, last in STAGES.items():
            stages = sorted({1 + round(k * (last - 1) / max(given.stages - 1, 1)) for k in range(given.stages)})
            # A game of ten stages each, on its own seed, screen and language.
            for at in range(0, len(stages), 10):
                case = len(batches)
                screen = "768x" + heights[case % len(heights)]
                language = languages[case // len(heights) % len(languages)]
                fights = [f"{difficulty} {s}" for s in stages[at:at + 10]]
                batches.append((profile, 1000 + case, screen, language, fights))
    # A side mode's run ends on its result, so each has a game of its own.
    sides = ((p, h, l, m) for p in given.profiles.split(",") for h in heights for l in languages for m in MODES)
    for case, (profile, height, language, mode) in enumerate(sides):
        batches.append((profile, 2000 + case, "768x" + height, language, [mode]))

    faults = fights = errors = won = 0
    with ThreadPoolExecutor(given.jobs) as pool:
        played = pool.map(lambda batch: play(given.driver, given.linger, *batch), batches)
        for (profile, seed, screen, language, _), results in zip(batches, played):
            where = f"{profile} {screen} {language} seed {seed}"
            for fight, ran, new in results:
                fights += 1
                won += bool(ran.get("won"))
                if not ran.get("ok"):
                    errors += 1
                    print(f"{fight} ({where}): {ran.get('error')}")
                for problem in new:
                    faults += 1
                    print(f"{fight} ({where}): {problem}")
    print(f"{fights} runs ({won} won), {errors} refused, {faults} problems")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
