#!/usr/bin/env python3
"""Writes the game's scene files under assets/scenes/.

The scenes are generated rather than hand-edited: the levels are long lists of road pieces,
water slabs and props whose placement follows from a short plan per level, and the two level
scenes share their trucks and HUD. Run it from anywhere; it rewrites every file it owns:

    python3 tools/make_scenes.py

Layout of the output:
    catalogue.json                     build order: splash, menu, mode1, mode2, loading
    splash.json menu.json loading.json
    mode1.json mode2.json              trucks, HUD, level manager; levels are included
    levels/mode1/levelNN.json          one level root each, in level order
    levels/mode2/levelNN.json

World: left-handed, Y up, +Z forward, yaw in degrees turns +Z towards +X. Every level starts at
the origin facing +Z with the road top at y = 0; only the chosen level is switched on, so the
levels may all share the same ground.
"""

import json
import math
import os

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SCENES = os.path.join(ROOT, "assets", "scenes")

MODE1_LEVELS = 15
MODE2_LEVELS = 10

# ---------------------------------------------------------------------------------------------
# Scene file building blocks


def obj(name, comps=None, children=None, *, id=None, tag=None, active=None, pos=None,
        rot=None, scale=None):
    o = {}
    if id:
        o["id"] = id
    o["name"] = name
    if tag:
        o["tag"] = tag
    if active is not None:
        o["active"] = active
    if pos is not None:
        o["position"] = [round(float(v), 3) for v in pos]
    if rot is not None:
        o["rotation"] = [round(float(v), 3) for v in rot]
    if scale is not None:
        o["scale"] = [round(float(v), 3) for v in scale]
    if comps:
        o["components"] = comps
    if children:
        o["children"] = children
    return o


def comp(type_name, fields=None, *, id=None, enabled=None):
    c = {"type": type_name}
    if id:
        c["id"] = id
    if enabled is not None:
        c["enabled"] = enabled
    if fields:
        c["fields"] = fields
    return c


def ref(target):
    return {"ref": target}


def clip(name):
    return "audio/" + name + ".wav"


def rgb(r, g, b, a=1.0):
    return [r, g, b, a]


def sound(name, clip_name, *, id, loop=False, volume=1.0, play_on_awake=False):
    return obj(name, [comp("AudioSource", {"clip": clip(clip_name), "volume": volume,
                                           "loop": loop, "playOnAwake": play_on_awake},
                           id=id)])


def mesh(name, pos, size, color, *, shape="box", rot=None, emissive=None, active=None, id=None,
         tag=None, collider=False, trigger=False, children=None, sink=False):
    """A drawn unit shape; the object's scale is its size, so a unit box collider matches it.
    `sink`: ray casts, a truck's suspension rays among them, pass through the collider, so a
    truck sinks into it (water) instead of rolling over it."""
    fields = {"shape": shape, "color": color}
    if emissive:
        fields["emissive"] = emissive
    comps = [comp("MeshRenderer", fields)]
    if collider or trigger:
        box = {"isTrigger": True} if trigger else {}
        if sink:
            box["raycastTarget"] = False
        comps.append(comp("BoxCollider", box or None))
    return obj(name, comps, children, id=id, tag=tag, active=active, pos=pos, rot=rot,
               scale=size)


# ---------------------------------------------------------------------------------------------
# Widgets (canvas units: origin at the centre, 1920 x 1080, y up)


def rect(pos=(0, 0), size=(100, 100), *, stretch=False, anchor=None):
    if stretch:
        return comp("RectTransform", {"anchorMin": [0, 0], "anchorMax": [1, 1],
                                      "sizeDelta": [size[0], size[1]],
                                      "anchoredPosition": [pos[0], pos[1]]})
    fields = {"anchoredPosition": [pos[0], pos[1]], "sizeDelta": [size[0], size[1]]}
    if anchor:
        fields["anchorMin"] = list(anchor)
        fields["anchorMax"] = list(anchor)
    return comp("RectTransform", fields)


def canvas(name, children, *, sort=0, id=None):
    return obj(name, [comp("Canvas", {"referenceWidth": 1920, "referenceHeight": 1080,
                                      "sortOrder": sort})], children, id=id)


def group(name, pos, size, children, *, id=None, active=None):
    """A widget rectangle that only places its children."""
    return obj(name, [rect(pos, size)], children, id=id, active=active)


def panel(name, children, *, id=None, active=None, color=rgb(0, 0, 0, 0.6), pos=(0, 0),
          size=None):
    r = rect(pos, size) if size else rect(stretch=True, size=(0, 0))
    return obj(name, [r, comp("Image", {"color": color})], children, id=id, active=active)


def image(name, pos, size, color, *, id=None, active=None, children=None, fill=None,
          blocks=False):
    fields = {"color": color, "raycastTarget": blocks}
    if fill is not None:
        fields["fillMethod"] = "Horizontal"
        fields["fillAmount"] = fill
    return obj(name, [rect(pos, size), comp("Image", fields)], children, id=id, active=active)


def text(name, pos, size, value, *, font=40, color=rgb(1, 1, 1), align="Center", id=None,
         active=None):
    return obj(name, [rect(pos, size), comp("Text", {"text": value, "fontSize": font,
                                                     "color": color, "alignment": align})],
               id=id, active=active)


def button(name, pos, size, label, target, target_type, method, *, argument="", font=38,
           color=rgb(0.95, 0.62, 0.12), id=None, active=None, button_id=None):
    fields = {"target": ref(target), "targetType": target_type, "method": method}
    if argument != "":
        fields["argument"] = str(argument)
    return obj(name, [rect(pos, size), comp("Image", {"color": color}),
                      comp("Button", fields, id=button_id),
                      comp("Text", {"text": label, "fontSize": font, "alignment": "Center",
                                    "color": rgb(0.08, 0.08, 0.1)})], id=id, active=active)


def slider(name, pos, size, target, target_type, method, *, id, value=0.5):
    return obj(name, [rect(pos, size), comp("Slider", {
        "minValue": 0, "maxValue": 1, "value": value, "target": ref(target),
        "targetType": target_type, "method": method}, id=id)])


def truck_icon(name, pos, *, id):
    """The little truck that rides along a loading bar, drawn from plain rectangles."""
    dark = rgb(0.1, 0.1, 0.12)
    return obj(name, [rect(pos, (160, 100)), comp("Image", {"color": rgb(0, 0, 0, 0),
                                                              "raycastTarget": False})], [
        image("Box", (-18, 8), (104, 56), rgb(0.95, 0.78, 0.2)),
        image("Cab", (54, 0), (44, 40), rgb(0.85, 0.2, 0.15)),
        image("WheelRear", (-44, -34), (26, 26), dark),
        image("WheelFront", (50, -34), (26, 26), dark),
    ], id=id)


