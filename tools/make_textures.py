#!/usr/bin/env python3
"""Writes the game's pictures as PNG files: the world's surface textures under
assets/textures/ and the driving HUD's images under assets/ui/hud/.

Everything is drawn by code from hashed noise and shapes, so the files can be rebuilt anywhere
with a plain python3 and come out byte for byte the same:

    python3 tools/make_textures.py            # every picture
    python3 tools/make_textures.py road grass # only those
"""

import os
import sys

sys.dont_write_bytecode = True

from texgen import hud, png, surfaces

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUTPUTS = [
    (os.path.join(ROOT, "assets", "textures"), surfaces.TEXTURES),
    (os.path.join(ROOT, "assets", "ui", "hud"), hud.IMAGES),
]


def main(names):
    for folder, makers in OUTPUTS:
        os.makedirs(folder, exist_ok=True)
        for name, make in makers.items():
            if names and name not in names:
                continue
            w, h, rgb, alpha = make()
            pixels = png.to_bytes(rgb, alpha)
            png.write(os.path.join(folder, name + ".png"), w, h, pixels, 4 if alpha else 3)
            print("wrote", os.path.relpath(os.path.join(folder, name + ".png"), ROOT))


if __name__ == "__main__":
    main(set(sys.argv[1:]))
