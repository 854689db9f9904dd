"""The garage: its page of the menu, the showroom behind every page of the menu (a lit room with
a turntable carrying the two trucks of the level scenes, in their order) and its controller.

The showroom trucks come from trucks.py, so the truck on show is the truck a level places; this
module only puts each on the turntable with a collider a finger can drag it by.
"""

from .blocks import comp, mesh, obj, ref, rgb
from .menu_pages import page
from .menu_style import (AMBER, IDS, INK, MUTED, ROW, WHITE, card, icon, label, pill_button,
                         round_button)
from .pad import first_focus
from .trucks import TRUCKS, bounds, model

GARAGE = IDS["garage"]
# Where the camera stands: in front of the turntable and to its left, so a truck facing the
# player shows its front and one side.
CAMERA_POS = (-4.6, 3.6, -8.6)
CAMERA_ROT = (12.0, 32.0, 0.0)
SHOWCASE = [
    ("TIPPER", "Short and nimble, and yours from the start.", (0.8, 0.55, 0.85)),
    ("HAULER", "Six wheels and a long box: pulls through anything.", (0.65, 0.95, 0.6)),
]


def garage_call(method):
    return (GARAGE, "GarageController", method)


def truck_card(index, id):
    name, blurb, stats = SHOWCASE[index]
    bars = []
    for n, (stat, value) in enumerate(zip(("SPEED", "POWER", "GRIP"), stats)):
        y = -40 - n * 42
        bars.append(label(stat, (-150, y), (150, 40), stat, font=24, color=MUTED, align="Left"))
        bars.append(card("Track%d" % n, (95, y), (300, 18), rgb(0, 0, 0, 0.45), [
            card("Fill", (-150 + 150 * value, 0), (300 * value, 18), AMBER, [], lifted=False,
                 radius=0.3)], lifted=False, radius=0.3))
    return card("Avg%d" % (index + 1), (-620, 105), (540, 290), ROW, [
        label("Name", (-40, 95), (420, 70), name, font=56, color=AMBER, align="Left"),
        label("Number", (200, 100), (100, 50), "%d/%d" % (index + 1, len(TRUCKS)), font=30,
              color=MUTED),
        label("Blurb", (0, 35), (480, 70), blurb, font=26, color=MUTED),
    ] + bars, id=id, active=index == 0, radius=0.8)


def garage_page():
    return page("Garagepanel", [
        truck_card(0, "garage-avg1"),
        truck_card(1, "garage-avg2"),
        round_button("PreviousCar", (-820, -120), 140, "chevron_left",
                     garage_call("PreviousCar")),
        round_button("NextCar", (820, -120), 140, "chevron_right", garage_call("NextCar")),
        obj("Lock", [comp("RectTransform", {"anchoredPosition": [0, 250],
                                            "sizeDelta": [300, 200]})], [
            icon("Badge", (0, 20), 150, "disc", rgb(0.05, 0.06, 0.09, 0.8)),
            icon("Icon", (0, 24), 90, "lock", AMBER),
            label("Text", (0, -80), (300, 50), "LOCKED", font=36, color=AMBER),
        ], id="garage-lock", active=False),
        card("prizeLabel", (0, -275), (300, 80), rgb(0, 0, 0, 0.6), [
            icon("CoinIcon", (-95, 0), 58, "coin"),
            label("carPrices", (25, 0), (190, 70), "4,000", font=46, color=AMBER,
                  id="garage-price"),
        ], id="garage-pricelabel", active=False, lifted=False, radius=0.8),
        first_focus(pill_button("buyBtn", (0, -400), (480, 130), "BUY", garage_call("BuyCar"),
                                color=AMBER, text_color=INK, font=60, icon_name="coin",
                                icon_color=WHITE, id="garage-buy", active=False)),
        first_focus(pill_button("startBtn", (0, -400), (480, 130), "DRIVE",
                                garage_call("Startgame"), font=60, icon_name="play",
                                show=(IDS["t_mode"],), hide=(IDS["t_garage"],),
                                id="garage-start")),
        round_button("Home", (-820, -390), 112, "home", garage_call("Home"), caption="Home",
                     show=(IDS["main"], IDS["t_main"]), hide=(IDS["garagepage"],
                                                              IDS["t_garage"])),
        round_button("Get500coins", (820, -390), 112, "video", garage_call("Get500coins"),
                     color=AMBER, icon_color=INK, caption="+500 coins"),
    ], id=IDS["garagepage"])


