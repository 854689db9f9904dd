"""Small level scenes for the game's unit tests, written to tests/fixtures/scenes/.

They are made by the same code as the shipped level scenes (level_file and level_scene: the
trucks, the HUD, the level manager, the sounds, the per-level selector, each level's start,
checkpoint, finish, route and arrow) and from the same props, but every level is the same short
course, so the tests stand apart from the shipped levels' layout: an airfield stretch (a
"Plane" to touch), in the stunt mode a rock yard ("environment"), a causeway over the water, the
checkpoint and the finish; the first level also has a marker flag. Each level starts at its own
spot and heading, so a test can tell which start point a truck was put at. The level counts are
the game's own: its code knows the last level of each mode.
"""

from .catalogue import MODE1, MODE2, file_of
from .course import Course
from .levels import MODE1_LEVELS, MODE2_LEVELS, level_file, level_scene
from .notices import carried_by_every_scene
from .output import write
from .props import airfield, rocks

LEVEL_SPACING = 60.0  # metres between the levels' start points, across the water
LEVEL_TURN = 10.0  # degrees of heading between one level's start and the next


def fixture_course(mode, k):
    c = Course(mode, (LEVEL_SPACING * k, 0), LEVEL_TURN * k)
    field = c.here()
    c.straight(40, kind="land")
    c.props += airfield(c, field, 40, (1,))
    if k == 0:
        c.flag(10)
    if mode == 2:
        yard = c.here()
        c.straight(30, kind="land")
        c.props += rocks(yard, 30, seed=k)
    c.straight(30)
    c.checkpoint(10)
    c.straight(30)
    c.finish()
    return c


def instructions(count):
    return ["Fixture level %d: drive to the finish." % (k + 1) for k in range(count)]


def write_fixture_scenes():
    for name, mode, count in ((MODE1, 1, MODE1_LEVELS), (MODE2, 2, MODE2_LEVELS)):
        levels = [level_file(mode, k, fixture_course(mode, k), [], fixture=True)
                  for k in range(count)]
        objects = level_scene(mode, levels, instructions(count)) + carried_by_every_scene()
        write(file_of(name), {"name": "fixture " + name, "objects": objects}, fixture=True)