def loading_panel(truck_start, *, title, id_panel, id_bar, id_truck, active=False,
                  bar_fill=0.0):
    """Full-screen loading panel. The bar and the truck sit in a track whose origin is offset so
    that the truck's start and end points (anchored positions near -800 and -80) come out centred
    on the screen."""
    track = obj("Track", [rect((460, -300), (0, 0))], [
        image("BarBack", (-460, 40), (900, 40), rgb(0.15, 0.15, 0.18)),
        image("Bar", (-460, 40), (890, 30), rgb(0.2, 0.8, 0.3), fill=bar_fill, id=id_bar),
        truck_icon("TruckImage", truck_start, id=id_truck),
    ])
    return panel("LoadingPanel", [
        text("Title", (0, 200), (1400, 160), "RIGWAY", font=140, color=rgb(0.95, 0.7, 0.2)),
        text("Caption", (0, 40), (1400, 80), title, font=48),
        track,
    ], id=id_panel, active=active, color=rgb(0.07, 0.09, 0.13, 1.0))


# ---------------------------------------------------------------------------------------------
# Trucks


TRUCKS = [
    {
        "name": "Truck0_Tipper", "cab": rgb(0.95, 0.72, 0.1), "load": rgb(0.5, 0.5, 0.53),
        "wheels": [("FL", -1.05, 2.1), ("FR", 1.05, 2.1), ("RL", -1.05, -1.9),
                   ("RR", 1.05, -1.9)],
        "length": 6.4, "load_len": 3.8, "load_h": 1.1,
    },
    {
        "name": "Truck1_Hauler", "cab": rgb(0.16, 0.36, 0.86), "load": rgb(0.86, 0.86, 0.9),
        "wheels": [("FL", -1.1, 2.7), ("FR", 1.1, 2.7), ("ML", -1.1, -1.4), ("MR", 1.1, -1.4),
                   ("RL", -1.1, -2.7), ("RR", 1.1, -2.7)],
        "length": 7.6, "load_len": 5.0, "load_h": 1.9,
    },
]
WHEEL_RADIUS = 0.5


def truck(index, mode, hud):
    """A truck as the vehicle kit wants it: the root carries the body and the controller, the
    wheels are pivots (the kit spins and steers them) with the drawn tyre a child of each."""
    t = TRUCKS[index]
    p = "car%d" % index
    half = t["length"] / 2
    wheels, wheel_refs, wheel_pos = [], [], []
    for tag, x, z in t["wheels"]:
        wid = "%s-wheel-%s" % (p, tag)
        wheels.append(obj("Wheel" + tag, None, [
            mesh("Tyre", (0, 0, 0), (1.0, 0.45, 1.0), rgb(0.08, 0.08, 0.08), shape="cylinder",
                 rot=(0, 0, 90)),
            mesh("Hub", (0.24 if x > 0 else -0.24, 0, 0), (0.5, 0.02, 0.5),
                 rgb(0.7, 0.7, 0.72), shape="cylinder", rot=(0, 0, 90)),
        ], id=wid, pos=(x, WHEEL_RADIUS, z)))
        wheel_refs.append(ref(wid))
        wheel_pos.append([x, WHEEL_RADIUS, z])
    low, high, lights = [], [], []
    for side, x in (("L", -0.75), ("R", 0.75)):
        lid, hid = "%s-lowbeam-%s" % (p, side), "%s-highbeam-%s" % (p, side)
        lights.append(mesh("LowBeam" + side, (x, 1.15, half + 0.03), (0.45, 0.22, 0.06),
                           rgb(1, 0.95, 0.7), emissive=rgb(0.9, 0.85, 0.55), active=False,
                           id=lid))
        lights.append(mesh("HighBeam" + side, (x, 1.45, half + 0.03), (0.35, 0.2, 0.06),
                           rgb(1, 1, 1), emissive=rgb(1, 1, 0.95), active=False, id=hid))
        low.append(ref(lid))
        high.append(ref(hid))
    cab_z = half - 0.95
    load_z = -half + t["load_len"] / 2 + 0.1
    parts = [
        obj("Body", [comp("BoxCollider", {"size": [2.4, 1.7, t["length"]]})], tag="Player",
            pos=(0, 1.55, 0)),
        mesh("Chassis", (0, 0.85, 0), (2.1, 0.3, t["length"]), rgb(0.18, 0.18, 0.2)),
        mesh("Cab", (0, 1.85, cab_z), (2.35, 1.7, 1.8), t["cab"]),
        mesh("Windscreen", (0, 2.2, cab_z + 0.91), (2.0, 0.7, 0.04), rgb(0.2, 0.3, 0.4)),
        mesh("Bumper", (0, 0.75, half), (2.4, 0.3, 0.2), rgb(0.3, 0.3, 0.32)),
        mesh("Load", (0, 1.0 + t["load_h"] / 2, load_z), (2.4, t["load_h"], t["load_len"]),
             t["load"]),
        sound("EngineSound", "engine", id=p + "-engine", loop=True, volume=0.6),
        sound("CrashSound", "crash", id=p + "-crash"),
        sound("FinishSound", "finish", id=p + "-finish"),
        horn_hud(p),
    ] + wheels + lights
    comps = [
        comp("Rigidbody", {"mass": 3000, "drag": 0.05, "angularDrag": 0.5,
                           "centerOfMass": [0, 0.7, 0]}),
        comp("TruckController", {"wheelPositions": wheel_pos, "wheelObjects": wheel_refs,
                                 "wheelRadius": WHEEL_RADIUS,
                                 "lowBeamLights": low, "highBeamLights": high,
                                 "engineSound": ref(p + "-engine"),
                                 "crashSound": ref(p + "-crash")}),
        comp("TruckPlay", {"Gameover": ref(hud["gameover"]),
                           "LevelComPanel": ref(hud["complete"]),
                           "LevelcomText": ref(hud["comtext"]),
                           "LevelFailText": ref(hud["failtext"]),
                           "FinishSound": ref(p + "-finish")}),
        comp("HornController", {"hornSounds": [clip("horn1"), clip("horn2"), clip("horn3")]},
             id=p + "-horn"),
    ]
    if mode == 2:
        comps.append(comp("colliderscript", {"Gameover": ref(hud["gameover"]),
                                             "LevelFailText": ref(hud["failtext"])}))
    return obj(t["name"], comps, parts, id=p, tag="Player", active=False, pos=(0, 0.3, 0))


def horn_hud(p):
    """The horn button lives on a small canvas inside its truck, so only the truck that is
    switched on shows it and the button always reaches that truck's own horn. It sorts below the
    level HUD, whose panels then cover it."""
    return canvas("HornHud", [
        button("HornButton", (820, -250), (170, 170), "HORN", p, "HornController",
               "PlayNextHorn", color=rgb(0.9, 0.9, 0.95)),
    ], sort=-1)


# ---------------------------------------------------------------------------------------------
# Level HUD