def showroom_truck(index):
    w, h, length = bounds(index)
    return obj("ShowroomTruck%d" % index, [
        comp("CarRotation", {"rotationSpeed": [0, 0, 0], "rotationspeed": 10}),
        comp("BoxCollider", {"size": [w, h, length], "center": [0, h / 2, 0]}),
    ], [model(index)], id="garage-car%d" % index, active=False, pos=(0, 0.3, 0),
        rot=(0, 176, 0))


def showroom():
    wall = rgb(0.13, 0.15, 0.2)
    # Light strips: a long one high along the back wall, columns on the back wall left of where
    # the camera looks and on the side wall, so the wall behind the truck and the titles stays calm.
    glow, light = rgb(1, 0.85, 0.5), rgb(0.9, 0.7, 0.35)
    strips = [mesh("StripTop", (0, 10.5, 15.4), (44, 0.3, 0.2), glow, emissive=light)]
    strips += [mesh("Strip%d" % i, (x, 6, 15.4), (0.4, 10, 0.2), glow, emissive=light)
               for i, x in enumerate((-9, -4, 1))]
    strips += [mesh("SideStrip%d" % i, (16.4, 6, z), (0.2, 10, 0.4), glow, emissive=light)
               for i, z in enumerate((-2, 4))]
    return obj("Showroom", None, [
        mesh("Floor", (0, -0.5, 0), (80, 1, 80), rgb(0.16, 0.17, 0.2)),
        mesh("BackWall", (0, 7, 16), (60, 16, 1), wall),
        mesh("SideWall", (17, 7, 0), (1, 16, 60), wall),
        mesh("LeftWall", (-24, 7, 0), (1, 16, 60), wall),
        mesh("TurntableRim", (0, 0.1, 0), (10.3, 0.2, 10.3), rgb(0.45, 0.34, 0.18),
             shape="cylinder", emissive=rgb(0.1, 0.06, 0.02)),
        mesh("Turntable", (0, 0.15, 0), (10, 0.3, 10), rgb(0.27, 0.29, 0.34), shape="cylinder"),
        mesh("Plate", (0, 0.31, 0), (7, 0.02, 7), rgb(0.34, 0.36, 0.42), shape="cylinder"),
    ] + strips + [showroom_truck(i) for i in range(len(TRUCKS))])


def garage_controller():
    return obj("GarageController", [comp("GarageController", {
        "Cars": [ref("garage-car%d" % i) for i in range(len(TRUCKS))],
        "buyBtn": ref("garage-buy"), "startBtn": ref("garage-start"),
        "EnoughCoinspanel": ref(IDS["notenough"]), "carPrices": ref("garage-price"),
        "prizeLabel": ref("garage-pricelabel"), "BuySound": ref(IDS["sound"]),
        "Garagepanel": ref(IDS["garagepage"]), "Avg1": ref("garage-avg1"),
        "Avg2": ref("garage-avg2"), "Loadingpanel": ref(IDS["loading"]),
        "Lock": ref("garage-lock"), "fillimage": ref(IDS["bar"]),
        "truckImage": ref(IDS["truck"])})], id=GARAGE)


def camera():
    return obj("MainCamera", [comp("Camera", {"clearColor": rgb(0.05, 0.06, 0.09),
                                              "fieldOfView": 50})],
               pos=CAMERA_POS, rot=CAMERA_ROT)


def lights():
    return obj("Sun", [comp("Light", {"intensity": 1.05, "ambient": rgb(0.42, 0.44, 0.5)})],
               rot=(48, 40, 0))
