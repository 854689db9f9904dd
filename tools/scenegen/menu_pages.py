"""The menu's pages: the top bar, the main page, the mode page, the two level pages and the
progress page. The showroom (garage.py) shows through wherever a page leaves the screen clear.
"""

from .blocks import clip, comp, obj, rect, ref, rgb
from .levels import MODE1_LEVELS, MODE2_LEVELS
from .menu_style import (AMBER, BAR, BLUE, CLEAR, GREEN, IDS, INK, MUTED, ORANGE, PANEL, RED,
                         ROW, SLATE, TOP, WHITE, card, dim, icon, label, picture, pill_button,
                         round_button)
from .pad import first_focus, first_focus_while_shown, way_back

MENU = IDS["menu"]
# The menu's tunes, in the music button's order; the player starts on the first.
TUNES = ["music_road", "music_night", "music_dust", "music_dawn"]
# Level buttons sit this far apart in their list: the menu scrolls the list by this much per
# completed level, so the highest unlocked level comes into view.
LEVEL_SPACING = 390
LEVEL_CARD = (330, 430)
LIST_VIEW = (1720, 500)


def menu_call(method, argument=""):
    return (MENU, "MainMenu", method, argument)


def page(name, children, *, id, active=False, color=CLEAR):
    return obj(name, [rect(stretch=True, size=(0, 0)),
                      comp("Image", {"color": color, "raycastTarget": False})], children,
               id=id, active=active)


def top_bar():
    titles = [
        label("MainMenuText", (0, 0), (900, 90), "RIGWAY", font=64, color=AMBER,
              id=IDS["t_main"]),
        label("GarageText", (0, 0), (900, 90), "GARAGE", font=52, id=IDS["t_garage"],
              active=False),
        label("ModeText", (0, 0), (900, 90), "SELECT MODE", font=52, id=IDS["t_mode"],
              active=False),
        label("LevelsText", (0, 0), (900, 90), "SIMULATION LEVELS", font=52,
              id=IDS["t_levels"], active=False),
        label("LevelsText2", (0, 0), (900, 90), "STUNT LEVELS", font=52, id=IDS["t_levels2"],
              active=False),
    ]
    coins = card("Coins", (660, 0), (380, 80), rgb(0, 0, 0, 0.55), [
        icon("CoinIcon", (-150, 0), 66, "coin"),
        label("cointext", (-10, 0), (200, 70), "0", font=44, color=AMBER, align="Right",
              id=IDS["cointext"]),
        round_button("Addcoins", (145, 0), 60, "plus", menu_call("Addcoins"), color=GREEN,
                     show=(IDS["addcoins"],), hide=(IDS["topbar"],)),
    ], lifted=False, radius=0.8)
    return obj("Topbarpanel", [rect((0, TOP - 50), (1920, 100)),
                               comp("Image", {"color": BAR, "raycastTarget": True})], [
        way_back(round_button("Backbtn", (-880, 0), 84, "back", menu_call("Backbtn"),
                              color=SLATE)),
        obj("Titles", [rect((0, 0), (900, 100))], titles),
        coins,
    ], id=IDS["topbar"])


def side_buttons():
    left = [
        ("Setting", "gear", "Settings", menu_call("Setting")),
        ("Music", "note", "Music", None),
        ("RateUsBTN", "star", "Rate us", menu_call("RateUsBTN")),
        ("PrivacyBtn", "shield", "Privacy", menu_call("PrivacyBtn")),
        ("MoreGamesBtn", "grid", "More games", menu_call("MoreGamesBtn")),
    ]
    out = []
    for i, (name, pic, caption, call) in enumerate(left):
        pos = (-850, 195 - i * 142)
        if name == "Music":
            out.append(music_buttons(pos))
            continue
        out.append(round_button(name, pos, 96, pic, call, caption=caption))
    out.append(round_button("DailyReward", (850, 195), 96, "gift", menu_call("DailyReward"),
                            color=rgb(0.98, 0.86, 0.55), caption="Daily reward"))
    out.append(round_button("Leave", (850, -373), 96, "power", menu_call("Leave"), color=RED,
                            caption="Quit"))
    return out


def music_buttons(pos):
    """The music button steps through the tunes; at the music-off slot a second button takes
    its place, showing the music is off, and switches it back on."""
    # The button's press goes to the MusicBtn component on the button itself.
    on = round_button("MusicBtn", (0, 0), 96, "note", (IDS["musicbtn"], "MusicBtn", "OnClick"),
                      caption="Music", face_id=IDS["musicbtn"], extra=[comp("MusicBtn", {
                          "musicController": ref(IDS["music"]),
                          "backgroundMusicTracks": [clip(t) for t in TUNES],
                          "MusicStopBtn": ref(IDS["musicstop"])})])
    off = round_button("MusicStopBtn", (0, 0), 96, "note_off",
                       (IDS["musicbtn"], "MusicBtn", "MusicOff"), color=RED,
                       caption="Music off", id=IDS["musicstop"], active=False)
    return obj("MusicButtons", [rect(pos, (96, 96))], [on, off])


