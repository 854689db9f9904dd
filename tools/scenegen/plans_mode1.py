"""The fifteen simulation levels, easiest first. Each plan lays its course from a start of its
own; the clock gives 150 seconds, and the later levels use much of it."""

from .blocks import rgb
from .course import Course
from .props import airfield, towers, town, walls

HARBOUR = rgb(0.16, 0.36, 0.62)
LAKE = rgb(0.12, 0.42, 0.78)
RIVER = rgb(0.18, 0.45, 0.55)
MARSH = rgb(0.2, 0.42, 0.4)
DUSK = rgb(0.1, 0.25, 0.5)
SAND = rgb(0.76, 0.7, 0.5)
ASPHALT = rgb(0.4, 0.4, 0.42)
COBBLE = rgb(0.42, 0.38, 0.35)


def level01():
    """The harbour causeway: straight out along the water, one gentle swing to the finish."""
    c = Course(1, (0, 0), 0, water=HARBOUR)
    c.straight(44)
    c.flag()
    c.straight(20)
    c.checkpoint()
    c.straight(46)
    c.bend(150, 12)
    c.straight(40)
    c.finish()
    return c


def level02():
    """One long, wide bend across the lake."""
    c = Course(1, (-160, 60), 30, water=LAKE)
    c.straight(40)
    c.bend(90, 50)
    c.straight(30)
    c.checkpoint(10)
    c.straight(20)
    c.bend(90, -35)
    c.straight(50)
    c.finish()
    return c


def level03():
    """An S through the lake and a third bend to finish."""
    c = Course(1, (130, -90), -20, water=LAKE)
    c.straight(30)
    c.bend(50, -70)
    c.straight(20)
    c.bend(50, 70)
    c.straight(30)
    c.checkpoint(8)
    c.straight(20)
    c.bend(60, -45)
    c.straight(40)
    c.finish()
    return c


def level04():
    """The airfield: aeroplanes parked along the road, a bend round the apron, more of them on
    the far side."""
    c = Course(1, (-70, -210), 90, water=RIVER, land=ASPHALT)
    c.straight(20)
    s = c.here()
    c.straight(72, kind="land")
    c.props += airfield(c, s, 72, (1,))
    c.bend(40, -80, kind="land")
    c.straight(30)
    c.checkpoint(10)
    c.bend(45, 60)
    s = c.here()
    c.straight(56, kind="land")
    c.props += airfield(c, s, 56, (-1,), first=10)
    c.straight(30)
    c.bend(60, 30)
    c.straight(30)
    c.finish()
    return c


def level05():
    """Over the hills: the causeway climbs an embankment twice and comes down to the bends."""
    c = Course(1, (260, 110), 180, water=LAKE)
    c.straight(30)
    c.climb(60, 5)
    c.straight(20)
    c.flag()
    c.climb(60, -5)
    c.bend(40, 80)
    c.straight(30)
    c.checkpoint(10)
    c.climb(50, 4)
    c.climb(50, -4)
    c.bend(40, -60)
    c.straight(40)
    c.finish()
    return c


def level06():
    """The long bridge: round the bay, up the ramp, across open water between railings, down
    and round."""
    c = Course(1, (-320, -60), 0, water=HARBOUR)
    c.straight(30)
    c.bend(60, -40)
    c.straight(20)
    c.bend(60, 40)
    c.climb(50, 6)
    s = c.here()
    c.straight(120, kind="bridge", rails="")
    c.props += towers(s, 120)
    c.climb(50, -6)
    c.straight(30)
    c.checkpoint(10)
    c.bend(35, -90)
    c.straight(40)
    c.finish()
    return c


def level07():
    """Roadworks: three narrow passages between concrete blocks, with bends between them."""
    c = Course(1, (70, 310), 120, water=RIVER)
    c.straight(40)
    s = c.here()
    c.straight(40, width=5.0, speed=6)
    c.props += walls(s, 40, width=5.0)
    c.bend(30, 60)
    c.straight(30)
    c.checkpoint(10)
    s = c.here()
    c.straight(30, width=5.0, speed=6)
    c.props += walls(s, 30, width=5.0)
    c.bend(30, -90)
    c.straight(30)
    c.bend(40, 50)
    s = c.here()
    c.straight(40, width=5.0, speed=6)
    c.props += walls(s, 40, width=5.0)
    c.bend(35, -40)
    c.straight(40)
    c.straight(20)
    c.bend(40, 45)
    c.straight(40)
    c.finish()
    return c


