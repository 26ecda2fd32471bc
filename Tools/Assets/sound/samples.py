"""Arithmetic on samples: levels, loudness, mixing and the shaping of a sound's two ends."""

import numpy as np

RATE = 44100


def frames(seconds):
    return round(seconds * RATE)


def gain(level_db):
    return 10 ** (level_db / 20)


def decibels(amplitude):
    return 20 * np.log10(max(amplitude, 1e-9))


def peak(samples):
    return np.abs(samples).max()


def heard_power(samples):
    """Each frame's power on two speakers, weighted for the ear much as in ITU-R BS.1770."""
    size = 1 << len(samples).bit_length()
    hertz = np.fft.rfftfreq(size, 1 / RATE)
    low_cut = hertz**2 / (hertz**2 + 38**2)
    presence = np.sqrt(1 + (gain(4) ** 2 - 1) * hertz**4 / (hertz**4 + 1680**4))
    spectrum = np.fft.rfft(samples, size, axis=0) * (low_cut * presence)[:, None]
    weighted = np.fft.irfft(spectrum, axis=0)[: len(samples)]
    return 2 * (weighted**2).mean(axis=1) * gain(-0.691) ** 2


def sustained_loudness(samples):
    """LUFS over the stretches that sound, so that a voice's rests do not count against it."""
    power, block = heard_power(samples), frames(0.4)
    blocks = power[: len(power) // block * block].reshape(-1, block).mean(axis=1)
    return decibels(np.sqrt(blocks[blocks >= blocks.mean() / 10].mean()))


def burst_loudness(samples):
    """LUFS of the loudest 0.15 s, which is how a short sound is judged."""
    window = frames(0.15)
    energy = np.cumsum(np.pad(heard_power(samples), window))
    return decibels(np.sqrt((energy[window:] - energy[:-window]).max() / window))


def mix(parts):
    """Sums (start frame, samples) pairs."""
    total = np.zeros((max(start + len(part) for start, part in parts), parts[0][1].shape[1]))
    for start, part in parts:
        total[start : start + len(part)] += part
    return total


def fold_into_loop(samples, length):
    """Lays what rings on past the end over the start, where the next round would hear it."""
    padded = np.pad(samples, ((0, -len(samples) % length), (0, 0)))
    return padded.reshape(-1, length, samples.shape[1]).sum(axis=0)


def audible_span(samples, below_peak_db=40):
    """The first frame that is heard, and the one after the last."""
    heard = np.flatnonzero(np.abs(samples).max(axis=1) >= peak(samples) * gain(-below_peak_db))
    return heard[0], heard[-1] + 1


def trim(samples):
    """Cuts the silence off both ends, and fades the last of the tail so that it does not click."""
    start, end = audible_span(samples, below_peak_db=46)
    trimmed = samples[start:end].copy()
    fade = len(trimmed) // 10
    trimmed[-fade:] *= np.linspace(1, 0, fade)[:, None]
    return trimmed