HUD = {
    "uic": "uic", "gameover": "hud-gameover", "complete": "hud-complete",
    "comtext": "hud-comtext", "failtext": "hud-failtext", "pause": "hud-pause",
    "loading": "hud-loading", "bar": "hud-bar", "truck": "hud-truckimage",
    "music": "hud-music-slider", "drive": "hud-drivebtn", "timer": "hud-timer",
    "levelno": "hud-levelno", "instr_panel": "hud-instruction-panel",
    "instr_text": "hud-instruction-text", "cutscene": "hud-cutscene",
    "countdown": "hud-countdown", "pause_button": "hud-pause-button",
    "resume_button": "hud-resume-button",
}
DIM = rgb(0, 0, 0, 0.55)
WINDOW = rgb(0.1, 0.12, 0.17, 0.96)
RED = rgb(0.85, 0.22, 0.18)
GREEN = rgb(0.25, 0.8, 0.35)


def hud_button(name, pos, label, method, *, size=(480, 100), color=rgb(0.95, 0.62, 0.12),
               button_id=None):
    return button(name, pos, size, label, HUD["uic"], "UIController", method, color=color,
                  button_id=button_id)


def caption(name, value, color, id):
    return text(name, (0, 270), (1400, 150), value, font=110, color=color, id=id, active=False)


def top_bar():
    return group("TopBar", (0, 0), (1920, 1080), [
        image("ClockBack", (0, 480), (300, 96), rgb(0, 0, 0, 0.5)),
        text("timerText", (0, 480), (300, 96), "000", font=72, id=HUD["timer"]),
        text("Levelno", (-700, 480), (440, 90), "Level 1", font=56, align="Left",
             id=HUD["levelno"]),
        hud_button("Pause", (870, 470), "II", "Pause", size=(120, 110),
                   button_id=HUD["pause_button"]),
    ])


def drive_buttons():
    return group("SelectDrivebtn", (0, 0), (1920, 1080), [
        hud_button("LowLight", (-850, -170), "LOW", "LowLight", size=(170, 100),
                   color=rgb(0.9, 0.85, 0.5)),
        hud_button("HighLight", (-850, -290), "HIGH", "HighLight", size=(170, 100),
                   color=rgb(1, 1, 0.85)),
        driving_controls(),
    ], id=HUD["drive"], active=False)


# ---------------------------------------------------------------------------------------------
# On-screen driving controls: one group per control scheme, the pedals shared by the wheel and
# tilt schemes. OnScreenControls shows the chosen scheme's groups and feeds the truck.

CONTROL_IDS = {
    "wheel_group": "hud-ctl-wheel-group", "tilt_group": "hud-ctl-tilt-group",
    "buttons_group": "hud-ctl-buttons-group", "pedals_group": "hud-ctl-pedals-group",
    "wheel": "hud-ctl-wheel", "wheel_marker": "hud-ctl-wheel-marker", "tilt": "hud-ctl-tilt",
    "tilt_marker": "hud-ctl-tilt-marker",
}
PEDAL = rgb(0.2, 0.22, 0.26, 0.85)
CONTROL_LABEL = rgb(0.95, 0.95, 0.95)


def with_id(component, id):
    return dict(component, id=id)


def drive_button(name, pos, size, label, action, *, id):
    return obj(name, [rect(pos, size), comp("Image", {"color": PEDAL}),
                      comp("DriveButton", {"action": action}, id=id),
                      comp("Text", {"text": label, "fontSize": 34, "alignment": "Center",
                                    "color": CONTROL_LABEL})])


def steering_wheel_group():
    c = CONTROL_IDS
    return group("SteeringWheelControls", (0, 0), (1920, 1080), [
        obj("SteeringWheel", [rect((-540, -330), (300, 300)),
                              comp("Image", {"color": rgb(0.12, 0.12, 0.14, 0.8)}),
                              comp("SteeringWheelControl", {"maxWheelAngle": 180,
                                                            "returnSpeed": 360,
                                                            "marker": ref(c["wheel_marker"])},
                                   id=c["wheel"])], [
            image("Hub", (0, 0), (110, 110), rgb(0.3, 0.3, 0.34, 0.9)),
            obj("RimMarker", [with_id(rect((0, 114), (56, 56)), c["wheel_marker"]),
                              comp("Image", {"color": rgb(0.95, 0.62, 0.12),
                                             "raycastTarget": False})]),
        ]),
    ], id=c["wheel_group"], active=False)


def tilt_group():
    c = CONTROL_IDS
    return group("TiltControls", (0, 0), (1920, 1080), [
        obj("TiltGauge", [rect((-540, -420), (420, 44)),
                          comp("Image", {"color": rgb(0.12, 0.12, 0.14, 0.8),
                                         "raycastTarget": False}),
                          comp("TiltSteerControl", {"fullTiltDegrees": 30,
                                                    "deadZoneDegrees": 3,
                                                    "marker": ref(c["tilt_marker"])},
                               id=c["tilt"])], [
            obj("TiltMarker", [with_id(rect((0, 0), (30, 64)), c["tilt_marker"]),
                               comp("Image", {"color": rgb(0.95, 0.62, 0.12),
                                              "raycastTarget": False})]),
        ]),
        text("TiltLabel", (-540, -360), (420, 50), "TILT TO STEER", font=32),
    ], id=c["tilt_group"], active=False)


def driving_controls():
    c = CONTROL_IDS
    pedals = group("Pedals", (0, 0), (1920, 1080), [
        drive_button("BrakePedal", (440, -400), (150, 180), "BRAKE", "Brake", id="hud-ctl-brake"),
        drive_button("GasPedal", (620, -390), (150, 220), "GAS", "Gas", id="hud-ctl-gas"),
    ], id=c["pedals_group"], active=False)
    touch = group("TouchButtons", (0, 0), (1920, 1080), [
        drive_button("LeftButton", (-620, -400), (200, 180), "<", "Left", id="hud-ctl-left"),
        drive_button("RightButton", (-380, -400), (200, 180), ">", "Right", id="hud-ctl-right"),
        drive_button("BrakeButton", (440, -400), (170, 180), "BRAKE", "Brake",
                     id="hud-ctl-tbrake"),
        drive_button("GasButton", (630, -400), (170, 180), "GAS", "Gas", id="hud-ctl-tgas"),
    ], id=c["buttons_group"], active=False)
    buttons = ["hud-ctl-brake", "hud-ctl-gas", "hud-ctl-left", "hud-ctl-right",
               "hud-ctl-tbrake", "hud-ctl-tgas"]
    return obj("DrivingControls", [rect((0, 0), (1920, 1080)), comp("OnScreenControls", {
        "steeringWheelGroup": ref(c["wheel_group"]), "tiltGroup": ref(c["tilt_group"]),
        "touchButtonsGroup": ref(c["buttons_group"]), "pedalsGroup": ref(c["pedals_group"]),
        "wheel": ref(c["wheel"]), "tilt": ref(c["tilt"]),
        "buttons": [ref(b) for b in buttons],
    })], [steering_wheel_group(), tilt_group(), pedals, touch])


def instruction_panel():
    return panel("InstructionPanel", [
        text("Heading", (0, 70), (1200, 60), "MISSION", font=40, color=rgb(0.95, 0.7, 0.2)),
        text("instructionText", (0, -25), (1240, 130), "", font=40, id=HUD["instr_text"]),
    ], id=HUD["instr_panel"], active=False, color=WINDOW, pos=(0, 280), size=(1300, 230))


