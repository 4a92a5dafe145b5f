"""Writes mastered sounds as mono MP3."""

import subprocess

import numpy as np

from synth.mastering import EFFECT_LOUDNESS, mastered_effect, mastered_loop
from synth.samples import RATE

RUN_UP = 1152  # one frame
# Where things lie in the file's first frame, which describes the rest; counted from the word "Info".
SKIP_COUNTS = slice(141, 144)
CHECKSUM = slice(154, 156)


def encode(path, sound):
    path.parent.mkdir(parents=True, exist_ok=True)
    subprocess.run(["ffmpeg", "-loglevel", "error", "-f", "f32le", "-ar", str(RATE), "-ac", "1", "-i", "-",
                    "-codec:a", "libmp3lame", "-b:a", "128k", "-cutoff", "15500", "-id3v2_version", "0", path],
                   input=sound.astype("<f4").tobytes(), check=True)


def crc16(data):
    crc = 0
    for byte in data:
        crc ^= byte
        for _ in range(8):
            crc = crc >> 1 ^ (0xA001 if crc & 1 else 0)
    return crc


def skip_at_both_ends(path, samples):
    """Raises the header's two 12-bit counts of samples that a player leaves out at the start and at the end."""
    data = bytearray(path.read_bytes())
    start = data.index(b"Info")
    info = memoryview(data)[start:]
    info[SKIP_COUNTS] = (int.from_bytes(info[SKIP_COUNTS], "big") + (samples << 12 | samples)).to_bytes(3, "big")
    info[CHECKSUM] = crc16(data[:start + CHECKSUM.start]).to_bytes(2, "big")
    path.write_bytes(data)


def write_effect(path, sound, level=EFFECT_LOUDNESS):
    encode(path, mastered_effect(sound, level))


def write_loop(path, sound):
    """The encoder hears the loop's own end before it and its start after it, so it finds no edge to smear."""
    encode(path, np.pad(mastered_loop(sound), RUN_UP, "wrap"))
    skip_at_both_ends(path, RUN_UP)
