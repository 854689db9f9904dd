"""The ghosts of the level scenes: each truck as it is drawn, see-through and casting no shadow,
with no collider and no body, switched off until the game sets one riding along a kept run."""

import copy

from .blocks import comp, obj, rgb
from .trucks import TRUCKS, model

# Pale and glowing a little, so it reads as a ghost in sun and shade alike.
GHOST_TINT = rgb(0.62, 0.8, 1.0, 0.42)
GHOST_GLOW = rgb(0.18, 0.3, 0.45)


def _see_through(o):
    for c in o.get("components", []):
        if c["type"] == "MeshRenderer":
            f = c.setdefault("fields", {})
            f["color"] = GHOST_TINT
            f["emissive"] = GHOST_GLOW
            f["castShadows"] = False
    for child in o.get("children", []):
        _see_through(child)


def ghost(index):
    drawn = copy.deepcopy(model(index))
    _see_through(drawn)
    return obj("GhostTruck%d" % index, [comp("GhostCar", {"car": index})], [drawn], active=False)


def ghosts():
    return obj("Ghosts", None, [ghost(i) for i in range(len(TRUCKS))])
