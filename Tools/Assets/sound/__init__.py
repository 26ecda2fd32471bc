"""The parts of sounds.py. Samples are float arrays of frames by channels, full scale at 1."""
