"""The menu's modal panels (settings, quit confirmation, rate us, privacy, more games, the coin
offers, not enough coins) and its loading panel."""

from .blocks import comp, obj, rect, ref, rgb, slider
from .controls_ui import controls_button, controls_panel, ghost_button
from .menu_pages import menu_call
from .pad import way_back
from .menu_style import (AMBER, BLUE, GREEN, IDS, INK, MUTED, RED, ROW, SLATE, WHITE, card,
                         icon, label, modal, picture, pill_button, round_button)

GARAGE = IDS["garage"]


def text_line(name, y, value, *, font=36, color=MUTED, width=780):
    return label(name, (0, y), (width, 110), value, font=font, color=color)


def two_choices(yes, no, *, y=-150, yes_color=GREEN, no_color=SLATE):
    """A confirm and a decline button side by side: each (name, text, call[, show, hide])."""
    out = []
    for (name, text, call, *toggle), x, color in ((yes, 190, yes_color), (no, -190, no_color)):
        show, hide = (toggle + [(), ()])[:2]
        out.append(pill_button(name, (x, y), (330, 104), text, call, color=color, font=44,
                               show=show, hide=hide, lifted=False))
    # Declining is the panel's way back, where a controller's B goes.
    way_back(out[-1])
    return out


def settings_panel():
    def row(y, pic, name, slider_id, method):
        return card(name + "Row", (0, y), (900, 120), ROW, [
            icon("Icon", (-380, 0), 64, pic, AMBER),
            label("Name", (-210, 0), (220, 80), name, font=40, align="Left"),
            slider(name + "Slider", (170, 0), (480, 36), IDS["menu"], "MainMenu", method,
                   id=slider_id, value=0.5),
        ], lifted=False, radius=0.7)

    schemes = []
    marks = {}
    for i, (method, pic, caption) in enumerate([("SteeringControl", "wheel", "Wheel"),
                                                ("TiltControl", "tilt", "Tilt"),
                                                ("UIBtnsControl", "arrows", "Buttons")]):
        mark_id = "menu-scheme-mark-%d" % i
        marks[method] = mark_id
        button = round_button(method, ((i - 1) * 240, -150), 130, pic, menu_call(method),
                              color=BLUE, caption=caption)
        button["children"].append(picture("Chosen", (0, 0), (160, 160), "outline", AMBER,
                                          slice=32, slice_scale=1.6, id=mark_id,
                                          active=False))
        schemes.append(button)
    panel = modal("Settingpanel", (1100, 800), "SETTINGS", [
        row(170, "note", "Music", IDS["musicslider"], "SetMusicVolume"),
        row(30, "speaker", "Sound", IDS["soundslider"], "SetSoundVolume"),
        label("Steering", (0, -50), (900, 50), "STEERING", font=34, color=MUTED),
    ] + schemes + [
        controls_button((-340, -330)),
        ghost_button((0, -330)),
        way_back(pill_button("SettingSave", (340, -330), (300, 100), "DONE",
                             menu_call("SettingSave"), font=44, lifted=False)),
    ], id=IDS["settings"], icon_name="gear")
    panel["components"].append(comp("SchemeMarks", {
        "wheelMark": ref(marks["SteeringControl"]), "tiltMark": ref(marks["TiltControl"]),
        "buttonsMark": ref(marks["UIBtnsControl"])}))
    return panel


def quit_panel():
    return modal("Cancelpanel", (900, 520), "LEAVING SO SOON?", [
        text_line("Body", 20, "Your trucks will wait for you in the garage."),
    ] + two_choices(("Yes", "QUIT", menu_call("Yes")), ("No", "STAY", menu_call("No")),
                    yes_color=RED, no_color=GREEN), id=IDS["cancel"], accent=RED,
                 icon_name="power")


def rate_panel():
    stars = [icon("Star%d" % i, ((i - 2) * 90, 40), 76, "star", AMBER) for i in range(5)]
    return modal("Rateuspanel", (900, 560), "ENJOYING RIGWAY?", stars + [
        text_line("Body", -50, "Tell other drivers: rate us on the store."),
    ] + two_choices(("Rateus", "RATE NOW", menu_call("Rateus")),
                    ("RateusNO", "LATER", menu_call("RateusNO")), y=-170),
        id=IDS["rateus"], icon_name="star")


def privacy_panel():
    return modal("PrivacyPolicyPanel", (900, 520), "PRIVACY POLICY", [
        text_line("Body", 20, "Read how we use your data to show ads and improve the game."),
    ] + two_choices(("privacypolicy", "READ", menu_call("privacypolicy")),
                    ("NoPrivacyBtn", "CLOSE", menu_call("NoPrivacyBtn"))),
        id=IDS["privacy"], accent=BLUE, icon_name="shield")


def more_games_panel():
    return modal("MoreGamespanel", (900, 520), "MORE GAMES", [
        text_line("Body", 20, "More driving games from the makers of Rigway."),
    ] + two_choices(("Moregames", "SHOW ME", menu_call("Moregames")),
                    ("MoreGamesNo", "NO THANKS", menu_call("MoreGamesNo"))),
        id=IDS["moregames"], accent=GREEN, icon_name="grid")