def main_page():
    return page("MainMenuPanel", [
        label("Tagline", (0, 225), (1200, 60), "Haul it home before the clock runs out",
              font=40, color=MUTED),
        first_focus(pill_button("Play", (0, -395), (560, 140), "PLAY", menu_call("Play"),
                                font=76, icon_name="play", show=(IDS["t_garage"],),
                                hide=(IDS["t_main"],))),
    ] + side_buttons(), id=IDS["main"], active=True)


def mode_card(name, pos, color, title, count, blurb, method, title_id):
    return pill_button(name, pos, (620, 560), "", menu_call(method), color=color,
                       show=(title_id,), hide=(IDS["t_mode"],), content=[
                           picture("Truck", (0, 120), (300, 200), "truck"),
                           label("Title", (0, -30), (560, 90), title, font=70, color=WHITE),
                           label("Count", (0, -100), (560, 50), count, font=36, color=INK),
                           label("Blurb", (0, -185), (540, 110), blurb, font=30, color=WHITE),
                       ])


def mode_page():
    return page("Modepanel", [
        dim("Shade", [], active=True, color=rgb(0.02, 0.03, 0.06, 0.45)),
        first_focus(mode_card("Mode1Simulationlevel", (-350, -25), BLUE, "SIMULATION", "15 LEVELS",
                              "Haul your load over rivers and hills against the clock.",
                              "Mode1Simulationlevel", IDS["t_levels"])),
        mode_card("Mode2Stuntlevel", (350, -25), ORANGE, "STUNT", "10 LEVELS",
                  "Ramps, jumps and barriers: keep all wheels on the track.",
                  "Mode2Stuntlevel", IDS["t_levels2"]),
        pill_button("CottonMode2level", (0, -420), (460, 100), "MY PROGRESS",
                    menu_call("CottonMode2level"), color=SLATE, font=40, icon_name="trophy"),
    ], id=IDS["modes"])


def level_card(i, method, color, ids):
    """One level button with its three marks: the completed-level badge, the current-level ring
    and ribbon, and the lock cover that sits over everything and takes the press."""
    w, h = LEVEL_CARD
    lock_id, current_id, done_id = ids
    content = [
        label("Caption", (0, 150), (w, 50), "LEVEL", font=34, color=WHITE),
        label("Number", (0, 30), (w, 170), str(i + 1), font=150, color=WHITE),
        obj("LastLevelBtn", [rect((0, 0), LEVEL_CARD)], [
            icon("Badge", (w / 2 - 46, h / 2 - 46), 78, "disc", GREEN),
            icon("Tick", (w / 2 - 46, h / 2 - 46), 46, "check", WHITE),
            card("Ribbon", (0, -150), (260, 64), GREEN, [
                label("Text", (0, 0), (250, 60), "COMPLETED", font=30)], lifted=False,
                radius=0.6, blocks=False),
        ], id=done_id, active=False),
        obj("CurrentLevelBtn", [rect((0, 0), LEVEL_CARD)], [
            picture("Ring", (0, 0), (w + 26, h + 26), "outline", AMBER, slice=32),
            card("Ribbon", (0, -150), (230, 70), AMBER, [
                icon("Icon", (-70, 0), 40, "play", INK),
                label("Text", (20, 0), (150, 60), "PLAY", font=38, color=INK)], lifted=False,
                radius=0.6, blocks=False),
        ], id=current_id, active=False),
        obj("LockLevelBtn", [rect((0, 0), LEVEL_CARD)], [
            card("Cover", (0, 0), LEVEL_CARD, rgb(0.05, 0.06, 0.09, 0.84), [
                icon("Lock", (0, 20), 120, "lock", MUTED),
                label("Text", (0, -110), (w, 50), "LOCKED", font=32, color=MUTED)],
                lifted=False),
        ], id=lock_id),
    ]
    return first_focus_while_shown(
        pill_button("Level%02d" % (i + 1), (i * LEVEL_SPACING, 0), LEVEL_CARD, "",
                    menu_call(method, i), color=color, content=content), current_id)


