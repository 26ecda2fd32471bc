"""Makes a tune from its ABC file.

Every tune has the same five parts, told apart by MIDI channel. Each is played alone and brought to
its place in the mix. Only a part that changes instrument midway needs to set its own volume.
"""

from typing import NamedTuple

import numpy as np

from .samples import fold_into_loop, frames, gain, mix, sustained_loudness, trim
from .score import Score

PLAYED_ONCE = {"BGM_Ending"}


class Part(NamedTuple):
    channels: range | list
    level_db: float  # against the melody
    pan: float  # -1 is left, 1 is right


PARTS = {
    "melody": Part([11], 0, 0),
    "counter": Part([12], -6, 0.3),
    "chords": Part(range(1, 10), -7, -0.3),  # abc2midi plays chord symbols on a free channel
    "bass": Part([13], -5, 0),
    "drums": Part([10], -8, 0),
}


class Tune:
    loudness = -20  # LUFS; leaves room for several effects on top
    measure_loudness = staticmethod(sustained_loudness)

    def __init__(self, path):
        self._path = path
        self.name = f"{path.stem}.mp3"
        self.loops = path.stem not in PLAYED_ONCE

    def render(self):
        with Score(self._path.name, self._path.read_text()) as score:
            band = mix([(0, _place(score.play(part.channels), part)) for part in PARTS.values()])
            band = fold_into_loop(band, frames(score.seconds())) if self.loops else trim(band)
        return band * gain(self.loudness - sustained_loudness(band))


def _place(samples, part):
    panned = samples * np.sqrt([1 - part.pan, 1 + part.pan])
    return panned * gain(part.level_db - sustained_loudness(panned))
