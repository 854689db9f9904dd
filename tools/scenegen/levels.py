"""The two level scenes and the level files they include, one per level plan."""

from . import materials
from .blocks import comp, mesh, obj, ref, rgb, sound
from .cameras import camera_views
from .ghosts import ghosts
from .trucks import TRUCKS, truck
from .hud import HUD, level_hud, ui_controller
from .course import GROUND_TOP
from .props import (arrow, checkpnt_marker, checkpoint, finish, finish_effect, route, scenery,
                    start_point)
from .output import write
# The instructions are handed on to make_scenes.py from here, beside the levels they go with.
from .plans_mode1 import MODE1_INSTRUCTIONS, MODE1_PLANS  # noqa: F401
from .plans_mode2 import MODE2_INSTRUCTIONS, MODE2_PLANS  # noqa: F401

MODE1_LEVELS = len(MODE1_PLANS)
MODE2_LEVELS = len(MODE2_PLANS)


def level_file(mode, k, c, extra, *, fixture=False):
    """One level root with its course; returns the include path, the ids the scene refers to,
    the finish placement (the finish effect sits there) and the course. `fixture`: one of the
    unit tests' levels (scenegen/fixtures.py)."""
    prefix = "m%d-l%02d-" % (mode, k + 1)
    finish_tag = "Finish" if mode == 1 else "Finish2"
    trigger, gate = finish(c, prefix, finish_tag)
    children = [start_point(c, prefix), obj("Road", None, c.pieces), obj("Water", None, c.water),
                checkpoint(c, prefix), trigger, gate, route(c),
                arrow(c, [prefix + "checkpoint", prefix + "finish"])]
    children += [checkpnt_marker(p) for p in c.flags] + c.props + extra
    root = obj("Level%02d" % (k + 1), None, children, id=prefix + "root", active=False)
    path = "levels/mode%d/level%02d.json" % (mode, k + 1)
    write(path, {"name": "mode %d level %d" % (mode, k + 1), "objects": [root]},
          fixture=fixture)
    fpos, fyaw = c.finish_pose
    return path, prefix + "start", prefix + "root", fpos, fyaw, c


def mode1_levels():
    return [level_file(1, k, plan(), []) for k, plan in enumerate(MODE1_PLANS)]


def mode2_levels():
    out = []
    for k, plan in enumerate(MODE2_PLANS):
        c = plan()
        out.append(level_file(2, k, c, [scenery(c, "Scenery", k, active=True)]))
    return out


def scene_basics():
    """The camera behind the truck, aiming ahead of it so the road in front shows above the
    truck; the afternoon sun with its shadows; the sky with its haze towards the horizon."""
    return [
        obj("MainCamera", [comp("Camera", {"fieldOfView": 58, "farClip": 1500}),
                           comp("ChaseCamera", {"followTag": "Player", "distance": 12,
                                                "height": 6, "lookHeight": 1.2,
                                                "smoothing": 5, "lookAhead": 9,
                                                "speedFov": 8, "speedDistance": 2.5,
                                                "fullSpeed": 22}, id="cam-chase"),
                           camera_views("cam-chase")],
            pos=(0, 5, -12)),
        obj("Sun", [comp("Light", {"intensity": 1.05, "color": rgb(1, 0.96, 0.88),
                                   "shadowDistance": 90}),
                    comp("Sky", {"zenithColor": rgb(0.22, 0.45, 0.84),
                                 "horizonColor": rgb(0.72, 0.82, 0.92),
                                 "skyAmbient": rgb(0.42, 0.47, 0.56),
                                 "groundAmbient": rgb(0.3, 0.29, 0.24),
                                 "fogStart": 120, "fogEnd": 900, "cloudCover": 0.42})],
            rot=(50, 30, 0)),
    ]


def ground():
    return mesh("Ground", (0, GROUND_TOP - 0.5, 0), (3000, 1, 3000), rgb(0.95, 1.0, 0.92),
                collider=True, look=materials.look("grass"))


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
        ghosts(),
    ]
    if mode == 1:
        objects.append(obj("Load_Cpntroller", [comp("Load_Cpntroller")], [
            scenery(lv[5], "Scenery%02d" % (k + 1), k) for k, lv in enumerate(levels)]))
    return objects
