"""The scene catalogue: the build order of the game's scenes, by name.

A scene's build index is its place in this list; the game names the same indices in
src/game/scenes/build_index.h, and a test holds the two to each other. Add a scene at the end
so that no index moves.
"""

SPLASH = "splash"
MENU = "menu"
MODE1 = "mode1"
MODE2 = "mode2"
LOADING = "loading"

ORDER = [SPLASH, MENU, MODE1, MODE2, LOADING]


def file_of(name):
    return name + ".json"


def catalogue():
    return {"scenes": [{"name": n, "file": file_of(n)} for n in ORDER]}


def build_index(name):
    return ORDER.index(name)
