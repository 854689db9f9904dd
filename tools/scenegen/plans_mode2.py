"""The ten stunt levels, easiest first. Any knock on a rock, a barrier or a rail, or any touch of
the water, ends a stunt run at once; the clock gives 121 seconds."""

from .blocks import rgb
from .course import Course
from .props import barriers, rocks

YARD = rgb(0.55, 0.5, 0.42)
DOCK = rgb(0.14, 0.34, 0.6)
QUARRY = rgb(0.2, 0.4, 0.5)
RAMP = rgb(0.62, 0.5, 0.3)
DECK = rgb(0.45, 0.42, 0.5)


def ramp_over(c, height, *, up=14.0, top=20.0, down=14.0, kind="causeway", rails=None):
    """Up a ramp onto a raised deck and down again, slowly."""
    c.straight(up, rise=height, speed=6, color=RAMP, kind=kind)
    c.straight(top, kind="bridge", color=DECK, rails=rails, speed=6)
    c.straight(down, rise=-height, speed=5, color=RAMP, kind=kind)


def jump(c, height, gap, *, kicker=10.0, speed=11):
    """A kicker ramp, open water, and a landing at road level."""
    c.straight(kicker, rise=height, speed=speed, color=RAMP)
    c.gap(gap, speed=speed, drop=height)
    c.straight(20, speed=8)


def stunt01():
    """The first ramp."""
    c = Course(2, (0, 0), 0, water=DOCK, land=YARD)
    c.straight(40)
    c.checkpoint(6)
    c.straight(30)
    ramp_over(c, 2.0)
    c.straight(40)
    c.finish()
    return c


def stunt02():
    """The rock yard and a higher ramp."""
    c = Course(2, (-150, -40), 60, water=QUARRY, land=YARD)
    c.straight(20)
    s = c.here()
    c.straight(60, kind="land")
    c.props += rocks(s, 60, seed=1)
    c.checkpoint(10)
    c.bend(40, 60, kind="land")
    c.straight(20)
    ramp_over(c, 2.6, up=16)
    c.straight(40)
    c.finish()
    return c


def stunt03():
    """The first jump: a kicker, a gap of open water, a landing; then a rock yard and a ramp."""
    c = Course(2, (160, -60), -40, water=DOCK, land=YARD)
    c.straight(40)
    c.checkpoint(8)
    c.straight(30)
    jump(c, 1.2, 4.0)
    c.bend(40, 70)
    s = c.here()
    c.straight(40, kind="land")
    c.props += rocks(s, 40, seed=5)
    c.straight(20)
    ramp_over(c, 2.4)
    c.straight(30)
    c.finish()
    return c


def stunt04():
    """The barrier slalom, then a ramp."""
    c = Course(2, (-40, 200), 150, water=DOCK, land=YARD)
    c.straight(40)
    c.checkpoint(8)
    c.straight(10)
    c.props += barriers(c.slalom(100, 5))
    c.straight(20)
    ramp_over(c, 2.4)
    c.straight(40)
    c.finish()
    return c


def stunt05():
    """Narrow boards over the water, two rows of them."""
    c = Course(2, (250, 180), 200, water=QUARRY, land=YARD)
    c.straight(40)
    c.checkpoint(8)
    c.straight(10)
    c.straight(36, kind="board", width=3.6, speed=5)
    c.straight(10, kind="board", width=8.0, speed=5)
    c.straight(36, kind="board", width=3.6, speed=5)
    c.straight(30)
    c.bend(40, 60)
    c.straight(20)
    c.straight(30, kind="board", width=3.6, speed=5)
    c.straight(10, kind="board", width=8.0, speed=5)
    c.straight(30, kind="board", width=3.6, speed=5)
    c.straight(40)
    c.finish()
    return c


def stunt06():
    """The rail deck: up onto a high, narrow deck with crash rails, round a bend on it, down,
    and a slalom to finish."""
    c = Course(2, (-260, 90), -110, water=QUARRY, land=YARD)
    c.straight(30)
    c.straight(20, rise=3.0, speed=6, color=RAMP)
    c.straight(40, kind="bridge", width=6.5, rails="environment", color=DECK, speed=6)
    c.bend(30, 90, kind="bridge", width=6.5, rails="environment", speed=6)
    c.straight(30, kind="bridge", width=6.5, rails="environment", color=DECK, speed=6)
    c.straight(20, rise=-3.0, speed=5, color=RAMP)
    c.straight(20)
    c.checkpoint(8)
    c.props += barriers(c.slalom(80, 4))
    c.straight(40)
    c.finish()
    return c