def watch_button(y=-40):
    return pill_button("Get500coins", (0, y), (520, 110), "WATCH  +500",
                       (GARAGE, "GarageController", "Get500coins"), color=AMBER,
                       text_color=INK, font=44, icon_name="video", lifted=False)


def balance(y, text_id=None):
    """The coin balance as a line of its own (for panels that hide the top bar)."""
    parts = [icon("CoinIcon", (-90, 0), 56, "coin"),
             label("Balance", (90, 0), (220, 60), "", font=44, color=AMBER, align="Left",
                   id=text_id)]
    return obj("BalanceLine", [rect((0, y), (400, 70))], parts)


def reward_panel():
    return modal("Rewardpanel", (900, 600), "DAILY REWARD", [
        text_line("Body", 90, "Watch a short video and we put 500 coins in your garage."),
        balance(0, IDS["cointext1"]),
        watch_button(-105),
        way_back(pill_button("Close", (0, -225), (300, 90), "LATER", None, color=SLATE,
                             font=40, hide=(IDS["reward"],), show=(IDS["topbar"],),
                             lifted=False)),
    ], id=IDS["reward"], icon_name="gift", icon_color=WHITE, accent=rgb(0.98, 0.86, 0.55))


def add_coins_panel():
    return modal("AddCoinsPanel", (900, 560), "GET MORE COINS", [
        text_line("Body", 70, "Each video you watch adds 500 coins."),
        watch_button(-40),
        way_back(pill_button("BackAddcoins", (0, -180), (300, 90), "CLOSE",
                             menu_call("BackAddcoins"), color=SLATE, font=40,
                             hide=(IDS["addcoins"],), show=(IDS["topbar"],), lifted=False)),
    ], id=IDS["addcoins"], icon_name="coin", icon_color=WHITE, accent=AMBER)


def not_enough_coins_panel():
    return modal("NotEnoughCoins", (900, 600), "NOT ENOUGH COINS", [
        text_line("Body", 80, "This truck costs 4,000 coins. Finish levels or watch a video "
                  "to earn more."),
        watch_button(-50),
        way_back(pill_button("CloseEnoughCoinspanel", (170, -190), (300, 90), "GARAGE",
                             (GARAGE, "GarageController", "CloseEnoughCoinspanel"),
                             color=SLATE, font=40, lifted=False)),
        # Back to the main page from the garage: the garage page and its title go with it.
        pill_button("Mainmenu", (-170, -190), (300, 90), "MAIN MENU", menu_call("Mainmenu"),
                    color=SLATE, font=40, lifted=False,
                    show=(IDS["t_main"], IDS["topbar"]),
                    hide=(IDS["garagepage"], IDS["t_garage"])),
    ], id=IDS["notenough"], icon_name="coin", icon_color=WHITE, accent=RED)


def loading_panel():
    """The menu's loading panel: the bar grows while the truck rides along it. The truck's
    start and end points (-916, 130) and (-93, 130) are in the track's own frame."""
    start, end = -916, -93
    mid = (start + end) / 2
    track = obj("Track", [rect((-mid, -390), (0, 0))], [
        picture("BarBack", (mid, 40), (end - start + 90, 44), "rounded", rgb(0, 0, 0, 0.55),
                slice=32, slice_scale=0.7),
        picture("Bar", (mid, 40), (end - start + 80, 34), "rounded", GREEN, slice=32,
                slice_scale=0.55, fill=0.0, id=IDS["bar"]),
        picture("TruckImage", (start, 130), (170, 114), "truck", id=IDS["truck"]),
    ])
    # The truck rides the bar while the panel is up.
    return obj("Loadingpanel", [rect(stretch=True, size=(0, 0)),
                                comp("Image", {"color": WHITE, "texture": "ui/backdrop.png",
                                               "raycastTarget": True}),
                                comp("EnableCalls", {"target": ref(IDS["menu"]),
                                                     "targetType": "MainMenu",
                                                     "onEnable": "StartMovingTruck",
                                                     "onDisable": "StopMovingTruck"})], [
        label("Title", (0, 300), (1400, 170), "RIGWAY", font=150, color=AMBER),
        label("Caption", (0, 190), (1400, 60), "Loading...", font=44, color=WHITE),
        card("Tip", (0, 0), (1000, 130), rgb(0, 0, 0, 0.4), [
            label("Text", (0, 0), (940, 110),
                  "Tip: ease off before a bend, and keep all four wheels out of the water.",
                  font=34, color=MUTED)], lifted=False, radius=0.8),
        track,
    ], id=IDS["loading"], active=False)


def panels():
    return [settings_panel(), controls_panel(), quit_panel(), rate_panel(), privacy_panel(),
            more_games_panel(), reward_panel(), add_coins_panel(), not_enough_coins_panel()]