def level08():
    """The market town: streets of houses, people on the pavements, parked cars, two corners."""
    c = Course(1, (-260, 260), -60, water=RIVER, land=SAND)
    c.straight(30)
    s = c.here()
    c.straight(72, kind="land", speed=7, color=COBBLE)
    c.props += town(s, 72, seed=1, parked=((20, 1), (44, -1), (60, 1)), walkers=5)
    c.bend(14, 90, kind="land")
    s = c.here()
    c.straight(54, kind="land", speed=7, color=COBBLE)
    c.props += town(s, 54, seed=2, parked=((26, -1),), walkers=3)
    c.checkpoint(6)
    c.bend(14, -90, kind="land")
    s = c.here()
    c.straight(60, kind="land", speed=7, color=COBBLE)
    c.props += town(s, 60, seed=3, parked=((18, 1), (40, -1)), walkers=4)
    c.straight(20)
    c.bend(50, -60)
    c.straight(50)
    c.bend(30, 80)
    s = c.here()
    c.straight(50, kind="land", speed=7, color=COBBLE)
    c.props += town(s, 50, seed=4, parked=((30, 1),), walkers=3)
    c.straight(30)
    c.finish()
    return c


def level09():
    """Hairpins: the causeway doubles back on itself three times, then turns hard once more."""
    c = Course(1, (310, -260), 45, water=MARSH)
    c.straight(40)
    c.bend(20, 180)
    c.straight(40)
    c.checkpoint(10)
    c.bend(20, -180)
    c.straight(40)
    c.bend(22, 180)
    c.straight(30)
    c.bend(40, -45)
    c.straight(40)
    c.bend(25, -90)
    c.straight(40)
    c.finish()
    return c


def level10():
    """Twin bridges at dusk, with an S between them."""
    c = Course(1, (-130, -360), 200, water=DUSK)
    c.straight(30)
    c.climb(40, 5)
    s = c.here()
    c.straight(60, kind="bridge", rails="")
    c.props += towers(s, 60)
    c.climb(40, -5)
    c.bend(40, 70)
    c.straight(30)
    c.checkpoint(10)
    c.bend(40, -60)
    c.straight(20)
    c.climb(40, 5)
    s = c.here()
    c.straight(70, kind="bridge", rails="")
    c.props += towers(s, 70)
    c.climb(40, -5)
    c.bend(35, -90)
    c.straight(40)
    c.bend(40, 50)
    c.straight(40)
    c.finish()
    return c


def level11():
    """The rolling causeway: rises and dips one after another, and tight bends."""
    c = Course(1, (160, 390), -150, water=LAKE)
    c.straight(30)
    c.climb(40, 3)
    c.climb(40, -3)
    c.climb(40, 4)
    c.climb(40, -4)
    c.bend(35, 80)
    c.straight(20)
    c.checkpoint(8)
    c.climb(36, 3)
    c.climb(36, -3)
    c.bend(30, -100)
    c.climb(40, 3)
    c.climb(40, -3)
    c.bend(30, 70)
    c.climb(40, 4)
    c.climb(40, -4)
    c.straight(30)
    c.bend(40, -40)
    c.straight(20)
    c.finish()
    return c


def level12():
    """The airport ring: aeroplanes both sides of a narrow taxiway, then round the apron."""
    c = Course(1, (-390, 160), 140, water=RIVER, land=ASPHALT)
    c.straight(20)
    s = c.here()
    c.straight(64, kind="land", speed=7)
    c.props += airfield(c, s, 64, (-1, 1), gap=0.9)
    c.bend(25, 90, kind="land")
    s = c.here()
    c.straight(50, kind="land")
    c.props += airfield(c, s, 50, (-1,), gap=0.9)
    c.checkpoint(6)
    c.bend(25, 90, kind="land")
    s = c.here()
    c.straight(64, kind="land", speed=7)
    c.props += airfield(c, s, 64, (-1, 1), gap=0.9)
    c.straight(20)
    c.bend(30, -60)
    c.straight(50)
    c.bend(40, 50)
    c.straight(30)
    c.bend(30, -80)
    c.straight(40)
    c.bend(25, -90)
    s = c.here()
    c.straight(50, kind="land")
    c.props += airfield(c, s, 50, (1,), gap=0.9)
    c.straight(20)
    c.finish()
    return c


