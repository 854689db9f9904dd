#!/usr/bin/env python3
"""The guide's example scene, made as the scene generator makes its scenes: from its building
blocks, with its names checked against a type listing before the file is written.

    beacon_scene.py TYPES_JSON OUT_FILE
"""

import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools"))

from scenegen.blocks import button, canvas, comp, mesh, obj, ref, rgb  # noqa: E402
from scenegen.names import Registry, SceneNameError, check_document  # noqa: E402
from scenegen.output import dumps, tidy  # noqa: E402


def beacon_scene():
    lamp = mesh("Lamp", (0, 2, 0), (0.5, 0.5, 0.5), rgb(1, 0.8, 0.2), shape="sphere", id="lamp")
    beacon = obj("Beacon", [comp("Beacon", {"lamp": ref("lamp"), "period": 0.25})], [lamp],
                 id="beacon")
    ui = canvas("Canvas", [button("BlinkButton", (0, 0), (200, 80), "BLINK", "beacon", "Beacon",
                                  "Blink")])
    return {"name": "beacon", "objects": [beacon, ui]}


def main(types_path, out_path):
    doc = beacon_scene()
    try:
        check_document(doc["name"], doc, Registry.load(types_path))
    except SceneNameError as e:
        sys.exit("beacon_scene: %s" % e)
    with open(out_path, "w", encoding="utf-8") as out:
        out.write(dumps(tidy(doc)) + "\n")


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    main(sys.argv[1], sys.argv[2])
