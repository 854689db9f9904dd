"""The two trucks of the level scenes, as the vehicle kit wants them."""

from .blocks import canvas, clip, comp, icon_button, obj, ref, rgb, sound
from .pad import driving_only


TRUCKS = [
    {
        "name": "Truck0_Tipper", "model": "models/truck_tipper.glb",
        "wheels": [("FL", -1.05, 2.1), ("FR", 1.05, 2.1), ("RL", -1.05, -1.9),
                   ("RR", 1.05, -1.9)],
        "length": 6.4, "height": 2.95,
        # The free truck: the handling presets as they stand.
        "handling": {"powerFactor": 1.0, "topSpeedFactor": 1.0, "gripFactor": 1.0,
                     "steerFactor": 1.0},
        "mass": 3000, "centre_of_mass": 1.15,  # a loaded body sits high: it leans in bends
    },
    {
        "name": "Truck1_Hauler", "model": "models/truck_hauler.glb",
        "wheels": [("FL", -1.1, 2.7), ("FR", 1.1, 2.7), ("ML", -1.1, -1.4), ("MR", 1.1, -1.4),
                   ("RL", -1.1, -2.7), ("RR", 1.1, -2.7)],
        "length": 7.6, "height": 3.55,
        # The one that costs coins: a stronger engine, a higher top speed, better tyres and a
        # sharper steering box, so it pulls away quicker and holds a bend better.
        "handling": {"powerFactor": 1.15, "topSpeedFactor": 1.12, "gripFactor": 1.2,
                     "steerFactor": 1.12},
        "mass": 3600, "centre_of_mass": 1.05,
    },
]
WHEEL_RADIUS = 0.5
WHITE = rgb(1, 1, 1)


def drawn(name, path, pos=(0, 0, 0), rot=None, scale=None, **fields):
    """A drawn model (tools/make_models.py), in its own colours."""
    f = {"model": path, "color": WHITE}
    f.update(fields)
    return obj(name, [comp("MeshRenderer", f)], pos=pos, rot=rot, scale=scale)


def headlights(p, half):
    """Low and high beams: a glow on the lamp and a cone of light on the road, off until the
    HUD's LOW and HIGH switch them on. The low beams dip to light the road just ahead."""
    low, high, lights = [], [], []
    for side, x in (("L", -0.85), ("R", 0.85)):
        lid, hid = "%s-lowbeam-%s" % (p, side), "%s-highbeam-%s" % (p, side)
        lights.append(obj("LowBeam" + side, [
            comp("MeshRenderer", {"shape": "box", "color": rgb(1, 0.96, 0.8),
                                  "emissive": rgb(0.9, 0.86, 0.62), "castShadows": False}),
            comp("SpotLight", {"color": rgb(1, 0.95, 0.8), "intensity": 2.2, "range": 32,
                               "angle": 64})],
            id=lid, active=False, pos=(x, 1.28, half + 0.04), rot=(9, 0, 0),
            scale=(0.44, 0.24, 0.04)))
        lights.append(obj("HighBeam" + side, [
            comp("MeshRenderer", {"shape": "box", "color": rgb(1, 1, 1),
                                  "emissive": rgb(1, 1, 0.95), "castShadows": False}),
            comp("SpotLight", {"color": rgb(0.95, 0.97, 1), "intensity": 2.6, "range": 60,
                               "angle": 36})],
            id=hid, active=False, pos=(x, 1.28, half + 0.05), rot=(2, 0, 0),
            scale=(0.3, 0.16, 0.04)))
        low.append(ref(lid))
        high.append(ref(hid))
    return lights, low, high