def level13():
    """The old town and the river: narrow streets, three corners, then the bridge out."""
    c = Course(1, (390, 210), -90, water=RIVER, land=SAND)
    c.straight(20)
    s = c.here()
    c.straight(72, kind="land", speed=6, color=COBBLE)
    c.props += town(s, 72, seed=3, parked=((22, 1), (50, -1)), walkers=5)
    c.bend(12, -90, kind="land")
    s = c.here()
    c.straight(54, kind="land", speed=6, width=7.0, color=COBBLE)
    c.props += town(s, 54, seed=4, width=7.0, parked=((30, 1),), walkers=4)
    c.bend(12, 90, kind="land")
    s = c.here()
    c.straight(36, kind="land", speed=6, color=COBBLE)
    c.props += town(s, 36, seed=5, walkers=2)
    c.checkpoint(6)
    c.bend(12, 90, kind="land")
    s = c.here()
    c.straight(48, kind="land", speed=6, width=7.0, color=COBBLE)
    c.props += town(s, 48, seed=6, width=7.0, parked=((20, -1),), walkers=3)
    c.straight(20)
    c.bend(40, -90)
    c.climb(40, 5)
    s = c.here()
    c.straight(80, kind="bridge", rails="")
    c.props += towers(s, 80)
    c.climb(40, -5)
    c.bend(30, -75)
    c.straight(60)
    c.finish()
    return c


def level14():
    """The mountain pass: a long climb round hairpins between railings, a narrow ledge at the
    top and the long way down."""
    c = Course(1, (-210, -430), 20, water=MARSH)
    c.straight(30)
    c.climb(60, 4)
    c.bend(18, 180, rise=2, rails="")
    c.climb(60, 3)
    c.bend(18, -180, rise=1, rails="")
    c.climb(50, 2)
    c.straight(40, width=6.0, speed=6, rails="")
    c.bend(18, 180, rise=1, rails="")
    c.straight(30, rails="")
    c.checkpoint(10)
    c.climb(80, -5)
    c.bend(30, 90)
    c.climb(60, -5)
    c.bend(30, -70)
    c.climb(40, -3)
    c.straight(40)
    c.finish()
    return c


def level15():
    """The grand delivery: the town, the airfield, a hairpin, the bridge and the hills."""
    c = Course(1, (40, -520), -30, water=HARBOUR, land=SAND)
    c.straight(20)
    s = c.here()
    c.straight(60, kind="land", speed=7, color=COBBLE)
    c.props += town(s, 60, seed=6, parked=((24, -1), (44, 1)), walkers=4)
    c.bend(14, 90, kind="land")
    s = c.here()
    c.straight(40, kind="land", speed=7, color=COBBLE)
    c.props += town(s, 40, seed=7, walkers=3)
    c.straight(10)
    s = c.here()
    c.straight(64, kind="land")
    c.props += airfield(c, s, 64, (1,), gap=1.0)
    c.bend(20, -180)
    c.straight(30)
    c.checkpoint(10)
    c.climb(40, 5)
    s = c.here()
    c.straight(80, kind="bridge", rails="")
    c.props += towers(s, 80)
    c.climb(40, -5)
    c.bend(30, 70)
    c.climb(40, 3)
    c.climb(40, -3)
    s = c.here()
    c.straight(30, width=5.0, speed=6)
    c.props += walls(s, 30, width=5.0)
    c.bend(35, -60)
    c.climb(40, 3)
    c.climb(40, -3)
    c.bend(25, 90)
    c.straight(40)
    c.finish()
    return c


MODE1_PLANS = [level01, level02, level03, level04, level05, level06, level07, level08, level09,
               level10, level11, level12, level13, level14, level15]

# What each level asks of the driver, typed out before the clock starts.
MODE1_INSTRUCTIONS = [
    "Drive along the harbour causeway to the finish arch. Keep the truck off the water!",
    "One long bend across the lake. Hold a steady line and keep all wheels on the road.",
    "An S-bend and one more. Ease off before each turn; a loaded truck leans.",
    "Aeroplanes are parked beside the road at the airfield. Touch one and the run is over.",
    "Over the hill: climb the embankment gently and brake before the bends at the bottom.",
    "The long bridge: up the ramp, straight between the railings, down and round the bend.",
    "Roadworks: two narrow passages between concrete blocks. Slow down and stay centred.",
    "Market town: people on the pavements, cars at the kerb. Sound the horn (H) and take "
    "the corner slowly.",
    "Two hairpins double the causeway back on itself. Brake hard before each one.",
    "Twin bridges at dusk. Switch on your headlights and cross both bridges.",
    "Rises and dips all the way, then tight bends. Keep the speed down over the crests.",
    "The airport taxiway: aeroplanes on both sides, wings close to the road. Stay centred!",
    "The old town: narrow streets and sharp corners, then the river bridge. Mind the clock.",
    "The mountain pass: climb round the hairpins, cross the narrow ledge and come down "
    "slowly.",
    "The grand delivery: town, airfield, hairpin, bridge and hills. Use the whole clock "
    "well!",
]
