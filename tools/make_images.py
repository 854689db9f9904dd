#!/usr/bin/env python3
"""Draws the menu's images (button frames, icons, the coin, the loading-bar truck) as PNG files
in assets/ui/: `python3 tools/make_images.py [OUTPUT_DIR]`. Every run writes the same bytes."""

import sys
from pathlib import Path

# Run by hand from a checkout: leave no __pycache__ beside the sources.
sys.dont_write_bytecode = True

from imagegen.icons import IMAGES  # noqa: E402  (after the bytecode switch)


def main():
    here = Path(__file__).resolve().parent
    out_dir = Path(sys.argv[1]) if len(sys.argv) > 1 else here.parent / "assets" / "ui"
    out_dir.mkdir(parents=True, exist_ok=True)
    for name, draw in IMAGES.items():
        picture = draw()
        (out_dir / name).write_bytes(picture.png())
        print(f"{name}: {picture.w} x {picture.h}, {(out_dir / name).stat().st_size} bytes")


if __name__ == "__main__":
    main()
