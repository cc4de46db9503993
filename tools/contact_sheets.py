#!/usr/bin/env python3
"""Contact sheets: every popup and every stage, through the driver, in each language and at each height.

    tools/contact_sheets.py [--drive build/dev/packbound_drive] [--out /tmp/sheets] [--langs en,ja] [--heights 1024]

Writes one sheet a language and height (OUT/sheet_LANG_HEIGHT.png), each shot labelled with its popup id or stage, and
OUT/problems.txt with what the driver reported. The tiles are drawn with the system's cairo, so nothing more is needed.
"""

import argparse
import concurrent.futures
import ctypes
import ctypes.util
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
LANGS = ["en", "ja", "zh-TW", "zh-CN"]
HEIGHTS = [1024, 1365, 1707]
# Shown only over a battle of their own kind, or over their mode's field as its run begins; the stages' part of the
# sheet opens them there.
IN_STAGE = {0, 77, 95, 105, 118, 124}
# Each stage, the driver's way to it from the hub, and the popup that the game opens there for it to wait for.
STAGES = [
    ("hub", []),
    ("field", ["battle 0 12", "run 4"]),
    ("field boss", ["battle 0 10", "run 30"]),
    ("dungeon", ["mode dungeon 0", "run 4"]),
    ("boss dungeon", ["mode boss_dungeon", "run 4"]),
    ("cube dungeon", ["mode cube_dungeon 0", "run 4"]),
    ("bridge", ["mode bridge", "run 4"]),
    ("duel", ["mode duel", "run 4"]),
    ("pause", ["battle 0 2", "run 2", "popup 0", "run 1"]),
    ("bridge pause", ["mode bridge", "run 2", "popup 105", "run 1"]),
    ("duel pause", ["mode duel", "run 2", "popup 118", "run 1"]),
    # The boss dungeon's lobby waits for a first visit's gifts to be picked up, which the driver does on its way in.
    ("boss dungeon lobby", ["mode boss_dungeon", "run 1", "popup 77"], 77),
    ("fire mountain lobby", ["mode fire_mountain", "run 1", "popup 124"], 124),
    ("bridge lobby", ["press infinite_bridge/btn", "run 1", "press start_btn"], 95),
]

TILE_WIDTH = 192
LOADING_WAITS = 20
LABEL_HEIGHT = 22
COLUMNS = 12


def popup_ids():
    text = open(os.path.join(ROOT, "game/ui/popup/vexel/popup_enums.h"), encoding="utf-8").read()
    ids = sorted({int(n) for n in re.findall(r"POPUP_[A-Z0-9_]+\{(\d+)\}", text)})
    return [i for i in ids if i not in IN_STAGE]


class drive:
    """One driver process, one command at a time."""

    def __init__(self, in_exe, in_lang, in_height, in_profile="late"):
        self.folder = tempfile.mkdtemp(prefix="sheet_")
        self.process = subprocess.Popen(
            [in_exe, "--data-dir", self.folder, "--profile", in_profile, "--screen", f"768x{in_height}",
             "--lang", in_lang],
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)

    def send(self, in_command):
        self.process.stdin.write(in_command + "\n")
        self.process.stdin.flush()
        return json.loads(self.process.stdout.readline() or '{"ok": false, "error": "the driver ended"}')

    def close(self):
        try:
            self.send("quit")
        except (BrokenPipeError, ValueError):
            pass
        self.process.wait()
        shutil.rmtree(self.folder, ignore_errors=True)


def shoot(in_exe, in_lang, in_height, in_shots):
    """Every popup in one driver, then each stage in a fresh one. Answers (label, file, problems) in order."""
    shots = []
    game = drive(in_exe, in_lang, in_height)
    game.send("login")
    game.send("run 2")
    for number in popup_ids():
        answer = game.send(f"popup {number}")
        game.send("run 1")
        path = os.path.join(in_shots, f"popup_{number}_{in_lang}_{in_height}.png")
        game.send(f"shot {path}")
        state = game.send("state")
        problems = state.get("problems", []) + ([] if answer.get("ok") else [answer.get("error", "")])
        shots.append((f"{number}", path, problems))
        game.send(f"close {number}")
        game.send("run 0.5")
    game.close()
    for name, commands, *awaited in STAGES:
        game = drive(in_exe, in_lang, in_height)
        game.send("login")
        game.send("run 2")
        errors = [a.get("error", "") for a in (game.send(c) for c in commands) if not a.get("ok")]
        # A stage loads in real time, so on a busy machine its shot waits for it, and for the popup it opens.
        for _ in range(LOADING_WAITS):
            state = game.send("state")
            if not state.get("loading") and all(p in state.get("popups", []) for p in awaited):
                break
            game.send("run 1")
            time.sleep(0.5)
        else:
            errors.append("the stage or its popup did not come")
        if awaited:
            game.send("run 1")
        path = os.path.join(in_shots, f"stage_{name.replace(' ', '_')}_{in_lang}_{in_height}.png")
        game.send(f"shot {path}")
        shots.append((name, path, game.send("state").get("problems", []) + errors))
        game.close()
    return shots