def effects(p):
    """Dust behind the wheels, the splash of water, sparks of a knock, skid marks and the
    tyres' and the splash's sounds; TruckEffects on the truck drives them."""
    return [
        obj("Dust", [comp("ParticleEmitter", {
            "color": rgb(0.62, 0.52, 0.38, 0.55), "endColor": rgb(0.7, 0.62, 0.5, 0.0),
            "size": 0.7, "endSize": 2.6, "lifetime": 1.8, "speed": 1.4, "spread": 0.7,
            "gravity": -0.04, "drag": 0.9, "maxParticles": 140}, id=p + "-dust")]),
        obj("Splash", [comp("ParticleEmitter", {
            "color": rgb(0.92, 0.96, 1.0, 0.9), "endColor": rgb(0.85, 0.92, 1.0, 0.0),
            "size": 0.45, "endSize": 1.4, "lifetime": 1.5, "speed": 10, "spread": 0.4,
            "gravity": 1.1, "drag": 0.2, "maxParticles": 260, "stretch": 0.05},
            id=p + "-splash")]),
        obj("Sparks", [comp("ParticleEmitter", {
            "color": rgb(1.0, 0.85, 0.4, 1.0), "endColor": rgb(1.0, 0.3, 0.05, 0.0),
            "size": 0.07, "endSize": 0.04, "lifetime": 0.5, "speed": 8, "spread": 0.9,
            "gravity": 1.0, "drag": 0.4, "maxParticles": 120, "glow": True,
            "stretch": 0.035}, id=p + "-sparks")]),
        obj("SkidMarks", [comp("TrackMarks", {"color": rgb(0.05, 0.05, 0.05, 0.6),
                                              "width": 0.38, "maxSegments": 700},
                               id=p + "-skids")]),
        sound("TyreSound", "tyres", id=p + "-tyres", loop=True, volume=0.0),
        sound("SplashSound", "splash", id=p + "-splashsnd"),
    ]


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
    lights, low, high = headlights(p, half)
    parts = [
        obj("Body", [comp("BoxCollider", {"size": [2.4, 1.7, t["length"]]})], tag="Player",
            pos=(0, 1.55, 0)),
    ] + body(t) + [
        sound("EngineSound", "engine", id=p + "-engine", loop=True, volume=0.6),
        sound("CrashSound", "crash", id=p + "-crash"),
        sound("FinishSound", "finish", id=p + "-finish"),
        horn_hud(p),
    ] + effects(p) + wheels + lights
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
        comp("TruckEffects", {"dust": ref(p + "-dust"), "splash": ref(p + "-splash"),
                              "sparks": ref(p + "-sparks"), "skidMarks": ref(p + "-skids"),
                              "tyreSound": ref(p + "-tyres"),
                              "splashSound": ref(p + "-splashsnd"), "splashTag": "water"}),
    ]
    if mode == 2:
        comps.append(comp("colliderscript", {"Gameover": ref(hud["gameover"]),
                                             "LevelFailText": ref(hud["failtext"])}))
    return obj(t["name"], comps, parts, id=p, tag="Player", active=False, pos=(0, 0.3, 0))


def body(t):
    """The drawn body of a truck: its model (tools/make_models.py), wheels apart."""
    return [drawn("Model", t["model"])]


def wheel(tag, x, z, *, id=None):
    """A wheel pivot (the kit spins and steers it) with the drawn wheel below it."""
    return obj("Wheel" + tag, None, [drawn("Tyre", "models/wheel.glb")], id=id,
               pos=(x, WHEEL_RADIUS, z))


def model(index):
    """Truck `index` as it is drawn, without the parts that drive it: for the garage's
    showroom, so the truck on show is the truck the levels place."""
    t = TRUCKS[index]
    return obj("Model", None, body(t) + [wheel(tag, x, z) for tag, x, z in t["wheels"]])


def bounds(index):
    """Width, height and length of the box that holds truck `index`, wheels on the ground."""
    t = TRUCKS[index]
    return (2.5, t["height"], t["length"])


def horn_hud(p):
    """The horn button lives on a small canvas inside its truck, so only the truck that is
    switched on shows it and the button always reaches that truck's own horn. It sorts below the
    level HUD, whose panels then cover it."""
    return canvas("HornHud", [
        driving_only(icon_button("HornButton", (845, -150), (140, 140), "ui/hud/horn.png", p,
                                 "HornController", "PlayNextHorn")),
    ], sort=-1)
