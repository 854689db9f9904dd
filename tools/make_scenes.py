#!/usr/bin/env python3
"""Writes the game's scene files under assets/scenes/.

The scenes are generated rather than hand-edited: the levels are long lists of road pieces,
water slabs and props whose placement follows from a short plan per level, and the two level
scenes share their trucks and HUD. Run it from anywhere; it rewrites every file it owns:

    python3 tools/make_scenes.py [--out FOLDER]

--out writes the same tree under FOLDER (FOLDER/assets/scenes, FOLDER/tests/fixtures/scenes)
instead of the repository.

Layout of the output (and, under tests/fixtures/scenes/, the small level scenes of the unit
tests: see scenegen/fixtures.py):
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

from scenegen import catalogue
from scenegen.fixtures import write_fixture_scenes
from scenegen.levels import (MODE1_INSTRUCTIONS, MODE2_INSTRUCTIONS, level_scene, mode1_levels,
                             mode2_levels)
from scenegen.loading import loading_scene
from scenegen.menu import menu_scene
from scenegen.names import SceneNameError
from scenegen import output
from scenegen.notices import carried_by_every_scene
from scenegen.output import write
from scenegen.splash import splash_scene


def scene(name, objects):
    objects = objects + carried_by_every_scene()
    write(catalogue.file_of(name), {"name": name, "objects": objects})


def main(argv):
    if len(argv) == 3 and argv[1] == "--out":
        output.set_output(argv[2])
    elif len(argv) != 1:
        sys.exit("usage: make_scenes.py [--out FOLDER]")
    m1 = mode1_levels()
    m2 = mode2_levels()
    scene(catalogue.SPLASH, splash_scene())
    scene(catalogue.MENU, menu_scene())
    scene(catalogue.MODE1, level_scene(1, m1, MODE1_INSTRUCTIONS))
    scene(catalogue.MODE2, level_scene(2, m2, MODE2_INSTRUCTIONS))
    scene(catalogue.LOADING, loading_scene())
    write("catalogue.json", catalogue.catalogue())
    write_fixture_scenes()


if __name__ == "__main__":
    try:
        main(sys.argv)
    except SceneNameError as e:
        sys.exit("make_scenes: %s" % e)