def cutscene_panel():
    return panel("Cutscenepanel", [
        text("countdownText", (0, 0), (900, 420), "3", font=320,
             color=rgb(1, 0.85, 0.2), id=HUD["countdown"]),
    ], id=HUD["cutscene"], active=False, color=rgb(0, 0, 0, 0.35))


def gameover_panel():
    return panel("Gameover", [
        image("Window", (0, -20), (900, 700), WINDOW),
        text("Title", (0, 240), (860, 120), "GAME OVER", font=96, color=RED),
        text("Hint", (0, 140), (860, 60), "The load did not make it this time.", font=36),
        hud_button("Restart", (0, 30), "RESTART", "Restart"),
        hud_button("MainMenufailed", (0, -90), "MAIN MENU", "MainMenufailed"),
        hud_button("Skiplevel", (0, -210), "SKIP LEVEL (VIDEO)", "Skiplevel",
                   color=rgb(0.35, 0.75, 0.95)),
    ], id=HUD["gameover"], active=False, color=DIM)


def complete_panel():
    return panel("Gamecomplete", [
        image("Window", (0, -20), (900, 620), WINDOW),
        text("Title", (0, 200), (860, 120), "LEVEL COMPLETE!", font=90, color=GREEN),
        text("Reward", (0, 100), (860, 70), "+500 COINS", font=52, color=rgb(1, 0.85, 0.2)),
        hud_button("Next", (0, -30), "NEXT LEVEL", "Next", color=GREEN),
        hud_button("MainMenuCom", (0, -150), "MAIN MENU", "MainMenuCom"),
    ], id=HUD["complete"], active=False, color=DIM)


def pause_panel():
    steer = [("SteeringControl", -310, "WHEEL"), ("TiltControl", 0, "TILT"),
             ("UIBtnsControl", 310, "BUTTONS")]
    return panel("Gamepause", [
        image("Window", (0, 0), (1000, 900), WINDOW),
        text("Title", (0, 370), (900, 110), "PAUSED", font=90),
        hud_button("Resume", (0, 250), "RESUME", "Resume", color=GREEN,
                   button_id=HUD["resume_button"]),
        hud_button("Restart", (0, 140), "RESTART", "Restart"),
        hud_button("MainMenufailed", (0, 30), "MAIN MENU", "MainMenufailed"),
        text("MusicLabel", (0, -70), (600, 50), "MUSIC", font=36),
        slider("MusicSlider", (0, -130), (600, 50), HUD["uic"], "UIController",
               "SetMusicVolume", id=HUD["music"]),
        text("SteeringLabel", (0, -220), (600, 50), "STEERING", font=36),
    ] + [hud_button(m, (x, -300), label, m, size=(280, 90), color=rgb(0.35, 0.75, 0.95))
         for m, x, label in steer], id=HUD["pause"], active=False, color=DIM)


def key_shortcuts():
    """Escape pauses, and resumes while the pause panel is up (a controller's Start is Escape).
    Each fires only while its button is the one a finger would reach, so one press never does
    both."""
    return obj("KeyShortcuts", None, [
        obj("PauseKey", [comp("KeyShortcut", {"key": "Escape",
                                              "button": ref(HUD["pause_button"])})]),
        obj("ResumeKey", [comp("KeyShortcut", {"key": "Escape",
                                               "button": ref(HUD["resume_button"])})]),
    ])


def level_hud():
    return canvas("HUD", [
        key_shortcuts(),
        top_bar(),
        drive_buttons(),
        instruction_panel(),
        caption("LevelFailText", "LEVEL FAILED", RED, HUD["failtext"]),
        caption("LevelcomText", "LEVEL COMPLETE", GREEN, HUD["comtext"]),
        cutscene_panel(),
        gameover_panel(),
        complete_panel(),
        pause_panel(),
        loading_panel((-837, 125), title="Loading...", id_panel=HUD["loading"],
                      id_bar=HUD["bar"], id_truck=HUD["truck"]),
    ], sort=0)


def ui_controller():
    h = HUD
    return obj("UIController", [comp("UIController", {
        "Gamepause": ref(h["pause"]), "Gameover": ref(h["gameover"]),
        "Gamecomplete": ref(h["complete"]), "loadingpanel": ref(h["loading"]),
        "LevelFailText": ref(h["failtext"]), "truckImage": ref(h["truck"]),
        "MusicSlider": ref(h["music"]), "SelectDrivebtn": ref(h["drive"]),
        "fillimage": ref(h["bar"]), "timerText": ref(h["timer"]),
        "Cutscenepanel": ref(h["cutscene"]), "countdownText": ref(h["countdown"]),
        "countdownDuration": 3.0, "Countdownsound": ref("snd-countdown"),
    })], id=h["uic"])


# ---------------------------------------------------------------------------------------------
# Level courses

ROAD_W = 8.0
ROAD_T = 0.9
WATER_TOP = -1.0
WATER_W = 24.0
GROUND_TOP = -2.0
ROAD = rgb(0.32, 0.32, 0.35)
PAD = rgb(0.36, 0.36, 0.39)
WATER = rgb(0.12, 0.38, 0.78)
ROCK = rgb(0.45, 0.42, 0.38)
BARRIER = rgb(0.9, 0.3, 0.15)
BANK_OFFSET = 0.7  # clear of the road edge, and of the next piece on the inside of a bend
BANK_HEIGHT = 1.2  # above the road: the truck body sits higher than its wheels' reach
PLANE_ALONG, PLANE_SPAN = 30.0, 12.0  # where the aeroplane stands on the first stretch
PLANE_GAP = (1, PLANE_ALONG - PLANE_SPAN / 2, PLANE_ALONG + PLANE_SPAN / 2)
START_Y = 0.3  # trucks are placed a little above the road and settle on their wheels


