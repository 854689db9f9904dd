"""The level plans of both modes and the level files they make."""

from .blocks import comp, mesh, obj, ref, rgb, sound
from .trucks import TRUCKS, truck
from .hud import HUD, level_hud, ui_controller
from .course import GROUND_TOP, START_Y
from .props import (
    aeroplane, arrow, build_mode1_course, build_mode2_course, checkpnt_marker, checkpoint,
    end_barriers, finish, finish_effect, rocks, scenery, walkers)
from .output import write


MODE1_LEVELS = 15
MODE2_LEVELS = 10


def level_file(mode, k, c, extra):
    """One level root with its course; returns the include path, the ids the scene refers to
    and the finish placement (the finish effect sits there)."""
    prefix = "m%d-l%02d-" % (mode, k + 1)
    finish_tag = "Finish" if mode == 1 else "Finish2"
    start = obj("StartPoint", None, id=prefix + "start", pos=(0, START_Y, 0), rot=(0, 0, 0))
    cp = checkpoint(c, prefix, c.midpoint_flat(0.5))
    trigger, gate, fpos, fyaw = finish(c, prefix, finish_tag)
    children = [start, obj("Road", None, c.pieces), obj("Water", None, c.water), cp,
                trigger, gate, arrow(c, [prefix + "checkpoint", prefix + "finish"])]
    children += aeroplane(c) + end_barriers(c) + walkers(c, 3) + c.extras + extra
    root = obj("Level%02d" % (k + 1), None, children, id=prefix + "root", active=False)
    path = "levels/mode%d/level%02d.json" % (mode, k + 1)
    write(path, {"name": "mode %d level %d" % (mode, k + 1), "objects": [root]})
    return path, prefix + "start", prefix + "root", fpos, fyaw


def mode1_levels():
    out = []
    for k in range(MODE1_LEVELS):
        c = build_mode1_course(k)
        extra = [checkpnt_marker(c, c.flats[0], c.flats[0][4] - 5)] if k % 4 == 0 else []
        out.append(level_file(1, k, c, extra) + (c,))
    return out


def mode2_levels():
    out = []
    for k in range(MODE2_LEVELS):
        c = build_mode2_course(k)
        extra = rocks(c) + [scenery(c, "Scenery", k, active=True)]
        if k % 3 == 0:
            extra.append(checkpnt_marker(c, c.flats[0], c.flats[0][4] - 5))
        out.append(level_file(2, k, c, extra) + (c,))
    return out


MODE1_INSTRUCTIONS = [
    "Drive straight along the causeway to the finish arch. Keep the truck off the water!",
    "One gentle bend today. Pass the green checkpoint gate, then reach the finish.",
    "Two bends ahead. Ease off before each turn and keep all wheels on the road.",
    "An aeroplane is parked beside the road: do not touch it. Bring the load home.",
    "Drive through the blue marker flag and the checkpoint on your way to the finish.",
    "The road swings left and right. Brake early and steer gently through the bends.",
    "After the checkpoint you may slip into the water twice; the third time ends the run.",
    "Mind the clock: 150 seconds to bring the load across the finish line.",
    "A long winding causeway. Follow the arrow to the checkpoint, then to the finish.",
    "The bends tighten. Switch on your headlights to see the road edge better.",
    "Halfway through the season. Take every bend carefully and reach the finish.",
    "A long route with many turns. Reach the checkpoint before you take any risks.",
    "The blue flag and the checkpoint both lie on the way. Keep the truck dry!",
    "Nearly there: the longest causeway yet, with sharp bends all the way.",
    "The final delivery! Bring the truck through every bend and across the finish.",
]

# The stunt scene shows no instructions, but the level manager's list is sized for every
# mode-1 index all the same.
MODE2_INSTRUCTIONS = [
    "Climb the ramp, cross the deck and come down straight.",
    "A higher ramp. Keep your speed steady on the way up.",
    "Two ramps with a bend between them. Line up before each climb.",
    "Barriers after the ramp: weave through without touching them.",
    "Two ramps and two barrier gates. Any knock ends the run.",
    "Crash rails on the deck. Stay in the middle of the road.",
    "Higher decks and sharper bends. Take the ramps slowly.",
    "Long ramps and narrow gaps. Steady hands win here.",
    "Three ramps in a row. Mind the rocks at the road edge.",
    "The last stunt course: every ramp, every gate, no mistakes.",
] + ["Free drive: reach the finish."] * 5


def scene_basics():
    return [
        obj("MainCamera", [comp("Camera", {"fieldOfView": 60, "farClip": 1500}),
                           comp("ChaseCamera", {"followTag": "Player", "distance": 12,
                                                "height": 5, "lookHeight": 1.5,
                                                "smoothing": 5})],
            pos=(0, 5, -12)),
        obj("Sun", [comp("Light", {"intensity": 1.0})], rot=(50, 30, 0)),
    ]


def ground():
    return mesh("Ground", (0, GROUND_TOP - 0.5, 0), (3000, 1, 3000), rgb(0.32, 0.55, 0.25),
                collider=True)


def level_scene(mode, levels, instructions):
    cars = [truck(i, mode, HUD) for i in range(len(TRUCKS))]
    gm = obj("GameManager", [comp("GameManager", {
        "cars": [ref("car%d" % i) for i in range(len(TRUCKS))],
        "startlevelpostion": [ref(lv[1]) for lv in levels],
        "levels": [ref(lv[2]) for lv in levels],
        "Levelno": ref(HUD["levelno"]), "checkpoints": False,
        "checkedPoint": ref("snd-chime"), "instructionText": ref(HUD["instr_text"]),
        "letterDelay": 0.1, "levelInstructions": instructions,
        "InstructionPanel": ref(HUD["instr_panel"]),
    })], id="gm")
    spark = obj("sparkController", [comp("sparkController")],
                [finish_effect(k, lv[3], lv[4]) for k, lv in enumerate(levels)])
    objects = scene_basics() + [ground()] + cars + [
        gm, spark, ui_controller(), level_hud(),
        sound("CheckpointChime", "chime", id="snd-chime"),
        sound("CountdownSound", "countdown", id="snd-countdown"),
        sound("Music", "music", id="snd-music", loop=True, volume=0.5, play_on_awake=True),
        obj("Levels", None, [{"include": lv[0]} for lv in levels]),
    ]
    if mode == 1:
        objects.append(obj("Load_Cpntroller", [comp("Load_Cpntroller")], [
            scenery(lv[5], "Scenery%02d" % (k + 1), k) for k, lv in enumerate(levels)]))
    return objects
