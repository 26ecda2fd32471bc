"""Runs the outside tools, and reads and writes MP3 and WAV files through them."""

import subprocess
import tempfile
import wave
from pathlib import Path

import numpy as np

from .samples import RATE

FULL_SCALE = 32767
KILOBITS_PER_CHANNEL = 80


def run(*command):
    """The command's standard output. Raises with all it said if it fails."""
    done = subprocess.run([str(word) for word in command], capture_output=True, text=True)
    if done.returncode != 0:
        raise RuntimeError(f"{command[0]} failed:\n{done.stdout}{done.stderr}")
    return done.stdout


def write(path, samples):
    if path.suffix == ".wav":
        _write_wav(path, samples)
        return
    with tempfile.TemporaryDirectory() as scratch:
        source = Path(scratch, "source.wav")
        _write_wav(source, samples)
        # LAME's header tells the decoder how much delay and padding to drop, which makes loops
        # seamless and effects prompt. It is left out at bit rates too low for a frame to hold it.
        bit_rate = KILOBITS_PER_CHANNEL * samples.shape[1]
        run("lame", "--quiet", "-q", 2, "-b", bit_rate, "--resample", RATE / 1000, source, path)


def read(path):
    if path.suffix == ".wav":
        return _read_wav(path)
    with tempfile.TemporaryDirectory() as scratch:
        decoded = Path(scratch, "decoded.wav")
        run("lame", "--quiet", "--decode", path, decoded)
        return _read_wav(decoded)


def _write_wav(path, samples):
    with wave.open(str(path), "wb") as file:
        file.setnchannels(samples.shape[1])
        file.setsampwidth(2)
        file.setframerate(RATE)
        file.writeframes(np.round(samples.clip(-1, 1) * FULL_SCALE).astype("<i2").tobytes())


def _read_wav(path):
    with wave.open(str(path), "rb") as file:
        data = np.frombuffer(file.readframes(file.getnframes()), "<i2")
        return data.reshape(-1, file.getnchannels()) / FULL_SCALE
