#!/usr/bin/env python3
"""Lets the driver's automatic player play the campaign, and prints the tables of docs/balance.md."""
import argparse
import json
import subprocess
import tempfile
from collections import defaultdict
from concurrent.futures import ThreadPoolExecutor
from statistics import mean, median

DIFFICULTIES = ["normal", "hard", "very hard", "blood"]
OPENING, LAST_STEP = 30, 420
HOURS_LIMIT = 400
# (profile, step)
TRIALS = [("early", 10), ("mid", 61), ("mid", 150), ("mid", 250), ("late", 400), ("late", 420)]
TRIAL_SEEDS = 10


def place(step):
    difficulty = min((step - 1) // 100, 3)
    return difficulty, step - 100 * difficulty


def name(step):
    difficulty, stage = place(step)
    return f"{DIFFICULTIES[difficulty]} {stage}"


def ask(driver, seed, command, *options):
    """The answer to one command in a new game."""
    with tempfile.TemporaryDirectory() as folder:
        output = subprocess.run([driver, "--data-dir", folder, "--seed", str(seed), *options],
                                input=f"login\n{command}\n", capture_output=True, text=True, check=True).stdout
    answer = json.loads(output.splitlines()[-1])
    if not answer["ok"]:
        raise SystemExit(f"seed {seed}, {command}: {answer['error']}")
    return answer


class Game(defaultdict):
    """{step: the runs from the first try of that stage to its first clear, with the repeats between them}, and the
    side modes' runs that the player went out for while a stage halted it, in `outings`."""

    def __init__(self, outings):
        super().__init__(list)
        self.outings = outings


def play(driver, seed, last_step, bridge=False):
    answer = ask(driver, seed, "play %d %d %d%s" % (*place(last_step), HOURS_LIMIT, " bridge" * bridge))
    if not answer["cleared"]:
        raise SystemExit(f"seed {seed} did not clear {name(last_step)} in {HOURS_LIMIT} hours")
    sieges, step = Game(answer.get("outings", [])), 1
    for run in answer["runs"]:
        sieges[step].append(run)
        step += run["won"] and (run["difficulty"], run["stage"]) == place(step)
    return sieges


def spread(values, digits=0):
    values = list(values)
    return f"{median(values):.{digits}f} ({min(values):.{digits}f} to {max(values):.{digits}f})"


def table(head, rows):
    for row in [head, ["---"] * len(head), *rows]:
        print("| " + " | ".join(map(str, row)) + " |")
    print()


def ordinary_seconds(games, steps):
    return [run["seconds"] for game in games for step in steps for run in game[step]
            if run["won"] and run["stage"] % 10]


def print_opening(games):
    defeats = [next((step for step in game if len(game[step]) > 1), None) for game in games]
    table([f"{len(games)} seeds", "median (least to most)"], [
        ["first defeat on stage", ", ".join(f"{step or 'none'}: {defeats.count(step)} seeds"
                                            for step in sorted(set(defeats), key=lambda step: step or LAST_STEP))],
        *([f"runs to clear normal {step}", spread(len(game[step]) for game in games)] for step in (10, 20, 30)),
        [f"minutes until normal {OPENING} falls", spread(game[OPENING][-1]["played_seconds"] / 60 for game in games)],
        ["seconds of an ordinary stage", spread(ordinary_seconds(games, range(1, OPENING + 1)))],
    ])


def print_curve(games):
    rows = []
    for last in range(20, LAST_STEP + 1, 20):
        steps = range(last - 19, last + 1)
        rows.append([name(last), spread(game[last][-1]["hero_level"] for game in games),
                     spread((game[last][-1]["played_seconds"] / 3600 for game in games), 1),
                     spread(sum(len(game[step]) for step in steps) for game in games),
                     spread(ordinary_seconds(games, steps))])
    table(["cleared", "hero's level", "hours played", "runs for these 20 stages", "seconds of an ordinary stage"], rows)


def print_difficulties(games):
    rows = []
    for difficulty, title in enumerate(DIFFICULTIES):
        steps = [step for step in range(1, LAST_STEP + 1) if place(step)[0] == difficulty]
        typical = {step: median(len(game[step]) for game in games) for step in steps}
        hardest = max(steps, key=typical.get)
        longest, step = max(((game[step], step) for game in games for step in steps), key=lambda pair: len(pair[0]))
        levels = max(game[step][-1]["hero_level"] - game[step][0]["hero_level"] for game in games for step in steps)
        seconds = ordinary_seconds(games, steps)
        rows.append([title, spread((mean(len(game[step]) for step in steps) for game in games), 1),
                     f"{place(hardest)[1]}: {typical[hardest]:.0f}", f"{place(step)[1]}: {len(longest)}", levels,
                     f"{100 * mean(20 <= each <= 90 for each in seconds):.1f}%"])
    table(["difficulty", "runs a stage", "hardest stage: its median runs", "longest halt of any seed: its runs",
           "most levels gained in one halt", "ordinary clears in 20 to 90 s"], rows)


def print_outings(games):
    rows = []
    for mode in sorted({outing["mode"] for game in games for outing in game.outings}):
        runs = [[outing for outing in game.outings if outing["mode"] == mode] for game in games]
        rows.append([mode, spread(len(each) for each in runs),
                     spread(100 * mean([outing["won"] for outing in each] or [0]) for each in runs),
                     spread((sum(outing["seconds"] for outing in each) / 3600 for each in runs), 1)])
    rows.append(["all", spread(len(game.outings) for game in games), "",
                 spread((sum(outing["seconds"] for outing in game.outings) / 3600 for game in games), 1)])
    table(["side mode", "runs a game", "won, %", "hours a game"], rows)


def trial(driver, profile, step):
    wins = sum(ask(driver, seed, "fight %d %d" % place(step), "--profile", profile)["won"]
               for seed in range(1, TRIAL_SEEDS + 1))
    return [f"`{profile}`", name(step), f"{wins} of {TRIAL_SEEDS}"]


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("driver", help="the path of an optimised packbound_drive")
    parser.add_argument("--opening-seeds", type=int, default=20, help=f"games played through normal {OPENING}")
    parser.add_argument("--whole-seeds", type=int, default=4, help="games played to the end")
    parser.add_argument("--jobs", type=int, default=2)
    parser.add_argument("--bridge", action="store_true", help="the player's outings climb the bridge too")
    args = parser.parse_args()
    with ThreadPoolExecutor(args.jobs) as pool:
        def games(count, last_step):
            return list(pool.map(lambda seed: play(args.driver, seed, last_step, args.bridge), range(1, count + 1)))

        print_opening(games(args.opening_seeds, OPENING))
        table(["profile", "stage", "won"], pool.map(lambda each: trial(args.driver, *each), TRIALS))
        if args.whole_seeds:
            whole = games(args.whole_seeds, LAST_STEP)
            print_curve(whole)
            print_difficulties(whole)
            print_outings(whole)


if __name__ == "__main__":
    main()