def level_page(name, title_text, count, method, color, ids, scroll_id, content_id, id, mode):
    cards = [level_card(i, method, color, (ids[0][i], ids[1][i], ids[2][i])) for i in range(count)]
    view_w, view_h = LIST_VIEW
    # Room to the right of the last level, so the list can scroll any level to the front.
    content_w = count * LEVEL_SPACING + view_w
    first_x = -content_w / 2 + 40 + LEVEL_CARD[0] / 2
    content = obj("Mode%dLevels" % mode, [comp("RectTransform", {
        "anchorMin": [0, 0.5], "anchorMax": [0, 0.5], "pivot": [0, 0.5],
        "sizeDelta": [content_w, view_h], "anchoredPosition": [0, 0]})], [
        obj("Row", [rect((first_x, 0), (0, 0))], cards)], id=content_id)
    scroll = comp("ScrollView", {"content": ref(content_id), "vertical": False,
                                 "horizontal": True}, id=scroll_id)
    view = obj("Mode%dLevelList" % mode, [rect((0, -45), LIST_VIEW), scroll], [content])
    return page(name, [
        dim("Shade", [], active=True, color=rgb(0.02, 0.03, 0.06, 0.5)),
        label("Hint", (0, 222), (1400, 60), title_text, font=42, color=MUTED),
        view,
        label("DragHint", (0, -365), (1400, 50), "Drag the list to see every level", font=30,
              color=MUTED),
    ], id=id)


def level_ids(prefix, count):
    return [["%s-%s-%d" % (prefix, kind, i) for i in range(count)]
            for kind in ("lock", "current", "done")]


def level_pages():
    ids1 = level_ids("lv1", MODE1_LEVELS)
    ids2 = level_ids("lv2", MODE2_LEVELS)
    pages = [
        level_page("Mode1SimulationLevelPanel", "Pick a level: 15 hauls, each harder than the last",
                   MODE1_LEVELS, "Loadlevel", BLUE, ids1, IDS["scroll1"], IDS["content1"],
                   IDS["levels1"], 1),
        level_page("Mode2StuntLevelPanel", "Pick a level: 10 stunt courses", MODE2_LEVELS,
                   "Loadlevelmode2", ORANGE, ids2, IDS["scroll2"], IDS["content2"],
                   IDS["levels2"], 2),
    ]
    return pages, ids1, ids2


def progress_page():
    """What CottonMode2level opens: the player's progress in both modes, with a way on to
    either level page."""
    rows = []
    for n, (mode, color, count, method, title_id) in enumerate([
            ("SIMULATION", BLUE, MODE1_LEVELS, "Mode1Simulationlevel", IDS["t_levels"]),
            ("STUNT", ORANGE, MODE2_LEVELS, "Mode2Stuntlevel", IDS["t_levels2"])]):
        y = 90 - n * 190
        rows.append(card("Row%d" % (n + 1), (0, y), (1000, 160), ROW, [
            label("Mode", (-290, 35), (360, 60), mode, font=44, color=color, align="Left"),
            label("Count", (-290, -30), (360, 50), "", font=34, color=WHITE, align="Left",
                  id="progress-count%d" % (n + 1)),
            picture("BarBack", (80, -30), (320, 30), "rounded", rgb(0, 0, 0, 0.45), slice=32,
                    slice_scale=0.45),
            picture("Bar", (80, -30), (320, 30), "rounded", color, slice=32, slice_scale=0.45,
                    fill=0, id="progress-bar%d" % (n + 1)),
            pill_button("Continue", (390, 0), (190, 90), "GO", menu_call(method), color=color,
                        font=40, show=(title_id,), hide=(IDS["t_mode"], IDS["levelselection"]),
                        lifted=False),
        ], lifted=False, radius=0.7))
    board = card("Window", (0, -30), (1100, 640), PANEL, [
        icon("Badge", (0, 310), 150, "disc", AMBER),
        icon("BadgeIcon", (0, 310), 84, "trophy", INK),
        label("Title", (0, 190), (1000, 80), "MY PROGRESS", font=60),
    ] + rows + [
        way_back(pill_button("Close", (0, -250), (320, 96), "CLOSE", None, color=SLATE,
                             font=40, hide=(IDS["levelselection"],), lifted=False)),
    ])
    panel = dim("LevelSelectionPanel", [board], id=IDS["levelselection"])
    panel["components"].append(comp("ProgressBoard", {
        "mode1Text": ref("progress-count1"), "mode2Text": ref("progress-count2"),
        "mode1Bar": ref("progress-bar1"), "mode2Bar": ref("progress-bar2"),
        "mode1Levels": MODE1_LEVELS, "mode2Levels": MODE2_LEVELS}))
    return panel
