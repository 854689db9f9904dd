#!/usr/bin/env python3
"""Writes the game's models as binary glTF files under assets/models/: the trucks and their
wheel, trees, houses, fences, street lamps, the parked aeroplane and the gates. Every model is
built by code from boxes, cylinders, spheres and extruded outlines, so the files can be rebuilt
anywhere with a plain python3 and come out byte for byte the same:

    python3 tools/make_models.py              # every model
    python3 tools/make_models.py wheel        # only those named

It also writes the small models the loader's tests read, under tests/fixtures/models/.
"""

import os
import sys

sys.dont_write_bytecode = True

from modelgen import fixtures, scenery, trucks
from modelgen.gltf import write_glb

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT = os.path.join(ROOT, "assets", "models")
FIXTURE_OUT = os.path.join(ROOT, "tests", "fixtures", "models")
MODELS = dict(trucks.MODELS, **scenery.MODELS)


def write_all(folder, models, names):
    os.makedirs(folder, exist_ok=True)
    for name, make in models.items():
        if names and name not in names:
            continue
        path = os.path.join(folder, name + ".glb")
        write_glb(path, make(), name)
        print("wrote", os.path.relpath(path, ROOT))


def main(names):
    write_all(OUT, MODELS, names)
    write_all(FIXTURE_OUT, fixtures.MODELS, names)


if __name__ == "__main__":
    main(set(sys.argv[1:]))
