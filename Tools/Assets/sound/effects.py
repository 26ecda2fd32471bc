"""Reads the table of recipes, whose head explains it, and makes each effect from its layers."""

import re
import shlex
import zlib

import numpy as np

from . import synth
from .samples import burst_loudness, fold_into_loop, frames, gain, mix, peak, trim
from .score import Score

LOUDNESS = {"faint": -28, "soft": -19, "normal": -17, "loud": -15}  # LUFS

# General MIDI programs, counted from 0.
INSTRUMENTS = {
    "glockenspiel": 9,
    "marimba": 12,
    "timpani": 47,
    "trumpet": 56,
    "tuba": 58,
    "horn": 60,
    "bassoon": 70,
}


class Layer:
    def __init__(self, source, start, length, pitch, shape, level_db, *options):
        self.start = frames(float(start))
        self._source, self._pitch, self._shape = source, pitch, shape
        self._length, self._level_db = float(length), float(level_db)
        given = dict(option.split("=") for option in options)
        self._every = float(given.pop("every", length))
        self._times = int(given.pop("times", 1))
        self._vibrato = tuple(map(float, given.pop("vibrato", "0:0").split(":")))
        self._flutter = float(given.pop("flutter", 0))
        if given:
            raise ValueError(f"unknown option {', '.join(given)}")

    def render(self, random):
        samples = self._play() if self._source in INSTRUMENTS else self._synthesise(random)
        return samples * gain(self._level_db) / peak(samples)

    def _play(self):
        abc = (f"X:1\nM:none\nL:1/4\nQ:1/4={round(60 / self._length)}\nK:C\n"
               f"%%MIDI program {INSTRUMENTS[self._source]}\n{self._pitch}\n")
        with Score(self._pitch, abc) as score:
            return trim(score.play().mean(axis=1, keepdims=True))

    def _synthesise(self, random):
        notes = []
        for index, pitch in enumerate(self._pitch.split(",") * self._times):
            glide = [synth.hertz(point) for point in pitch.split(">")]
            note = synth.note(self._source, self._length, glide, self._shape, random,
                              self._vibrato, self._flutter)
            notes.append((frames(index * self._every), note))
        return mix(notes)


class Effect:
    measure_loudness = staticmethod(burst_loudness)

    def __init__(self, name, loudness, loop=None, loop_seconds=0):
        self.name = name
        self.loudness = LOUDNESS[loudness]
        self.loops = loop == "loop"
        self.layers = []
        self._loop_frames = frames(float(loop_seconds))

    def render(self):
        # Seeded by name, so an effect stays the same whatever happens to the others.
        random = np.random.RandomState(zlib.crc32(self.name.encode()))
        samples = mix([(layer.start, layer.render(random)) for layer in self.layers])
        samples = fold_into_loop(samples, self._loop_frames) if self.loops else trim(samples)
        return samples * gain(self.loudness - burst_loudness(samples))


def read_recipes(path):
    effects = []
    for number, line in enumerate(path.read_text().splitlines(), start=1):
        try:
            words = shlex.split(re.sub(r"(^|\s)#.*", "", line))  # a "#" inside a word is a sharp
            if words and line[0].isspace():
                effects[-1].layers.append(Layer(*words))
            elif words:
                effects.append(Effect(*words))
        except (IndexError, KeyError, TypeError, ValueError) as error:
            raise ValueError(f"{path}:{number}: {error}") from error
    return effects