class cairo:
    """The few calls of the system's cairo that a sheet needs."""

    lib = ctypes.CDLL(ctypes.util.find_library("cairo") or "libcairo.so.2")
    for name, result in [("cairo_image_surface_create_from_png", ctypes.c_void_p),
                         ("cairo_image_surface_create", ctypes.c_void_p), ("cairo_create", ctypes.c_void_p),
                         ("cairo_image_surface_get_width", ctypes.c_int),
                         ("cairo_image_surface_get_height", ctypes.c_int)]:
        getattr(lib, name).restype = result
    for name in ["cairo_set_source_surface", "cairo_scale", "cairo_translate", "cairo_move_to", "cairo_rectangle",
                 "cairo_set_source_rgb", "cairo_set_font_size"]:
        getattr(lib, name).argtypes = None
    lib.cairo_image_surface_create_from_png.argtypes = [ctypes.c_char_p]
    lib.cairo_surface_write_to_png.argtypes = [ctypes.c_void_p, ctypes.c_char_p]

    @classmethod
    def sheet(cls, in_shots, in_path):
        c, lib, d = cls, cls.lib, ctypes.c_double
        tile_height = 0
        pictures = []
        for label, path, problems in in_shots:
            surface = lib.cairo_image_surface_create_from_png(path.encode()) if os.path.exists(path) else None
            pictures.append((label, surface, problems))
            if surface:
                scale = TILE_WIDTH / lib.cairo_image_surface_get_width(ctypes.c_void_p(surface))
                tile_height = max(tile_height, int(lib.cairo_image_surface_get_height(ctypes.c_void_p(surface)) * scale))
        rows = (len(pictures) + COLUMNS - 1) // COLUMNS
        width, height = COLUMNS * (TILE_WIDTH + 4), rows * (tile_height + LABEL_HEIGHT + 4)
        page = lib.cairo_image_surface_create(0, width, height)  # ARGB32
        cr = ctypes.c_void_p(lib.cairo_create(ctypes.c_void_p(page)))
        lib.cairo_set_source_rgb(cr, d(0.16), d(0.13), d(0.2))
        lib.cairo_paint(cr)
        lib.cairo_set_font_size(cr, d(15))
        for place, (label, surface, problems) in enumerate(pictures):
            x, y = (place % COLUMNS) * (TILE_WIDTH + 4), (place // COLUMNS) * (tile_height + LABEL_HEIGHT + 4)
            if surface:
                lib.cairo_save(cr)
                lib.cairo_translate(cr, d(x), d(y + LABEL_HEIGHT))
                scale = TILE_WIDTH / lib.cairo_image_surface_get_width(ctypes.c_void_p(surface))
                lib.cairo_scale(cr, d(scale), d(scale))
                lib.cairo_set_source_surface(cr, ctypes.c_void_p(surface), d(0), d(0))
                lib.cairo_paint(cr)
                lib.cairo_restore(cr)
                lib.cairo_surface_destroy(ctypes.c_void_p(surface))
            lib.cairo_set_source_rgb(cr, d(1), d(0.4 if problems else 0.9), d(0.4 if problems else 0.7))
            lib.cairo_move_to(cr, d(x + 4), d(y + 16))
            lib.cairo_show_text(cr, (label + (" !" if problems else "")).encode())
        lib.cairo_destroy(cr)
        lib.cairo_surface_write_to_png(ctypes.c_void_p(page), in_path.encode())
        lib.cairo_surface_destroy(ctypes.c_void_p(page))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--drive", default=os.path.join(ROOT, "build/dev/packbound_drive"))
    parser.add_argument("--out", default=os.path.join(tempfile.gettempdir(), "packbound_sheets"))
    parser.add_argument("--langs", default=",".join(LANGS))
    parser.add_argument("--heights", default=",".join(map(str, HEIGHTS)))
    parser.add_argument("--jobs", type=int, default=3)
    options = parser.parse_args()
    shots = os.path.join(options.out, "shots")
    os.makedirs(shots, exist_ok=True)
    runs = [(lang, int(h)) for lang in options.langs.split(",") for h in options.heights.split(",")]
    with concurrent.futures.ThreadPoolExecutor(options.jobs) as pool:
        results = list(pool.map(lambda run: (run, shoot(options.drive, run[0], run[1], shots)), runs))
    with open(os.path.join(options.out, "problems.txt"), "w", encoding="utf-8") as report:
        for (lang, height), taken in results:
            cairo.sheet(taken, os.path.join(options.out, f"sheet_{lang}_{height}.png"))
            for label, _, problems in taken:
                for problem in problems:
                    report.write(f"{lang} {height} {label}: {problem}\n")
    print(f"{len(runs)} sheets in {options.out}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
