#!/usr/bin/env python3
"""Writes the game's scene files under assets/scenes/.

The scenes are generated rather than hand-edited: the levels are long lists of road pieces,
water slabs and props whose placement follows from a short plan per level, and the two level
scenes share their trucks and HUD. Run it from anywhere; it rewrites every file it owns:

    python3 tools/make_scenes.py

Layout of the output:
    catalogue.json                     build order: splash, menu, mode1, mode2, loading
    splash.json menu.json loading.json
    mode1.json mode2.json              trucks, HUD, level manager; levels are included
    levels/mode1/levelNN.json          one level root each, in level order
    levels/mode2/levelNN.json

World: left-handed, Y up, +Z forward, yaw in degrees turns +Z towards +X. Every level starts at
the origin facing +Z with the road top at y = 0; only the chosen level is switched on, so the
levels may all share the same ground.
"""

import sys

# Run by hand from a checkout: leave no __pycache__ beside the sources.
sys.dont_write_bytecode = True

from scenegen.levels import (MODE1_INSTRUCTIONS, MODE2_INSTRUCTIONS, level_scene, mode1_levels,
                             mode2_levels)
from scenegen.output import write
from scenegen.screens import loading_scene, menu_scene, splash_scene

CATALOGUE = [("splash", "splash.json"), ("menu", "menu.json"), ("mode1", "mode1.json"),
             ("mode2", "mode2.json"), ("loading", "loading.json")]


def main():
    m1 = mode1_levels()
    m2 = mode2_levels()
    write("splash.json", {"name": "splash", "objects": splash_scene()})
    write("menu.json", {"name": "menu", "objects": menu_scene()})
    write("mode1.json", {"name": "mode1", "objects": level_scene(1, m1, MODE1_INSTRUCTIONS)})
    write("mode2.json", {"name": "mode2", "objects": level_scene(2, m2, MODE2_INSTRUCTIONS)})
    write("loading.json", {"name": "loading", "objects": loading_scene()})
    write("catalogue.json", {"scenes": [{"name": n, "file": f} for n, f in CATALOGUE]})


if __name__ == "__main__":
    main()
