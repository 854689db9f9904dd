"""The splash, the menu, the level scenes and the stand-alone loading screen."""

from .blocks import button, canvas, comp, image, loading_panel, obj, panel, ref, rgb, text
from .hud import DIM, GREEN, RED, WINDOW
from .levels import MODE1_LEVELS, MODE2_LEVELS, ground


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


def loading_scene():
    ui = canvas("LoadingCanvas", [
        loading_panel((-811, 130), title="Loading...", id_panel="loading-panel",
                      id_bar="loading-bar", id_truck="loading-truckimage", active=True),
    ])
    return [obj("MainCamera", [comp("Camera", {"clearColor": rgb(0.07, 0.09, 0.13)})]),
            obj("Loading", [comp("loading", {"fillimage": ref("loading-bar"),
                                             "loadingpanel2": ref("loading-panel")})]),
            ui]
