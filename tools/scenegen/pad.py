"""How a game controller finds its way around a screen's buttons: which buttons the focus skips
(driving controls that the controller has its own buttons for), which one B presses (the way
back), and where the focus starts. The engine finds the neighbours on screen by itself."""


def _button_fields(o):
    for c in o["components"]:
        if c["type"] == "Button":
            return c.setdefault("fields", {})
    raise ValueError(f"{o['name']} has no Button")


def driving_only(o):
    """A button the controller reaches through its own binding (pause, lights), never by focus."""
    _button_fields(o)["focusable"] = False
    return o


def way_back(o, *, first=False):
    """The button B presses: the screen's way back."""
    f = _button_fields(o)
    f["cancel"] = True
    if first:
        f["firstFocus"] = True
    return o


def first_focus(o):
    """Where the focus starts when the screen comes up under a controller."""
    _button_fields(o)["firstFocus"] = True
    return o
