"""How a game controller finds its way around a screen's buttons: which buttons the focus skips
(driving controls that the controller has its own buttons for), which one B presses (the way
back), and where the focus starts. The engine finds the neighbours on screen by itself."""


def _find_button(o):
    for c in o.get("components", []):
        if c["type"] == "Button":
            return c
    for child in o.get("children", []):
        found = _find_button(child)
        if found:
            return found
    return None


def _button_fields(o):
    """The fields of the button an object is, or carries on its face below."""
    c = _find_button(o)
    if c is None:
        raise ValueError(f"{o['name']} has no Button")
    return c.setdefault("fields", {})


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


def first_focus_while_shown(o, mark_id):
    """Where the focus starts while the object `mark_id` is shown (the level to play next)."""
    _button_fields(o)["firstFocusWhileShown"] = {"ref": mark_id}
    return o
