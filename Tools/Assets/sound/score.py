"""Plays ABC notation on the sampled General MIDI instruments."""

import re
import tempfile
from pathlib import Path

import numpy as np

from .files import run
from .samples import RATE

SOUND_FONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"
ALL_CHANNELS = range(1, 17)


class Score:
    """A piece of ABC turned into MIDI. Any complaint, such as a bar that is short, is an error."""

    def __init__(self, name, abc):
        self._scratch = tempfile.TemporaryDirectory()
        self._folder = Path(self._scratch.name)
        self._midi = self._folder / "score.mid"
        source = self._folder / "score.abc"
        source.write_text(abc)
        report = run("abc2midi", source, "-o", self._midi)
        if re.search("Error|Warning", report):
            raise ValueError(f"{name}:\n{report}")

    def __enter__(self):
        return self

    def __exit__(self, *_):
        self._scratch.cleanup()

    def seconds(self):
        """The length up to the bar line after the last note."""
        events = run("mftext", self._midi)
        ticks_per_quarter = int(re.search(r"division=(\d+)", events)[1])
        seconds_per_quarter = int(re.search(r"quarter-note=(\d+)", events)[1]) / 1e6
        beats, beat_unit = map(int, re.search(r"Time signature=(\d+)/(\d+)", events).groups())
        quarters_per_bar = 4 * beats / beat_unit
        last_note = max(map(int, re.findall(r"Time=(\d+)\s+Note on", events)))
        bars = last_note // (ticks_per_quarter * quarters_per_bar) + 1
        return bars * quarters_per_bar * seconds_per_quarter

    def play(self, channels=ALL_CHANNELS):
        """The given MIDI channels in stereo, with their notes left to ring out."""
        part, sound = self._folder / "part.mid", self._folder / "part.raw"
        run("midicopy", "-chns", ",".join(map(str, channels)), self._midi, part)
        run("fluidsynth", "-niq", "--chorus=0", "-o", "synth.dynamic-sample-loading=1",
            "-r", RATE, "-T", "raw", "-O", "float", "-F", sound, SOUND_FONT, part)
        return np.fromfile(sound, np.float32).reshape(-1, 2).astype(float)