class Course:
    """Lays a road piece by piece from the origin along +Z and keeps what the level needs to
    know about it: the flat stretches (where checkpoints may go) and points along the way."""

    def __init__(self, prefix):
        self.prefix = prefix
        self.x, self.z, self.y, self.yaw = 0.0, -8.0, 0.0, 0.0
        self.dist = 0.0
        self.pieces, self.water, self.extras = [], [], []
        self.flats = []  # (x, z, y, yaw, length, dist at start)
        self.busy = set()  # flats with obstacles on the road: no checkpoint there
        self.count = 0
        self.numbers = {}
        self.path = []  # the road's centre line, one point per piece end

    def ahead(self, along, lateral=0.0, yaw=None):
        a = math.radians(self.yaw if yaw is None else yaw)
        fx, fz = math.sin(a), math.cos(a)
        return self.x + fx * along + fz * lateral, self.z + fz * along - fx * lateral

    def next_name(self, stem):
        self.count += 1
        self.numbers[stem] = self.numbers.get(stem, 0) + 1
        return "%s%02d" % (stem, self.numbers[stem])

    def add_water(self, length, high, gap=None):
        """Water both sides of a piece. The drawn slabs lie a metre below the road and let the
        suspension rays through, so a truck that lands on them sinks in and its body touches
        the water. Beside the road an unseen bank, tall enough that the body meets it as soon
        as the truck leaves the road, makes the same contact at once. `gap` = (side, from, to)
        leaves an opening in a bank where something else stands."""
        # Slabs reach past both ends so turns leave no bare gap; alternate heights keep their
        # overlapping tops from fighting in the depth buffer.
        top = WATER_TOP - (0.02 if self.count % 2 else 0.0)
        for side in (-1, 1):
            cx, cz = self.ahead(length / 2, side * (ROAD_W / 2 + WATER_W / 2))
            self.water.append(mesh(self.next_name("Water"), (cx, top - 0.5, cz),
                                   (WATER_W, 1.0, length + 20), WATER, rot=(0, self.yaw, 0),
                                   tag="water", collider=True, sink=True))
            spans = [(0.0, length)]
            if gap and gap[0] == side:
                spans = [(0.0, gap[1]), (gap[2], length)]
            for a, b in spans:
                self.bank((a + b) / 2, side, b - a, self.yaw, high)

    def bank(self, along, side, length, yaw, high):
        lat = side * (ROAD_W / 2 + BANK_OFFSET + 0.5)
        cx, cz = self.ahead(along, lat, yaw)
        top = high + BANK_HEIGHT
        self.water.append(obj(self.next_name("Bank"),
                              [comp("BoxCollider", {"raycastTarget": False})], tag="water",
                              pos=(cx, (top + GROUND_TOP) / 2, cz), rot=(0, yaw, 0),
                              scale=(1.0, top - GROUND_TOP, length)))

    def straight(self, length, *, lines=True, gap=None):
        cx, cz = self.ahead(length / 2)
        parts = []
        if lines:
            parts.append(mesh("Line", (0, 0.5 + 0.01 / ROAD_T, 0), (0.02, 0.02 / ROAD_T, 0.6),
                              rgb(0.95, 0.95, 0.9)))
        self.pieces.append(mesh(self.next_name("Road"), (cx, self.y - ROAD_T / 2, cz),
                                (ROAD_W, ROAD_T, length), ROAD, rot=(0, self.yaw, 0),
                                collider=True, children=parts))
        if self.y > 0:
            bottom = self.y - ROAD_T
            self.pieces.append(mesh(self.next_name("Pillar"), (cx, (bottom + GROUND_TOP) / 2, cz),
                                    (2.0, bottom - GROUND_TOP, 2.0), PAD, shape="cylinder"))
        self.add_water(length, self.y, gap)
        self.flats.append((self.x, self.z, self.y, self.yaw, length, self.dist))
        self.advance(length)

    def advance(self, length):
        self.x, self.z = self.ahead(length)
        self.dist += length
        self.path.append((self.x, self.y, self.z))

    def turn(self, angle):
        mid = self.yaw + angle / 2
        self.pieces.append(mesh(self.next_name("Bend"), (self.x, self.y - ROAD_T / 2 - 0.02,
                                                         self.z),
                                (ROAD_W, ROAD_T, ROAD_W), PAD, rot=(0, mid, 0), collider=True))
        # The banks of the two pieces part on the outside of the bend; close the wedge.
        reach = ROAD_W / 2 + BANK_OFFSET + 1.0
        self.bank(0.0, -1 if angle > 0 else 1, 2 * reach * math.tan(math.radians(abs(angle) / 2))
                  + 1.0, mid, self.y)
        self.yaw += angle

    def ramp(self, length, height, *, up=True):
        """A wedge the truck drives up (or down): the collider rises along its own +Z, so a ramp
        down is the same wedge turned round."""
        cx, cz = self.ahead(length / 2)
        base = self.y if up else self.y - height
        yaw = self.yaw if up else self.yaw + 180
        self.pieces.append(obj(self.next_name("Ramp"), [
            comp("MeshCollider", {"shape": "ramp", "size": [ROAD_W, height, length]})], [
            mesh("Surface", (0, height / 2, 0), (ROAD_W, height, length),
                 rgb(0.55, 0.45, 0.3), shape="wedge")], pos=(cx, base, cz), rot=(0, yaw, 0)))
        self.add_water(length, self.y + (height if up else 0))
        self.advance(length)
        self.y = base + height if up else base

    def pose_at(self, flat, along, height=START_Y):
        x, z, y, yaw, _, _ = flat
        a = math.radians(yaw)
        return (x + math.sin(a) * along, y + height, z + math.cos(a) * along), yaw

    def midpoint_flat(self, fraction):
        """The flat ground-level stretch nearest to a fraction of the course."""
        goal = self.dist * fraction
        ok = [f for i, f in enumerate(self.flats)
              if 0 < i < len(self.flats) - 1 and i not in self.busy and f[2] == 0 and f[4] >= 20]
        assert ok, "a course needs a clear flat stretch between its first and last"
        return min(ok, key=lambda f: abs(f[5] + f[4] / 2 - goal))


def arch(name, color, *, width=ROAD_W + 1.0, height=5.0, emissive=None):
    e = emissive or [c * 0.4 for c in color[:3]] + [1]
    return [
        mesh(name + "PostL", (-width / 2, height / 2, 0), (0.4, height, 0.4), color, emissive=e),
        mesh(name + "PostR", (width / 2, height / 2, 0), (0.4, height, 0.4), color, emissive=e),
        mesh(name + "Beam", (0, height, 0), (width + 0.4, 0.6, 0.4), color, emissive=e),
    ]


def checkpoint(c, prefix, flat):
    pos, yaw = c.pose_at(flat, flat[4] / 2)
    marker = obj("Marker", None, arch("Gate", GREEN), pos=(0, -START_Y, 0))
    return obj("CheckPoint", [comp("checkPoint"),
                              comp("BoxCollider", {"isTrigger": True, "size": [ROAD_W, 5, 2],
                                                   "center": [0, 2.2, 0]})],
               [marker], id=prefix + "checkpoint", pos=pos, rot=(0, yaw, 0))


def checkpnt_marker(c, flat, along):
    pos, yaw = c.pose_at(flat, along, 0.0)
    flag = [mesh("Pole", (3.6, 2.0, 0), (0.2, 4.0, 0.2), rgb(0.9, 0.9, 0.9)),
            mesh("Flag", (3.0, 3.5, 0), (1.2, 0.8, 0.05), rgb(0.2, 0.6, 1.0),
                 emissive=rgb(0.05, 0.2, 0.4))]
    return obj("CheckMarker", [comp("Checkpnt"),
                               comp("BoxCollider", {"isTrigger": True, "size": [ROAD_W, 5, 2],
                                                    "center": [0, 2.5, 0]})],
               flag, pos=pos, rot=(0, yaw, 0))


