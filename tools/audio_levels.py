#!/usr/bin/env python3
"""Prints the peak and loudness of every baked sound at the highest volume at which the game plays it.

Usage: audio_levels.py ASSETS. Fails if a sound clips or strays from the others of its kind.
"""
import math
import re
import subprocess
import sys
from pathlib import Path

RECIPES = Path(__file__).resolve().parents[1] / "content" / "audio"
EFFECT_VOLUME = 0.7
# Music is judged by its mean level, an effect by its loudest twentieth of a second: (sox's figure, dB, tolerance).
MUSIC, EFFECT = ("RMS lev dB", -21, 2), ("RMS Pk dB", -16, 3)


def measure(path):
    report = subprocess.run(["sox", path, "-n", "stats"], capture_output=True, text=True, check=True).stderr
    return lambda name: float(re.search(name + r" +(\S+)", report)[1])


def main():
    faults = 0
    for recipe in sorted(RECIPES.glob("*.sound")):
        for name, options in re.findall(r"^(sound/\S+\.mp3)([^:]*):", recipe.read_text(), re.MULTILINE):
            gain = re.search(r"gain=(\S+)", options)
            boost = 20 * math.log10(float(gain[1]) if gain else EFFECT_VOLUME)
            figure, target, tolerance = MUSIC if "/bgm/" in name else EFFECT
            read = measure(Path(sys.argv[1]) / name)
            peak, loudness = read("Pk lev dB") + boost, read(figure) + boost
            verdict = "clips" if peak >= 0 else "uneven" if abs(loudness - target) > tolerance else ""
            faults += bool(verdict)
            print(f"{name:52} {read('Length s'):5.1f} s  peak {peak:5.1f} dB  loudness {loudness:5.1f} dB  {verdict}")
    sys.exit(faults > 0)


if __name__ == "__main__":
    main()
