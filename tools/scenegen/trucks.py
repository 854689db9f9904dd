"""The two trucks of the level scenes, as the vehicle kit wants them."""

from .blocks import button, canvas, clip, comp, mesh, obj, ref, rgb, sound


TRUCKS = [
    {
        "name": "Truck0_Tipper", "cab": rgb(0.95, 0.72, 0.1), "load": rgb(0.5, 0.5, 0.53),
        "wheels": [("FL", -1.05, 2.1), ("FR", 1.05, 2.1), ("RL", -1.05, -1.9),
                   ("RR", 1.05, -1.9)],
        "length": 6.4, "load_len": 3.8, "load_h": 1.1,
        # The free truck: the handling presets as they stand.
        "handling": {"powerFactor": 1.0, "topSpeedFactor": 1.0, "gripFactor": 1.0,
                     "steerFactor": 1.0},
        "mass": 3000, "centre_of_mass": 1.15,  # a loaded body sits high: it leans in bends
    },
    {
        "name": "Truck1_Hauler", "cab": rgb(0.16, 0.36, 0.86), "load": rgb(0.86, 0.86, 0.9),
        "wheels": [("FL", -1.1, 2.7), ("FR", 1.1, 2.7), ("ML", -1.1, -1.4), ("MR", 1.1, -1.4),
                   ("RL", -1.1, -2.7), ("RR", 1.1, -2.7)],
        "length": 7.6, "load_len": 5.0, "load_h": 1.9,
        # The one that costs coins: a stronger engine, a higher top speed, better tyres and a
        # sharper steering box, so it pulls away quicker and holds a bend better.
        "handling": {"powerFactor": 1.15, "topSpeedFactor": 1.12, "gripFactor": 1.2,
                     "steerFactor": 1.12},
        "mass": 3600, "centre_of_mass": 1.05,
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
        wheels.append(wheel(tag, x, z, id=wid))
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
    parts = [
        obj("Body", [comp("BoxCollider", {"size": [2.4, 1.7, t["length"]]})], tag="Player",
            pos=(0, 1.55, 0)),
    ] + body(t) + [
        sound("EngineSound", "engine", id=p + "-engine", loop=True, volume=0.6),
        sound("CrashSound", "crash", id=p + "-crash"),
        sound("FinishSound", "finish", id=p + "-finish"),
        horn_hud(p),
    ] + wheels + lights
    comps = [
        comp("Rigidbody", {"mass": t["mass"], "drag": 0.05, "angularDrag": 0.5,
                           "centerOfMass": [0, t["centre_of_mass"], 0]}),
        comp("TruckController", {"wheelPositions": wheel_pos, "wheelObjects": wheel_refs,
                                 "wheelRadius": WHEEL_RADIUS, **t["handling"],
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


def body(t):
    """The drawn body of a truck: chassis, cab, windscreen, bumper and load."""
    half = t["length"] / 2
    cab_z = half - 0.95
    load_z = -half + t["load_len"] / 2 + 0.1
    return [
        mesh("Chassis", (0, 0.85, 0), (2.1, 0.3, t["length"]), rgb(0.18, 0.18, 0.2)),
        mesh("Cab", (0, 1.85, cab_z), (2.35, 1.7, 1.8), t["cab"]),
        mesh("Windscreen", (0, 2.2, cab_z + 0.91), (2.0, 0.7, 0.04), rgb(0.2, 0.3, 0.4)),
        mesh("Bumper", (0, 0.75, half), (2.4, 0.3, 0.2), rgb(0.3, 0.3, 0.32)),
        mesh("Load", (0, 1.0 + t["load_h"] / 2, load_z), (2.4, t["load_h"], t["load_len"]),
             t["load"]),
    ]


def wheel(tag, x, z, *, id=None):
    """A wheel pivot (the kit spins and steers it) with the drawn tyre and hub below it."""
    return obj("Wheel" + tag, None, [
        mesh("Tyre", (0, 0, 0), (1.0, 0.45, 1.0), rgb(0.08, 0.08, 0.08), shape="cylinder",
             rot=(0, 0, 90)),
        mesh("Hub", (0.24 if x > 0 else -0.24, 0, 0), (0.5, 0.02, 0.5),
             rgb(0.7, 0.7, 0.72), shape="cylinder", rot=(0, 0, 90)),
    ], id=id, pos=(x, WHEEL_RADIUS, z))


def model(index):
    """Truck `index` as it is drawn, without the parts that drive it: for the garage's
    showroom, so the truck on show is the truck the levels place."""
    t = TRUCKS[index]
    return obj("Model", None, body(t) + [wheel(tag, x, z) for tag, x, z in t["wheels"]])


def bounds(index):
    """Width, height and length of the box that holds truck `index`, wheels on the ground."""
    t = TRUCKS[index]
    return (2.4, max(2.7, 1.0 + t["load_h"]), t["length"])


def horn_hud(p):
    """The horn button lives on a small canvas inside its truck, so only the truck that is
    switched on shows it and the button always reaches that truck's own horn. It sorts below the
    level HUD, whose panels then cover it."""
    return canvas("HornHud", [
        button("HornButton", (820, -250), (170, 170), "HORN", p, "HornController",
               "PlayNextHorn", color=rgb(0.9, 0.9, 0.95)),
    ], sort=-1)