def finish(c, prefix, tag):
    """The finish line sits a few metres into the last stretch, which runs on beyond it so a
    truck that crosses at speed stops on the road."""
    flat = c.flats[-1]
    pos, yaw = c.pose_at(flat, 6.0, 0.0)
    trigger = obj("FinishLine", [comp("BoxCollider", {"isTrigger": True,
                                                      "size": [ROAD_W, 5, 3],
                                                      "center": [0, 2.5, 0]})],
                  id=prefix + "finish", tag=tag, pos=pos, rot=(0, yaw, 0))
    chequer = [mesh("Banner", (0, 4.4, 0.25), (ROAD_W, 0.9, 0.05), rgb(1, 1, 1),
                    emissive=rgb(0.3, 0.3, 0.3))]
    gate = obj("FinishArch", None, arch("Finish", rgb(0.95, 0.95, 0.95)) + chequer, pos=pos,
               rot=(0, yaw, 0))
    return trigger, gate, pos, yaw


def aeroplane(c):
    """A parked aeroplane on an apron beside the first stretch. The bank is open there, so a
    truck that leaves the road at that spot meets the aeroplane instead of the water."""
    x, z, _, yaw, _, _ = c.flats[0]
    a = math.radians(yaw)

    def at(al, lat):
        return x + math.sin(a) * al + math.cos(a) * lat, z + math.cos(a) * al - math.sin(a) * lat

    ax, az = at(PLANE_ALONG, ROAD_W / 2 + 6.5)
    apron = mesh("Apron", (ax, -ROAD_T / 2 - 0.01, az), (13, ROAD_T, PLANE_SPAN + 4), PAD,
                 rot=(0, yaw, 0), collider=True)
    depth = 11.0
    px, pz = at(PLANE_ALONG, ROAD_W / 2 + BANK_OFFSET + depth / 2)
    white, blue = rgb(0.92, 0.93, 0.95), rgb(0.2, 0.35, 0.7)
    plane = obj("Aeroplane", [comp("BoxCollider", {"size": [PLANE_SPAN, 3.2, depth],
                                                   "center": [0, 1.6, 0]})], [
        mesh("Fuselage", (0, 1.6, 0), (1.8, 10, 1.8), white, shape="cylinder", rot=(90, 0, 0)),
        mesh("Nose", (0, 1.6, 5.0), (1.8, 1.8, 1.8), white, shape="sphere"),
        mesh("Wings", (0, 1.5, 0.5), (PLANE_SPAN, 0.2, 2.2), blue),
        mesh("Tail", (0, 2.8, -4.4), (0.2, 2.2, 1.4), blue),
        mesh("Tailplane", (0, 2.1, -4.5), (4.0, 0.15, 1.0), blue),
        mesh("Gear", (0, 0.35, 0), (0.4, 0.7, 0.4), rgb(0.1, 0.1, 0.1), shape="cylinder"),
    ], tag="Plane", pos=(px, 0, pz), rot=(0, yaw - 90, 0))
    return [apron, plane]


def end_barriers(c):
    """Concrete blocks across both ends of the road; they are no hazard, only the end."""
    x, z, y, yaw, _, _ = c.flats[0]
    grey = rgb(0.6, 0.6, 0.6)
    size = (ROAD_W + 2 * BANK_OFFSET + 2, 1.2, 1.0)
    ex, ey, ez = c.path[-1]
    return [mesh("RoadEndStart", (x, y + 0.6, z), size, grey, rot=(0, yaw, 0), collider=True),
            mesh("RoadEndFinish", (ex, c.y + 0.6, ez), size, grey, rot=(0, c.yaw, 0),
                 collider=True)]


def arrow(c, targets):
    """A floating arrow over the first stretch that points at the next goal."""
    (x, y, z), yaw = c.pose_at(c.flats[0], 22.0, 6.0)
    glow = rgb(0.6, 0.3, 0.0)
    return obj("TargetArrow", [comp("TargetIndicator", {"targets": [ref(t) for t in targets],
                                                        "currentLevel": 0})], [
        mesh("Shaft", (0, 0, -0.6), (0.35, 0.35, 2.2), rgb(1, 0.55, 0.1), emissive=glow),
        mesh("HeadL", (-0.35, 0, 0.55), (0.3, 0.35, 1.2), rgb(1, 0.55, 0.1), emissive=glow,
             rot=(0, -40, 0)),
        mesh("HeadR", (0.35, 0, 0.55), (0.3, 0.35, 1.2), rgb(1, 0.55, 0.1), emissive=glow,
             rot=(0, 40, 0)),
    ], pos=(x, y, z), rot=(0, yaw, 0))


SHIRTS = [rgb(0.8, 0.2, 0.2), rgb(0.2, 0.5, 0.85), rgb(0.2, 0.7, 0.3), rgb(0.9, 0.75, 0.2)]


def walkers(c, count):
    """Figures strolling on the far bank; the ground runs on for kilometres, so they never walk
    off its edge during a level."""
    out = []
    x, z, _, yaw, _, _ = c.flats[0]
    a = math.radians(yaw)
    for i in range(count):
        side = 1 if i % 2 else -1
        along = 6 + 9 * i
        lat = side * (ROAD_W / 2 + WATER_W + 5 + i % 3)
        wx = x + math.sin(a) * along + math.cos(a) * lat
        wz = z + math.cos(a) * along - math.sin(a) * lat
        out.append(obj("Walker%d" % (i + 1), [comp("Character")], [
            mesh("Legs", (0, 0.45, 0), (0.4, 0.9, 0.3), rgb(0.2, 0.2, 0.3)),
            mesh("Torso", (0, 1.25, 0), (0.55, 0.75, 0.35), SHIRTS[i % len(SHIRTS)]),
            mesh("Head", (0, 1.85, 0), (0.35, 0.35, 0.35), rgb(0.9, 0.75, 0.6), shape="sphere"),
        ], pos=(wx, GROUND_TOP, wz), rot=(0, yaw + (180 if i == 2 else 0), 0)))
    return out


def scenery(c, name, seed, *, active=False):
    """Trees and houses on the far banks along the whole course."""
    items = []
    n = 0
    for fx, fz, _, yaw, length, _ in c.flats:
        a = math.radians(yaw)
        along = 5.0
        while along < length:
            for side in (-1, 1):
                n += 1
                lat = side * (ROAD_W / 2 + WATER_W + 12 + (n * 7 + seed) % 9)
                px = fx + math.sin(a) * along + math.cos(a) * lat
                pz = fz + math.cos(a) * along - math.sin(a) * lat
                items.append(house(n, px, pz, yaw) if (n + seed) % 3 == 0 else tree(n, px, pz))
            along += 22.0
    return obj(name, None, items, active=active)


def tree(n, x, z):
    h = 3.0 + n % 3
    return obj("Tree%02d" % n, None, [
        mesh("Trunk", (0, h / 2, 0), (0.5, h, 0.5), rgb(0.45, 0.3, 0.15), shape="cylinder"),
        mesh("Crown", (0, h + 1.2, 0), (3.2, 3.2, 3.2), rgb(0.15, 0.5 + 0.05 * (n % 3), 0.2),
             shape="sphere"),
    ], pos=(x, GROUND_TOP, z))


