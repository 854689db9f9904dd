"""What the levels are made of: for each kind of surface the MeshRenderer fields that give its
texture (tools/make_textures.py) or its model (tools/make_models.py), and the kind of ground the
wheels feel on it (dust on loose ground, see the vehicle kit's GroundSurface).

Textures on shapes are laid in metres (uvScale: metres per repeat across and along), so every
piece of a kind shows the same grain whatever its size. Flat ground does not cast shadows: only
what stands on it does, which keeps the sun's shadow map cheap to draw.
"""

from .blocks import rgb

WHITE = rgb(1, 1, 1)
ROAD_REPEAT = 8.0  # metres of road per repeat of its texture: one dash and one gap


def textured(name, metres, *, ground=None, shadows=False, across=None):
    look = {"texture": "textures/%s.png" % name, "uvScale": [across or metres, metres],
            "castShadows": shadows}
    if ground:
        look["ground"] = ground
    return look


def road(width, along):
    """A carriageway `width` wide with its kerbs at the edges; `along` is the course distance at
    the piece's middle, so the dashes run on from one piece to the next."""
    look = textured("road", ROAD_REPEAT, ground="asphalt", across=width)
    look["uvOffset"] = [0.5, round((along / ROAD_REPEAT) % 1.0, 4)]
    return look


LOOKS = {
    "asphalt": textured("asphalt", 4, ground="asphalt"),
    "cobbles": textured("cobbles", 2, ground="asphalt"),
    "grass": textured("grass", 5, ground="grass"),
    "sand": textured("sand", 5, ground="sand"),
    "dirt": textured("dirt", 4, ground="dirt"),
    "concrete": textured("concrete", 4, ground="concrete", shadows=True),
    "concrete_flat": textured("concrete", 4, ground="concrete"),
    "planks": textured("wood", 2, ground="wood"),
    "hazard": textured("hazard", 1.2, shadows=True),
    "rock": textured("rock", 3, shadows=True),
    "water": {"surface": "water", "castShadows": False},
    # Along the shore, then across it from the waterline out.
    "foam": {"surface": "foam", "texture": "textures/foam.png", "uvScale": [6, 1.8],
             "uvOffset": [0, 0.5], "castShadows": False},
}


def look(kind):
    return dict(LOOKS[kind])


def model(name, **fields):
    """The MeshRenderer fields of a model, in its own colours unless tinted."""
    f = {"model": "models/%s.glb" % name, "color": WHITE}
    f.update(fields)
    return f
