"""A small synthesiser: one note from a source, a path of pitches and a shape."""

import re

import numpy as np

from .samples import RATE, frames

HIGHEST_PARTIAL = 9000  # hertz; keeps the bright waves from aliasing or sounding harsh

# A wave's partials: (multiple of the pitch, amplitude, how much faster than the note it dies).
WAVES = {
    "sine": [(1, 1, 0)],
    "triangle": [(n, (-1) ** (n // 2) / n**2, 0) for n in range(1, 16, 2)],
    "square": [(n, 1 / n, 0) for n in range(1, 24, 2)],
    "saw": [(n, 1 / n, 0) for n in range(1, 32)],
    "bell": [(1, 1, 0), (2, 0.3, 2), (2.76, 0.4, 4), (5.4, 0.2, 8)],
}

# A shape's level as the note's progress goes from 0 to 1.
SHAPES = {
    "pluck": lambda progress: np.exp(-3 * progress) * (1 - progress),
    "fade": lambda progress: 1 - progress,
    "hold": lambda progress: 1 - progress**6,
    "swell": lambda progress: np.sin(np.pi * progress),
}


def hertz(pitch):
    """The frequency of "440" or of "A4"."""
    name = re.fullmatch(r"([A-G])([#b]?)(\d)", pitch)
    if not name:
        return float(pitch)
    semitone = "C D EF G A B".index(name[1]) + {"#": 1, "b": -1, "": 0}[name[2]]
    return 440 * 2 ** (int(name[3]) - 4 + (semitone - 9) / 12)


def note(source, seconds, glide, shape, random, vibrato=(0, 0), flutter=0):
    """One mono note that glides evenly through the frequencies of `glide`."""
    time = np.arange(frames(seconds)) / RATE
    progress = time / seconds
    octaves = np.interp(progress, np.linspace(0, 1, len(glide)), np.log2(glide))
    vibrato_hertz, vibrato_semitones = vibrato
    pitch = 2 ** (octaves + vibrato_semitones / 12 * np.sin(2 * np.pi * vibrato_hertz * time))

    sound = _noise(pitch, random) if source == "noise" else _wave(WAVES[source], pitch, progress)
    attack = np.minimum(time / 0.002, 1)
    tremolo = 0.65 + 0.35 * np.cos(2 * np.pi * flutter * time)
    return (sound * attack * tremolo * SHAPES[shape](progress))[:, None]


def _wave(partials, pitch, progress):
    phase = 2 * np.pi * np.cumsum(pitch) / RATE
    sound = np.zeros(len(pitch))
    for multiple, amplitude, damping in partials:
        roll_off = np.clip(2 - 2 * multiple * pitch / HIGHEST_PARTIAL, 0, 1)
        sound += amplitude * roll_off * np.exp(-damping * progress) * np.sin(multiple * phase)
    return sound


def _noise(pitch, random):
    """White noise through a state-variable band-pass filter that follows the pitch."""
    damping = 0.7
    low = band = 0.0
    sound = []
    for white, tuning in zip(random.uniform(-1, 1, len(pitch)), 2 * np.sin(np.pi * pitch / RATE)):
        low += tuning * band
        band += tuning * (white - low - damping * band)
        sound.append(band)
    # A lower band is narrower and holds less power; the soft limit tames stray peaks.
    even = np.array(sound) / np.sqrt(pitch)
    return np.tanh(even / (2 * even.std()))
