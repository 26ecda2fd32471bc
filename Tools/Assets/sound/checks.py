"""Measures a finished file as the game will decode it, and names what is wrong with it."""

from dataclasses import dataclass

import numpy as np

from .samples import RATE, audible_span, decibels, frames, peak

QUIETEST_PEAK_DB = -30
LOUDEST_PEAK_DB = -1
LATEST_START_MS = 10
LOUDNESS_TOLERANCE_DB = 1
DEEPEST_SEAM_DB = -25

HEADING = f"{'':20} seconds  peak dB    LUFS  start ms  seam dB"


@dataclass
class Measurement:
    sound: object
    seconds: float
    added_frames: int
    peak_db: float
    loudness: float
    start_ms: float
    seam_db: float | None

    def faults(self):
        if self.peak_db < QUIETEST_PEAK_DB:
            yield "is silent"
        if self.peak_db > LOUDEST_PEAK_DB:
            yield "clips"
        if self.start_ms > LATEST_START_MS:
            yield "starts late"
        if abs(self.loudness - self.sound.loudness) > LOUDNESS_TOLERANCE_DB:
            yield f"is not at {self.sound.loudness} LUFS"
        if self.added_frames:
            yield f"gained {self.added_frames} frames in encoding"
        if self.sound.loops and self.seam_db < DEEPEST_SEAM_DB:
            yield "falls silent at its seam"

    def __str__(self):
        seam = f"{self.seam_db:9.1f}" if self.sound.loops else ""
        return (f"{self.sound.name:20}{self.seconds:8.2f}{self.peak_db:9.1f}"
                f"{self.loudness:8.1f}{self.start_ms:10.1f}{seam}")


def measure(sound, decoded, rendered_frames):
    return Measurement(
        sound=sound,
        seconds=len(decoded) / RATE,
        added_frames=len(decoded) - rendered_frames,
        peak_db=decibels(peak(decoded)),
        loudness=sound.measure_loudness(decoded),
        start_ms=1000 * audible_span(decoded)[0] / RATE,
        seam_db=_seam_db(decoded) if sound.loops else None,
    )


def _seam_db(samples):
    """The quietest 10 ms within 50 ms of the seam, against the level of the whole."""
    around = np.concatenate([samples[-frames(0.05) :], samples[: frames(0.05)]])
    quietest = min(piece.std() for piece in np.array_split(around, 10))
    return decibels(quietest) - decibels(samples.std())
