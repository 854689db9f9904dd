"""PNG files from rows of pixels, with zlib only: the same bytes on every run and machine."""

import struct
import zlib


def _chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xffffffff)


def write(path, width, height, pixels, channels=4):
    """`pixels`: a flat list of 0..255 ints, rows top first, `channels` per pixel (3 or 4)."""
    colour_type = 6 if channels == 4 else 2
    stride = width * channels
    raw = bytearray()
    for y in range(height):
        raw.append(0)  # no filter: simple, and zlib still finds the repeats
        raw.extend(bytes(pixels[y * stride:(y + 1) * stride]))
    header = struct.pack(">IIBBBBB", width, height, 8, colour_type, 0, 0, 0)
    data = (b"\x89PNG\r\n\x1a\n" + _chunk(b"IHDR", header) +
            _chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + _chunk(b"IEND", b""))
    with open(path, "wb") as out:
        out.write(data)


def to_bytes(rgb_rows, alpha=None):
    """Floats 0..1 per channel to 0..255 ints: `rgb_rows` is a list of (r, g, b) per pixel."""
    out = []
    for i, (r, g, b) in enumerate(rgb_rows):
        out.extend((_byte(r), _byte(g), _byte(b)))
        if alpha is not None:
            out.append(_byte(alpha[i]))
    return out


def _byte(v):
    v = int(v * 255 + 0.5)
    return 0 if v < 0 else 255 if v > 255 else v
