#!/usr/bin/python3
"""Remakes Resources/sounds from the tunes in Assets/Music and the recipes in Assets/Effects.

Each file is then decoded again and measured, and any fault makes the run fail.
"""

import sys
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

from sound import checks, effects, files, tunes

ROOT = Path(__file__).resolve().parents[2]
OUTPUT = ROOT / "Resources/sounds"


def make(sound):
    samples = sound.render()
    files.write(OUTPUT / sound.name, samples)
    return checks.measure(sound, files.read(OUTPUT / sound.name), len(samples))


def main():
    sounds = [tunes.Tune(score) for score in sorted(ROOT.glob("Assets/Music/*.abc"))]
    sounds += effects.read_recipes(ROOT / "Assets/Effects/recipes.txt")

    OUTPUT.mkdir(parents=True, exist_ok=True)
    with ThreadPoolExecutor(max_workers=4) as pool:
        results = list(pool.map(make, sounds))
    # Only now, so that a mistake in one score does not leave the game without sounds.
    for stale in set(OUTPUT.iterdir()) - {OUTPUT / sound.name for sound in sounds}:
        stale.unlink()

    print(checks.HEADING, *results, sep="\n")
    faults = [f"{result.sound.name}: {fault}" for result in results for fault in result.faults()]
    if faults:
        sys.exit("\n".join(faults))


if __name__ == "__main__":
    main()