def house(n, x, z, yaw):
    wall = [rgb(0.9, 0.85, 0.75), rgb(0.8, 0.7, 0.6), rgb(0.85, 0.85, 0.9)][n % 3]
    return obj("House%02d" % n, None, [
        mesh("Walls", (0, 2.0, 0), (7, 4, 6), wall),
        mesh("RoofA", (0, 5.0, -1.5), (7.4, 2.0, 3.0), rgb(0.6, 0.2, 0.15), shape="wedge"),
        mesh("RoofB", (0, 5.0, 1.5), (7.4, 2.0, 3.0), rgb(0.6, 0.2, 0.15), shape="wedge",
             rot=(0, 180, 0)),
        mesh("Door", (0, 1.1, 3.01), (1.2, 2.2, 0.05), rgb(0.35, 0.2, 0.1)),
    ], pos=(x, GROUND_TOP, z), rot=(0, yaw, 0))


def finish_effect(index, pos, yaw):
    colours = [rgb(1, 0.3, 0.3), rgb(1, 0.85, 0.2), rgb(0.3, 0.9, 0.4), rgb(0.3, 0.6, 1)]
    bursts = []
    for i in range(8):
        ang = math.radians(i * 45)
        col = colours[i % 4]
        bursts.append(mesh("Burst%d" % (i + 1), (math.cos(ang) * 3.5, 6.5 + math.sin(ang) * 1.5,
                                                 0.6), (0.7, 0.7, 0.7), col, shape="sphere",
                           emissive=[v * 0.9 for v in col[:3]] + [1]))
    return obj("FinishEffect%02d" % (index + 1), None, bursts, active=False,
               pos=pos, rot=(0, yaw, 0))


def sign(i):
    return (1, -1, -1, 1)[i % 4]


