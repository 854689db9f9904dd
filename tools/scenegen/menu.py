"""The main menu scene: the mode page and the level pages of both modes."""

from .blocks import backdrop, button, canvas, comp, loading_panel, obj, panel, ref, rgb, text
from .hud import GREEN
from .levels import MODE1_LEVELS, MODE2_LEVELS, ground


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
        # Below the backdrop's title and tagline, which stay in view behind this page.
        text("Title", (0, 70), (1400, 100), "CHOOSE A MODE", font=70),
        button("Mode1Simulationlevel", (-400, -190), (640, 320), "SIMULATION\n15 levels", "menu",
               "MainMenu", "Mode1Simulationlevel", font=60, color=GREEN),
        button("Mode2Stuntlevel", (400, -190), (640, 320), "STUNT\n10 levels", "menu",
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