def stunt07():
    """Two jumps, a rock garden and a slalom."""
    c = Course(2, (60, -260), 80, water=DOCK, land=YARD)
    c.straight(40)
    jump(c, 1.2, 4.0)
    s = c.here()
    c.straight(50, kind="land")
    c.props += rocks(s, 50, seed=2)
    c.checkpoint(10)
    c.bend(35, -70, kind="land")
    c.straight(30)
    jump(c, 1.4, 5.0, speed=12)
    c.props += barriers(c.slalom(60, 3))
    c.straight(20)
    ramp_over(c, 2.6)
    c.straight(40)
    c.finish()
    return c


def stunt08():
    """Boards, rails and a jump."""
    c = Course(2, (-110, -200), 230, water=QUARRY, land=YARD)
    c.straight(40)
    c.straight(40, kind="board", width=3.6, speed=5)
    c.straight(10, kind="board", width=8.0, speed=5)
    c.straight(40, kind="board", width=3.6, speed=5)
    c.straight(20)
    c.checkpoint(8)
    c.straight(20, rise=3.0, speed=6, color=RAMP)
    c.straight(50, kind="bridge", width=6.5, rails="environment", color=DECK, speed=6)
    c.straight(20, rise=-3.0, speed=5, color=RAMP)
    c.straight(30)
    jump(c, 1.4, 5.0, speed=12)
    c.bend(40, 80)
    s = c.here()
    c.straight(50, kind="land")
    c.props += rocks(s, 50, seed=3)
    c.straight(20)
    c.finish()
    return c


def stunt09():
    """The long stunt run: slalom, rails, boards and a jump in a row."""
    c = Course(2, (300, -40), -70, water=DOCK, land=YARD)
    c.straight(30)
    c.props += barriers(c.slalom(60, 3))
    c.straight(20)
    c.straight(20, rise=3.0, speed=6, color=RAMP)
    c.bend(30, -90, kind="bridge", width=6.5, rails="environment", speed=6)
    c.straight(40, kind="bridge", width=6.5, rails="environment", color=DECK, speed=6)
    c.straight(20, rise=-3.0, speed=5, color=RAMP)
    c.straight(20)
    c.checkpoint(8)
    c.straight(40, kind="board", width=3.6, speed=5)
    c.straight(10, kind="board", width=8.0, speed=5)
    c.straight(40, kind="board", width=3.4, speed=5)
    c.straight(30)
    jump(c, 1.4, 5.0, speed=12)
    c.straight(10)
    c.finish()
    return c


def stunt10():
    """The last stunt course: every ramp, every gate, no mistakes."""
    c = Course(2, (-330, -250), 30, water=QUARRY, land=YARD)
    c.straight(30)
    jump(c, 1.2, 4.0)
    c.props += barriers(c.slalom(80, 4))
    c.straight(20)
    c.straight(20, rise=3.0, speed=6, color=RAMP)
    c.straight(40, kind="bridge", width=6.5, rails="environment", color=DECK, speed=6)
    c.bend(30, 90, kind="bridge", width=6.5, rails="environment", speed=6)
    c.straight(20, rise=-3.0, speed=5, color=RAMP)
    c.straight(20)
    c.checkpoint(8)
    c.straight(30, kind="board", width=3.4, speed=5)
    c.straight(10, kind="board", width=8.0, speed=5)
    c.straight(30, kind="board", width=3.4, speed=5)
    c.straight(30)
    jump(c, 1.4, 5.5, speed=12)
    ramp_over(c, 3.0, up=18)
    c.straight(30)
    c.finish()
    return c


MODE2_PLANS = [stunt01, stunt02, stunt03, stunt04, stunt05, stunt06, stunt07, stunt08, stunt09,
               stunt10]

# The stunt scene shows no instructions, but the level manager's list is sized for every
# mode-1 index all the same.
MODE2_INSTRUCTIONS = [
    "Climb the ramp, cross the deck and come down straight.",
    "Rocks line the yard: one knock ends the run.",
    "The first jump: hit the kicker at speed and land straight.",
    "Weave through the barriers without touching them.",
    "Narrow boards over the water: slow and straight.",
    "Crash rails along a high deck: stay in the middle.",
    "Two jumps and a rock garden.",
    "Boards, rails and a jump.",
    "The long stunt run: every trick in a row.",
    "The last stunt course: every ramp, every gate, no mistakes.",
] + ["Free drive: reach the finish."] * 5
