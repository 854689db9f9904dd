"""Small models for the loader's tests: known sizes, materials and texture names."""

from .geometry import Mesh, box
from .gltf import Material


def tiny():
    """Read as if it lay in the asset folder's models/, so its texture is textures/road.png.
    A painted block 1 x 2 x 3 m standing on the ground to the right of the origin (x from 0
    to 1, so a loader that forgets to mirror puts it on the left), and a pane of glass on its
    front."""
    paint = Material("paint", (0.8, 0.2, 0.1), roughness=0.25, texture="../textures/road.png")
    glass = Material("glass", (0.2, 0.3, 0.4, 0.5), roughness=0.0, transparent=True)
    pane = Mesh()
    pane.quad([(0.1, 1.8, 1.51), (0.9, 1.8, 1.51), (0.9, 0.2, 1.51), (0.1, 0.2, 1.51)],
              (0, 0, 1))
    return [(paint, box((1, 2, 3), (0.5, 1, 0))), (glass, pane)]


MODELS = {"tiny": tiny}
