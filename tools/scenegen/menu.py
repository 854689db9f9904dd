"""The main menu scene: the showroom in 3D, the menu's pages and panels on one canvas, the
garage, the music, and the no-internet notice for a start straight into the menu.

Pages, from the main page on: Play opens the garage (behind the loading panel), the garage's
DRIVE button the mode page, a mode card its level page, a level card the level scene. The top
bar's back button walks back one page, or asks to quit on the main page.
"""

from .blocks import comp, obj, ref, sound
from .garage import camera, garage_controller, garage_page, lights, showroom
from .menu_pages import TUNES, level_pages, main_page, mode_page, progress_page, top_bar
from .menu_panels import loading_panel, panels
from .menu_style import IDS
from .splash import no_internet_root


def music():
    """The object named "Music" plays the background tunes; the one named "Sound" the menu's
    sound effects (a purchase). The settings sliders set their volumes."""
    player = sound("Music", TUNES[0], id="menu-music-source", loop=True, volume=0.5)
    player["id"] = IDS["music"]
    player["components"].append(comp("BGMusicController",
                                     {"backgroundMusic": ref("menu-music-source")}))
    return [player, sound("Sound", "buy", id=IDS["sound"], volume=0.5)]


def main_menu(ids1, ids2):
    return obj("MainMenu", [comp("MainMenu", {
        "MainMenuPanel": ref(IDS["main"]), "Modepanel": ref(IDS["modes"]),
        "Mode1SimulationLevelPanel": ref(IDS["levels1"]),
        "Mode2StuntLevelPanel": ref(IDS["levels2"]), "Cancelpanel": ref(IDS["cancel"]),
        "Settingpanel": ref(IDS["settings"]), "Topbarpanel": ref(IDS["topbar"]),
        "NoInternetonnection": ref(IDS["notice"]), "Rateuspanel": ref(IDS["rateus"]),
        "PrivacyPolicyPanel": ref(IDS["privacy"]), "MoreGamespanel": ref(IDS["moregames"]),
        "Garagepanel": ref(IDS["garagepage"]),
        "LevelSelectionPanel": ref(IDS["levelselection"]), "Loadingpanel": ref(IDS["loading"]),
        "NotEnoughCoins": ref(IDS["notenough"]), "Rewardpanel": ref(IDS["reward"]),
        "cointext": ref(IDS["cointext"]), "cointext1": ref(IDS["cointext1"]),
        # truckSpeed keeps its default of 1000: the truck image jumps to the end of the bar in
        # the first frame of a loading panel, as the menu always did.
        "fillimage": ref(IDS["bar"]), "truckImage": ref(IDS["truck"]),
        "LockLevelBtn": [ref(x) for x in ids1[0]],
        "CurrentLevelBtn": [ref(x) for x in ids1[1]],
        "LastLevelBtn": [ref(x) for x in ids1[2]],
        "LockLevelBtnmode2": [ref(x) for x in ids2[0]],
        "CurrentLevelBtnmode2": [ref(x) for x in ids2[1]],
        "LastLevelBtnmode2": [ref(x) for x in ids2[2]],
        "BackbtnPanels": [ref(IDS[k])
                          for k in ("main", "garagepage", "modes", "levels1", "levels2")],
        "musicSlider": ref(IDS["musicslider"]), "soundSlider": ref(IDS["soundslider"]),
        "MainMenuText": ref(IDS["t_main"]), "GarageText": ref(IDS["t_garage"]),
        "ModeText": ref(IDS["t_mode"]), "LevelsText": ref(IDS["t_levels"]),
        "LevelsText2": ref(IDS["t_levels2"]),
        "scrollbar": ref(IDS["scroll1"]), "scrollbar2": ref(IDS["scroll2"]),
    })], id=IDS["menu"])


def menu_scene():
    pages, ids1, ids2 = level_pages()
    ui = obj("MenuCanvas", [comp("Canvas", {"referenceWidth": 1920, "referenceHeight": 1080,
                                            "sortOrder": 0})], [
        main_page(),
        garage_page(),
        mode_page(),
    ] + pages + [
        top_bar(),
        # Over the top bar: the progress page is closed by its own button, not the back button.
        progress_page(),
    ] + panels() + [
        loading_panel(),
    ])
    return [camera(), lights(), showroom(), main_menu(ids1, ids2), garage_controller()] + \
        music() + [ui, no_internet_root()]