def build_mode1_course(k):
    c = Course("m1")
    c.straight(50, gap=PLANE_GAP)
    angle = 0 if k == 0 else 12 + 1.5 * k
    seg = 44 + 2 * k
    for i in range(1 + k // 2 + (1 if k % 2 else 0)):
        if angle:
            c.turn(sign(i) * angle)
        c.straight(seg)
    c.straight(40)
    return c


def build_mode2_course(k):
    c = Course("m2")
    c.straight(50, gap=PLANE_GAP)
    height, ramp_len = 1.5 + 0.3 * k, 14.0 + k
    platform = max(16.0, 24.0 - k)
    for s in range(1 + k // 4):
        if s and k >= 2:
            c.turn(sign(s) * (10 + 2 * k))
        c.straight(30)
        c.ramp(ramp_len, height, up=True)
        c.straight(platform, lines=False)
        c.extras += platform_rails(c, platform) if k >= 5 else []
        c.ramp(ramp_len, height, up=False)
        c.straight(40)
        if k >= 3:
            c.extras += slalom(c)
            c.busy.add(len(c.flats) - 1)
    c.straight(40)
    return c


def platform_rails(c, length):
    """Crash rails along a raised stretch: they keep a truck from dropping off, at a price."""
    flat = c.flats[-1]
    out = []
    for side in (-1, 1):
        (x, _, z), yaw = c.pose_at(flat, length / 2, 0.0)
        a = math.radians(yaw)
        lat = side * (ROAD_W / 2 - 0.2)
        out.append(mesh(c.next_name("Rail"), (x + math.cos(a) * lat, flat[2] + 0.4,
                                              z - math.sin(a) * lat),
                        (0.3, 0.8, length - 1), BARRIER, rot=(0, yaw, 0), tag="environment",
                        collider=True))
    return out


def slalom(c):
    """Two barriers that close alternate halves of the road; the way through is recorded on
    the centre line so it stays a drivable line."""
    x, z, y, yaw, _, _ = c.flats[-1]
    a = math.radians(yaw)
    out = []
    end = c.path.pop()
    for i, (along, lat) in enumerate(((10.0, 2.4), (28.0, -2.4))):
        px = x + math.sin(a) * along + math.cos(a) * lat
        pz = z + math.cos(a) * along - math.sin(a) * lat
        c.path.append((x + math.sin(a) * along - math.cos(a) * lat * 0.8, y,
                       z + math.cos(a) * along + math.sin(a) * lat * 0.8))
        out.append(mesh("Barrier%d" % (i + 1), (px, y + 0.6, pz), (3.2, 1.2, 0.6), BARRIER,
                        rot=(0, yaw, 0), tag="environment", collider=True,
                        children=[mesh("Stripe", (0, 0.2, 0.51), (0.9, 0.2, 0.05),
                                       rgb(1, 1, 1))]))
    c.path.append(end)
    return out


def rocks(c):
    """Boulders in the shallows along the ground-level stretches, hard against the road edge."""
    out = []
    n = 0
    for fx, fz, y, yaw, length, _ in c.flats:
        if y != 0:
            continue
        a = math.radians(yaw)
        along = 12.0
        while along < length - 4:
            n += 1
            side = 1 if n % 2 else -1
            lat = side * (ROAD_W / 2 + 1.3)
            size = 2.2 + 0.3 * (n % 3)
            out.append(obj("Rock%02d" % n, [
                comp("MeshRenderer", {"shape": "sphere", "color": ROCK}),
                comp("SphereCollider", {"radius": 0.5})], tag="environment",
                pos=(fx + math.sin(a) * along + math.cos(a) * lat, WATER_TOP + 0.4,
                     fz + math.cos(a) * along - math.sin(a) * lat),
                scale=(size, size * 0.8, size)))
            along += 24.0
    return out


# ---------------------------------------------------------------------------------------------
# Levels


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


# ---------------------------------------------------------------------------------------------
# Splash, menu and the stand-alone loading screen


def backdrop(color=rgb(0.07, 0.09, 0.13, 1.0)):
    return panel("Backdrop", [
        text("Title", (0, 330), (1600, 200), "RIGWAY", font=180, color=rgb(0.95, 0.7, 0.2)),
        text("Tagline", (0, 200), (1600, 80), "Trucks, water and a ticking clock", font=44),
    ], color=color)


def no_internet_root():
    """Its own root with its own canvas: the notice component moves it into the persistent
    scene when it wakes, so the menu and the levels can still show it."""
    notice = panel("NoInternetonnection", [
        image("Window", (0, 0), (900, 420), WINDOW, blocks=True),
        text("Title", (0, 120), (860, 90), "NO INTERNET", font=72, color=RED),
        text("Body", (0, 20), (860, 80), "Check your connection and try again.", font=40),
        button("Close", (0, -120), (360, 100), "OK", "no-internet", "NoInternetNotice",
               "NoIntBack"),
    ], id="no-internet-panel", active=False, color=DIM)
    return obj("NoInternetNotice", [
        comp("Canvas", {"referenceWidth": 1920, "referenceHeight": 1080, "sortOrder": 100}),
        comp("NoInternetNotice", {"notice": ref("no-internet-panel")})], [notice],
        id="no-internet")


def splash_scene():
    consent = panel("PrivacyPolicy", [
        image("Window", (0, -60), (1200, 620), WINDOW, blocks=True),
        text("Title", (0, 170), (1100, 90), "Your privacy", font=72),
        text("Body1", (0, 70), (1100, 60), "We use your data to show ads and improve the game.",
             font=38),
        text("Body2", (0, 10), (1100, 60), "Please read and accept our privacy policy to play.",
             font=38),
        button("Accept", (-230, -170), (400, 110), "ACCEPT", "splash", "SplashScreen",
               "AcceptPrivacyPolicy", color=GREEN),
        button("Read", (230, -170), (400, 110), "READ POLICY", "splash", "SplashScreen",
               "ReadPrivacyPolicy", color=rgb(0.35, 0.75, 0.95)),
    ], id="splash-privacy", active=False, color=rgb(0, 0, 0, 0.4))
    ui = canvas("SplashCanvas", [
        backdrop(),
        loading_panel((-811, 130), title="Loading...", id_panel="splash-loading",
                      id_bar="splash-bar", id_truck="splash-truckimage", bar_fill=0.116),
        consent,
    ])
    splash = obj("SplashScreen", [comp("SplashScreen", {
        "fillimage": ref("splash-bar"), "loadingPanel": ref("splash-loading"),
        "privacyPolicy": ref("splash-privacy"), "NoInternetonnection": ref("no-internet-panel"),
        "truckImage": ref("splash-truckimage")})], id="splash")
    return [obj("MainCamera", [comp("Camera", {"clearColor": rgb(0.07, 0.09, 0.13)})]),
            splash, ui, no_internet_root()]


def level_page(name, title, count, method, id):
    buttons = []
    cols = 5
    for i in range(count):
        row, col = divmod(i, cols)
        buttons.append(button("Level%02d" % (i + 1), ((col - 2) * 260, 150 - row * 200),
                              (200, 160), str(i + 1), "menu", "MainMenu", method, argument=i,
                              font=64))
    return panel(name, [text("Title", (0, 400), (1400, 110), title, font=80)] + buttons,
                 id=id, active=False, color=rgb(0.07, 0.09, 0.13, 0.92))


def menu_scene():
    mode_page = panel("Modepanel", [
        text("Title", (0, 300), (1400, 110), "CHOOSE A MODE", font=80),
        button("Mode1Simulationlevel", (-400, -40), (640, 320), "SIMULATION\n15 levels", "menu",
               "MainMenu", "Mode1Simulationlevel", font=60, color=GREEN),
        button("Mode2Stuntlevel", (400, -40), (640, 320), "STUNT\n10 levels", "menu",
               "MainMenu", "Mode2Stuntlevel", font=60, color=rgb(0.95, 0.45, 0.15)),
    ], id="menu-modes", color=rgb(0, 0, 0, 0))
    ui = canvas("MenuCanvas", [
        panel("MainMenuPanel", [backdrop(rgb(0, 0, 0, 0))], id="menu-main",
              color=rgb(0.07, 0.09, 0.13, 0.85)),
        panel("Topbarpanel", [text("Title", (0, 0), (800, 90), "RIGWAY", font=56,
                                   color=rgb(0.95, 0.7, 0.2))],
              id="menu-topbar", pos=(0, 490), size=(1920, 100), color=rgb(0, 0, 0, 0.5)),
        mode_page,
        level_page("Mode1SimulationLevelPanel", "SIMULATION LEVELS", MODE1_LEVELS, "Loadlevel",
                   "menu-levels1"),
        level_page("Mode2StuntLevelPanel", "STUNT LEVELS", MODE2_LEVELS, "Loadlevelmode2",
                   "menu-levels2"),
        panel("LevelSelectionPanel", [], id="menu-levelselection", active=False),
        loading_panel((-916, 130), title="Loading...", id_panel="menu-loading",
                      id_bar="menu-bar", id_truck="menu-truckimage"),
    ])
    menu = obj("MainMenu", [comp("MainMenu", {
        "MainMenuPanel": ref("menu-main"), "Modepanel": ref("menu-modes"),
        "Mode1SimulationLevelPanel": ref("menu-levels1"),
        "Mode2StuntLevelPanel": ref("menu-levels2"),
        "LevelSelectionPanel": ref("menu-levelselection"), "Topbarpanel": ref("menu-topbar"),
        "Loadingpanel": ref("menu-loading"), "fillimage": ref("menu-bar"),
        "truckImage": ref("menu-truckimage"), "truckSpeed": 1000.0})], id="menu")
    return [obj("MainCamera", [comp("Camera")], pos=(0, 3, -10), rot=(10, 0, 0)),
            obj("Sun", [comp("Light")], rot=(50, 30, 0)),
            ground(), menu, ui]


def loading_scene():
    ui = canvas("LoadingCanvas", [
        loading_panel((-811, 130), title="Loading...", id_panel="loading-panel",
                      id_bar="loading-bar", id_truck="loading-truckimage", active=True),
    ])
    return [obj("MainCamera", [comp("Camera", {"clearColor": rgb(0.07, 0.09, 0.13)})]),
            obj("Loading", [comp("loading", {"fillimage": ref("loading-bar"),
                                             "loadingpanel2": ref("loading-panel")})]),
            ui]


# ---------------------------------------------------------------------------------------------

CATALOGUE = [("splash", "splash.json"), ("menu", "menu.json"), ("mode1", "mode1.json"),
             ("mode2", "mode2.json"), ("loading", "loading.json")]


def dumps(value, indent=0):
    """JSON with one key per line but short lists of numbers, and small objects such as
    references, kept on one line, so a placement reads as a placement."""
    pad = " " * indent
    inner = " " * (indent + 1)
    flat = json.dumps(value, ensure_ascii=False)
    if not isinstance(value, (dict, list)) or len(flat) <= 60 and (
            isinstance(value, dict) and len(value) == 1 or
            isinstance(value, list) and all(not isinstance(v, (dict, list)) for v in value)):
        return flat
    if isinstance(value, list):
        if not value:
            return "[]"
        return "[\n" + ",\n".join(inner + dumps(v, indent + 1) for v in value) + "\n" + pad + "]"
    if not value:
        return "{}"
    items = [inner + json.dumps(k) + ": " + dumps(v, indent + 1) for k, v in value.items()]
    return "{\n" + ",\n".join(items) + "\n" + pad + "}"


def tidy(value):
    if isinstance(value, float):
        return round(value, 4) + 0.0
    if isinstance(value, list):
        return [tidy(v) for v in value]
    if isinstance(value, dict):
        return {k: tidy(v) for k, v in value.items()}
    return value


def write(path, doc):
    full = os.path.join(SCENES, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w", encoding="utf-8") as out:
        out.write(dumps(tidy(doc)) + "\n")


def main():
    m1 = mode1_levels()
    m2 = mode2_levels()
    write("splash.json", {"name": "splash", "objects": splash_scene()})
    write("menu.json", {"name": "menu", "objects": menu_scene()})
    write("mode1.json", {"name": "mode1", "objects": level_scene(1, m1, MODE1_INSTRUCTIONS)})
    write("mode2.json", {"name": "mode2", "objects": level_scene(2, m2, MODE2_INSTRUCTIONS)})
    write("loading.json", {"name": "loading", "objects": loading_scene()})
    write("catalogue.json", {"scenes": [{"name": n, "file": f} for n, f in CATALOGUE]})


if __name__ == "__main__":
    main()
